#include "KELDlgQuantity.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "KELEnvironment.h"

namespace {
using U = KELDlgControl;
constexpr double kDegree = std::numbers::pi / 180;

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
constexpr Written kWritten[] = {
    {"mm", 1e-3, 1},     {"um", 1e-6, 1},     {"cm", 1e-2, 1},    {"m", 1, 1},        {"km", 1e3, 1},
    {"in", 0.0254, 1},   {"\"", 0.0254, 1},   {"ft", 0.3048, 1},  {"'", 0.3048, 1},   {"deg", kDegree, 2},
    {"\xC2\xB0", kDegree, 2}, {"rad", 1, 2},  {"grad", std::numbers::pi / 200, 2},
};

// A value read so far: in MKS when it carried a unit, else in the display unit.
struct Value {
  double v = 0;
  bool dimensioned = false;
};

class Parser {
 public:
  Parser(const std::string& text, KELDlgUnitInfo display) : s_(text), display_(display) {
    if (char dec = KELSysGetLocalDecimalChar(); dec != '.')
      for (char& c : s_)
        if (c == dec) c = '.';
  }

  bool Run(double& mks, std::string& error) {
    Value v;
    bool ok = Expression(v);
    Skip();
    if (ok && pos_ != s_.size()) ok = Error("unexpected '" + s_.substr(pos_) + "'");
    if (!ok) {
      error = error_;
      return false;
    }
    double result = v.dimensioned ? v.v : v.v * display_.toMKS;
    if (!std::isfinite(result)) {
      error = "'" + s_ + "' is too large";
      return false;
    }
    mks = result;
    return true;
  }

 private:
  bool Error(const std::string& message) {
    if (error_.empty()) error_ = message;
    return false;
  }
  void Skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool Peek(char c) {
    Skip();
    return pos_ < s_.size() && s_[pos_] == c;
  }
  // A bare value joins a dimensioned one in the display unit.
  static double InMKS(const Value& v, double factor) { return v.dimensioned ? v.v : v.v * factor; }

  bool Expression(Value& out) {
    if (!Term(out)) return false;
    while (Peek('+') || Peek('-')) {
      char op = s_[pos_++];
      Value rhs;
      if (!Term(rhs)) return false;
      if (out.dimensioned || rhs.dimensioned) {
        double a = InMKS(out, display_.toMKS), b = InMKS(rhs, display_.toMKS);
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
      char op = s_[pos_++];
      Value rhs;
      if (!Factor(rhs)) return false;
      if (rhs.dimensioned && (out.dimensioned || op == '/'))
        return Error(op == '*' ? "a length or angle cannot be multiplied by another" : "cannot divide by a length or angle");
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
      if (depth_ >= KELDlgQuantityMaxDepth)
        return Error("more than " + std::to_string(KELDlgQuantityMaxDepth) + " signs or parentheses nested");
      struct Deeper {
        int& depth;
        explicit Deeper(int& d) : depth(++d) {}
        ~Deeper() { --depth; }
      } deeper(depth_);
      if (!Peek('(')) {
        char op = s_[pos_++];
        if (!Factor(out)) return false;
        if (op == '-') out.v = -out.v;
        return true;
      }
      ++pos_;
      if (!Expression(out)) return false;
      if (!Peek(')')) return Error("a ')' is missing");
      ++pos_;
    } else if (!Number(out.v)) {
      return false;
    }
    return Unit(out);
  }

  bool Number(double& v) {
    Skip();
    std::size_t start = pos_;
    while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
    // An exponent: 1e3, 2.5E-2.
    if (pos_ > start && pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      std::size_t e = pos_ + 1;
      if (e < s_.size() && (s_[e] == '+' || s_[e] == '-')) ++e;
      if (e < s_.size() && std::isdigit(static_cast<unsigned char>(s_[e]))) {
        pos_ = e;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      }
    }
    std::string digits = s_.substr(start, pos_ - start);
    if (digits.empty() || digits == "." || digits.find('.') != digits.rfind('.'))
      return Error("'" + (start < s_.size() ? s_.substr(start) : s_) + "' is not a number");
    v = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(v)) return Error("'" + digits + "' is too large");
    return true;
  }

  bool Unit(Value& out) {
    Skip();
    std::size_t start = pos_;
    while (pos_ < s_.size() && (std::isalpha(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '"' ||
                                s_[pos_] == '\'' || static_cast<unsigned char>(s_[pos_]) >= 0x80))
      ++pos_;
    if (pos_ == start) return true;
    std::string word = s_.substr(start, pos_ - start);
    for (const Written& w : kWritten) {
      if (word != w.name) continue;
      if (display_.kind != w.kind)
        return Error("'" + word + "' is not a unit of " +
                     (display_.kind == 1 ? "length" : display_.kind == 2 ? "angle" : "this field (a plain number)"));
      if (out.dimensioned) return Error("two units after one number");
      out = {out.v * w.toMKS, true};
      return true;
    }
    return Error("'" + word + "' is not a unit");
  }

  std::string s_;
  KELDlgUnitInfo display_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  std::string error_;
};
}  // namespace

KELDlgUnitInfo KELDlgGetUnitInfo(KELDlgControl::KELDlgUnit unit) { return InfoOf(unit); }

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
