/*
 * Keeps the value, range, step, precision, format, width and unit of a numeric field and mirrors
 * them into the spinner of each toolbar. Setters store in the header first and then write to the
 * spinners, so InitWidget can bring a new spinner to the same state. Width, step and precision
 * also go through Write and Read methods, and InitWidget reads them back. The NumericStyle bit
 * decides whether InitWidget feeds a spinner through the double or the float methods.
 */
#include "KELDrwSpinnerHeader.h"

#include <algorithm>

#include "KELDfuFrameToolbox.h"
#include "KELDlgSpinner.h"
#include "KELDrwReport.h"
#include "KELDrwSpinnerRepTBar.h"
#include "KELDrwToolbarRepServices.h"
#include "KELKindCast.h"

KEL_IMPLEMENT_CLASS(KELDrwSpinnerHeader, KELDrwControlHeader);

namespace {
// A writable array rather than a literal, because SetFormat takes a char* and C++ does not convert
// a string literal to that.
char kDefaultFormat[] = "%g";
}  // namespace

KELDrwSpinnerHeader::KELDrwSpinnerHeader(const KELString& id, unsigned long long style, KELDrwPropTbValues* values)
    : KELDrwControlHeader(id, style, values), _style(style), _format(kDefaultFormat) {}

KELDrwSpinnerHeader::~KELDrwSpinnerHeader() = default;

KELString KELDrwSpinnerHeader::GetResourceFile(int level) const {
  return level <= 0 ? KELString("KELDrwSpinnerHeader") : KELDrwControlHeader::GetResourceFile(level - 1);
}

template <class F>
void KELDrwSpinnerHeader::ForEachSpinner(F f, const std::source_location& where) {
  _reps.ForEachWidget<KELDlgSpinner>(f, KELDrwIfMissing::Report, KELDrwRepOrder::FirstToLast, where);
}

// ---- value, range, precision, format ----

// A value the spinners would refuse is refused here too, so that the header never holds a value
// its spinners do not show.
// Every spinner shows the value before one of them notifies: the header hears one change, not
// one per toolbar, and finds every spinner already showing it.
void KELDrwSpinnerHeader::SetValue(double value, int flag) {
  if (!KELDlgSpinner::IsInRange(_min, _max, value)) return;
  _value = value;
  KELDlgSpinner* first = nullptr;
  ForEachSpinner([&](KELDlgSpinner* s) {
    s->SetValue(value, KELDlgNoNotify);
    if (!first) first = s;
  });
  // Only the first spinner notifies, and only on a non-zero flag; with no spinner shown the value
  // is stored silently.
  if (flag && first) first->SetValue(value, flag);
}

// The float counterpart of SetValue, matching what InitWidget uses without NumericStyle. The value
// is widened when stored: 0.1f is kept as about 0.1000000015, not 0.1.
void KELDrwSpinnerHeader::SetCurrentValue(float value, int flag) {
  if (!KELDlgSpinner::IsInRange(_min, _max, value)) return;
  _value = value;
  KELDlgSpinner* first = nullptr;
  ForEachSpinner([&](KELDlgSpinner* s) {
    s->SetCurrentValue(value, KELDlgNoNotify);
    if (!first) first = s;
  });
  if (flag && first) first->SetCurrentValue(value, flag);
}

// The spinners bring their value into a new range; the header's follows.
void KELDrwSpinnerHeader::SetMinMaxStep(double min, double max, double step) {
  _min = min;
  _max = max;
  _step = step;
  // The bounds are sorted because std::clamp needs the lower one first: with min 10 and max 0 a
  // value of 15 becomes 10.
  _value = std::clamp(_value, std::min(min, max), std::max(min, max));
  WriteStep(step);
  ForEachSpinner([&](KELDlgSpinner* s) { s->SetMinMaxStep(min, max, step, KELDlgNotify); });
}

void KELDrwSpinnerHeader::GetMinMaxStep(double& min, double& max, double& step) {
  min = _min;
  max = _max;
  step = _step;
}

void KELDrwSpinnerHeader::SetRange(float min, float max, int step) {
  _min = min;
  _max = max;
  _step = step;
  // The members are used here because std::clamp needs one common type, and the parameters are
  // float while _value is double.
  _value = std::clamp(_value, std::min(_min, _max), std::max(_min, _max));
  ForEachSpinner([&](KELDlgSpinner* s) { s->SetRange(min, max, step, KELDlgNotify); });
}

// A step of 0.5 from SetMinMaxStep comes out as 0 here, and min and max are narrowed to float.
void KELDrwSpinnerHeader::GetRange(float& min, float& max, int& step) const {
  min = static_cast<float>(_min);
  max = static_cast<float>(_max);
  step = static_cast<int>(_step);  // toward zero
}

// Only the decimals the persisted setting accepts: a refused one would be stored but never read back.
void KELDrwSpinnerHeader::SetPrecision(int p) {
  if (p < 0 || p > MaxPrecision) return;
  precision = p;
  WritePrecision(p);
  ForEachSpinner([&](KELDlgSpinner* s) { s->SetPrecision(p, KELDlgNotify); });
}

void KELDrwSpinnerHeader::SetFormat(char* format) {
  // Kept in the header as well, because InitWidget gives it to spinners created later.
  _format = format;
  ForEachSpinner([&](KELDlgSpinner* s) { s->SetFormat(format); });
}

