// The tolerance value combo of the dimension toolbar: a numerical deviation pair, a fit, a pair
// of fits or a multiple tolerance. It offers the standard's values of the current family, the
// values the user typed recently (five per family, kept in the "DraftingToolbars" preferences)
// and built-in values where the standard has none; it reads what the user types and writes
// description and value together to the selected dimensions, or keeps them for creation.
#pragma once
#include <array>

#include "KELCollections.h"
#include "KELDrwComboHeader.h"
#include "KELDrwToleranceDisplay.h"
#include "KELDrwToleranceParser.h"
#include "KELDrwWriteOutcome.h"
#include "KELIAnnotationStandard.h"

class KELDrwHeaderToleranceDescription;
struct KELDrwDimensionParts;
class KELIDrwDimDimension;
class KELSysPreferenceRepository;

class KELDrwHeaderTolerance : public KELDrwComboHeader {
  KEL_DECLARE_CLASS
 public:
  // Apply modes: the field as typed, this header's own change, a change of the description.
  static constexpr int ApplyTyped = 0, ApplyOwn = 1, ApplyFromDescription = 2;
  static constexpr int TypedValuesKept = 5;

  explicit KELDrwHeaderTolerance(KELDrwPropTbValues* values);
  // Writes the typed values back to the preferences and saves them.
  ~KELDrwHeaderTolerance() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& mode) override;
  void GetComboSelectNotification() override;
  void GetComboModifyNotification(void* combo) override;

  // The description header chose a family (KELDrwToleranceParser's family numbers).
  void SetFamily(const int& family);
  const KELUnicodeString& GetNormalizedText() const { return _value.text; }
  const KELUnicodeString& GetCreationText() const { return _creationText; }
  int GetCode() const { return _value.code; }
  // The field takes the text, which becomes the creation text; applyNow also applies it.
  int SetValue(KELUnicodeString text, int applyNow);

  // The fields of the current value (deviations in display units); each answers the status.
  long GetFirstFit(KELUnicodeString& fit);
  long GetSecondFit(KELUnicodeString& fit);
  long GetUpperDeviation(double& upper);
  long GetLowerDeviation(double& lower);

  // The name of the tolerance description of a dimension's main value (empty when it has none),
  // by which the selection's tolerances are compared.
  static KELUnicodeString DescriptionNameOf(KELIDrwDimDimension* dimension);
  // What the field shows for the dimension when it is the whole selection ("+-0.1", "H7/f7",
  // "H7(+0.025/0)"; empty when it has no tolerance). The standard tells its description's family.
  static KELUnicodeString ShownValueOf(KELIDrwDimDimension* dimension, KELIAnnotationStandard* standard);

  // The values offered for a family: the standard's (or built-in) and the typed ones.
  const KELListValKELUnicodeString& GetStandardValues(int family) const { return _standard[Slot(family)]; }
  const KELListValKELUnicodeString& GetTypedValues(int family) const { return _typed[Slot(family)]; }
  // Every standard multiple value cut before its "(" (a value without one stays whole); with
  // appendParentheses, "()" follows.
  void TrimMultipleList(bool appendParentheses);

 private:
  friend struct KELDrwHeaderToleranceProbe;
  static std::size_t Slot(int family) { return static_cast<std::size_t>(family < 1 || family > 4 ? 0 : family - 1); }
  KELDrwHeaderToleranceDescription* DescriptionHeader() const;
  void ReadTypedValues();
  void WriteTypedValues();
  void FillStandardLists();
  void FillListForFamily(int family);
  // Reads the field; false (the user told, the previous value shown again) when it is unreadable.
  bool ParseField();
  void AddToTyped();
  // Writes the current value into every dimension (the creation text without dimensions).
  KELDrwWriteOutcome WriteToWorkList();
  HRESULT WriteTo(KELIDrwDimDimension& dimension) const;
  // The description a dimension gets with the value.
  KELUnicodeString DescriptionFor(const KELDrwDimensionParts& parts) const;
  // Shows what the dimensions hold after a write; records the undo step unless the description
  // header, which asked for the write, records it.
  void EndWrite(const KELDrwWriteOutcome& outcome, int mode);
  // A value of the family of the line type for the field ("" when there is none).
  KELUnicodeString FamilyValue(int lineType);
  // The selection's common value of a family of descriptions (one name, or names alike).
  void ShowCommonValue(KELDrwToleranceFamily family, const KELUnicodeString& name, bool sameNames, bool readOnly);
  // The standard's multiple values with the deviations of their fits for the selection's size.
  void RebuildMultipleList();
  void ShowNeutral();
  KELIAnnotationStandard_var Standard() const;

  KELDrwToleranceValue _value;
  KELUnicodeString _creationText;
  // A deviation of the last write lay beyond what a dimension holds and was written at the limit.
  mutable bool _deviationLimited = false;
  // By family 1 to 4: numerical, alphanumerical, multiple, bi-alphanumerical.
  std::array<KELListValKELUnicodeString, 4> _standard, _typed;
  std::array<int, 4> _defaultIndex{};
  int _listFamily = 0;
};
