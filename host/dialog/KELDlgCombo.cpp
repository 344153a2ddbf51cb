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

const char* KELDlgCombo::GetComboSelectNotification() { return "KELDlgComboSelectNotification"; }
const char* KELDlgCombo::GetComboModifyNotification() { return "KELDlgComboModifyNotification"; }
const char* KELDlgCombo::GetComboDropNotification() { return "KELDlgComboDropNotification"; }
const char* KELDlgCombo::GetEditModifyNotification() { return "KELDlgEditModifyNotification"; }
const char* KELDlgCombo::GetCloseUpNotification() { return "KELDlgComboCloseUpNotification"; }

void KELDlgCombo::Put(Line line, int pos, unsigned long action) {
  int n = GetLineCount();
  if (pos < 0 || pos >= n) {
    lines_.push_back(std::move(line));
    return;
  }
  if (action == KELDlgLineInsert) {
    lines_.insert(lines_.begin() + pos, std::move(line));
    if (selected_ >= pos) ++selected_;  // the selected line keeps its selection
  } else {
    lines_[static_cast<std::size_t>(pos)] = std::move(line);
    if (selected_ == pos) field_ = GetLineText(pos);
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
  l.image = image;
  l.first = first;
  l.second = second;
  Put(std::move(l), pos, action);
}
void KELDlgCombo::SetLine(double value, int pos, unsigned long action) { SetLine(value, KELUnicodeString(), pos, action); }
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
  lines_.clear();
  selected_ = -1;
  field_ = KELUnicodeString();
}

KELUnicodeString KELDlgCombo::GetLineText(int i) const {
  if (i < 0 || i >= GetLineCount()) return {};
  const Line& l = lines_[static_cast<std::size_t>(i)];
  return l.number && l.text.IsEmpty() ? FormatNumber(l.value) : l.text;
}
double KELDlgCombo::GetLineValue(int i) const {
  return i < 0 || i >= GetLineCount() ? 0.0 : lines_[static_cast<std::size_t>(i)].value;
}
KELString KELDlgCombo::GetLineIconName(int i) const {
  return i < 0 || i >= GetLineCount() ? KELString() : lines_[static_cast<std::size_t>(i)].icon;
}
char* KELDlgCombo::GetLineImage(int i) const {
  return i < 0 || i >= GetLineCount() ? nullptr : lines_[static_cast<std::size_t>(i)].image;
}
bool KELDlgCombo::IsNumberLine(int i) const {
  return i >= 0 && i < GetLineCount() && lines_[static_cast<std::size_t>(i)].number;
}

void KELDlgCombo::SetSelect(int index, int notify) {
  if (index < -1 || index >= GetLineCount()) return;
  if (index == -1) {
    ClearSelect();
  } else {
    selected_ = index;
    field_ = GetLineText(index);
  }
  if (notify) {
    KELDlgComboSelectNotification n;
    Publish(n);
  }
}

void KELDlgCombo::SetSelect(const KELUnicodeString& text, int notify) {
  for (int i = 0; i < GetLineCount(); ++i)
    if (!lines_[static_cast<std::size_t>(i)].number && lines_[static_cast<std::size_t>(i)].text == text)
      return SetSelect(i, notify);
}

void KELDlgCombo::SetSelect(double value, int notify) {
  for (int i = 0; i < GetLineCount(); ++i)
    if (lines_[static_cast<std::size_t>(i)].number && lines_[static_cast<std::size_t>(i)].value == value)
      return SetSelect(i, notify);
}

void KELDlgCombo::ClearSelect() {
  selected_ = -1;
  field_ = KELUnicodeString();
}

void KELDlgCombo::SetField(const KELUnicodeString& text) {
  selected_ = -1;
  field_ = text;
}

bool KELDlgCombo::DropDown() {
  if (!AcceptsUser() || dropped_) return false;
  dropped_ = true;
  KELDlgComboDropNotification n;
  Publish(n);
  return true;
}

bool KELDlgCombo::CloseUp() {
  if (!dropped_) return false;
  dropped_ = false;
  KELDlgComboCloseUpNotification n;
  Publish(n);
  return true;
}

bool KELDlgCombo::PickLine(int index) {
  if (!AcceptsUser() || index < 0 || index >= GetLineCount()) return false;
  if (!dropped_) DropDown();
  // The drop may have refilled the list.
  if (index < GetLineCount()) SetSelect(index, 1);
  CloseUp();
  return true;
}

bool KELDlgCombo::TypeText(const KELUnicodeString& text) {
  if (!AcceptsUser() || !(GetStyle() & KELDlgComboEditable)) return false;
  SetField(text);
  KELDlgEditModifyNotification edit;
  Publish(edit);
  KELDlgComboModifyNotification modify;
  Publish(modify);
  return true;
}

