// The property header whose toolbar control is a spinner: the base of the position and
// orientation headers. The spinner's value, range, step, format, precision and unit are kept in
// the header, so every toolbar showing the header shows the same, and a toolbar shown later
// starts with them. Width, step and precision persist per workshop.
#pragma once
#include "KELDrwControlHeader.h"
#include "KELDrwRepList.h"
#include "KELDrwSpinnerHeaderHooks.h"
#include "KELDuiPropTBExport.h"

using KELDrwSpinnerHeaderUnit = KELDrwControlHeaderUnit;

class KELDlgSpinner;
class KELDrwControlRepTBar;

class KEL_PROPTB_EXPORT KELDrwSpinnerHeader : public KELDrwControlHeader, public KELDrwSpinnerHeaderHooks {
  KEL_DECLARE_CLASS
 public:
  // The style bit of a numeric spinner (a double value, unit-aware).
  static constexpr unsigned long long NumericStyle = 0x20000;

  // Header identifier, style of the host spinner, values holder.
  KELDrwSpinnerHeader(const KELString& id, unsigned long long style, KELDrwPropTbValues* values);
  ~KELDrwSpinnerHeader() override;

  // Level 0: the catalog of the spinner headers; deeper levels ask the host header.
  KELString GetResourceFile(int level = 0) const override;
  KELCmdStarterRep* CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) override;
  void DestroyToolbarRep(KELCmdStarter* starter) override;

  // A spinner's value changed (the user's, or one set with notification); the subclass reads it
  // from the spinner given and calls SetValue as it sees fit.
  virtual void GetSpinnerModifyNotification(void* spinner) { (void)spinner; }
  // The texts go to every spinner.
  void SetHelp(const KELUnicodeString& text) override;
  void SetShortHelp(const KELUnicodeString& text) override;
  void SetLongHelp(const KELUnicodeString& text) override;

  // The value, in MKS for a spinner with a unit; the flag is the toolkit's notify flag.
  void SetValue(double value, int flag);
  double GetValue() const { return _value; }
  void SetCurrentValue(float value, int flag);
  float GetCurrentValue() const { return static_cast<float>(_value); }
  // The range and step; the step persists.
  void SetMinMaxStep(double min, double max, double step) override;
  void GetMinMaxStep(double& min, double& max, double& step) override;
  // The same with a whole step; nothing persists.
  void SetRange(float min, float max, int step);
  void GetRange(float& min, float& max, int& step) const;
  // Decimals shown; persists.
  void SetPrecision(int precision);
  // The format is kept as the pointer given: it must outlive the header.
  void SetFormat(char* format);
  char* GetFormat() const { return _format; }
  void SetVisibleTextWidth(int width) override;
  unsigned long long GetStyle() const { return _style; }
  double GetIncrement() const { return _increment; }
  // Gives a new representation's spinner the header's state.
  void InitWidget(KELDialog* widget);

  // What the setup menu asks.
  KELDrwControlHeaderUnit GetSpinnerUnit() override { return unit; }
  int GetSpinnerPrecision() override { return precision; }
  void SetSpinnerPrecision(int p) override { SetPrecision(p); }

 protected:
  // Range and step kept in the header only: neither persisted nor passed to the spinners, which
  // take them at their next initialisation (the position and orientation headers set the same
  // bounds at every reset, where a persisted step of the user's must not be overwritten).
  void SetBounds(double min, double max, double step) {
    _min = min;
    _max = max;
    _step = step;
  }
  unsigned long DoGetSensitivity() override;
  void DoSetSensitivity(unsigned long sensitivity) override;
  // Shows every spinner in the unit of that kind (the stored one, when the header calls it).
  void SetDisplayUnit(KELDrwSpinnerHeaderUnit u) override;
  // The units options changed: the display unit is applied again.
  void OnUnitsOptionsChange(const KELCallbackEvent& event) override;

 private:
  friend class KELDrwSpinnerRepTBar;
  void SetPrivateLongHelpId(const KELString& id);
  void GetSpinnerModifyNotification_ForGenericHeader(void* spinner) { GetSpinnerModifyNotification(spinner); }
  // Calls f on the spinner of every representation.
  template <class F>
  void ForEachSpinner(F f, const std::source_location& where = std::source_location::current());

  KELDrwRepList<KELDrwControlRepTBar> _reps;
  unsigned long long _style;
  char* _format;
  double _value = 0;
  double _min = 0;
  double _max = 10;
  double _step = 2;
  double _increment = 0;
};
