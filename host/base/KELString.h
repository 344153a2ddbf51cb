// Host strings: KELString holds 8-bit text, KELUnicodeString holds Unicode text (kept as UTF-8).
#pragma once
#include <compare>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

class KELString {
 public:
  KELString() = default;
  KELString(const char* s) : _s(s ? s : "") {}    // NOLINT: implicit like the host's
  KELString(std::string s) : _s(std::move(s)) {}  // NOLINT
  const char* CastToCharPtr() const { return _s.c_str(); }
  const char* c_str() const { return _s.c_str(); }
  const std::string& str() const { return _s; }
  int GetLengthInChar() const { return static_cast<int>(_s.size()); }
  bool IsEmpty() const { return _s.empty(); }
  KELString& Append(const KELString& o) {
    _s += o._s;
    return *this;
  }
  KELString& operator+=(const KELString& o) { return Append(o); }
  friend KELString operator+(const KELString& a, const KELString& b) { return KELString(a._s + b._s); }
  friend bool operator==(const KELString& a, const KELString& b) = default;
  friend auto operator<=>(const KELString& a, const KELString& b) = default;
  friend bool operator==(const KELString& a, const char* b) { return a._s == (b ? b : ""); }
  friend std::ostream& operator<<(std::ostream& os, const KELString& s) { return os << s._s; }

 private:
  std::string _s;
};

class KELUnicodeString {
 public:
  KELUnicodeString() = default;
  KELUnicodeString(const char* utf8) : _s(utf8 ? utf8 : "") {}  // NOLINT
  KELUnicodeString(std::string utf8) : _s(std::move(utf8)) {}   // NOLINT
  explicit KELUnicodeString(const KELString& s) : _s(s.str()) {}
  void BuildFromChar(const char* s) { _s = s ? s : ""; }
  // The number written with a printf format for one double ("%g" unless given).
  void BuildFromNum(double value, const char* format = "%g");
  KELString ConvertToChar() const { return KELString(_s); }
  const std::string& str() const { return _s; }
  const char* c_str() const { return _s.c_str(); }
  // Length in Unicode characters (code points).
  int GetLengthInChar() const;
  bool IsEmpty() const { return _s.empty(); }
  KELUnicodeString& Append(const KELUnicodeString& o) {
    _s += o._s;
    return *this;
  }
  friend KELUnicodeString operator+(const KELUnicodeString& a, const KELUnicodeString& b) {
    return KELUnicodeString(a._s + b._s);
  }
  friend bool operator==(const KELUnicodeString& a, const KELUnicodeString& b) = default;
  friend auto operator<=>(const KELUnicodeString& a, const KELUnicodeString& b) = default;
  friend std::ostream& operator<<(std::ostream& os, const KELUnicodeString& s) { return os << s._s; }

 private:
  std::string _s;
};

// The number written with a printf format for one double, whole: never cut to a buffer's size.
// Empty when the format cannot be applied. The format must be one the caller trusts.
std::string KELFormatDouble(const char* format, double value);

template <>
struct std::hash<KELString> {
  std::size_t operator()(const KELString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
