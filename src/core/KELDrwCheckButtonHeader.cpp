/*
 * Keeps one on/off state for a check button that can be shown in several toolbars at once.
 * SetState and a click by the user both store the state in _checked and push it to the buttons of
 * the representations in _reps, while GetState answers from _checked and asks no button.
 * CreateToolbarRep adds a representation and registers the header; DestroyToolbarRep drops it and
 * unregisters, so the two calls have to be paired.
 */
#include "KELDrwCheckButtonHeader.h"

#include "KELDrwCheckButtonRepTBar.h"
#include "KELDrwReport.h"
#include "KELDrwToolbarRepServices.h"
#include "KELKindCast.h"

KEL_IMPLEMENT_CLASS(KELDrwCheckButtonHeader, KELDrwPropertiesHeader);

KELDrwCheckButtonHeader::KELDrwCheckButtonHeader(const KELString& id, const KELString& iconName,
                                                 KELDrwPropTbValues* values)
    : KELDrwPropertiesHeader(id, values), _iconName(iconName) {}

KELDrwCheckButtonHeader::~KELDrwCheckButtonHeader() = default;

KELString KELDrwCheckButtonHeader::GetResourceFile(int level) const {
  // Each class in the chain takes off one level: level 0 is answered here, and level 2 is asked of
  // KELDrwPropertiesHeader as level 1.
  return level <= 0 ? KELString("KELDrwCheckButtonHeader") : KELDrwPropertiesHeader::GetResourceFile(level - 1);
}

template <class F>
void KELDrwCheckButtonHeader::ForEachButton(F f, const std::source_location& where) {
  _reps.ForEachWidget<KELDlgCheckButton>(f, KELDrwIfMissing::Report, KELDrwRepOrder::LastToFirst, where);
}

unsigned long KELDrwCheckButtonHeader::GetState() const { return _checked == 1 ? KELDlgChkOn : KELDlgChkOff; }

void KELDrwCheckButtonHeader::SetState(unsigned long state, int notify) {
  // Any value other than KELDlgChkOn is remembered as off, whereas the buttons receive the value
  // exactly as given.
  _checked = state == KELDlgChkOn ? 1 : 0;
  ForEachButton([&](KELDlgCheckButton* b) { b->SetState(state, notify); });
}

void KELDrwCheckButtonHeader::InitWidget(KELDrwCheckButtonRepTBar* rep) {
  // Bringing a new button to the stored state is not a change by the user, hence KELDlgNoNotify.
  if (auto* button = rep ? KELKindCast<KELDlgCheckButton>(rep->GetDialog()) : nullptr)
    button->SetState(GetState(), KELDlgNoNotify);
}

unsigned long KELDrwCheckButtonHeader::DoGetSensitivity() {
  // The latest representation that really holds a check button gives the answer. Those without one
  // are reported and skipped, and with none left the header counts as disabled.
  for (int i = _reps.Size(); i >= 1; --i) {
    KELDrwCheckButtonRepTBar* rep = _reps.Get(i);
    if (auto* button = dynamic_cast<KELDlgCheckButton*>(rep->GetDialog())) return button->GetSensitivity();
    KELDrwReport(KELDrwReportKind::OnPointer);
  }
  return KELSensDisabled;
}

void KELDrwCheckButtonHeader::DoSetSensitivity(unsigned long sensitivity) {
  ForEachButton([&](KELDlgCheckButton* b) { b->SetSensitivity(sensitivity); });
}

void KELDrwCheckButtonHeader::SetHelp(const KELUnicodeString& text) { SetButtonText(KELDrwHelpText::Help, text); }
void KELDrwCheckButtonHeader::SetShortHelp(const KELUnicodeString& text) {
  SetButtonText(KELDrwHelpText::ShortHelp, text);
}
void KELDrwCheckButtonHeader::SetLongHelp(const KELUnicodeString& text) {
  SetButtonText(KELDrwHelpText::LongHelp, text);
}
void KELDrwCheckButtonHeader::SetPrivateLongHelpId(const KELString& id) {
  SetButtonText(KELDrwHelpText::LongHelpId, KELUnicodeString(id));
}
void KELDrwCheckButtonHeader::SetButtonText(KELDrwHelpText which, const KELUnicodeString& text,
                                            const std::source_location& where) {
  _reps.SetHelpText<KELDlgCheckButton>(which, text, KELDrwIfMissing::Report, KELDrwRepOrder::LastToFirst, where);
}

void KELDrwCheckButtonHeader::GetChkBModifyNotification_ForGenericHeader(unsigned long state) {
  _checked = state == KELDlgChkOn ? 1 : 0;
  // Every toolbar showing the header agrees before the subclass reacts.
  ForEachButton([&](KELDlgCheckButton* b) { b->SetState(state, KELDlgNoNotify); });
  GetChkBModifyNotification();
}

KELCmdStarterRep* KELDrwCheckButtonHeader::CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) {
  if (!starter || !parent) return nullptr;
  auto* rep = _reps.Add(starter, new KELDrwCheckButtonRepTBar(starter, parent, this, _iconName));
  InitWidget(rep);
  // The help id is written through _reps, so the new representation has to be in the list by now;
  // the older ones simply receive the id again.
  SetPrivateLongHelpId(KELDrwToolbarRepServices::SetHeaderTexts(this));
  // Registrations are counted per representation. With two toolbars the count is 2: the first
  // destruction lowers it to 1 and keeps the header id, the second removes the id.
  Register();
  return rep;
}

void KELDrwCheckButtonHeader::DestroyToolbarRep(KELCmdStarter* starter) {
  if (!starter) return;
  _reps.Drop(starter);
  Unregister();
}
