// Reading one dimension: the parts that carry its value format and its tolerance (the value, its
// main or dual component, the component's tolerance and first numerical display). The dimension
// headers and the property services read a dimension through these, never part by part.
#pragma once
#include <source_location>

#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELDrwCommonValue.h"
#include "KELIDrwDimensions.h"
#include "KELString.h"

class KELDrwPropertiesHeader;

// The parts of a dimension, each null when the dimension lacks it (nothing is reported).
struct KELDrwDimensionParts {
  KELIDrwDimValue_var value;
  KELIDrwDimValueComponent_var component;
  KELIDrwDimTolerance_var tolerance;

  explicit KELDrwDimensionParts(KELIDrwDimDimension* dimension, unsigned char mainValue = 1);

  // The tolerance description's name (empty without a tolerance).
  KELUnicodeString ToleranceName() const;
  // The same, answering 0x40201 when the dimension holds it read-only, else 0.
  HRESULT ToleranceName(KELUnicodeString& name) const;
  // The deviations in model units (0 when unreadable).
  void Deviations(double& upper, double& lower) const;
  // The fits (empty when unreadable).
  void Fits(KELUnicodeString& first, KELUnicodeString& second) const;
  // The size a fit applies to: the value, twice it for a half dimension (0 when unreadable).
  double Nominal(KELIDrwDimDimension* dimension) const;
};

// How the numerical display and the precision read their dimensions' value formats: a read-only
// dimension's value counts as any other (it is what the drafter sees, shown disabled when every
// dimension is read-only); a failed read holds no value and is skipped.
inline constexpr KELDrwReadRule KELDrwFormatReadRule{KELDrwAnswerPolicy::Text, KELDrwWithoutInterface::Skipped,
                                                     KELDrwFailedRead::Skipped};

// Reports (broken precondition) each object of a dimension header's work list that offers no
// numerical properties: the manager gives these headers dimensions only.
void KELDrwReportWithoutNumerical(const KELRawCollPV& list);

// What the refresh after a write answers for an object that cannot be redrawn.
enum class KELDrwUnrefreshable {
  Succeeds,  // nothing to redraw: S_OK
  Reported,  // a broken precondition, reported at the caller's line: E_NOINTERFACE
};
// The refresh that follows a dimension header's write into one object: the object redrawn, then
// the dimension toolbar's event sent through the header.
HRESULT KELDrwRefreshWrittenDimension(KELDrwPropertiesHeader& header, KELBaseUnknown* object,
                                      KELDrwUnrefreshable unrefreshable,
                                      const std::source_location& where = std::source_location::current());

// The same reading for the property services, where a missing part is a broken precondition:
// each reports it and answers null.
// The dimension an object stands for: itself, or the first dimension of a dimension system.
KELIDrwDimDimension_var KELDrwDimensionOf(KELBaseUnknown* object);
// The main (mainValue non-zero) or the dual component of a dimension's value.
KELIDrwDimValueComponent_var KELDrwComponentOf(KELIDrwDimDimension* dimension, unsigned char mainValue);
// The first numerical display of a component.
KELIDrwDimNumericalDisplay_var KELDrwFirstDisplayOf(KELIDrwDimValueComponent* component);
