// The subscript toggle of the text properties toolbar; it switches the superscript toggle off.
#pragma once
#include "KELDrwTextToggleHeader.h"

class KELDrwHeaderSubScript : public KELDrwTextToggleHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderSubScript(KELDrwPropTbValues* values);
  static const KELDrwTextToggleTraits Traits;
};
