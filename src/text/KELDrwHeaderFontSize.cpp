#include "KELDrwHeaderFontSize.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "KELDfuFrameToolbox.h"
#include "KELDlgCombo.h"
#include "KELDrwCommonValue.h"
#include "KELDrwEnvironmentFlags.h"
#include "KELDrwError.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwListDiagnostics.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwReport.h"
#include "KELDrwWriteEach.h"
#include "KELEnvironment.h"
#include "KELIDrwTextProperties.h"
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
  if (record->IsCapturing()) record->SetSoftwareRecordLevel(kUnitRecordLevel, level);
  else record->GetSoftwareRecordLevel(kUnitRecordLevel, level);
  return level != 0;
}
enum class Beyond { NoNumber, Above, Below };

// Whether a text that is no number a double holds is still a number written as the field takes
// one, too large (Above) or too near 0 (Below) for a double: from its decimal order, the place of
// its first significant digit plus its exponent. A negative number beyond the range is Below.
Beyond NumberBeyondDouble(const KELUnicodeString& text) {
  std::string s = text.str();
  s.erase(0, s.find_first_not_of(" \t"));
  s.erase(s.find_last_not_of(" \t") + 1);
  if (char dec = KELSysGetLocalDecimalChar(); dec != '.') std::replace(s.begin(), s.end(), dec, '.');
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  double ignored = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), ignored);
  if (ec != std::errc::result_out_of_range || end != s.data() + s.size()) return Beyond::NoNumber;
  const bool negative = !s.empty() && s[0] == '-';
  const std::size_t e = s.find_first_of("eE");
  const std::string mantissa =
      s.substr(negative ? 1 : 0, e == std::string::npos ? std::string::npos : e - (negative ? 1 : 0));
  // The exponent saturates: beyond a few thousand, any exponent is out of range the same way.
  constexpr long long kSaturated = 1'000'000;
  long long exponent = 0;
  if (e != std::string::npos) {
    const bool down = e + 1 < s.size() && s[e + 1] == '-';
    for (std::size_t i = e + 1; i < s.size(); ++i)
      if (s[i] >= '0' && s[i] <= '9') exponent = std::min(kSaturated, exponent * 10 + (s[i] - '0'));
    if (down) exponent = -exponent;
  }
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string::npos) return Beyond::Below;
  const long long order =
      first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point - 1);
  return order + exponent > 0 && !negative ? Beyond::Above : Beyond::Below;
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
  SetSelect(selected, KELDlgNoNotify);
}

void KELDrwHeaderFontSize::ResetValue() {
  ClearLine();
  ClearSelect();
  SetUnit(KELDrwComboHeaderUnit::LengthUnit);
  KELRawColldouble sizes = KELDrwInitFromStdServices::GetStdFontSizeList();
  visibleTextHeight = sizes.Size();
  for (double size : sizes)
    SetLine(KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, size), -1, InsertLine);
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
  _status = KELDrwCommonValue<KELIDrwTextProperties>(
      _workList, _alikeRead, StdDefaultFontSize(), reference,
      [](KELIDrwTextProperties* t, double& v) { return t->GetFontSize(v); },
      [](double a, double b) { return a == b && !std::isnan(a) && !std::isnan(b); });
  ValueField(this, _status, ToShown(reference));
}

void KELDrwHeaderFontSize::GetComboSelectNotification() {
  if (_workList.IsEmpty() && GetSelect() != -1) {
    _fontSize = ToMillimetres(GetLine(GetSelect()));
    RememberForNewObjects([this](KELDrwPropTbValues& values) { values.RememberFontSize(_fontSize); });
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
  // A text that is no size ("abc", "nan", "inf"), a size smaller or larger than the model draws
  // (however many digits it has): the user is told, nothing is written and the field shows again
  // what the texts hold.
  auto refuse = [this](const char* key, std::vector<KELUnicodeString> parameters = {}) {
    KELDrwError::ThrowOrShow(
        KELDrwError(KELString("KELDrwComboHeader.DrwFontSize.") + key, "KELDrwComboHeader", 0, std::move(parameters)));
    UpdateFromWorkList();
  };
  const KELUnicodeString field = combo->GetField();
  double typed = 0;
  if (!KELDlgControl::ParseNumber(field, typed)) {
    switch (NumberBeyondDouble(field)) {
      case Beyond::Above: return refuse("TooLarge", {Number(DftMaxFontSize)});
      case Beyond::Below: return refuse("TooSmall", {Number(DftMinFontSize)});
      case Beyond::NoNumber: return refuse("NotANumber");
    }
  }
  const double size = ToMillimetres(typed);
  if (size < DftMinFontSize) return refuse("TooSmall", {Number(DftMinFontSize)});
  if (size > DftMaxFontSize) return refuse("TooLarge", {Number(DftMaxFontSize)});
  if (_workList.IsEmpty()) {
    _fontSize = size;
    RememberForNewObjects([this](KELDrwPropTbValues& values) { values.RememberFontSize(_fontSize); });
  }
  // The size is shown as it is applied, in the combo's own writing.
  SetField(ToShown(size));
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

void KELDrwHeaderFontSize::ApplyToWorkList(const int&) {
  KELUnicodeString field;
  GetField(field);
  // A neutral combo without a line or a typed size has no size to write.
  const bool chosen = GetSensitivity() == KELSensEnabled || GetSelect() != -1 || !field.IsEmpty();
  const double size = ToMillimetres(GetField());
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDrwTextProperties>(
      _workList, [size](KELIDrwTextProperties& text) { return text.SetFontSize(size); },
      [](KELIDrwTextProperties& text) { return text.Refresh(0); }, [chosen] { return chosen; });
  FinishApply(outcome, kRefusedByTexts);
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
  // A size of no line (a style's own size) gets a line of its own, as a typed size does: what the
  // combo shows is what is written and what new texts get.
  if (size >= DftMinFontSize && size <= DftMaxFontSize) SetField(ToShown(size));
  else SetSelect(ToShown(size), KELDlgNoNotify);
  if (GetSelect() != -1) _fontSize = ToMillimetres(GetLine(GetSelect()));
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}
