#include "KELDlgControl.h"

KEL_IMPLEMENT_HOST_CLASS(KELDlgControl, KELDialog);

KELDlgControl::KELDlgControl(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {}
KELDlgControl::~KELDlgControl() = default;

void KELDlgControl::SetPrecision(int decimals, int) {
  if (decimals >= 0) precision_ = decimals;
}
