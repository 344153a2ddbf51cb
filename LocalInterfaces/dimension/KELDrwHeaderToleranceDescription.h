// The tolerance description combo of the dimension toolbar: no tolerance, or one of the
// annotation standard's tolerance formats, each with the icon of its kind. It works as a pair
// with the tolerance value combo, which reads the selected dimensions and writes description and
// value together; this header remembers, per tolerance family, the last description chosen.
#pragma once
#include "KELCollections.h"
#include "KELDrwComboHeader.h"
#include "KELDrwToleranceDisplay.h"

class KELDrwHeaderTolerance;

class KELDrwHeaderToleranceDescription : public KELDrwComboHeader {
  KEL_DECLARE_CLASS
 public:
  // Line types (KELDrwToleranceLine).
  static constexpr int NoToleranceLine = KELDrwToleranceLine::None, MultipleLine = KELDrwToleranceLine::Multiple;

  explicit KELDrwHeaderToleranceDescription(KELDrwPropTbValues* values);
  ~KELDrwHeaderToleranceDescription() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetComboSelectNotification() override;
  // Icons while the list is dropped down, or always with the icon display on.
  void SetComboList(unsigned char dropped) override;

  // The selected description; empty for "no tolerance" or no selection.
  KELUnicodeString GetSelectedName() const;
  // The selected line's type; 0 for "no tolerance", no selection or an index beyond the lines.
  int GetSelectedLineType() const;
  // Selects the description (an empty name: "no tolerance"), adding it as a temporary last line
  // when the list lacks it; it becomes the last one of its family.
  void ShowDescription(const KELUnicodeString& name, int notify);
  // Selects the last description chosen in the family of the line type ("no tolerance" when none).
  void ShowLastOfFamily(int lineType, int notify);
  // Neutral: the selected dimensions have no common description (the tolerance value header
  // tells it when it reads them, whichever of the two headers is refreshed first).
  void ShowMixed();
  // Enabled with status 0, or, for read-only dimensions, disabled with the read-only status.
  void ShowReadOnly(bool readOnly);

  // Selects the description (padded to 16 characters; empty: "no tolerance") without
  // notification and makes it the creation description; applyNow also applies it. Answers 0.
  int SetValue(KELUnicodeString name, int applyNow);
  // The selected description (empty for none); answers the status.
  long GetSelectedValue(KELUnicodeString& name);
  // The description of the dimensions created next (empty: no tolerance); answers the status.
  long GetStoredValue(KELUnicodeString& name);
  const KELUnicodeString& GetLastOfFamily(int lineType) const;

 private:
  void ShowCommonDescription();
  void AddLine(const KELUnicodeString& name, int kind);
  void AddTemporaryEntry(const KELUnicodeString& name);
  void RemoveTemporaryEntry();
  // The tolerance description of the standard: its kind, or -1 (reported) when it has none.
  int KindOf(const KELUnicodeString& name, bool report) const;
  KELUnicodeString* LastOfFamily(int lineType);
  void SelectName(const KELUnicodeString& name, int notify);
  KELDrwHeaderTolerance* ToleranceHeader() const;

  KELUnicodeString _currentName;
  KELUnicodeString _lastNumerical, _lastAlphanumerical, _lastMultiple, _lastBiAlphanumerical;
  int _currentLineType = 0;
  KELRawCollint _lineTypes;
  KELListValKELUnicodeString _names;
  KELListValKELString _iconNames;
  bool _temporaryEntry = false;
};
