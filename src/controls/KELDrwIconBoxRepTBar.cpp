/*
 * Builds the icon box of one toolbar, with a button per icon name, and reports clicks to the
 * header. The buttons are push or check buttons depending on pushMode. OnModify and OnSelect read
 * the selection of the box and call the header, which updates its other boxes; skipNextSelect
 * links the two. The box is reached through _box and the buttons through GetIconButton, and both
 * ways yield null once the widget is gone.
 */
#include "KELDrwIconBoxRepTBar.h"

#include <string>

#include "KELDlgIconBox.h"
#include "KELDlgPushButton.h"
#include "KELDrwIconBoxHeader.h"
#include "KELDrwReport.h"
#include "KELKindCast.h"

KEL_IMPLEMENT_CLASS(KELDrwIconBoxRepTBar, KELCmdStarterRep);

namespace {
constexpr unsigned long kPushBoxStyle = 0x81800000ul;
constexpr unsigned long kCheckBoxStyle = 0x80800000ul;
constexpr unsigned long kPushButtonStyle = 0x80080000ul;

}  // namespace

KELDrwIconBoxRepTBar::KELDrwIconBoxRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                                           int iconsPerRow, const KELListValKELString& iconNames,
                                           unsigned char pushMode)
    : KELDrwHeaderRepTBar(starter, parent, header, KELKindCast<KELDrwIconBoxHeader>(header)) {
  const KELString name = OwnHeader() ? "widget" + OwnHeader()->GetID() : KELString("widget");
  auto* box = new KELDlgIconBox(parent, name, pushMode ? kPushBoxStyle : kCheckBoxStyle);
  box->SetNumIconPerRow(iconsPerRow);
  // The lists count from 1: the first icon becomes push1 and the first entry of _buttons, so
  // GetIconButton(i) matches icon i.
  for (int i = 1; i <= iconNames.Size(); ++i) {
    const KELString buttonName = "push" + KELString(std::to_string(i));
    KELDialog* button = nullptr;
    if (pushMode) button = new KELDlgPushButton(box, buttonName, kPushButtonStyle);
    else button = new KELDlgCheckButton(box, buttonName, KELDlgToolbarWidget);
    button->SetUserData(&_marker);
    button->SetIconName(iconNames[i], "", "", "", 0);
    _buttons.Append(button);
  }
  AddCallback(box, KELDlgIconBox::GetIBoxSelectNotification(), [this](const KELCallbackEvent& e) { OnSelect(e); });
  AddCallback(box, KELDlgIconBox::GetIBoxModifyNotification(), [this](const KELCallbackEvent& e) { OnModify(e); });
  box->SetFather(this);
  // The buttons were given the address of _marker, so a value set after the loop is seen through
  // them too.
  _marker = 1;
  box->SetUserData(&_marker);
  _box = KELBaseUnknown_WR(box);
  SetDialog(box);
}

KELDrwIconBoxRepTBar::~KELDrwIconBoxRepTBar() {
  if (KELDlgIconBox* box = GetIconBox()) {
    // The box is destroyed later than this object, so the callbacks, which capture this, must go
    // now.
    box->SetFather(nullptr);
    RemoveCallbacksOn(box, KELDlgIconBox::GetIBoxSelectNotification());
    RemoveCallbacksOn(box, KELDlgIconBox::GetIBoxModifyNotification());
    box->RequestDelayedDestruction();
  } else {
    KELDrwReport(KELDrwReportKind::None, "It is not a KELDlgIconBox???");
  }
  SetDialog(nullptr);
  _buttons = KELListPtrKELDialog();
}

KELDialog* KELDrwIconBoxRepTBar::GetDialog() const {
  KELBaseUnknown* object = _box.Get();
  return object ? dynamic_cast<KELDialog*>(object) : nullptr;
}

KELDlgIconBox* KELDrwIconBoxRepTBar::GetIconBox() const {
  KELDialog* d = GetDialog();
  return KELKindCast<KELDlgIconBox>(d);
}

// A button is still the box's child while it lives: the list is checked against the box's
// children before a pointer is used.
KELDialog* KELDrwIconBoxRepTBar::GetIconButton(int i) const {
  KELDlgIconBox* box = GetIconBox();
  if (!box || i < 1 || i > _buttons.Size()) return nullptr;
  KELDialog* button = _buttons[i];
  if (!box->GetChildren().Locate(button)) return nullptr;
  // Called only after Locate has found the pointer, since a destroyed button must not be asked for
  // its class.
  return button->IsAKindOf("KELDialog") ? button : nullptr;
}

void KELDrwIconBoxRepTBar::OnModify(const KELCallbackEvent&) {
  if (KELDlgIconBox* box = GetIconBox(); box && OwnHeader())
    OwnHeader()->GetIBoxModifyNotification_ForGenericHeader(box->GetSelect());
  // Without the flag, a select notification following the change would reach the header and set
  // the state to KELDlgChkOn, undoing a switch to off.
  skipNextSelect = 1;
}

void KELDrwIconBoxRepTBar::OnSelect(const KELCallbackEvent&) {
  if (skipNextSelect) {
    skipNextSelect = 0;
    return;
  }
  if (KELDlgIconBox* box = GetIconBox(); box && OwnHeader())
    OwnHeader()->GetIBoxSelectNotification_ForGenericHeader(box->GetSelect());
}
