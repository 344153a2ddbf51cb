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
  static void SetLengthUnitToDlgControl(KELDialog* control, int mode, int precision, int notify);
  static void SetAngleUnitToDlgControl(KELDialog* control, int mode, int precision, int notify);
  static void SetLengthMinMaxStep(KELDialog* control, int mode, double min, double max, double step, int a, int b);
  static void SetAngleMinMaxStep(KELDialog* control, int mode, double min, double max, double step, int a, int b);
};
