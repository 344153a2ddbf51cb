/*
 * Keeps its own clone of a pattern description and copies it in and out through the interface, so
 * a caller's object stays separate from the stored one. A write asks the holder first, swaps the
 * description, then journals snapshots that can restore either state. The owner is the holder
 * while there is one, otherwise the document's drawing.
 */
#include "KELDrwPattern.h"

#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELUndo.h"

KEL_IMPLEMENT_HOST_CLASS(KELDrwPattern, KELBaseUnknown);
KEL_REGISTER_INTERFACE(KELIDrwFactory);
KEL_REGISTER_INTERFACE(KELIDrwPatternHolder);

KELDrwPattern::KELDrwPattern(KELDocument* document, const KELPatternVisu& description, const KELString& name)
    : _description(description.Clone()), _document(document), _name(name) {}
KELDrwPattern::~KELDrwPattern() = default;

HRESULT KELDrwPattern::GetIndex(unsigned int& index) {
  index = _description->GetIndex();
  return S_OK;
}

HRESULT KELDrwPattern::SetPatternVisu(const KELPatternVisu* description) {
  if (!description) return E_INVALIDARG;
  if (_holder) {
    HRESULT s = _holder->AnswerWrite("Pattern");
    if (FAILED(s)) return s;
  }
  // Undo and redo each clone these snapshots again, so replaying them repeatedly leaves both
  // intact.
  std::shared_ptr<KELPatternVisu> before(_description->Clone()), after(description->Clone());
  _description.reset(after->Clone());
  KELVar<KELDrwPattern> self(this);
  KELBaseUnknown* changed = _holder ? _holder->AsUnknown() : static_cast<KELIDrwPattern*>(this);
  KELUndoStack::Get().Journal(
      changed, (_name + " Pattern").c_str(), [self, before] { self->_description.reset(before->Clone()); },
      [self, after] { self->_description.reset(after->Clone()); });
  return S_OK;
}

HRESULT KELDrwPattern::GetPatternVisu(KELPatternVisu** out) {
  if (!out) return E_INVALIDARG;
  *out = _description->Clone();
  return S_OK;
}

KELBaseUnknown* KELDrwPattern::GetFeatContainer() {
  KELDrwElement* drawing = _document ? _document->GetDrawing() : nullptr;
  if (!drawing) return nullptr;
  drawing->AddRef();
  return drawing->AsUnknown();
}

HRESULT KELDrwPattern::GetOwner(KELBaseUnknown** oOwner) {
  if (!oOwner) return E_INVALIDARG;
  if (_holder) {
    _holder->AddRef();
    *oOwner = _holder->AsUnknown();
    return S_OK;
  }
  *oOwner = GetFeatContainer();
  // GetFeatContainer has already added the caller's reference; without a drawing, the output stays
  // null.
  return *oOwner ? S_OK : E_FAIL;
}
