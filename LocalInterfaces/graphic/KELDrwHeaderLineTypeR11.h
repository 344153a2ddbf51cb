// The line-type combo of the graphic properties toolbar: the line type of the selected lines, or
// of those created next. The model's line type 0, the break line, is the combo's extra line 8.
#pragma once
#include "KELDrwComboLineTypeHeader.h"

class KELDrwHeaderLineTypeR11 : public KELDrwComboLineTypeHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderLineTypeR11(KELDrwPropTbValues* values);
  ~KELDrwHeaderLineTypeR11() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetComboSelectNotification(void* combo) override;

  // Line types as the model numbers them (0 the break line).
  long GetSelectedValue(unsigned int* lineType);
  long GetStoredValue(unsigned int* lineType);
  int SetValue(unsigned int lineType, int applyNow);

  // Between the model's numbers and the combo's.
  static unsigned int ToCombo(unsigned int lineType) { return lineType == 0 ? BreakLine : lineType; }
  static unsigned int FromCombo(unsigned int line) { return line == BreakLine ? 0 : line; }
  static constexpr unsigned int BreakLine = 8;

 private:
  unsigned int _creation = 1;
};
