#include "KELDftModelToolbox.h"

#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELUndo.h"

HRESULT KELDftModelToolbox::DeleteSpec(KELISpecObject* modelObject) {
  if (!modelObject) return E_INVALIDARG;
  auto* pattern = dynamic_cast<KELDrwPattern*>(modelObject->GetImpl());
  if (!pattern) return E_NOTIMPL;
  if (!pattern->inModel_ || !pattern->document_ || pattern->holder_) return E_FAIL;
  pattern->inModel_ = false;
  pattern->deleted_ = true;
  // Journaled on its last holder: the step that took the pattern away from it names that object.
  KELDrwElement* owner = pattern->lastHolder_ ? pattern->lastHolder_ : pattern->document_->GetDrawing();
  KELVar<KELDrwPattern> kept(pattern);
  KELUndoStack::Get().Journal(
      owner ? owner->AsUnknown() : nullptr, (pattern->GetName() + " deleted").c_str(),
      [kept] { kept->inModel_ = true, kept->deleted_ = false; },
      [kept] { kept->inModel_ = false, kept->deleted_ = true; });
  return S_OK;
}
