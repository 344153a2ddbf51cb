// The superscript toggle of the text properties toolbar; it switches the subscript toggle off.
#pragma once
#include "KELDrwTextToggleHeader.h"

class KELDrwHeaderSuperScript : public KELDrwTextToggleHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderSuperScript(KELDrwPropTbValues* values);
  static const KELDrwTextToggleTraits Traits;
};
