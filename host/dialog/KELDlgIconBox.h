// An icon box of the dialog toolkit: a row (or grid) of icon buttons, its children, of which one
// is selected. With push buttons a click selects the icon. With check buttons a click on another
// icon selects it and sets it on; a click on the selected icon toggles it, and the box then
// publishes its modify notification before its select notification. Indexes are child indexes:
// a child that is no icon (a contextual menu in front of the buttons) takes an index of its own
// and cannot be selected.
#pragma once
#include "KELDialog.h"

class KELDlgIconBox : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgIconBox(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgIconBox() override;

  void SetNumIconPerRow(int count, int notify = 0);
  int GetNumIconPerRow() const { return _iconsPerRow; }
  // 0-based child index; -1 selects nothing; an index that is no icon is ignored. notify publishes
  // the select notification.
  void SetSelect(int index, int notify = 1);
  int GetSelect() const { return _selected; }
  // The number of buttons (the children that are push or check buttons), and the child of that
  // index when it is one (null otherwise).
  int GetIconCount() const;
  KELDialog* GetIcon(int index) const;

  static const char* GetIBoxSelectNotification();
  static const char* GetIBoxModifyNotification();

  // Acts as the user: a click on the icon of that child index. False when the box or the button is
  // disabled or hidden, or there is no such icon, and nothing happened.
  bool ClickIcon(int index);

 private:
  int _iconsPerRow = 1;
  int _selected = -1;
};

class KELDlgIBoxSelectNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgIBoxSelectNotification() : KELNotification(0) {}
};

class KELDlgIBoxModifyNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELDlgIBoxModifyNotification() : KELNotification(0) {}
};
