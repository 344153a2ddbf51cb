#include "KELDlgSpinner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KELDlgQuantity.h"

KEL_IMPLEMENT_HOST_CLASS(KELDlgSpinner, KELDlgControl);
KEL_IMPLEMENT_HOST_CLASS(KELDlgSpinnerModifyNotification, KELNotification);

KELDlgSpinner::KELDlgSpinner(KELDialog* father, const KELString& name, unsigned long style)
    : KELDlgControl(father, name, style) {}
KELDlgSpinner::~KELDlgSpinner() = default;

const char* KELDlgSpinner::GetSpinnerModifyNotification() { return "KELDlgSpinnerModifyNotification"; }

double KELDlgSpinner::Clamp(double v) const { return std::min(std::max(v, _min), std::max(_min, _max)); }

void KELDlgSpinner::SetMinMaxStep(double min, double max, double step, int) {
  _min = min;
  _max = max;
  _step = step;
  _value = Clamp(_value);
}

void KELDlgSpinner::GetMinMaxStep(double& min, double& max, double& step) const {
  min = _min;
  max = _max;
  step = _step;
}

// The slack covers a range converted between units.
bool KELDlgSpinner::IsInRange(double min, double max, double v) {
  if (!std::isfinite(v)) return false;
  double lo = std::min(min, max), hi = std::max(min, max);
  double slack = 1e-9 * std::max({1.0, std::fabs(lo), std::fabs(hi)});
  return v >= lo - slack && v <= hi + slack;
}

void KELDlgSpinner::SetValue(double value, int notify) {
  if (!IsInRange(_min, _max, value)) return;
  _value = Clamp(value);
  if (notify) {
    KELDlgSpinnerModifyNotification n;
    Publish(n);
  }
}

// What the user types or reaches with the arrows stops at the bounds, as the field validates it.
bool KELDlgSpinner::TypeValue(double value) {
  if (!AcceptsUser() || !std::isfinite(value)) return false;
  SetValue(Clamp(value), 1);
  return true;
}
bool KELDlgSpinner::TypeText(const KELUnicodeString& text, std::string& error) {
  if (!AcceptsUser()) {
    error = "the field is disabled";
    return false;
  }
  double mks = 0;
  if (!KELDlgParseQuantity(text.str(), GetUnit(), mks, error)) return false;
  if (!IsInRange(_min, _max, mks)) {
    // Numbers as the field shows them; a value too large to show in the field's unit as the user
    // typed it.
    KELDlgUnitInfo u = KELDlgGetUnitInfo(GetUnit());
    auto shown = [&](double v) { return FormatNumber(v / u.toMKS).str() + (*u.symbol ? " " : "") + u.symbol; };
    std::string typed = text.str();
    typed.erase(0, typed.find_first_not_of(" \t"));
    typed.erase(typed.find_last_not_of(" \t") + 1);
    const std::string asked = std::isfinite(mks / u.toMKS) ? shown(mks) : "'" + typed + "'";
    error = asked + " is outside the range " + shown(std::min(_min, _max)) + " to " + shown(std::max(_min, _max));
    return false;
  }
  SetValue(mks, 1);
  return true;
}
bool KELDlgSpinner::StepUp() { return AcceptsUser() && (SetValue(Clamp(_value + _step), 1), true); }
bool KELDlgSpinner::StepDown() { return AcceptsUser() && (SetValue(Clamp(_value - _step), 1), true); }

// ---- the float forms, the current value and the display format ----

void KELDlgSpinner::SetRange(float min, float max, int step, int notify) {
  SetMinMaxStep(min, max, static_cast<double>(step), notify);
}

void KELDlgSpinner::SetRange(float min, float max, float step, int notify) { SetMinMaxStep(min, max, step, notify); }

void KELDlgSpinner::SetCurrentValue(float value, int notify) { SetValue(static_cast<double>(value), notify); }

namespace {
// One floating conversion, with flags, width and precision but no '*', and literal text around
// it ("%%" for a percent sign): a format that can be given a single double safely. Width and
// precision stay within what a toolbar field can show, so no text grows without bound.
bool IsSafeNumberFormat(const char* format) {
  auto bounded = [](const char*& p, int most) {
    int n = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
      if ((n = n * 10 + (*p - '0')) > most) return false;
    return true;
  };
  int conversions = 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    if (*++p == '%') continue;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    if (!bounded(p, KELDlgSpinner::MaxFormatWidth)) return false;
    if (*p == '.' && !bounded(++p, KELDlgSpinner::MaxFormatPrecision)) return false;
    if (!*p || !std::strchr("fFeEgGaA", *p)) return false;
    ++conversions;
  }
  return conversions == 1;
}
}  // namespace

void KELDlgSpinner::SetFormat(const char* format) {
  if (format && IsSafeNumberFormat(format)) _format = format;
}

KELUnicodeString KELDlgSpinner::GetText() const {
  if (GetStyle() & NumericStyle) return FormatNumber(_value);
  return KELUnicodeString(KELFormatDouble(_format.c_str(), _value));
}
