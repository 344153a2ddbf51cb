// A dialog control that shows a number in a unit of its own (lengths, angles), with a number of
// decimals: the base of combos and spinners. Values reach it in MKS; it shows them in its unit.
// The reference toolkit draws nothing, so the numbers a user enters are taken in that same space.
// Setters called with notify flag 0 publish nothing.
#pragma once
#include "KELDialog.h"

class KELDlgControl : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  // Display units of the host's controls.
  enum KELDlgUnit {
    KELDlgUnitNone = 0,
    KELDlgUnitRadian = 11,
    KELDlgUnitDegree = 12,
    KELDlgUnitDegMin = 13,
    KELDlgUnitDegMinSec = 14,
    KELDlgUnitGrade = 15,
    KELDlgUnitMeter = 43,
    KELDlgUnitMicron = 44,  // thousandth of a millimetre
    KELDlgUnitMillimeter = 45,
    KELDlgUnitCentimeter = 46,
    KELDlgUnitKilometer = 47,
    KELDlgUnitInch = 48,
    KELDlgUnitFoot = 49,
    KELDlgUnitFeetInch64 = 50,   // feet and inches, fractions of 1/64
    KELDlgUnitFeetInch16 = 51,   // feet and inches, fractions of 1/16
    KELDlgUnitFeetInchDec = 52,  // feet and inches, decimal
    KELDlgUnitNoUnit = 121,      // a plain number, shown as it is
  };

  KELDlgControl(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgControl() override;

  // The notify flags are the host's and raise no notification here.
  void SetUnit(KELDlgUnit unit, int notify = 0) {
    (void)notify;
    _unit = unit;
  }
  KELDlgUnit GetUnit() const { return _unit; }
  // Decimals shown; a negative number is ignored.
  void SetPrecision(int decimals, int notify = 0);
  int GetPrecision() const { return _precision; }
  void SetVisibleTextWidth(int width) { _visibleTextWidth = width; }
  int GetVisibleTextWidth() const { return _visibleTextWidth; }

  // A number as the control shows it: fixed notation with the control's precision.
  KELUnicodeString FormatNumber(double value) const;
  // Reads a number the way a user writes it (the local decimal character, or '.'); false when the
  // text is not a number.
  static bool ParseNumber(const KELUnicodeString& text, double& value);

 protected:
  // Whether the user can act on the control (shown and not disabled).
  bool AcceptsUser() const;
  void Publish(KELNotification& n) { DispatchCallbacks(&n); }

 private:
  KELDlgUnit _unit = KELDlgUnitNone;
  int _precision = 3;
  int _visibleTextWidth = 0;
};
