// The combo of the dialog toolkit: a field and a drop-down list of lines. Its lines are texts,
// texts with an icon, texts with an image, or numbers.
#pragma once
#include <vector>

#include "KELDlgControl.h"

// Line actions of combos.
inline constexpr unsigned long KELDlgLineInsert = 64;
inline constexpr unsigned long KELDlgLineReplace = 0;
// Style bit of a combo whose field the user can type into.
inline constexpr unsigned long long KELDlgComboEditable = 0x100000;

class KELDlgCombo : public KELDlgControl {
  KEL_DECLARE_CLASS
 public:
  KELDlgCombo(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgCombo() override;

  // Lines. pos is 0-based; -1 (or a position past the end) appends. Action 64 inserts before pos,
  // any other replaces the line at pos.
  void SetLine(const KELUnicodeString& text, const KELString& iconName, int pos = -1,
               unsigned long action = KELDlgLineInsert);
  void SetLine(const KELUnicodeString& text, int pos = -1, unsigned long action = KELDlgLineInsert);
  void SetLine(const KELUnicodeString& text, char* image, int first, int second, int pos = -1,
               unsigned long action = KELDlgLineInsert);
  void SetLine(double value, int pos = -1, unsigned long action = KELDlgLineInsert);
  // A number line shown by a text of its own ("1/16" for 16) instead of the formatted number.
  void SetLine(double value, const KELUnicodeString& shown, int pos, unsigned long action);
  void SetLine(const double* values, int count, int pos = -1, unsigned long action = KELDlgLineInsert);
  void SetLine(const KELUnicodeString* texts, int count, int pos = -1, unsigned long action = KELDlgLineInsert);
  // Empties the lines and the selection.
  void ClearLine();
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  // The line's text (a number line: its number as shown); empty out of range.
  KELUnicodeString GetLineText(int index) const;
  double GetLineValue(int index) const;
  KELString GetLineIconName(int index) const;
  char* GetLineImage(int index) const;
  bool IsNumberLine(int index) const;

  // Selection: -1 clears it. A selected line's text fills the field. The notify flag publishes the
  // select notification. An index, text or number that no line has changes nothing.
  void SetSelect(int index, int notify = 1);
  void SetSelect(const KELUnicodeString& text, int notify = 1);
  void SetSelect(double value, int notify = 1);
  void ClearSelect();
  int GetSelect() const { return _selected; }

  // The field: the text the closed combo shows (a selected line's, or one set or typed).
  void SetField(const KELUnicodeString& text);
  // The field shows a number as the number lines show theirs.
  void SetField(double value) { SetField(FormatNumber(value)); }
  const KELUnicodeString& GetField() const { return _field; }
  // The field as a number; false when it holds none.
  bool GetFieldValue(double& value) const { return ParseNumber(_field, value); }

  void SetDropDownTextWidth(int width) { _dropDownTextWidth = width; }
  int GetDropDownTextWidth() const { return _dropDownTextWidth; }
  void SetVisibleTextHeight(int lines) { _visibleTextHeight = lines; }
  int GetVisibleTextHeight() const { return _visibleTextHeight; }
  bool IsDropped() const { return _dropped; }

  // Class names of the notifications.
  static const char* GetComboSelectNotification();
  static const char* GetComboModifyNotification();
  static const char* GetComboDropNotification();
  static const char* GetEditModifyNotification();
  static const char* GetCloseUpNotification();

  // The user's actions; each answers false (and does nothing) when the combo does not accept it:
  // hidden or disabled, a line that does not exist, a field that cannot be typed into.
  bool DropDown();                              // opens the list: drop notification
  bool CloseUp();                               // closes it: close-up notification
  bool PickLine(int index);                     // opens the list if needed, selects the line, closes the list
  bool TypeText(const KELUnicodeString& text);  // types into the field and validates it

 private:
  struct Line {
    KELUnicodeString text;
    KELString icon;
    char* image = nullptr;
    int first = 0, second = 0;
    double value = 0;
    bool number = false;
  };
  void Put(Line line, int pos, unsigned long action);

  std::vector<Line> _lines;
  int _selected = -1;
  KELUnicodeString _field;
  int _dropDownTextWidth = 0;
  int _visibleTextHeight = 0;
  bool _dropped = false;
};

class KELDlgComboSelectNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgComboSelectNotification() : KELNotification(0) {}
};
class KELDlgComboModifyNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgComboModifyNotification() : KELNotification(0) {}
};
class KELDlgComboDropNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgComboDropNotification() : KELNotification(0) {}
};
class KELDlgEditModifyNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgEditModifyNotification() : KELNotification(0) {}
};
class KELDlgComboCloseUpNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgComboCloseUpNotification() : KELNotification(0) {}
};
