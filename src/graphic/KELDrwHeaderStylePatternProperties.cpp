#include "KELDrwHeaderStylePatternProperties.h"

#include <memory>

#include "KELDrwHeaderPattern.h"
#include "KELDrwStylePropagation.h"
#include "KELIDrwPropTBManager.h"
#include "KELPatternVisu.h"

long KELDrwHeaderStylePatternProperties::PropagatePatternProperties(KELIDrwPattern* facet, unsigned char apply,
                                                                    KELDrwPropTbValues* holder) {
  if (!facet || !holder) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  KELPatternVisu* resolved = nullptr;
  holder->ResolvePattern(facet, &resolved);
  std::unique_ptr<KELPatternVisu> pattern(resolved);  // the header keeps its own copy
  if (!pattern) return S_OK;
  // The pattern header is enabled first; locked to the style it is disabled only once it shows
  // the style's pattern.
  KELDrwStyleRows rows(apply, {.mixedIsNeutral = false, .setsStatus = false, .missingCounts = false});
  rows.Serve<KELDrwHeaderPattern>("KELDrwHeaderPattern", "DrwPattern", KELDrwPropTbValues::SharedValue, S_OK,
                                  [&](KELDrwHeaderPattern* header) {
                                    header->SetPattern(pattern.get());
                                    if (holder->GetPatternMode() == KELDrwPropTbValues::LockedToStyle)
                                      header->SetSensitivity(KELSensDisabled);
                                  });
  return S_OK;
}
