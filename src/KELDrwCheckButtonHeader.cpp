/*
 * Keeps one on/off state and shows it on a check button in every toolbar that displays the header.
 * SetState and a user's click both store the state in _checked and copy it to the buttons; a
 * toolbar made later starts from it through InitWidget. CreateToolbarRep and DestroyToolbarRep
 * maintain _reps, the list that the state, sensitivity and help setters walk.
 */
#include "KELDrwCheckButtonHeader.h"

#include "KELDiagnostics.h"
#include "KELDrwCheckButtonRepTBar.h"
#include "KELDrwToolbarRepServices.h"

KEL_IMPLEMENT_CLASS(KELDrwCheckButtonHeader, KELDrwPropertiesHeader);

KELDrwCheckButtonHeader::KELDrwCheckButtonHeader(const KELString& id, const KELString& iconName,
                                                 KELDrwPropTbValues* values)
    : KELDrwPropertiesHeader(id, values), _iconName(iconName) {}

KELDrwCheckButtonHeader::~KELDrwCheckButtonHeader() {
  // Representations still waiting for their destruction must not call back into this header.
  for (KELCommand* c : _reps)
    if (auto* rep = dynamic_cast<KELDrwCheckButtonRepTBar*>(c)) rep->ForgetHeader();
}

KELString KELDrwCheckButtonHeader::GetResourceFile(int level) const {
  // Level 0 is this class's catalog; level 1 becomes level 0 of the base class, and so on up.
  return level <= 0 ? KELString("KELDrwCheckButtonHeader") : KELDrwPropertiesHeader::GetResourceFile(level - 1);
}

template <class F>
void KELDrwCheckButtonHeader::ForEachButton(F f) {
  // Walks last to first; a representation without a check button is reported and passed over, so
  // the others are still served.
  for (int i = _reps.Size(); i >= 1; --i) {
    auto* rep = dynamic_cast<KELDrwCheckButtonRepTBar*>(_reps[i]);
    auto* button = rep ? dynamic_cast<KELDlgCheckButton*>(rep->GetDialog()) : nullptr;
    if (!button) {
      KEL_ASSERT_REPORT("ON POINTER ", "");
      continue;
    }
    f(button);
  }
}

unsigned long KELDrwCheckButtonHeader::GetState() const { return _checked == 1 ? KELDlgChkOn : KELDlgChkOff; }

void KELDrwCheckButtonHeader::SetState(unsigned long state, int notify) {
  // Only KELDlgChkOn is kept as 1; GetState gives KELDlgChkOff for anything else.
  _checked = state == KELDlgChkOn ? 1 : 0;
  ForEachButton([&](KELDlgCheckButton* b) { b->SetState(state, notify); });
}

void KELDrwCheckButtonHeader::InitWidget(KELDrwCheckButtonRepTBar* rep) {
  if (!rep || !rep->GetDialog() || !rep->GetDialog()->IsAKindOf("KELDlgCheckButton")) return;
  // Notify is 0 because showing the stored state is not a change by the user.
  static_cast<KELDlgCheckButton*>(rep->GetDialog())->SetState(GetState(), 0);
}

// The last representation that has a button answers for all, as DoSetSensitivity sets them alike;
// with no button at all the header counts as disabled.
unsigned long KELDrwCheckButtonHeader::DoGetSensitivity() {
  for (int i = _reps.Size(); i >= 1; --i) {
    auto* rep = dynamic_cast<KELDrwCheckButtonRepTBar*>(_reps[i]);
    auto* button = rep ? dynamic_cast<KELDlgCheckButton*>(rep->GetDialog()) : nullptr;
    if (button) return button->GetSensitivity();
    KEL_ASSERT_REPORT("ON POINTER ", "");
  }
  return KELSensDisabled;
}

void KELDrwCheckButtonHeader::DoSetSensitivity(unsigned long sensitivity) {
  ForEachButton([&](KELDlgCheckButton* b) { b->SetSensitivity(sensitivity); });
}

void KELDrwCheckButtonHeader::SetHelp(const KELUnicodeString& text) {
  ForEachButton([&](KELDlgCheckButton* b) { b->SetHelp(text); });
}
void KELDrwCheckButtonHeader::SetShortHelp(const KELUnicodeString& text) {
  ForEachButton([&](KELDlgCheckButton* b) { b->SetShortHelp(text); });
}
void KELDrwCheckButtonHeader::SetLongHelp(const KELUnicodeString& text) {
  ForEachButton([&](KELDlgCheckButton* b) { b->SetLongHelp(text); });
}
void KELDrwCheckButtonHeader::SetPrivateLongHelpId(const KELString& id) {
  KELUnicodeString text(id);
  ForEachButton([&](KELDlgCheckButton* b) { b->SetLongHelpId(text); });
}

// The new state goes into _checked first, so that GetState is already right when the subclass's
// GetChkBModifyNotification runs.
void KELDrwCheckButtonHeader::GetChkBModifyNotification_ForGenericHeader(unsigned long state) {
  _checked = state == KELDlgChkOn ? 1 : 0;
  // Every toolbar showing the header agrees before the subclass reacts.
  ForEachButton([&](KELDlgCheckButton* b) { b->SetState(state, 0); });
  GetChkBModifyNotification();
}

KELCmdStarterRep* KELDrwCheckButtonHeader::CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) {
  if (!starter || !parent) return nullptr;
  auto* rep = new KELDrwCheckButtonRepTBar(starter, parent, this, _iconName);
  _reps.Append(rep);
  starter->SetRep(rep);
  InitWidget(rep);
  // The representation must already be in _reps here, because the help id reaches the buttons
  // through that list.
  SetPrivateLongHelpId(KELDrwToolbarRepServices::SetHeaderTexts(this));
  Register();
  return rep;
}

void KELDrwCheckButtonHeader::DestroyToolbarRep(KELCmdStarter* starter) {
  if (!starter) return;
  KELDrwToolbarRepServices::DropRep<KELDrwCheckButtonRepTBar>(starter, _reps);
  // Pairs with the Register in CreateToolbarRep, one for each toolbar.
  Unregister();
}
