#include "KELDrwPattern.h"

#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELUndo.h"

KEL_IMPLEMENT_HOST_CLASS(KELDrwPattern, KELBaseUnknown);
KEL_REGISTER_INTERFACE(KELIDrwFactory);
KEL_REGISTER_INTERFACE(KELIDrwPatternHolder);

KELDrwPattern::KELDrwPattern(KELDocument* document, const KELPatternVisu& description, const KELString& name)
    : description_(description.Clone()), document_(document), name_(name) {}
KELDrwPattern::~KELDrwPattern() = default;

HRESULT KELDrwPattern::GetIndex(unsigned int& index) {
  index = description_->GetIndex();
  return S_OK;
}

HRESULT KELDrwPattern::SetPatternVisu(const KELPatternVisu* description) {
  if (!description) return E_INVALIDARG;
  if (holder_) {
    HRESULT s = holder_->AnswerWrite("Pattern");
    if (FAILED(s)) return s;
  }
  std::shared_ptr<KELPatternVisu> before(description_->Clone()), after(description->Clone());
  description_.reset(after->Clone());
  KELVar<KELDrwPattern> self(this);
  KELBaseUnknown* changed = holder_ ? holder_->AsUnknown() : static_cast<KELIDrwPattern*>(this);
  KELUndoStack::Get().Journal(
      changed, (name_ + " Pattern").c_str(), [self, before] { self->description_.reset(before->Clone()); },
      [self, after] { self->description_.reset(after->Clone()); });
  return S_OK;
}

HRESULT KELDrwPattern::GetPatternVisu(KELPatternVisu** out) {
  if (!out) return E_INVALIDARG;
  *out = description_->Clone();
  return S_OK;
}

KELBaseUnknown* KELDrwPattern::GetFeatContainer() {
  KELDrwElement* drawing = document_ ? document_->GetDrawing() : nullptr;
  if (!drawing) return nullptr;
  drawing->AddRef();
  return drawing->AsUnknown();
}

HRESULT KELDrwPattern::GetOwner(KELBaseUnknown** oOwner) {
  if (!oOwner) return E_INVALIDARG;
  if (holder_) {
    holder_->AddRef();
    *oOwner = holder_->AsUnknown();
    return S_OK;
  }
  *oOwner = GetFeatContainer();
  return *oOwner ? S_OK : E_FAIL;
}
