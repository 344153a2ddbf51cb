#include "KELDrwHeaderPrecision.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "KELDlgCombo.h"
#include "KELDrwCommonValue.h"
#include "KELDrwDimensionParts.h"
#include "KELDrwError.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwReport.h"
#include "KELDrwToleranceServices.h"
#include "KELDrwWriteEach.h"
#include "KELIDrwDimensions.h"
#include "KELIDrwPlacement.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderPrecision, KELDrwComboHeader);

namespace {
constexpr unsigned long long kStyle = 0x160000;
constexpr double kDefault = 0.01;
// The fraction denominators the "ANSI" standard offers.
constexpr double kFractions[] = {2, 4, 8, 16, 32, 64};
// The displays a precision is written to: the main value's, then the dual value's.
constexpr int kDisplays[] = {KELDrwDimMainDisplay, KELDrwDimDualDisplay};

// A fraction typed as the list shows it ("1/16"): its denominator, the precision it stands for.
bool ReadFraction(const KELUnicodeString& text, double& denominator) {
  const std::string s = text.str();
  if (s.rfind("1/", 0) != 0 || s.size() == 2) return false;
  char* end = nullptr;
  const double d = std::strtod(s.c_str() + 2, &end);
  if (*end != '\0' || !(d > 1) || !std::isfinite(d)) return false;
  denominator = d;
  return true;
}
}  // namespace

KELDrwHeaderPrecision::KELDrwHeaderPrecision(KELDrwPropTbValues* values)
    : KELDrwComboHeader("DrwPrecision", kStyle, values) {
  visibleTextWidth = 3;
  dropDownTextWidth = 6;
  visibleTextHeight = 15;
  SetDefaultPrecision(5);
  FillList();
  _precision = kDefault;
  SetSelect(kDefault, KELDlgNoNotify);
}

KELDrwHeaderPrecision::~KELDrwHeaderPrecision() = default;

void KELDrwHeaderPrecision::FillList() {
  ClearLine();
  KELIDftStandard* standard = nullptr;
  KELDrwInitFromStdServices::GetStandardFromEditor(GetEditor(), &standard);
  if (!standard) return;
  KELString name;
  const HRESULT read = KELIDftStandard_var::Adopt(standard)->GetStandardName(name);
  if (FAILED(read)) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  if (name == "ANSI") {
    double fractions[std::size(kFractions)];
    std::copy(std::begin(kFractions), std::end(kFractions), fractions);
    SetLine(fractions, static_cast<int>(std::size(kFractions)), -1, InsertLine);
  }
  double steps[] = {1, 0.1, 0.01, 0.001, 0.0001};
  SetLine(steps, 5, -1, InsertLine);
  double tens[] = {10, 100, 1000, 10000};
  SetLine(tens, 4, -1, InsertLine);
}

KELUnicodeString KELDrwHeaderPrecision::NumberLineText(double value) const {
  for (double denominator : kFractions)
    if (value == denominator) return KELUnicodeString("1/" + std::to_string(static_cast<int>(denominator)));
  return {};
}

void KELDrwHeaderPrecision::ResetValue() {
  FillList();
  _precision = kDefault;
  _status = KELStatusOK;
  SetSelect(kDefault, KELDlgNoNotify);
}

void KELDrwHeaderPrecision::UpdateFromWorkList() {
  if (_workList.IsEmpty()) {
    // Left neutral or disabled by the dimensions that were selected, the combo shows the creation
    // value again (a style that does not cover it keeps it disabled).
    if (GetSensitivity() == KELSensNeutral || _status == KELStatusReadOnly || FAILED(_status))
      SetSensitivity(KELSensEnabled);
    _status = KELStatusOK;
    SetSelect(_precision, KELDlgNoNotify);
    return;
  }
  KELDrwReportWithoutNumerical(_workList);
  // No precision is below 0: the start value tells that no dimension answered with one.
  constexpr double kNone = -1.0;
  double reference = kNone;
  _status = KELDrwCommonValue<KELIDrwNumericalProperties>(
      _workList, kNone, reference,
      [](KELIDrwNumericalProperties* numerical, double& v) {
        v = 0.0;
        return numerical->GetDisplayPrecision(KELDrwDimMainDisplay, v);
      },
      [](double a, double b) { return a == b; }, KELDrwFormatReadRule);
  if (_status == KELStatusMixed) {
    SetSensitivity(KELSensNeutral);
    ClearSelect();
  } else if (reference == kNone) {
    _status = E_FAIL;
    SetSensitivity(KELSensDisabled);
  } else {
    // Read-only dimensions show the precision they hold, which cannot be changed.
    SetSensitivity(_status == KELStatusReadOnly ? KELSensDisabled : KELSensEnabled);
    SetField(reference);
  }
}

