// Unit services of the drafting frame: conversions between drafting units and MKS (metres,
// radians), the user's current length and angle units, and the unit set-up of dialog controls.
#pragma once

class KELDialog;

class KELDfuFrameToolbox {
 public:
  // ---- conversions (drafting unit codes: 0 millimetre … 12 grade, 101 and 102 degree-minute
  // forms, 255 no unit) ----
  static double ConvertUnitToMKS(int unit, double value);
  static double ConvertMKSToUnit(int unit, double value);
  // The current display unit code of lengths and angles (the argument is the host's context).
  static int GetLengthUnit(int context);
  static int GetAngleUnit(int context);

  // ---- unit set-up of controls (combos and spinners showing lengths or angles) ----
  // A control that is not a value control (KELDlgControl) is left alone. The control shows the
  // current length (angle) display unit, with the precision given.
  static void SetLengthUnitToDlgControl(KELDialog* control, int context, int precision, int notify);
  static void SetAngleUnitToDlgControl(KELDialog* control, int precision, int notify);
  // The range and step of a spinner showing lengths: min, max and step are given in the drafting
  // unit valueUnit (0: millimetres) and set in MKS. stepMode is the host's.
  static void SetLengthMinMaxStep(KELDialog* spinner, int valueUnit, double min, double max, double step,
                                  int stepMode, int notify);
  // The same for angles given in degrees.
  static void SetAngleMinMaxStep(KELDialog* spinner, double min, double max, double step, int notify);
};
