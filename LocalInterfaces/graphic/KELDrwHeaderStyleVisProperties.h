// The propagation of a style's graphic values: into the colour, thickness, line-type and
// point-type headers in drafting workshops, into the host's graphic-properties toolbar (its
// values and creation defaults) in the others.
#pragma once
#include "KELDrwPropTbValues.h"
#include "KELIVisProperties.h"

class KELDrwHeaderStyleVisProperties {
 public:
  KELDrwHeaderStyleVisProperties() = default;
  virtual ~KELDrwHeaderStyleVisProperties() = default;

  // standardValue: the drawing standard's value (below 100, or with "KEL_TOC_LA" set, a black
  // style colour goes to the host toolbar as white). E_INVALIDARG for a null facet, E_UNEXPECTED
  // for a null holder, else 0.
  long PropagateVisProperties(const KELIVisProperties_var& facet, unsigned char apply, int standardValue,
                              KELDrwPropTbValues* holder);
};
