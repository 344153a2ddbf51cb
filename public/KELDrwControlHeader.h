// The base of the property headers whose control is a combo or a spinner: the control's geometry
// (visible text width, drop-down width, visible text height), a precision and a unit kind, kept
// per workshop and per header in the preference repository "DraftingToolbars".
#pragma once
#include "KELDrwPropertiesHeader.h"
#include "KELDuiPropTBExport.h"

// Unit kind of a control: a control with a unit takes its value in MKS and shows it in the
// drafting unit.
enum class KELDrwControlHeaderUnit { NoUnit = 0, LengthUnit = 1, AngleUnit = 2 };

class KELSettingRepository;

class KEL_PROPTB_EXPORT KELDrwControlHeader : public KELDrwPropertiesHeader {
  KEL_DECLARE_CLASS
 public:
  ~KELDrwControlHeader() override;

  int GetVisibleTextWidth() const { return visibleTextWidth; }
  int GetDropDownTextWidth() const { return dropDownTextWidth; }
  int GetVisibleTextHeight() const { return visibleTextHeight; }
  // The unit kind and the precision are held here once, for the combo and the spinner headers
  // alike. Setting them is each control's own: a combo lists values of the drafting standard in
  // the drafting length unit, so it shows a new unit at once and follows "DraftingOptions" (where
  // that unit is chosen), rebuilding its lines when it changes; a spinner shows one model value in
  // the session's units, so it follows the units repository "mgn" and shows a new unit at the next
  // change there or on its next widget. At this level SetUnit stores the unit and follows "mgn"
  // (the spinner's way), and SetPrecision does nothing.
  int GetPrecision() const { return precision; }
  KELDrwControlHeaderUnit GetUnit() const { return unit; }
  void SetUnit(KELDrwControlHeaderUnit u);
  void SetPrecision(int) {}

  // Each subclass that offers the matching setup-menu item stores, persists and applies the value.
  virtual void SetVisibleTextWidth(int) {}
  virtual void SetDropDownTextWidth(int) {}
  virtual void SetVisibleTextHeight(int) {}

  // Accepted ranges of the persisted values.
  static constexpr int MaxVisibleTextWidth = 20;
  static constexpr int MaxDropDownTextWidth = 40;
  static constexpr int MaxVisibleTextHeight = 45;
  static constexpr int MaxPrecision = 6;
  static constexpr double MinStep = 0.001;
  static constexpr double MaxStep = 100000;

 protected:
  // Header identifier, style (each subclass keeps its own), values holder.
  KELDrwControlHeader(const KELString& id, unsigned long long style, KELDrwPropTbValues* values);

  virtual void SetDisplayUnit(KELDrwControlHeaderUnit) {}
  // A units repository announced a change.
  virtual void OnUnitsOptionsChange(const KELCallbackEvent&) {}

  // settingName: the current workshop's name, a point and the header identifier (empty without
  // a current workshop, the keys then being the bare suffixes).
  void InitSettingName();
  // Each read answers the stored value when it lies in its range, otherwise the fallback.
  int ReadVisibleTextWidth(int fallback);
  int ReadDropDownTextWidth(int fallback);
  int ReadVisibleTextHeight(int fallback);
  int ReadPrecision(int fallback);
  double ReadStep(double fallback);
  // Each write stores the value and saves the repository at once.
  void WriteVisibleTextWidth(int value);
  void WriteDropDownTextWidth(int value);
  void WriteVisibleTextHeight(int value);
  void WritePrecision(int value);
  void WriteStep(double value);
  // The same for any setting of a subclass, under settingName + suffix.
  int ReadIntSetting(const char* suffix, int min, int max, int fallback);
  double ReadDoubleSetting(const char* suffix, double min, double max, double fallback);
  void WriteIntSetting(const char* suffix, int value);
  void WriteDoubleSetting(const char* suffix, double value);

  int unitsCallbackId = -1;
  KELDrwControlHeaderUnit unit = KELDrwControlHeaderUnit::NoUnit;
  int precision = 3;
  int visibleTextWidth = 10;
  int dropDownTextWidth = 10;
  int visibleTextHeight = 5;
  KELString settingName;
  KELString repositoryName = "DraftingToolbars";

 private:
  KELSettingRepository* _unitsRepository = nullptr;
  bool _settingNameFormed = false;
};
