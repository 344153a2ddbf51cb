// A dialog control that shows a number in a unit of its own (lengths, angles), with a number of
// decimals. Values reach it in MKS; it shows them in its unit.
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
    KELDlgUnitFeetInch64 = 50,  // feet and inches, fractions of 1/64
    KELDlgUnitFeetInch16 = 51,  // feet and inches, fractions of 1/16
    KELDlgUnitFeetInchDec = 52, // feet and inches, decimal
  };

  KELDlgControl(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgControl() override;

  void SetUnit(KELDlgUnit unit) { unit_ = unit; }
  KELDlgUnit GetUnit() const { return unit_; }
  // Decimals shown; the notify flag is the host's and raises no notification here.
  void SetPrecision(int decimals, int notify = 0);
  int GetPrecision() const { return precision_; }

 private:
  KELDlgUnit unit_ = KELDlgUnitNone;
  int precision_ = 3;
};
