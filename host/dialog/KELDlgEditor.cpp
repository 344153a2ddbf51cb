/*
 * Holds a field as both a text and a number and keeps the two in step. SetText derives the number
 * from the text, SetValue the text from the number, and both notify once the two are set. TypeText
 * picks one of them by the numeric style bit.
 */
#include "KELDlgEditor.h"

#include <cmath>

KEL_IMPLEMENT_HOST_CLASS(KELDlgEditor, KELDlgControl);
KEL_IMPLEMENT_HOST_CLASS(KELDlgEditorModifyNotification, KELNotification);

KELDlgEditor::KELDlgEditor(KELDialog* father, const KELString& name, unsigned long style)
    : KELDlgControl(father, name, style) {}
KELDlgEditor::~KELDlgEditor() = default;

const char* KELDlgEditor::GetEditModifyNotification() { return "KELDlgEditorModifyNotification"; }

void KELDlgEditor::Notify(int notify) {
  if (!notify) return;
  KELDlgEditorModifyNotification n;
  Publish(n);
}

void KELDlgEditor::SetText(const KELUnicodeString& text, int notify) {
  _text = text;
  double v = 0;
  _value = ParseNumber(text, v) ? v : 0;
  Notify(notify);
}

void KELDlgEditor::SetValue(double value, int notify) {
  if (!std::isfinite(value)) return;
  _value = value;
  // Only the text is rounded: at precision 3, 1.23456 shows 1.235 while GetValue still answers
  // 1.23456.
  _text = FormatNumber(value);
  Notify(notify);
}

double KELDlgEditor::GetValue() const { return _value; }

bool KELDlgEditor::TypeText(const KELUnicodeString& text) {
  if (!AcceptsUser()) return false;
  if (GetStyle() & KELDlgNumericStyle) {
    double v = 0;
    if (!ParseNumber(text, v)) return false;
    // The typed text is replaced by the formatted number, so "2.5" becomes "2.500" at precision 3.
    SetValue(v, 1);
    return true;
  }
  SetText(text, 1);
  return true;
}
