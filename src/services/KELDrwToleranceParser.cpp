#include "KELDrwToleranceParser.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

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

// The number at the start of the digits as typed (either decimal character); false when none.
bool ReadNumber(const std::string& digits, char decimal, double& value) {
  std::string s = digits;
  for (char& c : s)
    if (c == decimal || c == ',') c = '.';
  if (s.empty() || !(IsDigit(s[0]) || s[0] == '.')) return false;
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  return end != s.c_str() && std::isfinite(value);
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

// The characters of a number up to the next "/", blank or sign.
std::string TakeNumber(const std::string& t, std::size_t& pos) {
  std::string out;
  while (pos < t.size() && t[pos] != '/' && t[pos] != ' ' && !IsSign(t[pos])) out += t[pos++];
  return out;
}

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
  if (IsSign(t[0]) || IsDigit(t[0]))
    ParseNumerical(t, decimal, value);
  else if (t[0] == decimal)
    ParseNumerical("0" + t, decimal, value);
  else
    ParseAlphanumerical(t, decimal, value);
}

void KELDrwToleranceParser::ParseNumerical(const std::string& typed, char decimal, KELDrwToleranceValue& value) {
  std::string t = typed;
  value.code = KELDrwToleranceValue::OneDeviation;
  value.text = KELUnicodeString();
  int firstSign = 1;
  std::size_t pos = 0;
  if (!t.empty() && IsSign(t[0])) {
    bool mixed = false;
    firstSign = SignRun(t, pos, mixed);
    // A plus and a minus together mean a symmetric tolerance.
    if (mixed) value.code = KELDrwToleranceValue::Symmetric;
    if (pos < t.size() && (t[pos] == decimal || t[pos] == '.')) t.insert(pos, "0");
  }
  while (pos < t.size() && !IsDigit(t[pos])) ++pos;
  const std::string first = TakeNumber(t, pos);
  double number = 0;
  if (!ReadNumber(first, decimal, number)) {
    value.code = KELDrwToleranceValue::None;
    return;
  }
  if (value.code == KELDrwToleranceValue::Symmetric) {
    // The magnitude, whatever sign came first: "-+0.1" is as symmetric as "+-0.1".
    value.upper = number;
    value.lower = -number;
    value.text = KELUnicodeString("+-" + first);
    return;
  }
  value.upper = firstSign * number;
  std::string firstDigits = first, secondDigits;
  while (pos < t.size() && !IsDigit(t[pos]) && !IsSign(t[pos]) && t[pos] != decimal && t[pos] != '.') ++pos;
  bool second = false;
  if (pos < t.size()) {
    int sign = 1;
    if (IsSign(t[pos])) {
      bool mixed = false;
      sign = SignRun(t, pos, mixed);
      if (mixed) sign = -1;
    }
    if (pos < t.size() && (t[pos] == decimal || t[pos] == '.')) t.insert(pos, "0");
    secondDigits = TakeNumber(t, pos);
    double other = 0;
    if (ReadNumber(secondDigits, decimal, other)) {
      value.lower = sign * other;
      value.code = KELDrwToleranceValue::TwoDeviations;
      second = true;
    }
  }
  if (!second) {
    value.lower = 0;
    secondDigits = "0";
    if (value.upper < 0) {
      // A single negative deviation is the lower one.
      value.lower = value.upper;
      value.upper = 0;
      std::swap(firstDigits, secondDigits);
      value.code = KELDrwToleranceValue::TwoDeviations;
    }
  }
  // Larger first. A single positive deviation is written with its zero partner, so that the value
  // keeps a text the list and the creation values can hold.
  double upper = value.upper, lower = value.lower;
  if (lower > upper) {
    std::swap(upper, lower);
    std::swap(firstDigits, secondDigits);
  }
  value.upper = upper;
  value.lower = lower;
  auto signed_ = [](double v, const std::string& digits) { return (v < 0 ? "-" : "+") + digits; };
  value.text = KELUnicodeString(signed_(upper, firstDigits) + "/" + signed_(lower, secondDigits));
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
  std::size_t skip = 0;
  while (skip < inner.size() && !IsSign(inner[skip]) && !IsDigit(inner[skip]) && inner[skip] != '.' &&
         inner[skip] != decimal)
    ++skip;
  inner = inner.substr(skip);
  if (!inner.empty() && (inner[0] == '.' || inner[0] == decimal)) inner = "0" + inner;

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
