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
  KELString(const char* s) : s_(s ? s : "") {}  // NOLINT: implicit like the host's
  KELString(std::string s) : s_(std::move(s)) {}  // NOLINT
  const char* CastToCharPtr() const { return s_.c_str(); }
  const char* c_str() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  int GetLengthInChar() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  KELString& Append(const KELString& o) {
    s_ += o.s_;
    return *this;
  }
  KELString& operator+=(const KELString& o) { return Append(o); }
  friend KELString operator+(const KELString& a, const KELString& b) { return KELString(a.s_ + b.s_); }
  friend bool operator==(const KELString& a, const KELString& b) = default;
  friend auto operator<=>(const KELString& a, const KELString& b) = default;
  friend bool operator==(const KELString& a, const char* b) { return a.s_ == (b ? b : ""); }
  friend std::ostream& operator<<(std::ostream& os, const KELString& s) { return os << s.s_; }

 private:
  std::string s_;
};

class KELUnicodeString {
 public:
  KELUnicodeString() = default;
  KELUnicodeString(const char* utf8) : s_(utf8 ? utf8 : "") {}  // NOLINT
  KELUnicodeString(std::string utf8) : s_(std::move(utf8)) {}   // NOLINT
  explicit KELUnicodeString(const KELString& s) : s_(s.str()) {}
  void BuildFromChar(const char* s) { s_ = s ? s : ""; }
  // The number written with a printf format for one double ("%g" unless given).
  void BuildFromNum(double value, const char* format = "%g");
  KELString ConvertToChar() const { return KELString(s_); }
  const std::string& str() const { return s_; }
  const char* c_str() const { return s_.c_str(); }
  // Length in Unicode characters (code points).
  int GetLengthInChar() const;
  bool IsEmpty() const { return s_.empty(); }
  KELUnicodeString& Append(const KELUnicodeString& o) {
    s_ += o.s_;
    return *this;
  }
  friend KELUnicodeString operator+(const KELUnicodeString& a, const KELUnicodeString& b) {
    return KELUnicodeString(a.s_ + b.s_);
  }
  friend bool operator==(const KELUnicodeString& a, const KELUnicodeString& b) = default;
  friend auto operator<=>(const KELUnicodeString& a, const KELUnicodeString& b) = default;
  friend std::ostream& operator<<(std::ostream& os, const KELUnicodeString& s) { return os << s.s_; }

 private:
  std::string s_;
};

// The number written with a printf format for one double, whole: never cut to a buffer's size.
// Empty when the format cannot be applied. The format must be one the caller trusts.
std::string KELFormatDouble(const char* format, double value);

template <>
struct std::hash<KELString> {
  std::size_t operator()(const KELString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
