/*
 * Shows the dimension properties of a style in the dimension headers. The holder resolves each
 * value from the facet, and the header receives it through SetValue with 0 as second argument,
 * which for the line, numerical display and precision headers means that the selected dimensions
 * are not written. KELDrwStyleRows gathers the errors on the way and gives the final answer.
 */
#include "KELDrwHeaderStyleDimensionProperties.h"

#include "KELDrwHeaderDimLine.h"
#include "KELDrwHeaderNumericalDisplay.h"
#include "KELDrwHeaderPrecision.h"
#include "KELDrwHeaderTolerance.h"
#include "KELDrwHeaderToleranceDescription.h"
#include "KELDrwStylePropagation.h"

long KELDrwHeaderStyleDimensionProperties::PropagateDimensionProperties(const KELIDrwDimensionProperties_var& facet,
                                                                        unsigned char apply,
                                                                        KELDrwPropTbValuesDimProp* holder) {
  using S = KELUnicodeString;
  if (!facet) return E_INVALIDARG;
  if (!holder) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  // A missing dimension header is reported and counts; a mixed answer leaves its header enabled.
  KELDrwStyleRows rows(apply,
                       {.mixedIsNeutral = false, .setsStatus = false, .missingCounts = true, .missingReported = true});
  // Borrowed: facet keeps the reference for the whole call, so the lambdas can use the bare
  // pointer.
  KELIDrwDimensionProperties* f = facet.get();
  auto* h = holder;

  rows.Row<KELDrwHeaderDimLine>(
      "KELDrwHeaderDimLine", "DrwDimLine", h->GetDimLineMode(), 0, [&](int& v) { return h->ResolveDimLine(f, v); },
      [](KELDrwHeaderDimLine* x, int v) { x->SetValue(v, 0); });

  // The tolerance name is resolved first: a style without tolerance shows no tolerance value.
  S name, text;
  HRESULT named = h->ResolveToleranceName(f, name);
  // Only E_FAIL counts as an error here; another failing answer passes uncounted, and both
  // tolerance headers are left out.
  if (named == E_FAIL) rows.CountError();
  if (SUCCEEDED(named)) {
    HRESULT valued = h->ResolveToleranceText(f, text);
    if (FAILED(valued)) rows.CountError();
    // Done after the text was resolved, so a failure there is still counted. The description
    // header below is served even when the text failed, as it depends on the name alone.
    if (name.IsEmpty()) text = S();
    if (SUCCEEDED(valued))
      rows.Serve<KELDrwHeaderTolerance>("KELDrwHeaderTolerance", "DrwTolerance", h->GetToleranceTextMode(), valued,
                                        [&](KELDrwHeaderTolerance* x) { x->SetValue(text, 0); });
    rows.Serve<KELDrwHeaderToleranceDescription>("KELDrwHeaderToleranceDescription", "DrwTolDescrip",
                                                 h->GetToleranceNameMode(), named,
                                                 [&](KELDrwHeaderToleranceDescription* x) { x->SetValue(name, 0); });
  }

  rows.Row<KELDrwHeaderNumericalDisplay>(
      "KELDrwHeaderNumericalDisplay", "DrwNumDisp", h->GetNumDispNameMode(), S(),
      [&](S& v) { return h->ResolveNumDispName(f, v); },
      [](KELDrwHeaderNumericalDisplay* x, const S& v) { x->SetValue(v, 0); });
  rows.Row<KELDrwHeaderPrecision>(
      "KELDrwHeaderPrecision", "DrwPrecision", h->GetPrecisionMode(), 0.0,
      [&](double& v) { return h->ResolvePrecision(f, v); },
      [](KELDrwHeaderPrecision* x, double v) { x->SetValue(v, 0); });
  return rows.Answer();
}
