// The diagnostic output of the list headers: with "QRV_ODT_IN" and "DRW_TST_TB" both set, a
// header that reloads its list writes it into the active working view as texts, so that a test
// session can see what the standard gave.
#pragma once
#include <vector>

#include "KELString.h"

class KELDrwListDiagnostics {
 public:
  // Both environment flags set.
  static bool IsOn();
  // The entries from the last to the first at x, y = 10, 15, 20, …, then the closing texts, the
  // first one step below the next free position and each next one step further. Nothing
  // without an active working view.
  static void Write(double x, const std::vector<KELUnicodeString>& entries,
                    const std::vector<KELUnicodeString>& closing);
};
