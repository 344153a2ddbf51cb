/*
 * Deletes a pattern by flipping two flags and journaling closures that flip them back or again.
 * The flags change before the journal call, which expects a change already made.
 */
#include "KELDftModelToolbox.h"

#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELUndo.h"

HRESULT KELDftModelToolbox::DeleteSpec(KELISpecObject* modelObject) {
  if (!modelObject) return E_INVALIDARG;
  auto* pattern = dynamic_cast<KELDrwPattern*>(modelObject->GetImpl());
  if (!pattern) return E_NOTIMPL;
  if (!pattern->_inModel || !pattern->_document || pattern->_holder) return E_FAIL;
  pattern->_inModel = false;
  pattern->_deleted = true;
  // Journaled on its last holder: the step that took the pattern away from it names that object.
  KELDrwElement* owner = pattern->_lastHolder ? pattern->_lastHolder : pattern->_document->GetDrawing();
  // The closures copy this handle, so the pattern stays alive for as long as its journal record
  // can be undone or redone.
  KELVar<KELDrwPattern> kept(pattern);
  KELUndoStack::Get().Journal(
      owner ? owner->AsUnknown() : nullptr, (pattern->GetName() + " deleted").c_str(),
      [kept] { kept->_inModel = true, kept->_deleted = false; },
      [kept] { kept->_inModel = false, kept->_deleted = true; });
  return S_OK;
}
