/*
 * Shared behaviour of the placement spinners: the setup and the kept value are in the setup's
 * unit, the field and its bounds in MKS. An edit goes into the field, is kept if nothing is
 * selected, and is then applied to the work list.
 */
#include "KELDrwPlacementSpinnerHeader.h"

#include "KELDfuFrameToolbox.h"
#include "KELDlgSpinner.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwReport.h"
#include "KELKindCast.h"

namespace {
constexpr unsigned long long kNumericStyle = 0x60000;
}  // namespace

KELDrwPlacementSpinnerHeader::KELDrwPlacementSpinnerHeader(const KELString& id, const Setup& setup,
                                                           KELDrwPropTbValues* values)
    : KELDrwSpinnerHeader(id, kNumericStyle, values), _setup(setup) {}

KELString KELDrwPlacementSpinnerHeader::GetResourceFile(int level) const {
  return level <= 0 ? KELString("KELDrwSpinnerHeader") : KELDrwSpinnerHeader::GetResourceFile(level);
}

double KELDrwPlacementSpinnerHeader::ToMKS(double value) const {
  return KELDfuFrameToolbox::ConvertUnitToMKS(_setup.unitCode, value);
}
double KELDrwPlacementSpinnerHeader::FromMKS(double value) const {
  return KELDfuFrameToolbox::ConvertMKSToUnit(_setup.unitCode, value);
}

// The derived constructors call this, not the base one, because ResetWidth is answered by the
// derived class.
void KELDrwPlacementSpinnerHeader::ResetValue() {
  visibleTextWidth = ResetWidth();
  SetUnit(_setup.unit);
  SetBounds(ToMKS(_setup.min), ToMKS(_setup.max), ToMKS(_setup.step));
  ShowKept();
}

void KELDrwPlacementSpinnerHeader::ShowKept() {
  _status = KELStatusOK;
  ValueMKSField(this, _status, ToMKS(_kept), KELDlgNoNotify);
}

void KELDrwPlacementSpinnerHeader::GetSpinnerModifyNotification(void* widget) {
  auto* spinner = KELKindCast<KELDlgSpinner>(static_cast<KELDialog*>(widget));
  if (!spinner) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  SetValue(spinner->GetValue(), KELDlgNoNotify);
  SetSensitivity(KELSensEnabled);
  // Only a value typed with an empty work list is kept for ShowKept; in millimetres, 0.01 m is
  // kept as 10.
  if (_workList.IsEmpty()) _kept = FromMKS(spinner->GetValue());
  ApplyToWorkList(ApplyValues);
}
