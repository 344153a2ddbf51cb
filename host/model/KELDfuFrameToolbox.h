// Unit services of the drafting frame: conversions between drafting units and MKS (metres,
// radians), the user's current length and angle units, and the unit set-up of dialog controls.
#pragma once
#include "KELDlgControl.h"

class KELDialog;

// The drafting unit codes: the host's numbers of the units lengths and angles are shown in.
namespace KELDrwUnitCode {
inline constexpr int Millimetre = 0;
inline constexpr int Inch = 1;
inline constexpr int Metre = 2;
inline constexpr int Centimetre = 3;
inline constexpr int Kilometre = 4;
inline constexpr int Foot = 5;
inline constexpr int FeetInch64 = 6;       // feet and inches, fractions of 1/64
inline constexpr int FeetInch16 = 7;       // feet and inches, fractions of 1/16
inline constexpr int FeetInchDecimal = 8;  // feet and inches, decimal
inline constexpr int Micron = 9;           // thousandth of a millimetre
inline constexpr int Degree = 10;
inline constexpr int Radian = 11;
inline constexpr int Grade = 12;
inline constexpr int DegreeMinute = 101;
inline constexpr int DegreeMinuteSecond = 102;
inline constexpr int NoUnit = 255;
}  // namespace KELDrwUnitCode

class KELDfuFrameToolbox {
 public:
  // ---- conversions (drafting unit codes, KELDrwUnitCode) ----
  static double ConvertUnitToMKS(int unit, double value);
  static double ConvertMKSToUnit(int unit, double value);
  // The current display unit code of lengths and angles (the argument is the host's context).
  static int GetLengthUnit(int context);
  static int GetAngleUnit(int context);
  // A dialog control's own unit for a drafting unit code, one to one; false for a code with none
  // (NoUnit among them).
  static bool DialogUnitOf(int drwUnit, KELDlgControl::KELDlgUnit& out);
  // The drafting unit code of a dialog control's unit; NoUnit for a unit with none.
  static int DrwUnitOf(KELDlgControl::KELDlgUnit unit);

  // ---- unit set-up of controls (combos and spinners showing lengths or angles) ----
  // A control that is not a value control (KELDlgControl) is left alone. The control shows the
  // current length (angle) display unit, with the precision given.
  static void SetLengthUnitToDlgControl(KELDialog* control, int context, int precision, int notify);
  static void SetAngleUnitToDlgControl(KELDialog* control, int precision, int notify);
  // The range and step of a spinner showing lengths: min, max and step are given in the drafting
  // unit valueUnit (0: millimetres) and set in MKS. stepMode is the host's.
  static void SetLengthMinMaxStep(KELDialog* spinner, int valueUnit, double min, double max, double step, int stepMode,
                                  int notify);
  // The same for angles given in degrees.
  static void SetAngleMinMaxStep(KELDialog* spinner, double min, double max, double step, int notify);
};
