// The property header whose toolbar control is a combo. The combo's content (its lines, the
// selected line, the text or number in its field, precision, unit, sensitivity) is kept in the
// header, so every toolbar showing the header shows the same, and a toolbar shown later starts
// with it. The combo's notifications reach the subclasses as virtual operations.
#pragma once
#include "KELDfuFrameToolbox.h"
#include "KELDrwControlHeader.h"
#include "KELDrwRepList.h"
#include "KELDuiPropTBExport.h"

using KELDrwComboHeaderUnit = KELDrwControlHeaderUnit;

class KELDlgCombo;
class KELDrwControlRepTBar;
class KELSettingRepository;

class KEL_PROPTB_EXPORT KELDrwComboHeader : public KELDrwControlHeader {
  KEL_DECLARE_CLASS
 public:
  // Style bits read here: a numeric combo (precision and unit apply), and a combo that offers the
  // icon display option.
  static constexpr unsigned long long NumericStyle = 0x20000;
  static constexpr unsigned long long IconDisplayStyle = 0x1000000;
  // The line action that inserts (any other replaces).
  static constexpr unsigned long InsertLine = 64;

  ~KELDrwComboHeader() override;

  // Level 0: the catalog of the combo headers; deeper levels ask the host header.
  KELString GetResourceFile(int level = 0) const override;
  KELCmdStarterRep* CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) override;
  void DestroyToolbarRep(KELCmdStarter* starter) override;

  // The subclasses' reactions.
  virtual void GetComboSelectNotification() {}
  virtual void GetComboModifyNotification(void* combo) { (void)combo; }
  virtual void GetComboDropNotification(void* combo) { (void)combo; }
  virtual void GetEditModifyNotification(void* combo) { (void)combo; }
  // True when the list drops down, false when it closes up or the icon display changed.
  virtual void SetComboList(unsigned char dropped) { (void)dropped; }
  void SetHelp(const KELUnicodeString& text) override;
  void SetShortHelp(const KELUnicodeString& text) override;
  void SetLongHelp(const KELUnicodeString& text) override;
  // Whether icons show in the closed combo; only for a combo with the icon display option.
  virtual int GetIconDisplay();
  virtual void SetIconDisplay(int display);
  // The text a number line shows instead of its formatted number (empty: the number).
  virtual KELUnicodeString NumberLineText(double value) const {
    (void)value;
    return {};
  }
  // The drafting length unit changed; previousUnit is the one before.
  virtual void ResetComboList(int& previousUnit) { (void)previousUnit; }

  // Lines (0-based positions; a position outside the lines appends). One combo uses one kind of
  // line: texts, texts with icon names, texts with an image and two integers, or numbers.
  void SetLine(const KELUnicodeString& text, const KELString& iconName, int pos, unsigned long action);
  void SetLine(const KELUnicodeString& text, int pos, unsigned long action);
  void SetLine(const KELUnicodeString& text, char* image, int first, int second, int pos);
  void SetLine(double value, int pos, unsigned long action);
  void SetLine(double* values, int count, int pos, unsigned long action);
  void SetLine(KELUnicodeString* texts, int count, int pos, unsigned long action);
  // Empties every line; the selected index stays.
  void ClearLine();
  double GetLine(int i) const;
  void GetLine(KELUnicodeString& text, KELString& iconName, int i) const;
  void GetLine(KELUnicodeString& text, int i) const;
  // The text lines if any, else the number lines, else the icon names, else the images.
  int GetLineCount() const;

  // Selection; each answers the selected index (unchanged when refused or not found).
  int SetSelect(int index, int flag);
  int SetSelect(const KELUnicodeString& text, int flag);
  int SetSelect(double value, int flag);
  void ClearSelect();
  int GetSelect() const { return _selected; }

  // The field: a text or number to show, selected (and added as a line when no line has it).
  void SetField(const KELUnicodeString& text);
  void SetField(double value);
  // The selected line's text, or the field text every combo agrees on (the last agreed one).
  void GetField(KELUnicodeString& text);
  double GetField();

  unsigned long long GetStyle() const { return _style; }
  // Precision and unit are the control header's (GetPrecision, GetUnit); these set them the
  // combo's way: stored, persisted and shown at once, the unit following "DraftingOptions".
  void SetPrecision(int precision);
  void SetUnit(KELDrwComboHeaderUnit unit);
  void SetVisibleTextWidth(int width) override;
  void SetDropDownTextWidth(int width) override;
  void SetVisibleTextHeight(int height) override;
  // Fills a new representation's combo from the header.
  void InitWidget(KELDialog* widget);

 protected:
  KELDrwComboHeader(const KELString& id, unsigned long long style, KELDrwPropTbValues* values);

  unsigned long DoGetSensitivity() override;
  void DoSetSensitivity(unsigned long sensitivity) override;
  void SetDisplayUnit(KELDrwComboHeaderUnit unit) override;
  void OnUnitsOptionsChange(const KELCallbackEvent& event) override;
  int ReadIconDisplay(int fallback);
  void WriteIconDisplay(int display);
  // The precision a subclass starts with (the persisted one, read when a widget is built, wins).
  void SetDefaultPrecision(int p) { precision = p; }
  // The drafting length unit the combo last followed (255 until one is taken).
  int GetLastLengthUnit() const { return _lastLengthUnit; }
  void SetLastLengthUnit(int lengthUnit) { _lastLengthUnit = lengthUnit; }

 private:
  friend class KELDrwComboRepTBar;
  void GetComboSelectNotification_ForGenericHeader(int index);
  void GetComboModifyNotification_ForGenericHeader(void* combo);
  void GetComboDropNotification_ForGenericHeader(void* combo);
  void GetEditModifyNotification_ForGenericHeader(void* combo);
  void GetCloseUpNotification_ForGenericHeader();
  void SetPrivateLongHelpId(const KELString& id);
  // Calls f on the combo of every representation.
  template <class F>
  void ForEachCombo(F f, const std::source_location& where = std::source_location::current());
  // The rule of the line setters: at pos when it is a position of every list given, else at the end.
  static bool InRange(int pos, int size) { return pos >= 0 && pos < size; }

  KELDrwRepList<KELDrwControlRepTBar> _reps;
  unsigned long long _style;
  int optionsCallbackId = -1;
  KELSettingRepository* _optionsRepository = nullptr;
  KELListValKELUnicodeString _texts;
  KELRawColldouble _numbers;
  KELListValKELString _iconNames;
  KELRawCollPV _images;
  KELRawCollint _firsts;
  KELRawCollint _seconds;
  int _selected = -1;
  int _lastLengthUnit = KELDrwUnitCode::NoUnit;
  KELUnicodeString _fieldText;
  double _fieldNumber = 0;
  unsigned long _sensitivity = KELSensEnabled;
  int _iconDisplay = 0;
};
