/*
 * Reads a drawing dimension through its value, component and tolerance, and refreshes a dimension
 * once it has been written. KELDrwDimensionParts fetches that chain in its constructor, and its
 * reading methods answer zero or empty text where a link is missing or a getter fails. The free
 * look-up functions return an empty pointer in such a case and also make a report.
 */
#include "KELDrwDimensionParts.h"

#include "KELDrwPropertiesHeader.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwPropertiesTBEvent.h"
#include "KELDrwReport.h"
#include "KELIAnnotationStandard.h"
#include "KELIDrwPlacement.h"

namespace {
// A getter handing out one reference, adopted (null when it fails or hands out nothing).
template <class Interface, class Get>
KELVar<Interface> Adopted(Get get) {
  Interface* out = nullptr;
  if (FAILED(get(&out)) || !out) return {};
  return KELVar<Interface>::Adopt(out);
}
}  // namespace

// Each link is fetched from the one before, and the first missing one ends the chain. Without a
// component, for instance, value is still set, so Nominal can answer while the tolerance methods
// give empty results.
KELDrwDimensionParts::KELDrwDimensionParts(KELIDrwDimDimension* dimension, unsigned char mainValue) {
  if (!dimension) return;
  value = Adopted<KELIDrwDimValue>([&](KELIDrwDimValue** v) { return dimension->GetValue(v); });
  if (!value) return;
  component = Adopted<KELIDrwDimValueComponent>([&](KELIDrwDimValueComponent** c) {
    return value->GetComponent(mainValue ? KELDrwDimMainValue : KELDrwDimDualValue, c);
  });
  if (!component) return;
  tolerance = Adopted<KELIDrwDimTolerance>([&](KELIDrwDimTolerance** t) { return component->GetTolerance(t); });
}

KELUnicodeString KELDrwDimensionParts::ToleranceName() const {
  KELUnicodeString name;
  ToleranceName(name);
  return name;
}

HRESULT KELDrwDimensionParts::ToleranceName(KELUnicodeString& name) const {
  name = KELUnicodeString();
  const HRESULT answer = tolerance ? tolerance->GetDescriptionName(name) : S_OK;
  if (FAILED(answer)) name = KELUnicodeString();
  // Only KELStatusReadOnly is passed on to the caller. Any other failure becomes S_OK and shows
  // only as an empty name.
  return answer == KELStatusReadOnly ? KELStatusReadOnly : S_OK;
}

void KELDrwDimensionParts::Deviations(double& upper, double& lower) const {
  upper = lower = 0;
  // Both values are zeroed again on failure, since the getter may have filled one of them before
  // it failed.
  if (!tolerance || FAILED(tolerance->GetDeviations(upper, lower))) upper = lower = 0;
}

void KELDrwDimensionParts::Fits(KELUnicodeString& first, KELUnicodeString& second) const {
  first = second = KELUnicodeString();
  KELIDrwDimToleranceAlphaNum_var fits(tolerance.get());
  if (!fits) return;
  // The two fits are read independently, so a failure of the first does not lose the second.
  if (FAILED(fits->GetFirstFit(first))) first = KELUnicodeString();
  if (FAILED(fits->GetSecondFit(second))) second = KELUnicodeString();
}

double KELDrwDimensionParts::Nominal(KELIDrwDimDimension* dimension) const {
  double v = 0;
  if (!value || FAILED(value->GetModelValue(v))) return 0;
  int half = 0;
  // A half dimension holds half of the measured length, so a model value of 12.5 is answered as
  // 25. If the half state cannot be read, the value is returned as it is.
  if (dimension && SUCCEEDED(dimension->GetHalfDimension(half)) && half == 1) v *= 2;
  return v;
}

KELIDrwDimDimension_var KELDrwDimensionOf(KELBaseUnknown* object) {
  if (KELIDrwDimSystem_var system{object}) {
    KELListValKELBaseUnknown_var dimensions;
    if (FAILED(system->GetDimensions(dimensions)) || dimensions.IsEmpty()) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      return {};
    }
    // A dimension system is represented by its first dimension; the list counts from 1, and the
    // test above ensures that there is an entry.
    KELIDrwDimDimension_var dimension(dimensions[1].get());
    if (!dimension) KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return dimension;
  }
  KELIDrwDimDimension_var dimension(object);
  if (!dimension) KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
  return dimension;
}

// Unlike the constructor above, this does not accept a null dimension. A missing value and a
// missing component end in the same report and the same empty result.
KELIDrwDimValueComponent_var KELDrwComponentOf(KELIDrwDimDimension* dimension, unsigned char mainValue) {
  auto value = Adopted<KELIDrwDimValue>([&](KELIDrwDimValue** v) { return dimension->GetValue(v); });
  KELIDrwDimValueComponent_var component;
  if (value)
    component = Adopted<KELIDrwDimValueComponent>([&](KELIDrwDimValueComponent** c) {
      return value->GetComponent(mainValue ? KELDrwDimMainValue : KELDrwDimDualValue, c);
    });
  if (!component) KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
  return component;
}

KELIDrwDimNumericalDisplay_var KELDrwFirstDisplayOf(KELIDrwDimValueComponent* component) {
  // Asks for display number 1; component must not be null.
  auto display = Adopted<KELIDrwDimNumericalDisplay>(
      [&](KELIDrwDimNumericalDisplay** d) { return component->GetNumericalDisplay(1, d); });
  if (!display) KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
  return display;
}

void KELDrwReportWithoutNumerical(const KELRawCollPV& list) {
  for (void* object : list)
    if (!KELIDrwNumericalProperties_var(static_cast<KELBaseUnknown*>(object)))
      KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NullHandler);
}

HRESULT KELDrwRefreshWrittenDimension(KELDrwPropertiesHeader& header, KELBaseUnknown* object,
                                      KELDrwUnrefreshable unrefreshable, const std::source_location& where) {
  // This answer stands only for an object without KELIDrwProperties: S_OK when the caller chose
  // Succeeds, E_NOINTERFACE otherwise, with a report added for Reported. For other objects the
  // result of Refresh replaces it.
  HRESULT answer = unrefreshable == KELDrwUnrefreshable::Succeeds ? S_OK : E_NOINTERFACE;
  if (KELIDrwProperties_var properties(object); properties) answer = properties->Refresh(0);
  else if (unrefreshable == KELDrwUnrefreshable::Reported)
    KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NullHandler, where);
  // The event goes out in every case, even when the refresh failed or was not possible.
  KELDrwDimDimensionTBEvent event(0);
  header.SendPropEvent(&event);
  return answer;
}
