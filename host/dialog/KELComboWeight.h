// The line-weight combo of the dialog toolkit: the thickness indexes 0 to 6, each a step in
// millimetres.
#pragma once
#include "KELComboAttribute.h"

class KELComboWeight : public KELComboNumbered {
  KEL_DECLARE_CLASS
 public:
  static constexpr int StepCount = 7;
  KELComboWeight(KELDialog* father, const KELString& name, unsigned long style, unsigned int initial, int options);
  ~KELComboWeight() override;
  // The millimetres of a thickness index (0 … StepCount-1); 0 outside.
  static double GetStepMM(int index);
};
