#include "KELDftEditorToolbox.h"

#include "KELApplicationFrame.h"
#include "KELFrmEditor.h"

HRESULT KELDftEditorToolbox::GetUIActiveObject(const KELIID& iid, void** out, KELFrmEditor* editor) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!editor) editor = KELFrmEditor::GetCurrentEditor();
  KELBaseUnknown* active = editor ? editor->GetUIActiveObject() : nullptr;
  if (!active) return E_FAIL;
  return SUCCEEDED(active->QueryInterface(iid, out)) ? S_OK : E_FAIL;
}

HRESULT KELDftEditorToolbox::SetCurrentWorkshop(const KELString& name, KELFrmEditor*, int) {
  if (name.IsEmpty()) return E_INVALIDARG;
  KELApplicationFrame::GetFrame()->SetCurrentWorkshop(name);
  return S_OK;
}
