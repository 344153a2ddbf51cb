/*
 * Answers questions about an editor along one shared path: each getter passes a function that
 * picks an object from the editor, and the template supplies the default editor, the null checks,
 * the interface query and the result codes. Views and drawings are reached through the editor's
 * document, while a workshop switch goes to the application frame.
 */
#include "KELDftEditorToolbox.h"

#include "KELApplicationFrame.h"
#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELFrmEditor.h"

namespace {
// The interface of the object the editor's pick gives (the editor's own, or the current one's):
// E_INVALIDARG without out, E_FAIL when there is no such object or it lacks the interface.
template <class Pick>
HRESULT QueryEditorObject(const KELIID& iid, void** out, KELFrmEditor* editor, Pick pick) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!editor) editor = KELFrmEditor::GetCurrentEditor();
  KELBaseUnknown* object = editor ? pick(*editor) : nullptr;
  if (!object) return E_FAIL;
  // Each failure of the query is folded into E_FAIL, so callers need not tell a missing object
  // from a missing interface.
  return SUCCEEDED(object->QueryInterface(iid, out)) ? S_OK : E_FAIL;
}
// Gives null for a missing document or one of another class, which the pickers pass on as no
// object.
KELDocument* DocumentOf(KELFrmEditor& editor) { return dynamic_cast<KELDocument*>(editor.GetDocument()); }
}  // namespace

HRESULT KELDftEditorToolbox::GetUIActiveObject(const KELIID& iid, void** out, KELFrmEditor* editor) {
  return QueryEditorObject(iid, out, editor, [](KELFrmEditor& e) { return e.GetUIActiveObject(); });
}

HRESULT KELDftEditorToolbox::GetActiveWorkingView(const KELIID& iid, void** out, KELFrmEditor* editor) {
  return QueryEditorObject(iid, out, editor, [](KELFrmEditor& e) -> KELBaseUnknown* {
    KELDocument* document = DocumentOf(e);
    KELDrwElement* view = document ? document->GetActiveView() : nullptr;
    return view ? view->AsUnknown() : nullptr;
  });
}

HRESULT KELDftEditorToolbox::GetActiveWorkingForm(const KELIID& iid, void** out, KELFrmEditor* editor) {
  return QueryEditorObject(iid, out, editor, [](KELFrmEditor& e) -> KELBaseUnknown* {
    KELDocument* document = DocumentOf(e);
    KELDrwElement* drawing = document ? document->GetDrawing() : nullptr;
    return drawing ? drawing->AsUnknown() : nullptr;
  });
}

// Neither the editor nor the mode is read: the switch applies to the whole frame.
HRESULT KELDftEditorToolbox::SetCurrentWorkshop(const KELString& name, KELFrmEditor*, int) {
  if (name.IsEmpty()) return E_INVALIDARG;
  KELApplicationFrame::GetFrame()->SetCurrentWorkshop(name);
  return S_OK;
}
