// The underline toggle of the text properties toolbar; it switches the overline toggle off.
#pragma once
#include "KELDrwTextToggleHeader.h"

class KELDrwHeaderUnderline : public KELDrwTextToggleHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderUnderline(KELDrwPropTbValues* values);
  static const KELDrwTextToggleTraits Traits;
};
