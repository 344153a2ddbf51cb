// The unit set-up of dialog controls; the conversions themselves are in KELDfuFrameToolbox.cpp.
#include "KELDfuFrameToolbox.h"
#include "KELDlgSpinner.h"

namespace {
// Drafting unit code of degrees (the model's angle unit).
constexpr int kDegree = 10;
}  // namespace

void KELDfuFrameToolbox::SetLengthUnitToDlgControl(KELDialog* control, int context, int precision, int notify) {
  auto* c = dynamic_cast<KELDlgControl*>(control);
  if (!c) return;
  c->SetUnit(GetLengthUnit(context), notify);
  c->SetPrecision(precision, notify);
}

void KELDfuFrameToolbox::SetAngleUnitToDlgControl(KELDialog* control, int precision, int notify) {
  auto* c = dynamic_cast<KELDlgControl*>(control);
  if (!c) return;
  c->SetUnit(GetAngleUnit(0), notify);
  c->SetPrecision(precision, notify);
}

void KELDfuFrameToolbox::SetLengthMinMaxStep(KELDialog* spinner, int valueUnit, double min, double max, double step,
                                             int, int notify) {
  auto* s = dynamic_cast<KELDlgSpinner*>(spinner);
  if (!s) return;
  s->SetMinMaxStep(ConvertUnitToMKS(valueUnit, min), ConvertUnitToMKS(valueUnit, max),
                   ConvertUnitToMKS(valueUnit, step), notify);
}

void KELDfuFrameToolbox::SetAngleMinMaxStep(KELDialog* spinner, double min, double max, double step, int notify) {
  auto* s = dynamic_cast<KELDlgSpinner*>(spinner);
  if (!s) return;
  s->SetMinMaxStep(ConvertUnitToMKS(kDegree, min), ConvertUnitToMKS(kDegree, max), ConvertUnitToMKS(kDegree, step),
                   notify);
}
