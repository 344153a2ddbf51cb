// The spinner of the dialog toolkit: a number field with arrows, kept within its range.
#pragma once
#include <string>

#include "KELDlgControl.h"

class KELDlgSpinner : public KELDlgControl {
  KEL_DECLARE_CLASS
 public:
  KELDlgSpinner(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgSpinner() override;

  // The range and the arrow step; the value is brought into the range.
  void SetMinMaxStep(double min, double max, double step, int notify = 1);
  void GetMinMaxStep(double& min, double& max, double& step) const;
  // The value; one outside the range is refused and the value stays. notify publishes the modify
  // notification.
  void SetValue(double value, int notify = 1);
  double GetValue() const { return _value; }

  // ---- the float forms, the current value and the display format ----
  // The int form takes the step as a whole number.
  void SetRange(float min, float max, int step, int notify = 1);
  void SetRange(float min, float max, float step, int notify = 1);
  void SetCurrentValue(float value, int notify = 1);
  float GetCurrentValue() const { return static_cast<float>(_value); }
  // A printf format with one floating conversion ("%g", "%8.2f mm"), its width and precision at
  // most the bounds below; any other format (none, two conversions, a string conversion, a width
  // or precision beyond what a field can show) is refused and the previous one stays.
  static constexpr int MaxFormatWidth = 40;
  static constexpr int MaxFormatPrecision = 20;
  void SetFormat(const char* format);
  const std::string& GetFormat() const { return _format; }
  // The text shown: with the numeric style the value in the control's precision, else by the format.
  KELUnicodeString GetText() const;
  static constexpr unsigned long NumericStyle = 0x20000;
  // Whether a spinner of that range takes the value (a bound met within rounding counts as met).
  static bool IsInRange(double min, double max, double value);

  static const char* GetSpinnerModifyNotification();

  // The user types a number (kept within the range) or presses an arrow; false when the spinner
  // is hidden or disabled.
  bool TypeValue(double value);
  // The user types text into the field: a number or a simple expression in the spinner's unit
  // ("25 mm", "1 in", "10+2.5"; a bare number is in the display unit). Unlike the arrows, a value
  // outside the range is refused, not brought to the bound. False with the reason for the user
  // when the spinner is hidden or disabled, the text is no value, or the value is out of range.
  bool TypeText(const KELUnicodeString& text, std::string& error);
  bool StepUp();
  bool StepDown();

 private:
  double Clamp(double v) const;
  double _min = 0, _max = 10, _step = 1, _value = 0;
  std::string _format = "%g";
};

class KELDlgSpinnerModifyNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgSpinnerModifyNotification() : KELNotification(0) {}
};