HRESULT KELDrwHeaderPrecision::WritePrecision(KELIDrwNumericalProperties& numerical, double value) {
  HRESULT main = S_OK;
  for (int display : kDisplays) {
    const HRESULT mode =
        numerical.SetDisplayPrecisionMode(display, value > 1.0 ? KELDrwDimFractional : KELDrwDimDecimal);
    // A display that keeps its decimal mode takes a fraction as its decimal step.
    const HRESULT written =
        FAILED(mode) ? mode : numerical.SetDisplayPrecision(display, mode == KELStatusReadOnly ? 1.0 / value : value);
    if (display == KELDrwDimMainDisplay) main = written;
  }
  return FAILED(main) ? main : S_OK;
}

void KELDrwHeaderPrecision::ApplyToWorkList(const int&) {
  const double v = GetLine(GetSelect());
  if (v < 0) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return;
  }
  if (v < GetDrwTolerance(3)) return;
  KELDrwReportWithoutNumerical(_workList);
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDrwNumericalProperties>(
      _workList, [v](KELIDrwNumericalProperties& numerical) { return WritePrecision(numerical, v); },
      [this](KELIDrwNumericalProperties& numerical) {
        return KELDrwRefreshWrittenDimension(*this, &numerical, KELDrwUnrefreshable::Reported);
      });
  // Shown as the dimensions hold it, and the user is told.
  if (outcome.AnyRefused()) KELDrwError::ThrowOrShow(KELDrwError("PrecisionRefused", "KELDrwComboHeader"));
  FinishApply(outcome, nullptr);
}

void KELDrwHeaderPrecision::TakeCreationValue(double value) {
  _precision = value;
  RememberForNewObjects([this](KELDrwPropTbValues& values) { values.RememberPrecision(_precision); });
}

void KELDrwHeaderPrecision::GetComboSelectNotification() {
  if (_workList.IsEmpty() && GetSelect() != -1) TakeCreationValue(GetLine(GetSelect()));
  SetSensitivity(KELSensEnabled);
  _status = KELStatusOK;
  ApplyToWorkList(1);
}

void KELDrwHeaderPrecision::GetComboModifyNotification(void* widget) {
  auto* combo = static_cast<KELDlgCombo*>(widget);
  if (!combo || !combo->IsAKindOf("KELDlgCombo")) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  double typed = 0;
  if (!combo->GetFieldValue(typed) && !ReadFraction(combo->GetField(), typed)) {
    // Not a number: the user is told and the field shows again what the dimensions hold.
    KELDrwError::ThrowOrShow(KELDrwError("PrecisionNotANumber", "KELDrwComboHeader"));
    UpdateFromWorkList();
    return;
  }
  if (typed < GetDrwTolerance(3)) {
    // A precision of 0 (or below) is never applied, nor kept for the dimensions created next.
    KELDrwError::ThrowOrShow(KELDrwError("PrecisionNotPositive", "KELDrwComboHeader"));
    UpdateFromWorkList();
    return;
  }
  SetField(typed);
  if (_workList.IsEmpty()) TakeCreationValue(GetField());
  SetSensitivity(KELSensEnabled);
  _status = KELStatusOK;
  ApplyToWorkList(1);
}

int KELDrwHeaderPrecision::SetValue(double value, int applyNow) {
  SetField(value);
  if (GetSelect() != -1) _precision = GetLine(GetSelect());
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}

long KELDrwHeaderPrecision::GetSelectedValue(double& value) {
  value = GetField();
  return _status;
}

long KELDrwHeaderPrecision::GetStoredValue(double& value) {
  value = _precision;
  return _status;
}
