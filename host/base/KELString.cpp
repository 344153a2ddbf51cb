#include "KELString.h"

#include <algorithm>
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
  if (n < 0) {
    s_.clear();
    return;
  }
  s_.assign(buf, std::min(static_cast<std::size_t>(n), sizeof buf - 1));
}
