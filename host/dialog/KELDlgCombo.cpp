/*
 * Keeps the lines, the selection and the field text of a combo in step and publishes its
 * notifications. Each SetLine call ends in Put, which alone adds or replaces lines and corrects
 * the selection for it. Selecting a line copies its text into _field, while setting a free text
 * drops the selection. DropDown, PickLine and TypeText first ask AcceptsUser, and state is changed
 * before the matching notification goes out, so a callback reads the new state.
 */
#include "KELDlgCombo.h"

KEL_IMPLEMENT_HOST_CLASS(KELDlgCombo, KELDlgControl);
KEL_IMPLEMENT_HOST_CLASS(KELDlgComboSelectNotification, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELDlgComboModifyNotification, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELDlgComboDropNotification, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELDlgEditModifyNotification, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELDlgComboCloseUpNotification, KELNotification);

KELDlgCombo::KELDlgCombo(KELDialog* father, const KELString& name, unsigned long style)
    : KELDlgControl(father, name, style) {}
KELDlgCombo::~KELDlgCombo() = default;

// These strings spell the notification class names declared above, so renaming a class means
// changing its string too.
const char* KELDlgCombo::GetComboSelectNotification() { return "KELDlgComboSelectNotification"; }
const char* KELDlgCombo::GetComboModifyNotification() { return "KELDlgComboModifyNotification"; }
const char* KELDlgCombo::GetComboDropNotification() { return "KELDlgComboDropNotification"; }
const char* KELDlgCombo::GetEditModifyNotification() { return "KELDlgEditModifyNotification"; }
const char* KELDlgCombo::GetCloseUpNotification() { return "KELDlgComboCloseUpNotification"; }

void KELDlgCombo::Put(Line line, int pos, unsigned long action) {
  int n = GetLineCount();
  // A position equal to the count also appends. Nothing before the new line moves, so the
  // selection needs no correction.
  if (pos < 0 || pos >= n) {
    _lines.push_back(std::move(line));
    return;
  }
  if (action == KELDlgLineInsert) {
    _lines.insert(_lines.begin() + pos, std::move(line));
    if (_selected >= pos) ++_selected;  // the selected line keeps its selection
  } else {
    _lines[static_cast<std::size_t>(pos)] = std::move(line);
    // The field holds a copy of the selected line's text, so replacing that line must refresh it.
    if (_selected == pos) _field = GetLineText(pos);
  }
}

void KELDlgCombo::SetLine(const KELUnicodeString& text, const KELString& iconName, int pos, unsigned long action) {
  Line l;
  l.text = text;
  l.icon = iconName;
  Put(std::move(l), pos, action);
}
void KELDlgCombo::SetLine(const KELUnicodeString& text, int pos, unsigned long action) {
  Line l;
  l.text = text;
  Put(std::move(l), pos, action);
}
void KELDlgCombo::SetLine(const KELUnicodeString& text, char* image, int first, int second, int pos,
                          unsigned long action) {
  Line l;
  l.text = text;
  // The pointer itself is stored: the combo neither copies nor frees what it points to, so it must
  // outlive its use through GetLineImage.
  l.image = image;
  l.first = first;
  l.second = second;
  Put(std::move(l), pos, action);
}
void KELDlgCombo::SetLine(double value, int pos, unsigned long action) {
  SetLine(value, KELUnicodeString(), pos, action);
}
void KELDlgCombo::SetLine(double value, const KELUnicodeString& shown, int pos, unsigned long action) {
  Line l;
  l.value = value;
  l.text = shown;
  l.number = true;
  Put(std::move(l), pos, action);
}
void KELDlgCombo::SetLine(const double* values, int count, int pos, unsigned long action) {
  if (!values) return;
  for (int i = 0; i < count; ++i) SetLine(values[i], pos < 0 ? -1 : pos + i, action);
}
void KELDlgCombo::SetLine(const KELUnicodeString* texts, int count, int pos, unsigned long action) {
  if (!texts) return;
  for (int i = 0; i < count; ++i) SetLine(texts[i], pos < 0 ? -1 : pos + i, action);
}

