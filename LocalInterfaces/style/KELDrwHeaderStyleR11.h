// The style combo: the styles of the drawing's standard. With objects selected it lists the
// styles of their object types and applies the chosen one to every object that takes it; with
// nothing selected it lists every style, shows the current one, and makes the chosen one current
// for objects created next, pushing its values into the other property headers. A drawing
// without styles offers two lines instead: normal and user-default creation.
#pragma once
#include "KELDrwAnswerTally.h"
#include "KELDrwComboHeader.h"
#include "KELDrwStyleHeaderHooks.h"

class KELIDftStyleManager;
class KELSettingRepository;

class KELDrwHeaderStyleR11 : public KELDrwComboHeader, public KELDrwStyleHeaderHooks {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderStyleR11(KELDrwPropTbValues* values);
  ~KELDrwHeaderStyleR11() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetComboSelectNotification() override;
  void SetComboList(unsigned char dropped) override;

  // KELDrwStyleHeaderHooks
  void ShowCurrentStyle() override;
  unsigned char IsCreationWithoutStyle() override { return _creationWithoutStyle ? 1 : 0; }
  unsigned char HasStyles() override { return _styleMode ? 1 : 0; }
  long GetSelectedStyle(KELUnicodeString& type, KELUnicodeString& name) override;
  void PropagateStyle(const KELUnicodeString& name, const KELUnicodeString& type, const unsigned char& update) override;
  long ReloadCurrentStyle() override;
  unsigned char IsUserDefaultMode() override { return _styleMode ? 0 : (_userDefault ? 1 : 0); }
  long GetCurrentStyleName(const KELUnicodeString& type, const KELUnicodeString& nameFilter,
                           KELUnicodeString& name) override;
  long RestrictStylesToTypeAndNames(const KELUnicodeString& type, const KELListValKELUnicodeString& names,
                                    const unsigned char& force) override;
  long RestrictStylesToTypes(const KELListValKELUnicodeString& types, const KELUnicodeString& name,
                             const unsigned char& force) override;
  long RestrictStylesToType(const KELUnicodeString& type, const KELUnicodeString& name,
                            const unsigned char& force) override;
  void SetCachedStandard(KELIDftStandard* standard) override { _standard = KELBaseUnknown_WR(standard); }
  KELBaseUnknown* GetCachedStandard() override { return _standard.Get(); }

  // Selects line 0, then the current style of the first listed type, and keeps it as current.
  void SelectCurrentStyle();
  // The type whose current style is shown with nothing selected (see SelectCurrentStyle).
  KELUnicodeString TypeServingShownHeaders(const KELListValKELUnicodeString& types);
  // Selects, without notification, the first line of that name and type. E_INVALIDARG for an
  // empty name or type, E_FAIL when no line has them.
  long SelectStyle(const KELUnicodeString& name, const KELUnicodeString& type);
  long RestrictStyles(const KELListValKELUnicodeString& types, const KELListValKELUnicodeString& names,
                      const unsigned char& force);
  // What a "Table" style does to the precision header while the table dimension command is
  // active: enables it, and also sets the hundredth table cells are dimensioned to.
  enum class TablePrecision { Enable, SetHundredth };
  void EnableTablePrecision(const KELUnicodeString& type, TablePrecision what);

  // The object types in the order the list shows them.
  static const KELListValKELUnicodeString& TypeOrder();
  static const KELListValKELString& ManagedHeaders();

 protected:
  void DoSetSensitivity(unsigned long sensitivity) override;

 private:
  // The styles of the types (all when empty), names and types side by side, ordered by the type
  // order when all were asked. E_FAIL without a style manager, 0 when it answered.
  long GetStyleList(const KELListValKELUnicodeString& types, KELListValKELUnicodeString& names,
                    KELListValKELUnicodeString& typesOut, const KELListValKELUnicodeString& nameFilter);
  // The selected line's name and type; false when none is selected or the list does not reach it.
  bool SelectedLine(KELUnicodeString& name, KELUnicodeString& type);
  KELVar<KELIDftStyleManager> StyleManager();
  // The drafting settings: the user-default line locked; objects created from their style.
  static bool UserDefaultLocked();
  static bool StylesCreateObjects();
  void PushUserDefaultFlag();
  // Brings the tally of what the selected objects answer of their styles up to the selection.
  void CountSelectionStyles();
  // The style types the selected objects take, each once, in the order they come (once counted).
  KELListValKELUnicodeString SelectionTypes() const;
  // Selects the line of the style the selected objects share (none when they differ or have
  // none); the status says which (once counted).
  void ShowSelectionStyle();
  // The property headers a style covers: all of them, or those without objects of their own.
  enum class Reach { All, WithoutObjects };
  void SetManagedHeadersSensitivity(unsigned long sensitivity, Reach reach);
  void OnSettingsModified(const KELCallbackEvent& event);

  KELBaseUnknown_WR _standard;
  KELListValKELUnicodeString _imposedTypes;
  KELListValKELUnicodeString _listedTypes;
  KELListValKELUnicodeString _nameFilter;
  // What a selected object answers of its styles: the style types it takes (a drawing and a view
  // take one of their own) and the style it was given, with the getter's answer. An object
  // without styles gives no style: it counts among the selected objects, with no name to compare.
  struct StyleAnswer {
    KELListValKELUnicodeString types;
    bool offered = false;
    long given = 0;
    KELUnicodeString name;
    friend bool operator==(const StyleAnswer&, const StyleAnswer&) = default;
  };
  KELDrwTallyOf<StyleAnswer> _selectionStyles;  // the distinct answers, kept up as objects come and go
  KELUnicodeString _currentStyleName, _currentStyleType;
  KELUnicodeString _pickedType;  // the type of the style the user picked with nothing selected
  bool _styleMode = false;
  int _standardValue = 0;
  bool _creationWithoutStyle = true;
  bool _userDefault = true;
  int _settingsCallback = -1;
  KELSettingRepository* _settingsRepository = nullptr;
};
