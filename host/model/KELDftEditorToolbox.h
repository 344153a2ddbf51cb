// Editor-level services of the drafting model.
#pragma once
#include "KELBaseUnknown.h"
#include "KELString.h"

class KELFrmEditor;

class KELDftEditorToolbox {
 public:
  // The UI-active object of the editor (the current editor when null) as the interface asked
  // for, one reference added. E_FAIL and null when there is no such object or interface.
  static HRESULT GetUIActiveObject(const KELIID& iid, void** out, KELFrmEditor* editor = nullptr);
  // The view the user works in, in the drawing of the editor (the current editor when null), as
  // the interface asked for, one reference added. E_FAIL and null without one.
  static HRESULT GetActiveWorkingView(const KELIID& iid, void** out, KELFrmEditor* editor = nullptr);
  // The form the editor (the current editor when null) works on: its document's drawing, as the
  // interface asked for (IID_KELIDrawing), one reference added. E_FAIL and null without one.
  static HRESULT GetActiveWorkingForm(const KELIID& iid, void** out, KELFrmEditor* editor = nullptr);
  // Makes the named workshop the application frame's current one (the host then builds its
  // toolbars). The editor (the current one when null) and the mode are the host's. S_OK, or
  // E_INVALIDARG for an empty name.
  static HRESULT SetCurrentWorkshop(const KELString& name, KELFrmEditor* editor = nullptr, int mode = 0);
};
