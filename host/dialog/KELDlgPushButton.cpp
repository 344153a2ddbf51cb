/*
 * Turns a user's click into a notification: Click climbs from the button through its dialog
 * fathers, and dispatches on the button only when it meets none that is disabled or hidden.
 */
#include "KELDlgPushButton.h"

KEL_IMPLEMENT_HOST_CLASS(KELDlgPushButton, KELDialog);
KEL_IMPLEMENT_HOST_CLASS(KELDlgPushBActivateNotification, KELNotification);

KELDlgPushButton::KELDlgPushButton(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {}
KELDlgPushButton::~KELDlgPushButton() = default;

const char* KELDlgPushButton::GetPushBActivateNotification() { return "KELDlgPushBActivateNotification"; }

bool KELDlgPushButton::Click() {
  // A disabled or hidden container takes the presses of the buttons inside it.
  for (const KELDialog* d = this; d; d = d->GetDialogFather())
    if (d->GetSensitivity() == KELSensDisabled || d->GetVisibility() != KELDlgShow) return false;
  // The notification lives on the stack, so a callback must not keep its address after returning.
  KELDlgPushBActivateNotification n;
  DispatchCallbacks(&n);
  return true;
}
