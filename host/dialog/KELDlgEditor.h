// The editor of the dialog toolkit: a one-line field holding a text, or a number for an editor of
// the numeric style. Numbers reach it in MKS, as for every value control (KELDlgControl).
#pragma once
#include "KELDlgControl.h"

// Style bit of an editor (or a combo) that holds a number.
inline constexpr unsigned long long KELDlgNumericStyle = 0x20000;

class KELDlgEditor : public KELDlgControl {
  KEL_DECLARE_CLASS
 public:
  KELDlgEditor(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgEditor() override;

  // A non-zero notify flag publishes the modify notification.
  void SetText(const KELUnicodeString& text, int notify = 1);
  const KELUnicodeString& GetText() const { return _text; }
  // The number, shown with the editor's precision; a value that is not finite is refused.
  void SetValue(double value, int notify = 1);
  // The number in the field, 0 when it holds none.
  double GetValue() const;

  static const char* GetEditModifyNotification();

  // The user types into the field and validates. A numeric editor refuses a text that is not a
  // number and keeps what it had. False when refused, hidden or disabled.
  bool TypeText(const KELUnicodeString& text);

 private:
  void Notify(int notify);
  KELUnicodeString _text;
  double _value = 0;
};

class KELDlgEditorModifyNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgEditorModifyNotification() : KELNotification(0) {}
};
