#include "KELDrwToleranceParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string WithoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\t') out += c;
  return out;
}

// The decimal characters a number may carry: the user's, the comma and the point, wherever they
// stand (after a sign, alone in front of the digits or between them).
bool IsDecimal(char c, char decimal) { return c == decimal || c == ',' || c == '.'; }

// The characters of one number at pos: digits with at most one decimal character, then an
// exponent ("5e-05"), whose sign belongs to the number. Stops at anything else.
std::string TakeNumber(const std::string& t, std::size_t& pos, char decimal) {
  const std::size_t from = pos;
  bool point = false, digits = false;
  while (pos < t.size() && (IsDigit(t[pos]) || (!point && IsDecimal(t[pos], decimal)))) {
    if (IsDigit(t[pos])) digits = true;
    else point = true;
    ++pos;
  }
  if (digits && pos < t.size() && (t[pos] == 'e' || t[pos] == 'E')) {
    std::size_t e = pos + 1;
    if (e < t.size() && IsSign(t[e])) ++e;
    if (e < t.size() && IsDigit(t[e])) {
      while (e < t.size() && IsDigit(t[e])) ++e;
      pos = e;
    }
  }
  return t.substr(from, pos - from);
}

// The whole of digits as one number (either decimal character); false when it is not one.
bool ReadNumber(const std::string& digits, char decimal, double& value) {
  std::string s = digits;
  bool any = false;
  for (char& c : s) {
    if (IsDecimal(c, decimal)) c = '.';
    any |= IsDigit(c);
  }
  if (!any) return false;
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(value);
}

// A run of signs at pos: the sign of its first character, and whether the run mixes signs. pos
// moves past the run.
int SignRun(const std::string& t, std::size_t& pos, bool& mixed) {
  int first = t[pos] == '-' ? -1 : 1;
  mixed = false;
  while (pos < t.size() && IsSign(t[pos])) {
    if ((t[pos] == '-' ? -1 : 1) != first) mixed = true;
    ++pos;
  }
  return first;
}

// Characters between the parts of a numerical tolerance that carry nothing ("/", ";"); a letter
// or a digit is never one.
bool IsFiller(char c, char decimal) { return !IsDigit(c) && !IsSign(c) && !IsDecimal(c, decimal) && !IsLetter(c); }

// A fit: one or two letters followed by one or two digits.
bool ReadFit(const std::string& t, std::size_t& pos, std::string& fit) {
  std::size_t p = pos;
  while (p < t.size() && p - pos < 2 && IsLetter(t[p])) ++p;
  const std::size_t letters = p - pos;
  const std::size_t digitsStart = p;
  while (p < t.size() && p - digitsStart < 2 && IsDigit(t[p])) ++p;
  if (letters == 0 || p == digitsStart) return false;
  fit = t.substr(pos, p - pos);
  pos = p;
  return true;
}
}  // namespace

std::string KELDrwToleranceParser::FormatNumber(double v, char decimal) {
  // The shortest text that reads back as the same number: "0.1", "5e-05", never a cut one.
  char buffer[40];
  // At least the digits of the whole part, so that 10 is "10", not "1e+01".
  const double magnitude = std::fabs(v);
  const int whole = std::isfinite(magnitude) && magnitude >= 1 ? static_cast<int>(std::log10(magnitude)) + 1 : 1;
  for (int digits = std::min(whole, 17); digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
    if (std::strtod(buffer, nullptr) == v) break;
  }
  std::string out = buffer;
  for (char& c : out)
    if (c == '.') c = decimal;
  return out;
}

int KELDrwToleranceParser::FamilyOfCode(int code) {
  if (code < 0) return AllFamilies;
  if (code < 10) return NumericalFamily;
  if (code == 10 || code == 11) return AlphanumericalFamily;
  if (code == 12) return BiAlphanumericalFamily;
  return MultipleFamily;
}

void KELDrwToleranceParser::Parse(const KELUnicodeString& text, char decimal, KELDrwToleranceValue& value) {
  const std::string t = WithoutBlanks(text.str());
  if (t.empty()) {
    value.code = KELDrwToleranceValue::None;
    return;
  }
  if (IsSign(t[0]) || IsDigit(t[0]) || IsDecimal(t[0], decimal)) ParseNumerical(t, decimal, value);
  else ParseAlphanumerical(t, decimal, value);
}

