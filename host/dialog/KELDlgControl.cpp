/*
 * Converts numbers to the text a control shows and back, for the controls derived from this class.
 * FormatNumber and ParseNumber both translate between '.' and the local decimal character, so a
 * shown number can be read again, to the digits shown.
 */
#include "KELDlgControl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "KELEnvironment.h"

KEL_IMPLEMENT_HOST_CLASS(KELDlgControl, KELDialog);

KELDlgControl::KELDlgControl(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {}
KELDlgControl::~KELDlgControl() = default;

void KELDlgControl::SetPrecision(int decimals, int) {
  if (decimals >= 0) _precision = decimals;
}

// Derived controls ask this before acting for the user; their plain setters work on a hidden or
// disabled control too.
bool KELDlgControl::AcceptsUser() const { return GetSensitivity() != KELSensDisabled && GetVisibility() == KELDlgShow; }

// A double holds some 15 significant digits: no more are shown. The decimals never exceed the
// control's precision, and a number whose whole part alone has more digits takes an exponent.
KELUnicodeString KELDlgControl::FormatNumber(double value) const {
  constexpr int kDigits = 15;
  const double magnitude = std::fabs(value);
  // Counts the digits before the decimal point: 1234.5 has 4, which leaves room for 11 decimals.
  // Values below 1 count as one digit, and so do non-finite ones, keeping them out of log10.
  const int whole = std::isfinite(magnitude) && magnitude >= 1 ? static_cast<int>(std::log10(magnitude)) + 1 : 1;
  const int decimals = std::min(_precision, whole > kDigits ? kDigits - 1 : kDigits - whole);
  const std::string format = "%." + std::to_string(decimals) + (whole > kDigits ? "e" : "f");
  std::string s = KELFormatDouble(format.c_str(), value);
  if (char dec = KELSysGetLocalDecimalChar(); dec != '.') std::replace(s.begin(), s.end(), '.', dec);
  return KELUnicodeString(s);
}

bool KELDlgControl::ParseNumber(const KELUnicodeString& text, double& value) {
  std::string s = text.str();
  // On a text of blanks only, the search finds nothing and the whole string is erased; the empty
  // test below then refuses it.
  s.erase(0, s.find_first_not_of(" \t"));
  s.erase(s.find_last_not_of(" \t") + 1);
  if (char dec = KELSysGetLocalDecimalChar(); dec != '.') std::replace(s.begin(), s.end(), dec, '.');
  // std::from_chars accepts a minus sign but no leading plus.
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  if (s.empty()) return false;
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up, so "12 mm" is refused, and so are "inf" and "nan", which
  // from_chars reads. value is written only on success.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}
