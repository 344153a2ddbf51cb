// The propagation of a style's dimension values into the dimension headers, for the style header.
#pragma once
#include "KELDrwPropTbValues.h"
#include "KELIDrwDimensions.h"

class KELDrwHeaderStyleDimensionProperties {
 public:
  KELDrwHeaderStyleDimensionProperties() = default;
  virtual ~KELDrwHeaderStyleDimensionProperties() = default;

  // Gives each dimension header the sensitivity of its mode and, when apply is set, shows the
  // style's value (nothing is written into objects). E_INVALIDARG for a null facet, E_UNEXPECTED
  // for a null holder, E_FAIL when a value could not be resolved or a header was missing.
  long PropagateDimensionProperties(const KELIDrwDimensionProperties_var& facet, unsigned char apply,
                                    KELDrwPropTbValuesDimProp* holder);
};
