// The four environment switches of the property toolbars, read once when the library is loaded.
#pragma once

#include "KELDuiPropTBExport.h"

struct KEL_PROPTB_EXPORT KELDrwEnvironmentFlags {
  // With DRW_TST_TB: list contents go to the active view as diagnostic output; alone: the record
  // and replay gate of the font size unit; without DRW_RUNTIME_WKB: the pattern chooser's other
  // dialog style.
  static bool QrvOdtIn();
  static bool DrwTstTb();
  static bool DrwRuntimeWkb();
  // Consulted by the graphic-properties propagation of a style.
  static bool KelTocLa();
};