void KELDlgCombo::ClearLine() {
  _lines.clear();
  _selected = -1;
  _field = KELUnicodeString();
}

KELUnicodeString KELDlgCombo::GetLineText(int i) const {
  if (i < 0 || i >= GetLineCount()) return {};
  const Line& l = _lines[static_cast<std::size_t>(i)];
  // The number is formatted on each call, so a later SetPrecision changes this text but not a copy
  // already in _field.
  return l.number && l.text.IsEmpty() ? FormatNumber(l.value) : l.text;
}
double KELDlgCombo::GetLineValue(int i) const {
  // A text line answers 0 as well; IsNumberLine tells it from a number line holding 0.
  return i < 0 || i >= GetLineCount() ? 0.0 : _lines[static_cast<std::size_t>(i)].value;
}
KELString KELDlgCombo::GetLineIconName(int i) const {
  return i < 0 || i >= GetLineCount() ? KELString() : _lines[static_cast<std::size_t>(i)].icon;
}
char* KELDlgCombo::GetLineImage(int i) const {
  return i < 0 || i >= GetLineCount() ? nullptr : _lines[static_cast<std::size_t>(i)].image;
}
bool KELDlgCombo::IsNumberLine(int i) const {
  return i >= 0 && i < GetLineCount() && _lines[static_cast<std::size_t>(i)].number;
}

void KELDlgCombo::SetSelect(int index, int notify) {
  if (index < -1 || index >= GetLineCount()) return;
  if (index == -1) {
    ClearSelect();
  } else {
    _selected = index;
    _field = GetLineText(index);
  }
  // Clearing with -1 publishes too, and so does selecting the line that is already selected.
  if (notify) {
    KELDlgComboSelectNotification n;
    Publish(n);
  }
}

// The first match wins. Number lines are skipped even when their shown text is equal; they are
// found by value.
void KELDlgCombo::SetSelect(const KELUnicodeString& text, int notify) {
  for (int i = 0; i < GetLineCount(); ++i)
    if (!_lines[static_cast<std::size_t>(i)].number && _lines[static_cast<std::size_t>(i)].text == text)
      return SetSelect(i, notify);
}

// The comparison is exact: a line holding 0.3 is not found by the computed sum 0.1 + 0.2.
void KELDlgCombo::SetSelect(double value, int notify) {
  for (int i = 0; i < GetLineCount(); ++i)
    if (_lines[static_cast<std::size_t>(i)].number && _lines[static_cast<std::size_t>(i)].value == value)
      return SetSelect(i, notify);
}

void KELDlgCombo::ClearSelect() {
  _selected = -1;
  _field = KELUnicodeString();
}

void KELDlgCombo::SetField(const KELUnicodeString& text) {
  _selected = -1;
  _field = text;
}

bool KELDlgCombo::DropDown() {
  if (!AcceptsUser() || _dropped) return false;
  // Set before publishing, so a callback that calls DropDown again gets false instead of a second
  // notification.
  _dropped = true;
  KELDlgComboDropNotification n;
  Publish(n);
  return true;
}

// AcceptsUser is not asked here, so a list that was open when the combo became disabled or hidden
// can still be closed.
bool KELDlgCombo::CloseUp() {
  if (!_dropped) return false;
  _dropped = false;
  KELDlgComboCloseUpNotification n;
  Publish(n);
  return true;
}

bool KELDlgCombo::PickLine(int index) {
  if (!AcceptsUser() || index < 0 || index >= GetLineCount()) return false;
  // Listeners get drop, select and close-up in that order, as if the user had opened the list by
  // hand; an open list skips the first.
  if (!_dropped) DropDown();
  // The drop may have refilled the list.
  if (index < GetLineCount()) SetSelect(index, 1);
  CloseUp();
  return true;
}

bool KELDlgCombo::TypeText(const KELUnicodeString& text) {
  if (!AcceptsUser() || !(GetStyle() & KELDlgComboEditable)) return false;
  // Typing the exact text of a line still leaves no line selected, since SetField does not search
  // the list.
  SetField(text);
  KELDlgEditModifyNotification edit;
  Publish(edit);
  KELDlgComboModifyNotification modify;
  Publish(modify);
  return true;
}
