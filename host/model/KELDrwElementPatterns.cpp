// Area fills of the reference model (patterns held by shapes and areas) and the structure the
// refresh of generated views walks: drawing, sheets, views, their results and elements.
#include "KELDocument.h"
#include "KELDrwElementFaces.h"
#include "KELDrwModel.h"
#include "KELUndo.h"

namespace {
// The model's pattern behind a handle, or null.
KELDrwPattern* AsModelPattern(KELBaseUnknown* object) {
  // The cast is made on the implementing object, since the handle may be only one of its
  // interfaces. Null comes back both for a null handle and for a foreign object; TakePattern tells
  // the two apart.
  return object ? dynamic_cast<KELDrwPattern*>(object->GetImpl()) : nullptr;
}

// Hands out an object with a reference the caller must release. A null object is no error: the
// output is null and the result S_OK, so an element without a pattern answers that way.
template <class I, class T>
HRESULT Hand(T* object, I** out) {
  *out = nullptr;
  if (!object) return S_OK;
  object->AddRef();
  *out = object;
  return S_OK;
}
}  // namespace

HRESULT KELDrwElement::GetPattern(KELIDrwPattern** oPattern) {
  if (!oPattern) return E_INVALIDARG;
  *oPattern = nullptr;
  HRESULT s = ReadStatus("Pattern");
  if (FAILED(s)) return s;
  Hand<KELIDrwPattern>(GetPatternObject(), oPattern);
  return s;
}

HRESULT KELDrwElement::GetPattern(KELBaseUnknown** oPattern) {
  if (!oPattern) return E_INVALIDARG;
  // The typed overload needs a pointer of its own type, so the result goes through a local. Its
  // reference passes on to the caller.
  KELIDrwPattern* pattern = nullptr;
  HRESULT s = GetPattern(&pattern);
  *oPattern = pattern;
  return s;
}

HRESULT KELDrwElement::GetPatternHolder(KELIDrwPatternHolder** oHolder) {
  if (!oHolder) return E_INVALIDARG;
  *oHolder = KELQuery<KELIDrwPatternHolder>(AsUnknown());
  return *oHolder ? S_OK : E_FAIL;
}

// Both overloads share TakePattern, where null takes the present pattern away.
HRESULT KELDrwElement::SetPattern(KELIDrwPattern* pattern) { return TakePattern(pattern); }
HRESULT KELDrwElement::SetPattern(KELISpecObject* pattern) { return TakePattern(pattern); }

HRESULT KELDrwElement::TakePattern(KELBaseUnknown* object) {
  KELDrwPattern* taken = AsModelPattern(object);
  if (object && (!taken || !_document || taken->_document != _document)) return E_INVALIDARG;
  // One pattern fills one object: another's would change under it; a deleted one is gone.
  if (taken && ((taken->_holder && taken->_holder != this) || taken->_deleted)) return E_INVALIDARG;
  HRESULT s = WriteStatus("Pattern");
  if (FAILED(s)) return s;
  if (taken == GetPatternObject()) return S_OK;
  KELVar<KELDrwPattern> old = GetPatternObject(), next(taken);
  const bool wasInModel = taken && taken->_inModel;
  KELDrwElement* oldLast = old ? old->_lastHolder : nullptr;
  KELDrwElement* nextLast = taken ? taken->_lastHolder : nullptr;
  auto apply = [this, old, next] {
    ShapeFace().areaFill = next;
    if (old) old->_holder = nullptr, old->_lastHolder = this;
    if (next) next->_holder = this, next->_lastHolder = this, next->_inModel = true;
  };
  apply();
  // The record keeps the element and both patterns alive while the step can be undone.
  KELVar<KELDrwElement> self(this);
  KELUndoStack::Get().Journal(
      AsUnknown(), (*_name + " Pattern").c_str(),
      [self, old, next, wasInModel, oldLast, nextLast] {
        self->ShapeFace().areaFill = old;
        if (next) next->_holder = nullptr, next->_inModel = wasInModel, next->_lastHolder = nextLast;
        if (old) old->_holder = self.get(), old->_lastHolder = oldLast;
      },
      apply);
  return S_OK;
}

HRESULT KELDrwElement::GetFactory(KELBaseUnknown** oFactory) {
  if (!oFactory) return E_INVALIDARG;
  *oFactory = nullptr;
  // The nearest container that makes patterns, else the drawing.
  for (KELDrwElement* e = _father; e; e = e->_father)
    if (KELIDrwFactory* f = KELQuery<KELIDrwFactory>(e->AsUnknown())) {
      *oFactory = f;
      return S_OK;
    }
  KELDrwElement* drawing = _document ? _document->GetDrawing() : nullptr;
  *oFactory = drawing ? KELQuery<KELIDrwFactory>(drawing->AsUnknown()) : nullptr;
  return *oFactory ? S_OK : E_FAIL;
}

