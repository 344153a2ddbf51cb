// The point-type combo of the dialog toolkit: the point types 1 to 13.
#pragma once
#include "KELComboAttribute.h"

class KELComboSymbol : public KELComboNumbered {
  KEL_DECLARE_CLASS
 public:
  static constexpr unsigned int TypeCount = 13;
  KELComboSymbol(KELDialog* father, const KELString& name, unsigned long style, unsigned int initial, int options);
  ~KELComboSymbol() override;
};
