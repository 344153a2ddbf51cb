/*
 * Evaluates a typed expression such as "2 cm + 5" and gives its value in MKS. KELDlgParseQuantity
 * screens the text, then a Parser works by recursive descent: Expression handles sums, Term
 * products, Factor signs and parentheses, and Number and Unit the smallest pieces. They share the
 * read position _pos, and each answers false on failure, which ends the parse with the message
 * kept in _error. The display unit gives bare numbers their scale and decides which written units
 * are accepted.
 */
#include "KELDlgQuantity.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "KELEnvironment.h"

namespace {
using U = KELDlgControl;
constexpr double kDegree = std::numbers::pi / 180;

// Each entry holds the factor to MKS, a name and a kind: 1 length, 2 angle, 0 plain number. The
// feet-and-inches units share the foot's entry, so a bare 5 means 5 ft, or 1.524 m; the
// degree-and-minute units likewise count in degrees.
KELDlgUnitInfo InfoOf(U::KELDlgUnit unit) {
  switch (unit) {
    case U::KELDlgUnitMillimeter: return {1e-3, "mm", 1};
    case U::KELDlgUnitMicron: return {1e-6, "um", 1};
    case U::KELDlgUnitCentimeter: return {1e-2, "cm", 1};
    case U::KELDlgUnitMeter: return {1, "m", 1};
    case U::KELDlgUnitKilometer: return {1e3, "km", 1};
    case U::KELDlgUnitInch: return {0.0254, "in", 1};
    case U::KELDlgUnitFoot:
    case U::KELDlgUnitFeetInch64:
    case U::KELDlgUnitFeetInch16:
    case U::KELDlgUnitFeetInchDec: return {0.3048, "ft", 1};
    case U::KELDlgUnitRadian: return {1, "rad", 2};
    case U::KELDlgUnitDegree:
    case U::KELDlgUnitDegMin:
    case U::KELDlgUnitDegMinSec: return {kDegree, "deg", 2};
    case U::KELDlgUnitGrade: return {std::numbers::pi / 200, "grad", 2};
    default: return {1, "", 0};
  }
}

// Units a user may write after a number.
struct Written {
  const char* name;
  double toMKS;
  int kind;
};
// Unit compares whole words, case included, so "mm" is not mistaken for "m" and the order of
// entries does not matter. The two-byte entry is the degree sign in UTF-8.
constexpr Written kWritten[] = {
    {"mm", 1e-3, 1},
    {"um", 1e-6, 1},
    {"cm", 1e-2, 1},
    {"m", 1, 1},
    {"km", 1e3, 1},
    {"in", 0.0254, 1},
    {"\"", 0.0254, 1},
    {"ft", 0.3048, 1},
    {"'", 0.3048, 1},
    {"deg", kDegree, 2},
    {"\xC2\xB0", kDegree, 2},
    {"rad", 1, 2},
    {"grad", std::numbers::pi / 200, 2},
};

// A value read so far: in MKS when it carried a unit, else in the display unit.
struct Value {
  double v = 0;
  bool dimensioned = false;
};

class Parser {
 public:
  Parser(const std::string& text, KELDlgUnitInfo display) : _s(text), _display(display) {
    // Works on the parser's own copy, so the rest of the parser knows only '.', and error messages
    // quote the text with it.
    if (char dec = KELSysGetLocalDecimalChar(); dec != '.')
      for (char& c : _s)
        if (c == dec) c = '.';
  }

  bool Run(double& mks, std::string& error) {
    Value v;
    bool ok = Expression(v);
    Skip();
    // Something may be left after a valid expression: "2 3" stops after the 2 and reports the 3.
    if (ok && _pos != _s.size()) ok = Error("unexpected '" + _s.substr(_pos) + "'");
    if (!ok) {
      error = _error;
      return false;
    }
    // A value without any unit is scaled only here, once: "2*3" in a millimetre field is 6, then
    // 0.006.
    double result = v.dimensioned ? v.v : v.v * _display.toMKS;
    // Overflow in the sums and products above is caught here, since they do not test their
    // results.
    if (!std::isfinite(result)) {
      error = "'" + _s + "' is too large";
      return false;
    }
    mks = result;
    return true;
  }

 private:
  bool Error(const std::string& message) {
    if (_error.empty()) _error = message;
    return false;
  }
  void Skip() {
    while (_pos < _s.size() && std::isspace(static_cast<unsigned char>(_s[_pos]))) ++_pos;
  }
  bool Peek(char c) {
    Skip();
    return _pos < _s.size() && _s[_pos] == c;
  }
  // A bare value joins a dimensioned one in the display unit.
  static double InMKS(const Value& v, double factor) { return v.dimensioned ? v.v : v.v * factor; }

  bool Expression(Value& out) {
    if (!Term(out)) return false;
    while (Peek('+') || Peek('-')) {
      char op = _s[_pos++];
      Value rhs;
      if (!Term(rhs)) return false;
      // One side with a unit turns the sum into MKS: "1 m + 5" in a millimetre field gives 1 +
      // 0.005 = 1.005. Two bare numbers stay in the display unit.
      if (out.dimensioned || rhs.dimensioned) {
        double a = InMKS(out, _display.toMKS), b = InMKS(rhs, _display.toMKS);
        out = {op == '+' ? a + b : a - b, true};
      } else {
        out.v = op == '+' ? out.v + rhs.v : out.v - rhs.v;
      }
    }
    return true;
  }

