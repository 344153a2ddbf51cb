// Editor-level services of the drafting model.
#pragma once
#include "KELBaseUnknown.h"

class KELFrmEditor;

class KELDftEditorToolbox {
 public:
  // The UI-active object of the editor (the current editor when null) as the interface asked
  // for, one reference added. E_FAIL and null when there is no such object or interface.
  static HRESULT GetUIActiveObject(const KELIID& iid, void** out, KELFrmEditor* editor = nullptr);
  // The view the user works in, in the drawing of the editor (the current editor when null), as
  // the interface asked for, one reference added. E_FAIL and null without one.
  static HRESULT GetActiveWorkingView(const KELIID& iid, void** out, KELFrmEditor* editor = nullptr);
};