void KELDrwToleranceParser::ParseNumerical(const std::string& t, char decimal, KELDrwToleranceValue& value) {
  value.code = KELDrwToleranceValue::OneDeviation;
  value.text = KELUnicodeString();
  auto unreadable = [&value] { value.code = KELDrwToleranceValue::None; };
  int firstSign = 1;
  std::size_t pos = 0;
  if (!t.empty() && IsSign(t[0])) {
    bool mixed = false;
    firstSign = SignRun(t, pos, mixed);
    // A plus and a minus together mean a symmetric tolerance.
    if (mixed) value.code = KELDrwToleranceValue::Symmetric;
  }
  while (pos < t.size() && IsFiller(t[pos], decimal)) ++pos;
  double number = 0;
  if (!ReadNumber(TakeNumber(t, pos, decimal), decimal, number)) return unreadable();
  if (value.code == KELDrwToleranceValue::Symmetric) {
    // Nothing may follow the one number of a symmetric tolerance.
    if (pos != t.size()) return unreadable();
    // The magnitude, whatever sign came first: "-+0.1" is as symmetric as "+-0.1".
    value.upper = number;
    value.lower = -number;
    value.text = KELUnicodeString("+-" + FormatNumber(number, decimal));
    return;
  }
  value.upper = firstSign * number;
  while (pos < t.size() && IsFiller(t[pos], decimal)) ++pos;
  if (pos < t.size()) {
    // A second part must be a number, and the last thing typed: "+0.2/-abc" is no tolerance.
    int sign = 1;
    if (IsSign(t[pos])) {
      bool mixed = false;
      sign = SignRun(t, pos, mixed);
      if (mixed) sign = -1;
    }
    double other = 0;
    if (!ReadNumber(TakeNumber(t, pos, decimal), decimal, other) || pos != t.size()) return unreadable();
    value.lower = sign * other;
    value.code = KELDrwToleranceValue::TwoDeviations;
  } else {
    value.lower = 0;
    if (value.upper < 0) {
      // A single negative deviation is the lower one.
      value.lower = value.upper;
      value.upper = 0;
      value.code = KELDrwToleranceValue::TwoDeviations;
    }
  }
  // Larger first. A single positive deviation is written with its zero partner, so that the value
  // keeps a text the list and the creation values can hold.
  if (value.lower > value.upper) std::swap(value.upper, value.lower);
  auto signed_ = [decimal](double v) { return (v < 0 ? "-" : "+") + FormatNumber(std::fabs(v), decimal); };
  value.text = KELUnicodeString(signed_(value.upper) + "/" + signed_(value.lower));
}

void KELDrwToleranceParser::ParseAlphanumerical(const std::string& t, char decimal, KELDrwToleranceValue& value) {
  value.code = KELDrwToleranceValue::OneFit;
  value.text = KELUnicodeString();
  const std::size_t open = t.find('(');
  if (open == std::string::npos) {
    const std::size_t slash = t.find('/');
    // A fit cannot be empty.
    if (slash == 0 || slash + 1 == t.size()) {
      value.code = KELDrwToleranceValue::None;
      return;
    }
    if (slash == std::string::npos) {
      value.firstFit = KELUnicodeString(t);
      // One fit: no second fit may linger from an earlier value.
      value.secondFit = KELUnicodeString();
      value.text = value.firstFit;
    } else {
      value.firstFit = KELUnicodeString(t.substr(0, slash));
      value.secondFit = KELUnicodeString(t.substr(slash + 1));
      value.text = value.firstFit + "/" + value.secondFit;
      value.code = KELDrwToleranceValue::TwoFits;
    }
    return;
  }
  std::string inner = t.substr(open + 1);
  if (const std::size_t close = inner.find(')'); close != std::string::npos) inner = inner.substr(0, close);
  const bool emptyParentheses = inner.empty();
  // Deviations in parentheses: a letter there is no deviation.
  std::size_t skip = 0;
  while (skip < inner.size() && IsFiller(inner[skip], decimal)) ++skip;
  inner = inner.substr(skip);

  // The fits before the parenthesis.
  const std::string before = t.substr(0, open);
  std::size_t pos = 0;
  while (pos < before.size() && !IsLetter(before[pos])) ++pos;
  std::string first, second;
  if (before.size() - pos < 2 || !ReadFit(before, pos, first)) {
    value.code = KELDrwToleranceValue::None;
    return;
  }
  if (pos < before.size() && before[pos] == '/') ++pos;
  if (pos < before.size() && !ReadFit(before, pos, second)) {
    value.code = KELDrwToleranceValue::None;
    return;
  }
  if (pos != before.size()) {
    value.code = KELDrwToleranceValue::None;
    return;
  }
  KELDrwToleranceValue numbers = value;
  if (emptyParentheses) {
    // Empty parentheses: the fit's own deviations, which the drawing gives it.
    numbers.upper = numbers.lower = 0;
    numbers.text = KELUnicodeString();
  } else {
    ParseNumerical(inner, decimal, numbers);
    if (numbers.code == KELDrwToleranceValue::None) {
      value.code = KELDrwToleranceValue::None;
      return;
    }
  }
  value.upper = numbers.upper;
  value.lower = numbers.lower;
  value.firstFit = KELUnicodeString(first);
  value.secondFit = KELUnicodeString(second);
  const std::string fits = second.empty() ? first : first + "/" + second;
  value.text = KELUnicodeString(fits + "(" + numbers.text.str() + ")");
  value.code = KELDrwToleranceValue::Multiple;
}
