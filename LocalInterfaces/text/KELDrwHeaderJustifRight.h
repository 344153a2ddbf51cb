// The right justification toggle of the text properties toolbar (one of an exclusive group of three).
#pragma once
#include "KELDrwTextToggleHeader.h"

class KELDrwHeaderJustifRight : public KELDrwTextToggleHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderJustifRight(KELDrwPropTbValues* values);
  static const KELDrwTextToggleTraits Traits;
};
