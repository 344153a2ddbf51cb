/*
 * Implements the base of the widgets and the check button. The father and child links come from
 * KELCommand, and the lookups here narrow that tree to dialogs. Attachments are only recorded, by
 * widget name and in call order.
 */
#include "KELDialog.h"

KEL_IMPLEMENT_HOST_CLASS(KELDialog, KELCommand);
KEL_IMPLEMENT_HOST_CLASS(KELDlgCheckButton, KELDialog);
KEL_IMPLEMENT_HOST_CLASS(KELDlgChkBModifyNotification, KELNotification);

KELDialog::KELDialog(KELDialog* father, const KELString& name, unsigned long style)
    : KELCommand(father, name), _style(style) {}
KELDialog::~KELDialog() = default;

// Null both for a widget without a father and for one whose father is a command but no dialog.
KELDialog* KELDialog::GetDialogFather() const { return dynamic_cast<KELDialog*>(GetFather()); }

KELDialog* KELDialog::FindChild(const KELString& name) const {
  for (KELCommand* c : GetChildren()) {
    auto* d = dynamic_cast<KELDialog*>(c);
    // A child that is no dialog is skipped together with everything beneath it.
    if (!d) continue;
    // Each child is tested before its own descendants, so with duplicate names the first in that
    // order wins; the widget searched from is never tested itself.
    if (d->GetName() == name) return d;
    if (KELDialog* found = d->FindChild(name)) return found;
  }
  return nullptr;
}

void KELDialog::SetSensitivity(unsigned long sensitivity) { _sensitivity = sensitivity; }

void KELDialog::SetIconName(const KELString& normal, const KELString& selected, const KELString& disabled,
                            const KELString& focused, int) {
  _icons[0] = normal;
  _icons[1] = selected;
  _icons[2] = disabled;
  _icons[3] = focused;
}

KELDialog::Attachment KELDialog::MakeAttachment(int line, int kind, const std::vector<KELDialog*>& widgets) {
  Attachment a{line, kind, {}};
  // Null widgets are dropped, and the attachment is still recorded when no name remains.
  for (KELDialog* w : widgets)
    if (w) a.widgets.push_back(w->GetName());
  return a;
}

void KELDialog::SetHorizontalAttachment(int line, int kind, const std::vector<KELDialog*>& widgets) {
  _attachments.push_back(MakeAttachment(line, kind, widgets));
}

void KELDialog::SetVerticalAttachment(int line, int kind, const std::vector<KELDialog*>& widgets) {
  _verticalAttachments.push_back(MakeAttachment(line, kind, widgets));
}

KELDlgCheckButton::KELDlgCheckButton(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {}
KELDlgCheckButton::~KELDlgCheckButton() = default;

const char* KELDlgCheckButton::GetChkBModifyNotification() { return "KELDlgChkBModifyNotification"; }

void KELDlgCheckButton::SetState(unsigned long state, int notify) {
  // Any value other than KELDlgChkOn is stored as off. The state is set before the dispatch, so a
  // subscriber calling GetState reads the new one.
  _state = state == KELDlgChkOn ? KELDlgChkOn : KELDlgChkOff;
  if (notify) {
    KELDlgChkBModifyNotification n;
    DispatchCallbacks(&n);
  }
}

bool KELDlgCheckButton::Click() {
  if (GetSensitivity() == KELSensDisabled || GetVisibility() != KELDlgShow) return false;
  SetState(_state == KELDlgChkOn ? KELDlgChkOff : KELDlgChkOn, 1);
  return true;
}
