/*
 * Ties one toolbar combo to a KELDrwComboHeader. The constructor builds the widget and registers
 * five callbacks on it; each handler finds the header and forwards the event, a selection as an
 * index and the modify, drop and edit events as the combo itself. The shown value is not kept
 * here: the header holds it and pushes it back to its widgets.
 */
#include "KELDrwComboRepTBar.h"

#include "KELDlgCombo.h"
#include "KELDrwComboHeader.h"
#include "KELDrwReport.h"
#include "KELKindCast.h"

KEL_IMPLEMENT_CLASS(KELDrwComboRepTBar, KELDrwControlRepTBar);

KELDrwComboRepTBar::KELDrwComboRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                                       unsigned long long style)
    : KELDrwControlRepTBar(starter, parent, header) {
  KELString name = KELString("widget") + (header ? header->GetID() : KELString("KELDrwComboHeader"));
  auto* combo = new KELDlgCombo(parent, name, static_cast<unsigned long>(style | KELDlgToolbarWidget));
  combo->SetFather(this);
  // The combo is registered as the data of its own callbacks, with its exact type, which is what
  // lets OnSelect turn event.data back with a static_cast.
  AddCallback(
      combo, KELDlgCombo::GetComboSelectNotification(), [this](const KELCallbackEvent& e) { OnSelect(e); }, combo);
  AddCallback(
      combo, KELDlgCombo::GetComboModifyNotification(), [this](const KELCallbackEvent& e) { OnModify(e); }, combo);
  AddCallback(
      combo, KELDlgCombo::GetComboDropNotification(), [this](const KELCallbackEvent& e) { OnDrop(e); }, combo);
  AddCallback(
      combo, KELDlgCombo::GetEditModifyNotification(), [this](const KELCallbackEvent& e) { OnEditModify(e); }, combo);
  AddCallback(
      combo, KELDlgCombo::GetCloseUpNotification(), [this](const KELCallbackEvent& e) { OnCloseUp(e); }, combo);
  _marker = 1;
  combo->SetUserData(&_marker);
  SetDialog(combo);
  BuildSetupMenu(combo);
}

KELDrwComboRepTBar::~KELDrwComboRepTBar() {
  if (auto* combo = dynamic_cast<KELDlgCombo*>(GetDialog())) {
    combo->SetFather(nullptr);
    // The five names registered in the constructor must all be listed here, as the callbacks
    // capture this object and the widget lives on until its delayed destruction.
    for (const char* n : {KELDlgCombo::GetComboSelectNotification(), KELDlgCombo::GetComboModifyNotification(),
                          KELDlgCombo::GetComboDropNotification(), KELDlgCombo::GetEditModifyNotification(),
                          KELDlgCombo::GetCloseUpNotification()})
      RemoveCallbacksOn(combo, n);
    combo->RequestDelayedDestruction();
  }
  SetDialog(nullptr);
}

KELDrwComboHeader* KELDrwComboRepTBar::Combo() const { return KELKindCast<KELDrwComboHeader>(_header); }

void KELDrwComboRepTBar::OnSelect(const KELCallbackEvent& event) {
  auto* combo = static_cast<KELDlgCombo*>(event.data);
  KELDrwComboHeader* header = Combo();
  // A missing combo or a header of another kind is reported; once _header is null, the event is
  // dropped quietly.
  if (!combo || !header) {
    if (_header) KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  header->GetComboSelectNotification_ForGenericHeader(combo->GetSelect());
}

void KELDrwComboRepTBar::OnModify(const KELCallbackEvent& event) {
  if (KELDrwComboHeader* header = Combo()) header->GetComboModifyNotification_ForGenericHeader(event.data);
}

void KELDrwComboRepTBar::OnDrop(const KELCallbackEvent& event) {
  if (KELDrwComboHeader* header = Combo()) header->GetComboDropNotification_ForGenericHeader(event.data);
}

void KELDrwComboRepTBar::OnEditModify(const KELCallbackEvent& event) {
  if (KELDrwComboHeader* header = Combo()) header->GetEditModifyNotification_ForGenericHeader(event.data);
}

void KELDrwComboRepTBar::OnCloseUp(const KELCallbackEvent&) {
  if (KELDrwComboHeader* header = Combo()) header->GetCloseUpNotification_ForGenericHeader();
}
