// The italic toggle of the text properties toolbar.
#pragma once
#include "KELDrwTextToggleHeader.h"

class KELDrwHeaderItalic : public KELDrwTextToggleHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderItalic(KELDrwPropTbValues* values);
  static const KELDrwTextToggleTraits Traits;
};
