/*
 * Counts characters in UTF-8 text and prints doubles, retrying in a larger buffer when needed.
 */
#include "KELString.h"

#include <algorithm>
#include <cstdio>

int KELUnicodeString::GetLengthInChar() const {
  int n = 0;
  // Continuation bytes (10xxxxxx) are skipped: "é", C3 A9, counts 1.
  for (unsigned char c : _s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string KELFormatDouble(const char* format, double value) {
  if (!format) return {};
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, format, value);
  if (n < 0) return {};
  // At n = 64 the terminator has already displaced the last character, hence the strict
  // comparison.
  if (static_cast<std::size_t>(n) < sizeof buf) return std::string(buf, static_cast<std::size_t>(n));
  std::string s(static_cast<std::size_t>(n), '\0');
  std::snprintf(s.data(), s.size() + 1, format, value);
  return s;
}

void KELUnicodeString::BuildFromNum(double value, const char* format) {
  _s = KELFormatDouble(format ? format : "%g", value);
}
