#include "KELDftEditorToolbox.h"

#include "KELApplicationFrame.h"
#include "KELDrwModel.h"
#include "KELFrmEditor.h"

HRESULT KELDftEditorToolbox::GetUIActiveObject(const KELIID& iid, void** out, KELFrmEditor* editor) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!editor) editor = KELFrmEditor::GetCurrentEditor();
  KELBaseUnknown* active = editor ? editor->GetUIActiveObject() : nullptr;
  if (!active) return E_FAIL;
  return SUCCEEDED(active->QueryInterface(iid, out)) ? S_OK : E_FAIL;
}

HRESULT KELDftEditorToolbox::GetActiveWorkingView(const KELIID& iid, void** out, KELFrmEditor* editor) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!editor) editor = KELFrmEditor::GetCurrentEditor();
  auto* document = editor ? dynamic_cast<KELDocument*>(editor->GetDocument()) : nullptr;
  KELDrwElement* view = document ? document->GetActiveView() : nullptr;
  if (!view) return E_FAIL;
  return SUCCEEDED(view->QueryInterface(iid, out)) ? S_OK : E_FAIL;
}

HRESULT KELDftEditorToolbox::GetActiveWorkingForm(const KELIID& iid, void** out, KELFrmEditor* editor) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!editor) editor = KELFrmEditor::GetCurrentEditor();
  auto* document = editor ? dynamic_cast<KELDocument*>(editor->GetDocument()) : nullptr;
  KELDrwElement* drawing = document ? document->GetDrawing() : nullptr;
  if (!drawing) return E_FAIL;
  return SUCCEEDED(drawing->QueryInterface(iid, out)) ? S_OK : E_FAIL;
}

HRESULT KELDftEditorToolbox::SetCurrentWorkshop(const KELString& name, KELFrmEditor*, int) {
  if (name.IsEmpty()) return E_INVALIDARG;
  KELApplicationFrame::GetFrame()->SetCurrentWorkshop(name);
  return S_OK;
}
