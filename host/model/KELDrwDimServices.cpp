/*
 * Answers questions about a dimension interface by finding the element behind it with
 * KELDrwElement::Of and reading that element's data.
 */
#include "KELDrwDimServices.h"

#include "KELDrwModel.h"

HRESULT KELDrwDimServices::DimensionInASystem(KELIDrwDimDimension* dimension, KELIDrwDimSystem** oSystem) {
  if (!oSystem) return E_INVALIDARG;
  *oSystem = nullptr;
  auto* element = KELDrwElement::Of(dimension);
  if (!element) return E_INVALIDARG;
  KELDrwElement* system = element->GetSystem();
  if (!system) return S_FALSE;
  void* out = nullptr;
  // QueryInterface supplies the reference the caller receives; an owner that does not answer
  // KELIDrwDimSystem counts as no system.
  if (FAILED(system->QueryInterface(KELIDrwDimSystem::ClassId(), &out))) return S_FALSE;
  *oSystem = static_cast<KELIDrwDimSystem*>(out);
  return S_OK;
}

HRESULT KELDrwDimServices::GetParentsNbr(KELIDrwDimDimension* dimension, int& oCount) {
  auto* element = KELDrwElement::Of(dimension);
  if (!element) return E_INVALIDARG;
  HRESULT s = element->AnswerFor("Parents");
  if (SUCCEEDED(s)) oCount = element->Dimension().parents;
  return s;
}
