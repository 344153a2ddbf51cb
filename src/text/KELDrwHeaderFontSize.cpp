#include "KELDrwHeaderFontSize.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "KELDfuFrameToolbox.h"
#include "KELDrwReport.h"
#include "KELDlgCombo.h"
#include "KELDrwEnvironmentFlags.h"
#include "KELDrwError.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwListDiagnostics.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwTextCommonValue.h"
#include "KELRecord.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderFontSize, KELDrwComboHeader);

namespace {
constexpr unsigned long long kStyle = 0x160000;
constexpr const char* kUnitRecordLevel = "DrwTbFontSizeUnit";

double& StdDefaultFontSize() {
  static double size = 3.5;
  return size;
}

KELUnicodeString Number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return KELUnicodeString(buffer);
}

// During a recorded session the unit switching is part of the record: a replay of a record that
// captured level 0 leaves the list as it is.
bool UnitSwitchingAllowed() {
  KELRecord* record = KELDrwEnvironmentFlags::QrvOdtIn() ? KELRecord::GetMain() : nullptr;
  if (!record) return true;
  int level = 1;
  if (record->IsCapturing())
    record->SetSoftwareRecordLevel(kUnitRecordLevel, level);
  else
    record->GetSoftwareRecordLevel(kUnitRecordLevel, level);
  return level != 0;
}
// Font sizes are decimal millimetres: a size read back through unit conversions is taken to 12
// significant digits, so that a round trip of units gives back the size it started from.
double Decimal(double millimetres) {
  char buffer[32];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, millimetres, std::chars_format::general, 12);
  double value = millimetres;
  if (written.ec == std::errc()) std::from_chars(buffer, written.ptr, value);
  return value;
}

// Between millimetres and a value of the combo with that unit kind and drafting length unit.
double Shown(double millimetres, KELDrwComboHeaderUnit unit, int lengthUnit) {
  double m = KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, millimetres);
  return unit == KELDrwComboHeaderUnit::NoUnit ? KELDfuFrameToolbox::ConvertMKSToUnit(lengthUnit, m) : m;
}
double Millimetres(double shown, KELDrwComboHeaderUnit unit, int lengthUnit) {
  double m = unit == KELDrwComboHeaderUnit::NoUnit ? KELDfuFrameToolbox::ConvertUnitToMKS(lengthUnit, shown) : shown;
  return Decimal(KELDfuFrameToolbox::ConvertMKSToUnit(KELDrwUnitCode::Millimetre, m));
}
}  // namespace

double KELDrwHeaderFontSize::GetStdDefaultFontSize() { return StdDefaultFontSize(); }

KELDrwHeaderFontSize::KELDrwHeaderFontSize(KELDrwPropTbValues* values)
    : KELDrwComboHeader("DrwFontSize", kStyle, values), _fontSize(StdDefaultFontSize()) {
  SetLastLengthUnit(KELDfuFrameToolbox::GetLengthUnit(1));
  visibleTextWidth = 3;
  dropDownTextWidth = 8;
  visibleTextHeight = 14;
  SetDefaultPrecision(1);
  ResetValue();
}

KELDrwHeaderFontSize::~KELDrwHeaderFontSize() = default;


double KELDrwHeaderFontSize::ToShown(double millimetres) const {
  return Shown(millimetres, GetUnit(), GetLastLengthUnit());
}

double KELDrwHeaderFontSize::ToMillimetres(double shown) const {
  return Millimetres(shown, GetUnit(), GetLastLengthUnit());
}

// Each line is made again from its size, never converted from one unit to the next, so that no
// value drifts however often the units change.
void KELDrwHeaderFontSize::RebuildLines(KELDrwComboHeaderUnit fromUnit, int fromLengthUnit) {
  const int selected = GetSelect();
  std::vector<double> lines;
  for (int i = 0; i < GetLineCount(); ++i) lines.push_back(ToShown(Millimetres(GetLine(i), fromUnit, fromLengthUnit)));
  ClearLine();
  SetLine(lines.data(), static_cast<int>(lines.size()), -1, InsertLine);
  SetSelect(selected, 0);
}

void KELDrwHeaderFontSize::ResetValue() {
  ClearLine();
  ClearSelect();
  SetUnit(KELDrwComboHeaderUnit::LengthUnit);
  KELRawColldouble sizes = KELDrwInitFromStdServices::GetStdFontSizeList();
  visibleTextHeight = sizes.Size();
  for (double size : sizes) SetLine(KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, size), -1, InsertLine);
  StdDefaultFontSize() = KELDrwInitFromStdServices::GetStdFontSize(sizes);
  _fontSize = StdDefaultFontSize();
  _status = KELStatusOK;
  ValueField(this, _status, KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, _fontSize));
  SetComboList(0);
  if (KELDrwListDiagnostics::IsOn()) {
    std::vector<KELUnicodeString> entries;
    for (double size : sizes) entries.push_back(Number(size));
    KELDrwListDiagnostics::Write(130, entries, {KELUnicodeString("Default = ") + Number(_fontSize)});
  }
}