  bool Term(Value& out) {
    if (!Factor(out)) return false;
    while (Peek('*') || Peek('/')) {
      char op = _s[_pos++];
      Value rhs;
      if (!Factor(rhs)) return false;
      // At most one operand of a product may carry a unit, and a divisor may not: "3 * 2 mm" and
      // "6 mm / 2" pass, "6 / 2 mm" is refused.
      if (rhs.dimensioned && (out.dimensioned || op == '/'))
        return Error(op == '*' ? "a length or angle cannot be multiplied by another"
                               : "cannot divide by a length or angle");
      if (op == '/' && rhs.v == 0) return Error("division by zero");
      out = {op == '*' ? out.v * rhs.v : out.v / rhs.v, out.dimensioned || rhs.dimensioned};
    }
    return true;
  }

  // Each sign and each parenthesis goes one level deeper; the depth is bounded so that no text
  // can exhaust the stack.
  bool Factor(Value& out) {
    Skip();
    if (Peek('-') || Peek('+') || Peek('(')) {
      if (_depth >= KELDlgQuantityMaxDepth)
        return Error("more than " + std::to_string(KELDlgQuantityMaxDepth) + " signs or parentheses nested");
      // The destructor lowers the depth on each way out, errors included, so it measures nesting
      // only: "(1)+(2)" never goes beyond 1.
      struct Deeper {
        int& depth;
        explicit Deeper(int& d) : depth(++d) {}
        ~Deeper() { --depth; }
      } deeper(_depth);
      if (!Peek('(')) {
        char op = _s[_pos++];
        // The inner Factor has already read any unit, so this branch returns without calling Unit:
        // "-2 mm" reads 2 mm, then negates it.
        if (!Factor(out)) return false;
        if (op == '-') out.v = -out.v;
        return true;
      }
      ++_pos;
      if (!Expression(out)) return false;
      if (!Peek(')')) return Error("a ')' is missing");
      ++_pos;
    } else if (!Number(out.v)) {
      return false;
    }
    // A unit may follow a parenthesis as well as a number: "(2+3) cm" gives 0.05. With a unit
    // already inside, as in "(2 mm) cm", Unit refuses the second.
    return Unit(out);
  }

  bool Number(double& v) {
    Skip();
    std::size_t start = _pos;
    while (_pos < _s.size() && (std::isdigit(static_cast<unsigned char>(_s[_pos])) || _s[_pos] == '.')) ++_pos;
    // An exponent: 1e3, 2.5E-2.
    if (_pos > start && _pos < _s.size() && (_s[_pos] == 'e' || _s[_pos] == 'E')) {
      std::size_t e = _pos + 1;
      if (e < _s.size() && (_s[e] == '+' || _s[e] == '-')) ++e;
      // The 'e' belongs to the number only when digits follow. Otherwise _pos stays before it and
      // Unit reports it as an unknown unit.
      if (e < _s.size() && std::isdigit(static_cast<unsigned char>(_s[e]))) {
        _pos = e;
        while (_pos < _s.size() && std::isdigit(static_cast<unsigned char>(_s[_pos]))) ++_pos;
      }
    }
    std::string digits = _s.substr(start, _pos - start);
    // ".5" and "5." pass, "1.2.3" does not. At the end of the text, as after "5*", there is
    // nothing left to quote, so the message shows the whole text.
    if (digits.empty() || digits == "." || digits.find('.') != digits.rfind('.'))
      return Error("'" + (start < _s.size() ? _s.substr(start) : _s) + "' is not a number");
    v = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(v)) return Error("'" + digits + "' is too large");
    return true;
  }

  bool Unit(Value& out) {
    Skip();
    std::size_t start = _pos;
    // Quote marks and bytes from 0x80 up count as word characters so that inches, feet and the
    // degree sign are read like the lettered units. Feet and inches together are written as a sum:
    // 5' + 6" gives 1.6764.
    while (_pos < _s.size() && (std::isalpha(static_cast<unsigned char>(_s[_pos])) || _s[_pos] == '"' ||
                                _s[_pos] == '\'' || static_cast<unsigned char>(_s[_pos]) >= 0x80))
      ++_pos;
    // No word means no unit: the value keeps the state it had, bare or already in MKS.
    if (_pos == start) return true;
    std::string word = _s.substr(start, _pos - start);
    for (const Written& w : kWritten) {
      if (word != w.name) continue;
      if (_display.kind != w.kind)
        return Error("'" + word + "' is not a unit of " +
                     (_display.kind == 1   ? "length"
                      : _display.kind == 2 ? "angle"
                                           : "this field (a plain number)"));
      if (out.dimensioned) return Error("two units after one number");
      out = {out.v * w.toMKS, true};
      return true;
    }
    return Error("'" + word + "' is not a unit");
  }

  std::string _s;
  KELDlgUnitInfo _display;
  std::size_t _pos = 0;
  int _depth = 0;
  std::string _error;
};
}  // namespace

KELDlgUnitInfo KELDlgGetUnitInfo(KELDlgControl::KELDlgUnit unit) { return InfoOf(unit); }

// On failure mks keeps its value and error tells why; on success error is left as it was. The
// length is checked before the parser copies the text.
bool KELDlgParseQuantity(const std::string& text, KELDlgControl::KELDlgUnit unit, double& mks, std::string& error) {
  if (text.find_first_not_of(" \t") == std::string::npos) {
    error = "a number is needed";
    return false;
  }
  if (text.size() > KELDlgQuantityMaxLength) {
    error = "a text of more than " + std::to_string(KELDlgQuantityMaxLength) + " characters";
    return false;
  }
  return Parser(text, InfoOf(unit)).Run(mks, error);
}
