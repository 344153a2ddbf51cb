// The overline toggle of the text properties toolbar; it switches the underline toggle off.
#pragma once
#include "KELDrwTextToggleHeader.h"

class KELDrwHeaderOverline : public KELDrwTextToggleHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderOverline(KELDrwPropTbValues* values);
  static const KELDrwTextToggleTraits Traits;
};
