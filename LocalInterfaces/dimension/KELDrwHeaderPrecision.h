// The precision combo of the dimension toolbar: the rounding step of a decimal display (1, 0.1,
// 0.01, ...) or the denominator of a fractional one (2 to 64, offered by the "ANSI" standard).
// The user picks a listed value or types one.
#pragma once
#include "KELDrwComboHeader.h"

class KELIDrwNumericalProperties;

class KELDrwHeaderPrecision : public KELDrwComboHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderPrecision(KELDrwPropTbValues* values);
  ~KELDrwHeaderPrecision() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetComboSelectNotification() override;
  void GetComboModifyNotification(void* combo) override;

  // The field takes the value; the selected line's number becomes the creation precision;
  // applyNow also applies it. Answers 0.
  int SetValue(double value, int applyNow);
  // The number of the field; answers the status.
  long GetSelectedValue(double& value);
  // The precision of the dimensions created next; answers the status.
  long GetStoredValue(double& value);
  // Writes a precision into a dimension's main and dual displays: a value above 1 is a fraction
  // denominator, which a display that keeps its decimal mode takes as the step 1/value. Answers
  // the main display's result. The one rule for selected dimensions and new ones.
  static HRESULT WritePrecision(KELIDrwNumericalProperties& numerical, double value);
  // A fraction denominator (2 to 64) is shown as the fraction it makes: 16 as "1/16".
  KELUnicodeString NumberLineText(double value) const override;

 private:
  void FillList();
  void TakeCreationValue(double value);

  double _precision = 0.01;
};
