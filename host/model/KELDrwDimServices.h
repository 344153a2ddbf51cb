// Services of the drafting model about dimensions.
#pragma once
#include "KELIDrwDimensions.h"

class KELDrwDimServices {
 public:
  // The dimension system the dimension belongs to, one reference added; S_FALSE and null when it
  // is in none, E_INVALIDARG for a null dimension.
  static HRESULT DimensionInASystem(KELIDrwDimDimension* dimension, KELIDrwDimSystem** oSystem);
  // The number of geometric elements the dimension measures.
  static HRESULT GetParentsNbr(KELIDrwDimDimension* dimension, int& oCount);
};