void KELDrwHeaderFontSize::SetComboList(unsigned char dropped) {
  if (!UnitSwitchingAllowed()) return;
  const KELDrwComboHeaderUnit target = dropped ? KELDrwComboHeaderUnit::LengthUnit : KELDrwComboHeaderUnit::NoUnit;
  const KELDrwComboHeaderUnit from = GetUnit();
  if (from == target) return;
  SetUnit(target);
  RebuildLines(from, GetLastLengthUnit());
}

void KELDrwHeaderFontSize::ResetComboList(int& previousUnit) {
  if (GetUnit() != KELDrwComboHeaderUnit::NoUnit) return;
  RebuildLines(KELDrwComboHeaderUnit::NoUnit, previousUnit);
}

void KELDrwHeaderFontSize::UpdateFromWorkList() {
  if (_workList.IsEmpty()) {
    _status = KELStatusOK;
    ValueField(this, _status, ToShown(_fontSize));
    return;
  }
  double reference = 0;
  _status = KELDrwTextCommonValue(
      _workList, StdDefaultFontSize(), reference, [](KELIDrwTextProperties* t, double& v) { return t->GetFontSize(v); },
      [](double a, double b) { return a == b && !std::isnan(a) && !std::isnan(b); });
  ValueField(this, _status, ToShown(reference));
}

void KELDrwHeaderFontSize::GetComboSelectNotification() {
  if (_workList.IsEmpty() && GetSelect() != -1) {
    _fontSize = ToMillimetres(GetLine(GetSelect()));
    if (_values)
      _values->RememberFontSize(_fontSize);
    else
      KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NoValuesManager);
  }
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

void KELDrwHeaderFontSize::GetComboModifyNotification(void* widget) {
  auto* combo = static_cast<KELDlgCombo*>(widget);
  if (!combo || !combo->IsAKindOf("KELDlgCombo")) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  // A text that is no size ("abc", "nan", "inf"), or a size larger than the model draws: the user
  // is told, nothing is written and the field shows again what the texts hold.
  auto refuse = [this](const char* key, std::vector<KELUnicodeString> parameters = {}) {
    KELDrwError::ThrowOrShow(KELDrwError(KELString("KELDrwComboHeader.DrwFontSize.") + key, "KELDrwComboHeader", 0,
                                         std::move(parameters)));
    UpdateFromWorkList();
  };
  double typed = 0;
  if (!KELDlgControl::ParseNumber(combo->GetField(), typed)) return refuse("NotANumber");
  double size = ToMillimetres(typed);
  if (!(size >= DftMinFontSize)) size = DftMinFontSize;
  if (size > DftMaxFontSize) return refuse("TooLarge", {Number(DftMaxFontSize)});
  if (_workList.IsEmpty()) {
    _fontSize = size;
    if (_values)
      _values->RememberFontSize(_fontSize);
    else
      KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NoValuesManager);
  }
  // A raised size is shown as it is applied.
  SetField(ToShown(size));
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

void KELDrwHeaderFontSize::ApplyToWorkList(const int&) {
  int writeFailures = 0, refreshFailures = 0;
  for (void* object : _workList) {
    KELUnicodeString field;
    GetField(field);
    if (GetSensitivity() != KELSensEnabled && GetSelect() == -1 && field.IsEmpty()) continue;
    const double size = ToMillimetres(GetField());
    KELIDrwTextProperties_var text(static_cast<KELBaseUnknown*>(object));
    if (!text) continue;
    if (FAILED(text->SetFontSize(size))) ++writeFailures;
    if (FAILED(text->Refresh(0))) ++refreshFailures;
  }
  const int size = _workList.Size();
  if (writeFailures == size || refreshFailures == size) UpdateFromWorkList();
  ToDoAfterApply();
}

long KELDrwHeaderFontSize::GetSelectedValue(double& size) {
  size = ToMillimetres(GetField());
  return _status;
}

long KELDrwHeaderFontSize::GetStoredValue(double& size) {
  size = _fontSize;
  return _status;
}

int KELDrwHeaderFontSize::SetValue(double size, int applyNow) {
  SetSelect(ToShown(size), 0);
  if (GetSelect() != -1) _fontSize = ToMillimetres(GetLine(GetSelect()));
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}
