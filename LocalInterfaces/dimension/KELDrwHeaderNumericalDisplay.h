// The numerical display combo of the dimension toolbar: the standard's descriptions that fit the
// selected dimensions (lengths, angles, or both for chamfers), ordered as the standard allows
// them; the common description of the selection, the chosen one written to each dimension, or
// kept for the dimensions created next. Without styles, the defaults follow the current units.
#pragma once
#include "KELCollections.h"
#include "KELDrwComboHeader.h"

class KELSettingRepository;

class KELDrwHeaderNumericalDisplay : public KELDrwComboHeader {
  KEL_DECLARE_CLASS
 public:
  // What the selection needs.
  static constexpr int Lengths = 0, Angles = 1, LengthsAndAngles = 2;

  explicit KELDrwHeaderNumericalDisplay(KELDrwPropTbValues* values);
  ~KELDrwHeaderNumericalDisplay() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetComboSelectNotification() override;

  // Selects the description (padded to 16) without notification; it becomes the current value
  // and the default of its kind; applyNow also applies it. Answers 0.
  int SetValue(KELUnicodeString name, int applyNow);
  long GetSelectedLengthValue(KELUnicodeString& name);
  long GetSelectedAngleValue(KELUnicodeString& name);
  long GetStoredLengthValue(KELUnicodeString& name);
  long GetStoredAngleValue(KELUnicodeString& name);
  int GetMode() const { return _mode; }
  const KELListValKELUnicodeString& GetDescriptions() const { return _descriptions; }
  // The class-wide defaults, as the last reset of any numerical display header read them.
  static const KELUnicodeString& GetStdLengthDefault();
  static const KELUnicodeString& GetStdAngleDefault();

 private:
  void FillList(const KELUnicodeString* keep = nullptr);
  void AdaptDefaultsToUnits();
  void OnUnitsChange();
  int IndexOf(const KELUnicodeString& name) const;  // 1-based, 0 when absent
  void TakeAsDefault(const KELUnicodeString& name);

  int _mode = LengthsAndAngles;
  KELUnicodeString _lengthDefault, _angleDefault, _currentValue;
  int _lengthUnitType = 1, _angleUnitType = 4;
  double _lengthFactor = 1.0, _angleFactor = 1.0;
  int _separatorCode = 11;
  int _unitsSubscription = -1;
  KELSettingRepository* _units = nullptr;
  KELListValKELUnicodeString _descriptions;
  KELRawCollint _kinds, _unitTypes;
  KELRawColldouble _factors;
  KELRawCollint _separators;
  bool _lengthBuiltIn = false, _angleBuiltIn = false;
};
