#include "KELString.h"

#include <cstdio>

int KELUnicodeString::GetLengthInChar() const {
  int n = 0;
  for (unsigned char c : s_)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void KELUnicodeString::BuildFromNum(double value, const char* format) {
  char buf[128];
  int n = std::snprintf(buf, sizeof buf, format ? format : "%g", value);
  s_ = n < 0 ? std::string() : std::string(buf, static_cast<std::size_t>(n) < sizeof buf ? static_cast<std::size_t>(n) : sizeof buf - 1);
}
