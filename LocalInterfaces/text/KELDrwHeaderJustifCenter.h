// The centre justification toggle of the text properties toolbar (one of an exclusive group of three).
#pragma once
#include "KELDrwTextToggleHeader.h"

class KELDrwHeaderJustifCenter : public KELDrwTextToggleHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderJustifCenter(KELDrwPropTbValues* values);
  static const KELDrwTextToggleTraits Traits;
};
