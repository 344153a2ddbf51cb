/*
 * Reads environment variables and keeps one decimal character for the whole process, which the
 * setter changes for later readers.
 */
#include "KELEnvironment.h"

#include <cstdlib>

const char* KELGetEnv(const char* name) { return name ? std::getenv(name) : nullptr; }

namespace {
char& DecimalChar() {
  static char c = '.';
  return c;
}
}  // namespace

char KELSysGetLocalDecimalChar() { return DecimalChar(); }
void KELSysSetLocalDecimalChar(char c) { DecimalChar() = c; }
