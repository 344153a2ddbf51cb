// A push button of the dialog toolkit: a click publishes its activate notification.
#pragma once
#include "KELDialog.h"

class KELDlgPushButton : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgPushButton(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgPushButton() override;

  static const char* GetPushBActivateNotification();
  // Acts as the user; false when the button is disabled or hidden and nothing happened.
  bool Click();
};

class KELDlgPushBActivateNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgPushBActivateNotification() : KELNotification(0) {}
};
