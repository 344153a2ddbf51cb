// The bold toggle of the text properties toolbar.
#pragma once
#include "KELDrwTextToggleHeader.h"

class KELDrwHeaderBold : public KELDrwTextToggleHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderBold(KELDrwPropTbValues* values);
  static const KELDrwTextToggleTraits Traits;
};
