// The line-weight combo of the graphic properties toolbar: the thickness index of the selected
// lines, or of those created next. Every step the combo offers, its first (0.1 mm, index 0)
// included, is a thickness the model stores.
#pragma once
#include "KELDrwComboThicknessHeader.h"

class KELDrwHeaderThicknessR11 : public KELDrwComboThicknessHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderThicknessR11(KELDrwPropTbValues* values);
  ~KELDrwHeaderThicknessR11() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetComboSelectNotification(void* combo) override;

  long GetSelectedValue(unsigned int* thickness);
  long GetStoredValue(unsigned int* thickness);
  int SetValue(unsigned int thickness, int applyNow);

 private:
  unsigned int _creation = 2;
};
