// The justification box of the text properties toolbar: left, centre and right push icons.
#pragma once
#include "KELDrwTextChoiceHeader.h"

class KELDrwHeaderJustification : public KELDrwTextChoiceHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderJustification(KELDrwPropTbValues* values);
  static const KELDrwTextChoiceTraits Traits;
};
