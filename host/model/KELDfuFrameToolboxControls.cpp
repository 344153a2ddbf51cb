// The unit set-up of dialog controls; the conversions themselves are in KELDfuFrameToolbox.cpp.
#include "KELDfuFrameToolbox.h"
#include "KELDlgSpinner.h"

namespace {
// Drafting unit code of degrees (the model's angle unit).
constexpr int kDegree = 10;

// The control's own unit for a drafting unit code; false for a code it has no unit for.
bool DialogUnitOf(int drafting, KELDlgControl::KELDlgUnit& out) {
  using U = KELDlgControl;
  struct Pair {
    int drafting;
    KELDlgControl::KELDlgUnit dialog;
  };
  static constexpr Pair pairs[] = {
      {0, U::KELDlgUnitMillimeter}, {1, U::KELDlgUnitInch},       {2, U::KELDlgUnitMeter},
      {3, U::KELDlgUnitCentimeter}, {4, U::KELDlgUnitKilometer},  {5, U::KELDlgUnitFoot},
      {6, U::KELDlgUnitFeetInch64}, {7, U::KELDlgUnitFeetInch16}, {8, U::KELDlgUnitFeetInchDec},
      {9, U::KELDlgUnitMicron},     {10, U::KELDlgUnitDegree},    {11, U::KELDlgUnitRadian},
      {12, U::KELDlgUnitGrade},     {101, U::KELDlgUnitDegMin},   {102, U::KELDlgUnitDegMinSec},
  };
  for (const Pair& p : pairs)
    if (p.drafting == drafting) {
      out = p.dialog;
      return true;
    }
  return false;
}

void SetUnit(KELDialog* control, int drafting, int precision, int notify) {
  auto* c = dynamic_cast<KELDlgControl*>(control);
  if (!c) return;
  KELDlgControl::KELDlgUnit unit;
  if (DialogUnitOf(drafting, unit)) c->SetUnit(unit, notify);
  c->SetPrecision(precision, notify);
}
}  // namespace

void KELDfuFrameToolbox::SetLengthUnitToDlgControl(KELDialog* control, int context, int precision, int notify) {
  SetUnit(control, GetLengthUnit(context), precision, notify);
}

void KELDfuFrameToolbox::SetAngleUnitToDlgControl(KELDialog* control, int precision, int notify) {
  SetUnit(control, GetAngleUnit(0), precision, notify);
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
