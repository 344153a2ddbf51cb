/*
 * Runs a length spinner that leaves its objects to the X position header, which does both the
 * reading and the applying. With an empty work list the field shows _current, held in millimetres
 * and converted to MKS for display. A spinner edit sets the value, stores it if no object is
 * listed, then applies.
 */
#include "KELDrwHeaderYPosition.h"

#include "KELDfuFrameToolbox.h"
#include "KELDrwReport.h"
#include "KELKindCast.h"
#include "KELDlgSpinner.h"
#include "KELDrwHeaderXPosition.h"
#include "KELDrwMacroPropTb.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderYPosition, KELDrwSpinnerHeader);

namespace {
constexpr unsigned long long kPositionStyle = 0x60000;
}  // namespace

KELDrwHeaderYPosition::KELDrwHeaderYPosition(KELDrwPropTbValues* values)
    : KELDrwSpinnerHeader("DrwYPosition", kPositionStyle, values) {
  ResetValue();
}

KELDrwHeaderYPosition::~KELDrwHeaderYPosition() = default;

KELString KELDrwHeaderYPosition::GetResourceFile(int level) const {
  return level <= 0 ? KELString("KELDrwSpinnerHeader") : KELDrwSpinnerHeader::GetResourceFile(level);
}

void KELDrwHeaderYPosition::ResetValue() {
  visibleTextWidth = GetWksContext() == 2 ? 8 : 5;
  SetUnit(KELDrwControlHeaderUnit::LengthUnit);
  // Bounds are passed in MKS: 1e8 mm becomes 100000 m. _current is not cleared by the reset, only
  // shown again.
  SetBounds(KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, -1e8), KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, 1e8),
            KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, 10));
  _status = KELStatusOK;
  ValueMKSField(this, _status, KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, _current), 0);
}

void KELDrwHeaderYPosition::UpdateFromWorkList() {
  if (_workList.IsEmpty()) {
    _status = KELStatusOK;
    ValueMKSField(this, _status, KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, _current), 0);
    return;
  }
  // Without an X position header nothing is read and the field stays as it was.
  if (KELDrwHeaderXPosition* x = KELDrwFindXPositionHeader()) x->UpdateFromWorkList();
}

void KELDrwHeaderYPosition::ApplyToWorkList(const int& mode) {
  // A nonzero mode is passed on as 2; spinner edits pass 0.
  if (KELDrwHeaderXPosition* x = KELDrwFindXPositionHeader()) x->ApplyToWorkList(mode != 0 ? 2 : 0);
  ToDoAfterApply();
}

void KELDrwHeaderYPosition::GetSpinnerModifyNotification(void* widget) {
  auto* spinner = KELKindCast<KELDlgSpinner>(static_cast<KELDialog*>(widget));
  if (!spinner) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  SetValue(spinner->GetValue(), 0);
  SetSensitivity(KELSensEnabled);
  // Converted back from MKS, so 0.025 m is kept as 25 mm.
  if (_workList.IsEmpty()) _current = KELDfuFrameToolbox::ConvertMKSToUnit(KELDrwUnitCode::Millimetre, spinner->GetValue());
  ApplyToWorkList(0);
}
