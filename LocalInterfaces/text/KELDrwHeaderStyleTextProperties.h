// The propagation of a style's text values into the text headers, for the style header.
#pragma once
#include "KELDrwPropTbValues.h"
#include "KELIDrwTextProperties.h"

class KELDrwHeaderStyleTextProperties {
 public:
  KELDrwHeaderStyleTextProperties() = default;
  virtual ~KELDrwHeaderStyleTextProperties() = default;

  // Gives each text header the sensitivity of its mode and of the style's answer and, when
  // update is set, shows the style's value (nothing is written into objects). E_INVALIDARG for a
  // null facet, E_UNEXPECTED for a null holder, E_FAIL when a value or a header was missing.
  long PropagateTextProperties(const KELIDrwTextProperties_var& facet, unsigned char update,
                               KELDrwPropTbValuesTextProp* holder);
};
