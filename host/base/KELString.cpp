#include "KELString.h"

int KELUnicodeString::GetLengthInChar() const {
  int n = 0;
  for (unsigned char c : s_)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
