/*
 * Holds the limit in a static that reads the environment once, at first use.
 */
#include "KELFrmSettings.h"

#include <cstdlib>

#include "KELEnvironment.h"

namespace {
int& Limit() {
  static int limit = [] {
    const char* v = KELGetEnv("KEL_MAX_SELECTION_MOVE");
    int n = v ? std::atoi(v) : 0;
    // Unset, zero, negative or non-numeric text gives 1000.
    return n > 0 ? n : 1000;
  }();
  return limit;
}
}  // namespace

int KELGetMaxSelectionMove() { return Limit(); }
void KELSetMaxSelectionMove(int limit) { Limit() = limit; }
