#include "KELDrwHeaderPrecision.h"

#include <cmath>

#include "KELDlgCombo.h"
#include "KELDrwError.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesTBEvent.h"
#include "KELDrwReport.h"
#include "KELDrwToleranceServices.h"
#include "KELIDrwPlacement.h"
#include "KELIDrwDimensions.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderPrecision, KELDrwComboHeader);

namespace {
constexpr unsigned long long kStyle = 0x160000;
constexpr double kDefault = 0.01;
// The displays a precision is written to: the main value's, then the dual value's.
constexpr int kDisplays[] = {KELDrwDimMainDisplay, KELDrwDimDualDisplay};
}  // namespace

KELDrwHeaderPrecision::KELDrwHeaderPrecision(KELDrwPropTbValues* values)
    : KELDrwComboHeader("DrwPrecision", kStyle, values) {
  visibleTextWidth = 3;
  dropDownTextWidth = 6;
  visibleTextHeight = 15;
  SetDefaultPrecision(5);
  FillList();
  _precision = kDefault;
  SetSelect(kDefault, 0);
}

KELDrwHeaderPrecision::~KELDrwHeaderPrecision() = default;

void KELDrwHeaderPrecision::FillList() {
  ClearLine();
  KELIDftStandard* standard = nullptr;
  KELDrwInitFromStdServices::GetStandardFromEditor(GetEditor(), &standard);
  if (!standard) return;
  KELString name;
  const HRESULT read = standard->GetStandardName(name);
  standard->Release();
  if (FAILED(read)) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  if (name == "ANSI") {
    double fractions[] = {2, 4, 8, 16, 32, 64};
    SetLine(fractions, 6, -1, InsertLine);
  }
  double steps[] = {1, 0.1, 0.01, 0.001, 0.0001};
  SetLine(steps, 5, -1, InsertLine);
  double tens[] = {10, 100, 1000, 10000};
  SetLine(tens, 4, -1, InsertLine);
}

void KELDrwHeaderPrecision::ResetValue() {
  FillList();
  _precision = kDefault;
  _status = KELStatusOK;
  SetSelect(kDefault, 0);
}

void KELDrwHeaderPrecision::UpdateFromWorkList() {
  if (_workList.IsEmpty()) {
    _status = KELStatusOK;
    SetSelect(_precision, 0);
    return;
  }
  double reference = 0;
  int counted = 0, offered = 0;
  for (void* object : _workList) {
    KELIDrwNumericalProperties_var numerical(static_cast<KELBaseUnknown*>(object));
    if (!numerical) {
      KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NullHandler);
      continue;
    }
    ++offered;
    double v = 0.0;
    const HRESULT answer = numerical->GetDisplayPrecision(KELDrwDimMainDisplay, v);
    if (answer != KELStatusOK && answer != KELStatusMixed) continue;
    if (++counted == 1) {
      reference = v;
    } else if (v != reference || std::isnan(v)) {
      reference = 0.0;
      break;
    }
  }
  if (counted == 0) {
    _status = offered ? E_FAIL : E_NOTIMPL;
    SetSensitivity(KELSensDisabled);
  } else if (reference == 0.0) {
    _status = KELStatusMixed;
    SetSensitivity(KELSensNeutral);
    ClearSelect();
  } else {
    _status = KELStatusOK;
    SetSensitivity(KELSensEnabled);
    SetField(reference);
  }
}

void KELDrwHeaderPrecision::ApplyToWorkList(const int&) {
  const double v = GetLine(GetSelect());
  if (v < 0) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return;
  }
  if (v < GetDrwTolerance(3)) return;
  if (_workList.IsEmpty()) {
    ToDoAfterApply();
    return;
  }
  int refused = 0;
  for (int i = _workList.Size(); i >= 1; --i) {
    auto* object = static_cast<KELBaseUnknown*>(_workList[i]);
    KELIDrwNumericalProperties_var numerical(object);
    if (!numerical) {
      KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NullHandler);
      continue;
    }
    bool failed = false;
    for (int display : kDisplays) {
      const HRESULT mode = numerical->SetDisplayPrecisionMode(display, v > 1.0 ? KELDrwDimFractional : KELDrwDimDecimal);
      // A display that keeps its decimal mode takes a fraction as its decimal step.
      const bool written = SUCCEEDED(mode) &&
                           SUCCEEDED(numerical->SetDisplayPrecision(display, mode == KELStatusReadOnly ? 1.0 / v : v));
      if (display == KELDrwDimMainDisplay && !written) failed = true;
    }
    if (failed) ++refused;
    if (KELIDrwProperties_var properties(object); properties)
      properties->Refresh(0);
    else
      KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NullHandler);
    KELDrwDimDimensionTBEvent event(0);
    SendPropEvent(&event);
  }
  if (refused) {
    // Shown as the dimensions hold it, and the user is told.
    UpdateFromWorkList();
    KELDrwError::ThrowOrShow(KELDrwError("PrecisionRefused", "KELDrwComboHeader"));
  }
  ToDoAfterApply();
}

void KELDrwHeaderPrecision::TakeCreationValue(double value) {
  _precision = value;
  if (_values)
    _values->RememberPrecision(_precision);
  else
    KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NoValuesManager);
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
  if (!combo->GetFieldValue(typed)) {
    // Not a number: the user is told and the field shows again what the dimensions hold.
    KELDrwError::ThrowOrShow(KELDrwError("PrecisionNotANumber", "KELDrwComboHeader"));
    UpdateFromWorkList();
    return;
  }
  if (typed < GetDrwTolerance(3)) {
    // A precision of 0 (or below) is never applied, nor kept for the dimensions created next.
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
