// The strike-through toggle of the text properties toolbar; it refreshes the under/overline choice.
#pragma once
#include "KELDrwTextToggleHeader.h"

class KELDrwHeaderStrikeThru : public KELDrwTextToggleHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderStrikeThru(KELDrwPropTbValues* values);
  static const KELDrwTextToggleTraits Traits;
};
