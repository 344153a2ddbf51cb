/*
 * Treats a menu as a dialog whose children are its items, so the item list is built from the child
 * list at each request and never stored. A chosen item goes through Activate, which dispatches on
 * the item itself and not on the menu.
 */
#include "KELDlgMenu.h"

KEL_IMPLEMENT_HOST_CLASS(KELDlgContextualMenu, KELDialog);
KEL_IMPLEMENT_HOST_CLASS(KELDlgPushItem, KELDialog);
KEL_IMPLEMENT_HOST_CLASS(KELDlgSeparatorItem, KELDialog);
KEL_IMPLEMENT_HOST_CLASS(KELDlgMenuIActivateNotification, KELNotification);

KELDlgContextualMenu::KELDlgContextualMenu(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {}
KELDlgContextualMenu::~KELDlgContextualMenu() = default;

KELListPtr<KELDialog> KELDlgContextualMenu::GetItems() const {
  KELListPtr<KELDialog> items;
  // A child that is no KELDialog is left out, so a position in this list can differ from the
  // child's position in the menu.
  for (KELCommand* c : GetChildren())
    if (auto* d = dynamic_cast<KELDialog*>(c)) items.Append(d);
  return items;
}

KELDlgPushItem::KELDlgPushItem(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {}
KELDlgPushItem::~KELDlgPushItem() = default;

const char* KELDlgPushItem::GetMenuIActivateNotification() { return "KELDlgMenuIActivateNotification"; }

bool KELDlgPushItem::Activate() {
  // A refused item returns before the dispatch, so false also means that no callback ran.
  if (GetSensitivity() == KELSensDisabled || GetVisibility() != KELDlgShow) return false;
  KELDlgMenuIActivateNotification n;
  DispatchCallbacks(&n);
  return true;
}

KELDlgSeparatorItem::KELDlgSeparatorItem(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {}
KELDlgSeparatorItem::~KELDlgSeparatorItem() = default;
