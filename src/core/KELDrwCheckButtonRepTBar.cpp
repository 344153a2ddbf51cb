/*
 * Puts a check button with an icon into a toolbar and passes its changes to the header. The
 * constructor hooks the button's notification to OnButtonModified and hands the button to
 * SetDialog, from where the other methods fetch it again with GetDialog.
 */
#include "KELDrwCheckButtonRepTBar.h"

#include "KELDrwCheckButtonHeader.h"
#include "KELDrwReport.h"

KEL_IMPLEMENT_CLASS(KELDrwCheckButtonRepTBar, KELCmdStarterRep);

KELDrwCheckButtonRepTBar::KELDrwCheckButtonRepTBar(KELCmdStarter* starter, KELDialog* parent,
                                                   KELDrwCheckButtonHeader* header, const KELString& iconName)
    : KELDrwHeaderRepTBar(starter, parent, header, header) {
  KELString name = KELString("widget") + (header ? header->GetID() : KELString("KELDrwCheckButtonHeader"));
  auto* button = new KELDlgCheckButton(parent, name, KELDlgToolbarWidget);
  button->SetIconName(iconName, "", "", "", 0);
  AddCallback(button, KELDlgCheckButton::GetChkBModifyNotification(),
              [this](const KELCallbackEvent& e) { OnButtonModified(e); });
  button->SetFather(this);
  _userData = 1;
  button->SetUserData(&_userData);
  SetDialog(button);
}

KELDrwCheckButtonRepTBar::~KELDrwCheckButtonRepTBar() {
  KELDialog* dialog = GetDialog();
  if (auto* button = dynamic_cast<KELDlgCheckButton*>(dialog)) {
    // The destruction below is delayed, so the button may outlive this object for a while.
    // Removing the callback keeps it from calling OnButtonModified on an object that is gone.
    button->SetFather(nullptr);
    RemoveCallbacksOn(button, KELDlgCheckButton::GetChkBModifyNotification());
    button->RequestDelayedDestruction();
  } else {
    KELDrwReport(KELDrwReportKind::None, "It is not a KELDlgFrame???");
  }
  SetDialog(nullptr);
}

void KELDrwCheckButtonRepTBar::OnButtonModified(const KELCallbackEvent& event) {
  auto* button = dynamic_cast<KELDlgCheckButton*>(GetDialog());
  // The new state is read from the button itself, not from the event, which only has to carry a
  // notification.
  if (KELDrwCheckButtonHeader* header = OwnHeader(); header && event.notification && button)
    header->GetChkBModifyNotification_ForGenericHeader(button->GetState());
}
