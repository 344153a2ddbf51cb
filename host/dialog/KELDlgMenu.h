// Menus of the dialog toolkit: a contextual menu attached to a widget, its push items and its
// separators. Activating an item publishes its activate notification.
#pragma once
#include "KELDialog.h"

class KELDlgContextualMenu : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgContextualMenu(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgContextualMenu() override;
  // The menu's items (push items and separators) in order.
  KELListPtr<KELDialog> GetItems() const;
};

class KELDlgPushItem : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgPushItem(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgPushItem() override;
  static const char* GetMenuIActivateNotification();
  // The user chooses the item; false when it is disabled or hidden.
  bool Activate();
};

class KELDlgSeparatorItem : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgSeparatorItem(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgSeparatorItem() override;
};

class KELDlgMenuIActivateNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgMenuIActivateNotification() : KELNotification(0) {}
};
