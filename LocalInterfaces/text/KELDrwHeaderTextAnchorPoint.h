// The anchor point box of the text properties toolbar: a 3 x 3 grid of push icons.
#pragma once
#include "KELDrwTextChoiceHeader.h"

class KELDrwHeaderTextAnchorPoint : public KELDrwTextChoiceHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderTextAnchorPoint(KELDrwPropTbValues* values);
  static const KELDrwTextChoiceTraits Traits;
};
