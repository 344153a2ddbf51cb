// The left justification toggle of the text properties toolbar (one of an exclusive group of three).
#pragma once
#include "KELDrwTextToggleHeader.h"

class KELDrwHeaderJustifLeft : public KELDrwTextToggleHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderJustifLeft(KELDrwPropTbValues* values);
  static const KELDrwTextToggleTraits Traits;
};