void KELDrwSpinnerHeader::SetVisibleTextWidth(int width) {
  visibleTextWidth = width;
  WriteVisibleTextWidth(width);
  ForEachSpinner([&](KELDlgSpinner* s) { s->SetVisibleTextWidth(width); });
}

// ---- units ----

void KELDrwSpinnerHeader::SetDisplayUnit(KELDrwSpinnerHeaderUnit u) {
  // u is not stored, and a unit other than length or angle changes nothing. The precision goes
  // along with the unit, so it must be current before the call.
  ForEachSpinner([&](KELDlgSpinner* s) {
    switch (u) {
      case KELDrwSpinnerHeaderUnit::LengthUnit:
        KELDfuFrameToolbox::SetLengthUnitToDlgControl(s, 0, precision, KELDlgNotify);
        break;
      case KELDrwSpinnerHeaderUnit::AngleUnit:
        KELDfuFrameToolbox::SetAngleUnitToDlgControl(s, precision, KELDlgNotify);
        break;
      default: break;
    }
  });
}

// Applies the same unit again, so that the spinners follow the changed options.
void KELDrwSpinnerHeader::OnUnitsOptionsChange(const KELCallbackEvent&) { SetDisplayUnit(unit); }

// ---- sensitivity and texts ----

unsigned long KELDrwSpinnerHeader::DoGetSensitivity() {
  // The last representation answers; with none, or without a spinner in it, the answer is
  // KELSensDisabled.
  KELDrwControlRepTBar* rep = _reps.Last();
  auto* spinner = rep ? dynamic_cast<KELDlgSpinner*>(rep->GetDialog()) : nullptr;
  return spinner ? spinner->GetSensitivity() : KELSensDisabled;
}

void KELDrwSpinnerHeader::DoSetSensitivity(unsigned long sensitivity) {
  ForEachSpinner([&](KELDlgSpinner* s) { s->SetSensitivity(sensitivity); });
}

void KELDrwSpinnerHeader::SetHelp(const KELUnicodeString& text) {
  _reps.SetHelpText<KELDlgSpinner>(KELDrwHelpText::Help, text);
}
void KELDrwSpinnerHeader::SetShortHelp(const KELUnicodeString& text) {
  _reps.SetHelpText<KELDlgSpinner>(KELDrwHelpText::ShortHelp, text);
}
void KELDrwSpinnerHeader::SetLongHelp(const KELUnicodeString& text) {
  _reps.SetHelpText<KELDlgSpinner>(KELDrwHelpText::LongHelp, text);
}
void KELDrwSpinnerHeader::SetPrivateLongHelpId(const KELString& id) {
  _reps.SetHelpText(KELDrwHelpText::LongHelpId, KELUnicodeString(id), KELDrwIfMissing::Quiet);
}

// ---- representations ----

void KELDrwSpinnerHeader::InitWidget(KELDialog* widget) {
  auto* spinner = KELKindCast<KELDlgSpinner>(widget);
  if (!spinner) return;
  // The settings are read before anything is written to the spinner; SetDisplayUnit below already
  // uses the precision.
  visibleTextWidth = ReadVisibleTextWidth(visibleTextWidth);
  _step = ReadStep(_step);
  precision = ReadPrecision(precision);

  spinner->SetVisibleTextWidth(visibleTextWidth);
  spinner->SetFormat(_format);
  // Without NumericStyle the spinner gets neither unit nor precision, and its range and value are
  // passed as float.
  if (!(_style & NumericStyle)) {
    spinner->SetRange(static_cast<float>(_min), static_cast<float>(_max), static_cast<float>(_step), KELDlgNotify);
    spinner->SetCurrentValue(static_cast<float>(_value), KELDlgNoNotify);
    return;
  }
  // This reaches the spinners through _reps, so the new one must already be in the list.
  if (unit != KELDrwSpinnerHeaderUnit::NoUnit) SetDisplayUnit(unit);
  spinner->SetMinMaxStep(_min, _max, _step, KELDlgNotify);
  // The value follows the range, since a spinner refuses a value outside its range.
  spinner->SetValue(_value, KELDlgNoNotify);
  spinner->SetPrecision(precision, KELDlgNotify);
}

KELCmdStarterRep* KELDrwSpinnerHeader::CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) {
  if (!starter || !parent) return nullptr;
  // A toolbar shown while the others are disabled or neutral starts so too.
  const bool others = !_reps.IsEmpty();
  // Read before Add, because DoGetSensitivity asks the last representation and could otherwise
  // meet the new one.
  const unsigned long sensitivity = others ? DoGetSensitivity() : KELSensEnabled;
  auto* rep = _reps.Add(starter, new KELDrwSpinnerRepTBar(starter, parent, this, _style));
  InitWidget(rep->GetDialog());
  if (others && rep->GetDialog()) rep->GetDialog()->SetSensitivity(sensitivity);
  SetPrivateLongHelpId(KELDrwToolbarRepServices::SetHeaderTexts(this));
  Register();
  return rep;
}

void KELDrwSpinnerHeader::DestroyToolbarRep(KELCmdStarter* starter) {
  if (!starter) return;
  _reps.Drop(starter);
  Unregister();
}
