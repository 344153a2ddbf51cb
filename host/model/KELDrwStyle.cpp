#include "KELDrwStyle.h"

KEL_IMPLEMENT_HOST_CLASS(KELDrwStyle, KELDrwElement);

// Graphic values of a style cover lines and points alike, hence the composite kind.
KELDrwStyle::KELDrwStyle(const KELUnicodeString& name, const KELUnicodeString& objectType)
    : KELDrwElement(KELDrwElementKind::Composite, name.ConvertToChar()), name_(name), objectType_(objectType) {
  Offer(KELDrwOffersText | KELDrwOffersDimProperties | KELDrwOffersNumerical | KELDrwOffersVis | KELDrwOffersStyle);
}
KELDrwStyle::~KELDrwStyle() = default;

HRESULT KELDrwStyle::GetStyleName(KELUnicodeString& name) {
  name = name_;
  return S_OK;
}
HRESULT KELDrwStyle::GetObjectType(KELUnicodeString& type) {
  type = objectType_;
  return S_OK;
}

HRESULT KELDrwStyle::GetToleranceDescription(KELUnicodeString& name, KELUnicodeString& second,
                                             KELUnicodeString& third, KELUnicodeString& fourth) {
  HRESULT s = AnswerFor("ToleranceDescription");
  if (FAILED(s)) return s;
  name = toleranceParts_[0];
  second = toleranceParts_[1];
  third = toleranceParts_[2];
  fourth = toleranceParts_[3];
  return s;
}

HRESULT KELDrwStyle::GetToleranceValues(double& a, double& b) {
  HRESULT s = AnswerFor("ToleranceValues");
  if (FAILED(s)) return s;
  a = tolerance_[0];
  b = tolerance_[1];
  return s;
}

HRESULT KELDrwStyle::GetNumericalDisplayName(KELUnicodeString& name) {
  HRESULT s = AnswerFor("NumericalDisplay");
  if (SUCCEEDED(s)) name = numDisp_;
  return s;
}

HRESULT KELDrwStyle::GetIndex(unsigned int& index) {
  HRESULT s = AnswerFor("Pattern");
  if (SUCCEEDED(s)) index = patternIndex_;
  return s;
}

HRESULT KELDrwStyle::GetPatternVisu(KELPatternVisu** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  HRESULT s = AnswerFor("Pattern");
  if (FAILED(s)) return s;
  if (pattern_) *out = pattern_->Clone();
  return s;
}

void KELDrwStyle::SetToleranceDescription(const KELUnicodeString& name, const KELUnicodeString& second,
                                          const KELUnicodeString& third, const KELUnicodeString& fourth) {
  toleranceParts_[0] = name;
  toleranceParts_[1] = second;
  toleranceParts_[2] = third;
  toleranceParts_[3] = fourth;
}

void KELDrwStyle::SetPattern(const KELPatternVisu* pattern, unsigned int index) {
  pattern_.reset(pattern ? pattern->Clone() : nullptr);
  patternIndex_ = pattern ? index : 0;
}
