// The unit set-up of dialog controls; the conversions themselves are in KELDfuFrameToolbox.cpp.
#include "KELDfuFrameToolbox.h"
#include "KELDlgSpinner.h"

namespace {
// The cast also gives null for a null control, so that case is ignored too.
void SetUnit(KELDialog* control, int drafting, int precision, int notify) {
  auto* c = dynamic_cast<KELDlgControl*>(control);
  if (!c) return;
  KELDlgControl::KELDlgUnit unit;
  // The unit has no initial value and is read only after a successful lookup. A code without a
  // dialog unit leaves the control's unit alone but still sets the precision.
  if (KELDfuFrameToolbox::DialogUnitOf(drafting, unit)) c->SetUnit(unit, notify);
  c->SetPrecision(precision, notify);
}
}  // namespace

void KELDfuFrameToolbox::SetLengthUnitToDlgControl(KELDialog* control, int context, int precision, int notify) {
  SetUnit(control, GetLengthUnit(context), precision, notify);
}

void KELDfuFrameToolbox::SetAngleUnitToDlgControl(KELDialog* control, int precision, int notify) {
  // The 0 is a filler, since GetAngleUnit ignores its context.
  SetUnit(control, GetAngleUnit(0), precision, notify);
}

void KELDfuFrameToolbox::SetLengthMinMaxStep(KELDialog* spinner, int valueUnit, double min, double max, double step,
                                             int, int notify) {
  auto* s = dynamic_cast<KELDlgSpinner*>(spinner);
  if (!s) return;
  // With valueUnit 1 (inches), a range of 0 to 10 and a step of 0.5 become 0 to 0.254 m and 0.0127
  // m.
  s->SetMinMaxStep(ConvertUnitToMKS(valueUnit, min), ConvertUnitToMKS(valueUnit, max),
                   ConvertUnitToMKS(valueUnit, step), notify);
}

void KELDfuFrameToolbox::SetAngleMinMaxStep(KELDialog* spinner, double min, double max, double step, int notify) {
  auto* s = dynamic_cast<KELDlgSpinner*>(spinner);
  if (!s) return;
  // A maximum of 180 with a step of 15 is set as π and π / 12 radians, whatever angle unit the
  // spinner shows.
  s->SetMinMaxStep(ConvertUnitToMKS(KELDrwUnitCode::Degree, min), ConvertUnitToMKS(KELDrwUnitCode::Degree, max),
                   ConvertUnitToMKS(KELDrwUnitCode::Degree, step), notify);
}
