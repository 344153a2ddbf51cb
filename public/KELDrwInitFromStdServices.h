// Look-ups of the drafting standard of an editor's drawing and of what it provides.
#pragma once
#include "KELIDftDocument.h"

class KELFrmEditor;

class KELDrwInitFromStdServices {
 public:
  // The drafting standard of the editor's drawing; the caller releases it. 0 found, E_FAIL not
  // found, 1 when the editor's active object leads to no drawing; 0x8000FFFF for null arguments.
  static long GetStandardFromEditor(KELFrmEditor* editor, KELIDftStandard** oStandard);
  // The style manager of that standard; the standard's own status when there is none.
  static long GetStyleManagerFromEditor(KELFrmEditor* editor, KELIDftStyleManager** oManager);
  static long GetStyleManagerFromCurrentView(KELIDftStyleManager** oManager);
};