HRESULT KELDrwElement::CreatePattern(const KELPatternVisu* description, KELIDrwPattern** oPattern) {
  if (!oPattern) return E_INVALIDARG;
  *oPattern = nullptr;
  if (!description) return E_INVALIDARG;
  if (!_document) return E_FAIL;
  *oPattern = _document->CreatePattern(*description);
  return S_OK;
}

HRESULT KELDrwElement::FillWith(const KELPatternVisu* description) {
  if (!_document) return E_FAIL;
  // Not journaled, but a change all the same for those who read the element.
  KELUndoStack::Get().NoteChange();
  if (KELDrwPattern* held = GetPatternObject()) held->_holder = nullptr, held->_lastHolder = this;
  if (!description) {
    if (ShapeSide()) ShapeFace().areaFill.Reset();
    return S_OK;
  }
  KELVar<KELDrwPattern>& areaFill = ShapeFace().areaFill;
  areaFill = KELVar<KELDrwPattern>::Adopt(_document->CreatePattern(*description));
  areaFill->_holder = areaFill->_lastHolder = this;
  areaFill->_inModel = true;
  return S_OK;
}

// ---- drawing, sheets, views ----

void KELDrwElement::ChildrenOfKind(KELDrwElementKind kind, KELListValKELBaseUnknown_var& out) const {
  out.RemoveAll();
  if (!_document) return;
  for (int i = 1; i <= _document->GetElementCount(); ++i) {
    KELDrwElement* e = _document->GetElement(i);
    if (e->_father == this && e->_kind == kind && !e->_removed) out.Append(KELBaseUnknown_var(e->AsUnknown()));
  }
}

HRESULT KELDrwElement::GetSheets(KELListValKELBaseUnknown_var& oSheets) {
  ChildrenOfKind(KELDrwElementKind::Sheet, oSheets);
  return S_OK;
}

HRESULT KELDrwElement::GetViews(KELListValKELBaseUnknown_var& oViews) {
  ChildrenOfKind(KELDrwElementKind::View, oViews);
  return S_OK;
}

HRESULT KELDrwElement::GetElements(KELListValKELBaseUnknown_var& oElements) {
  oElements.RemoveAll();
  if (!_document) return S_OK;
  for (int i = 1; i <= _document->GetElementCount(); ++i) {
    KELDrwElement* e = _document->GetElement(i);
    if (e->_father == this && !e->_removed) oElements.Append(KELBaseUnknown_var(e->AsUnknown()));
  }
  return S_OK;
}

// A sketched view has no generation result and answers E_FAIL. It is tested before the query, so
// no reference is taken that nobody would release.
HRESULT KELDrwElement::GetGenerationResult(KELBaseUnknown** oResult) {
  if (!oResult) return E_INVALIDARG;
  *oResult = nullptr;
  // The reference the query took is the element's: the result is the element itself.
  if (!IsSketchedView() && KELQuery<KELIDrwResult>(AsUnknown())) *oResult = AsUnknown();
  return *oResult ? S_OK : E_FAIL;
}

bool KELDrwElement::IsSketchedView() const { return ViewSide() && ViewSide()->sketched; }
// Clearing the mark on an element without a view side does nothing, as IsSketchedView already
// answers false there.
void KELDrwElement::SetSketched(bool sketched) {
  if (sketched || ViewSide()) ViewFace().sketched = sketched;
}

KELDrwPattern* KELDrwElement::GetPatternObject() const { return ShapeSide() ? ShapeSide()->areaFill.get() : nullptr; }

HRESULT KELDrwElement::GetHlrView(KELBaseUnknown** oHlrView) {
  if (!oHlrView) return E_INVALIDARG;
  *oHlrView = KELQuery<KELIHlrView>(AsUnknown());
  return *oHlrView ? S_OK : E_FAIL;
}

// ---- documents ----

KELDrwPattern* KELDocument::CreatePattern(const KELPatternVisu& description) {
  auto* pattern = new KELDrwPattern(this, description, "Pattern." + KELString(std::to_string(_patterns.size() + 1)));
  _patterns.push_back(KELVar<KELDrwPattern>(pattern));
  return pattern;
}

std::vector<KELDrwPattern*> KELDocument::GetPatterns() const {
  std::vector<KELDrwPattern*> in;
  for (const auto& p : _patterns)
    if (p->_inModel) in.push_back(p.get());
  return in;
}
