#include "KELDlgSpinner.h"

#include <algorithm>
#include <cmath>

KEL_IMPLEMENT_HOST_CLASS(KELDlgSpinner, KELDlgControl);
KEL_IMPLEMENT_HOST_CLASS(KELDlgSpinnerModifyNotification, KELNotification);

KELDlgSpinner::KELDlgSpinner(KELDialog* father, const KELString& name, unsigned long style)
    : KELDlgControl(father, name, style) {}
KELDlgSpinner::~KELDlgSpinner() = default;

const char* KELDlgSpinner::GetSpinnerModifyNotification() { return "KELDlgSpinnerModifyNotification"; }

double KELDlgSpinner::Clamp(double v) const { return std::min(std::max(v, min_), std::max(min_, max_)); }

void KELDlgSpinner::SetMinMaxStep(double min, double max, double step, int) {
  min_ = min;
  max_ = max;
  step_ = step;
  value_ = Clamp(value_);
}

void KELDlgSpinner::GetMinMaxStep(double& min, double& max, double& step) const {
  min = min_;
  max = max_;
  step = step_;
}

void KELDlgSpinner::SetValue(double value, int notify) {
  if (!std::isfinite(value)) return;
  value_ = Clamp(value);
  if (notify) {
    KELDlgSpinnerModifyNotification n;
    Publish(n);
  }
}

bool KELDlgSpinner::TypeValue(double value) {
  if (!AcceptsUser() || !std::isfinite(value)) return false;
  SetValue(value, 1);
  return true;
}
bool KELDlgSpinner::StepUp() { return AcceptsUser() && (SetValue(value_ + step_, 1), true); }
bool KELDlgSpinner::StepDown() { return AcceptsUser() && (SetValue(value_ - step_, 1), true); }

