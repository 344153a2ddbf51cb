// The propagation of a style's area-fill pattern into the pattern header, for the style header.
#pragma once
#include "KELDrwPropTbValues.h"

class KELIDrwPattern;

class KELDrwHeaderStylePatternProperties {
 public:
  KELDrwHeaderStylePatternProperties() = default;
  virtual ~KELDrwHeaderStylePatternProperties() = default;

  // The pattern header is enabled and, when apply is set, shows the style's pattern (locked to the
  // style, it is disabled then). E_UNEXPECTED with the report for a null facet or holder, else 0.
  long PropagatePatternProperties(KELIDrwPattern* facet, unsigned char apply, KELDrwPropTbValues* holder);
};
