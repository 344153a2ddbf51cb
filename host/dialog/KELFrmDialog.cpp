/*
 * Turns the user's actions on a dialog into notifications for its subscribers. A dialog starts
 * hidden, and until it is shown PressOK, PressCancel and CloseWindow return false and publish
 * nothing. Once it is shown, each dispatches its own notification class through Press.
 */
#include "KELFrmDialog.h"

KEL_IMPLEMENT_HOST_CLASS(KELFrmDialog, KELDialog);
KEL_IMPLEMENT_HOST_CLASS(KELDlgDiaOKNotification, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELDlgDiaCANCELNotification, KELNotification);
KEL_IMPLEMENT_HOST_CLASS(KELDlgWindCloseNotification, KELNotification);

KELFrmDialog::KELFrmDialog(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {
  // A window appears when its owner has filled it.
  SetVisibility(KELDlgHide);
}
KELFrmDialog::~KELFrmDialog() = default;

// Each string repeats the name of the class that the matching press dispatches, so renaming a
// class means changing its string too.
const char* KELFrmDialog::GetDiaOKNotification() { return "KELDlgDiaOKNotification"; }
const char* KELFrmDialog::GetDiaCANCELNotification() { return "KELDlgDiaCANCELNotification"; }
const char* KELFrmDialog::GetWindCloseNotification() { return "KELDlgWindCloseNotification"; }

namespace {
// The notification lives on the stack for the dispatch only. The dialog stays shown unless a
// callback hides it, and true says that the press was published, not that anyone listened.
template <class N>
bool Press(KELFrmDialog* dialog) {
  if (dialog->GetVisibility() != KELDlgShow) return false;
  N n;
  dialog->DispatchCallbacks(&n);
  return true;
}
}  // namespace

bool KELFrmDialog::PressOK() { return Press<KELDlgDiaOKNotification>(this); }
bool KELFrmDialog::PressCancel() { return Press<KELDlgDiaCANCELNotification>(this); }
bool KELFrmDialog::CloseWindow() { return Press<KELDlgWindCloseNotification>(this); }
