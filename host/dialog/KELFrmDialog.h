// A free-standing dialog window of the frame with OK and Cancel buttons. Pressing them, or
// closing the window, publishes the matching notification; what happens next is the owner's.
#pragma once
#include "KELDialog.h"

class KELFrmDialog : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELFrmDialog(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELFrmDialog() override;

  static const char* GetDiaOKNotification();
  static const char* GetDiaCANCELNotification();
  static const char* GetWindCloseNotification();

  // The user's actions; false when the dialog is not shown.
  bool PressOK();
  bool PressCancel();
  bool CloseWindow();
};

class KELDlgDiaOKNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgDiaOKNotification() : KELNotification(0) {}
};
class KELDlgDiaCANCELNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgDiaCANCELNotification() : KELNotification(0) {}
};
class KELDlgWindCloseNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgWindCloseNotification() : KELNotification(0) {}
};
