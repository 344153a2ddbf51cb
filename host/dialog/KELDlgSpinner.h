// The spinner of the dialog toolkit: a number field with arrows, kept within its range.
#pragma once
#include "KELDlgControl.h"

class KELDlgSpinner : public KELDlgControl {
  KEL_DECLARE_CLASS
 public:
  KELDlgSpinner(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgSpinner() override;

  // The range and the arrow step; the value is brought into the range.
  void SetMinMaxStep(double min, double max, double step, int notify = 1);
  void GetMinMaxStep(double& min, double& max, double& step) const;
  // The value, kept within the range; notify publishes the modify notification.
  void SetValue(double value, int notify = 1);
  double GetValue() const { return value_; }

  static const char* GetSpinnerModifyNotification();

  // The user types a number (kept within the range) or presses an arrow; false when the spinner
  // is hidden or disabled.
  bool TypeValue(double value);
  bool StepUp();
  bool StepDown();

 private:
  double Clamp(double v) const;
  double min_ = 0, max_ = 10, step_ = 1, value_ = 0;
};

class KELDlgSpinnerModifyNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgSpinnerModifyNotification() : KELNotification(0) {}
};
