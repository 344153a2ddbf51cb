/*
 * Treats the push and check buttons among its children as icons and keeps the child index of the
 * selected one. ClickIcon validates the click, updates a check button, then goes through
 * SetSelect, which stores the index and publishes.
 */
#include "KELDlgIconBox.h"

#include "KELDlgPushButton.h"

KEL_IMPLEMENT_HOST_CLASS(KELDlgIconBox, KELDialog);
KEL_IMPLEMENT_HOST_CLASS(KELDlgIBoxSelectNotification, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELDlgIBoxModifyNotification, KELNotification);

namespace {
bool IsIcon(KELCommand* c) { return dynamic_cast<KELDlgPushButton*>(c) || dynamic_cast<KELDlgCheckButton*>(c); }
// The box derives from KELDialog, not KELDlgControl, so it needs its own test; ClickIcon applies
// it to the box and to the button.
bool AcceptsUser(const KELDialog* d) {
  return d->GetSensitivity() != KELSensDisabled && d->GetVisibility() == KELDlgShow;
}
}  // namespace

KELDlgIconBox::KELDlgIconBox(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {}
KELDlgIconBox::~KELDlgIconBox() = default;

const char* KELDlgIconBox::GetIBoxSelectNotification() { return "KELDlgIBoxSelectNotification"; }
const char* KELDlgIconBox::GetIBoxModifyNotification() { return "KELDlgIBoxModifyNotification"; }

void KELDlgIconBox::SetNumIconPerRow(int count, int) {
  if (count > 0) _iconsPerRow = count;
}

// This is not a bound for indexes: with a menu followed by three buttons it answers 3, while the
// icons have indexes 1 to 3.
int KELDlgIconBox::GetIconCount() const {
  int n = 0;
  for (KELCommand* c : GetChildren()) n += IsIcon(c) ? 1 : 0;
  return n;
}

KELDialog* KELDlgIconBox::GetIcon(int index) const {
  const auto& children = GetChildren();
  if (index < 0 || index >= children.Size()) return nullptr;
  // The child list counts from 1, the box's indexes from 0.
  KELCommand* c = children[index + 1];
  return IsIcon(c) ? static_cast<KELDialog*>(c) : nullptr;
}

void KELDlgIconBox::SetSelect(int index, int notify) {
  if (index < -1 || (index >= 0 && !GetIcon(index))) return;
  _selected = index;
  if (notify) {
    KELDlgIBoxSelectNotification n;
    DispatchCallbacks(&n);
  }
}

bool KELDlgIconBox::ClickIcon(int index) {
  KELDialog* icon = GetIcon(index);
  if (!icon || !AcceptsUser(this) || !AcceptsUser(icon)) return false;
  if (auto* check = dynamic_cast<KELDlgCheckButton*>(icon)) {
    // _selected must still hold the previous selection here, which is why SetSelect comes last.
    // Toggling the selected icon off leaves it selected.
    if (index == _selected) {
      check->SetState(check->GetState() == KELDlgChkOn ? KELDlgChkOff : KELDlgChkOn, 0);
      KELDlgIBoxModifyNotification n;
      DispatchCallbacks(&n);
    } else {
      check->SetState(KELDlgChkOn, 0);
    }
  }
  SetSelect(index, 1);
  return true;
}
