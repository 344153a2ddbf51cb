/*
 * Owns one drawing bag and shows it in the viewer of each toolbar representation held in _reps.
 * SetBagRep replaces the bag in them, and CreateToolbarRep gives the current one to a new
 * representation. The representations only borrow the pointer, so the header takes it back from
 * them before it destroys the bag. Help texts and sensitivity reach the widgets through the same
 * list.
 */
#include "KELDrwGraphicChooserHeader.h"

#include "KEL2DBagRep.h"
#include "KEL2DViewer.h"
#include "KELDlgFrame.h"
#include "KELDlgPushButton.h"
#include "KELDrwGraphicChooserRepTBar.h"
#include "KELDrwToolbarRepServices.h"

KEL_IMPLEMENT_CLASS(KELDrwGraphicChooserHeader, KELDrwPropertiesHeader);

KELDrwGraphicChooserHeader::KELDrwGraphicChooserHeader(const KELString& id, const KELString& iconName,
                                                       KELDrwPropTbValues* values)
    : KELDrwPropertiesHeader(id, values), _iconName(iconName) {}

KELDrwGraphicChooserHeader::~KELDrwGraphicChooserHeader() {
  // Representations waiting for their destruction stop showing the bag before it goes.
  for (int i = 1; i <= _reps.Size(); ++i) _reps.Get(i)->ShowBag(nullptr);
  _bag.reset();
}

// Takes ownership of bag. The representations switch to the new bag first, because ShowBag still
// hands the old pointer to the viewer for removal; only then does reset destroy the old one. A
// null bag empties the viewers.
void KELDrwGraphicChooserHeader::SetBagRep(KEL2DBagRep* bag) {
  if (bag == _bag.get()) return;  // the bag shown already: destroying it would leave nothing to show
  for (int i = 1; i <= _reps.Size(); ++i) _reps.Get(i)->ShowBag(bag);
  _bag.reset(bag);
}

void KELDrwGraphicChooserHeader::InitWidget(KELDrwGraphicChooserRepTBar* rep) {
  if (rep) rep->ShowBag(_bag.get());
}

// The first representation answers for the others, since DoSetSensitivity gives them one value;
// without a dialog the answer is KELSensDisabled.
unsigned long KELDrwGraphicChooserHeader::DoGetSensitivity() {
  KELDrwGraphicChooserRepTBar* rep = _reps.First();
  KELDialog* dialog = rep ? rep->GetDialog() : nullptr;
  return dialog ? dialog->GetSensitivity() : KELSensDisabled;
}

void KELDrwGraphicChooserHeader::DoSetSensitivity(unsigned long sensitivity) {
  _reps.ForEachWidget<KELDialog>([&](KELDialog* d) { d->SetSensitivity(sensitivity); }, KELDrwIfMissing::Quiet);
}

void KELDrwGraphicChooserHeader::SetWidgetsText(KELDrwHelpText which, const KELUnicodeString& text) {
  _reps.ForEachWidget<KELDlgFrame>(
      [&](KELDrwGraphicChooserRepTBar* rep, KELDlgFrame* frame) {
        KELDrwSetHelpText(frame, which, text);
        // The button and the viewer lie inside the frame and receive the text as well; either may
        // be null.
        if (KELDlgPushButton* push = rep->GetPushButton()) KELDrwSetHelpText(push, which, text);
        if (KEL2DViewer* viewer = rep->GetViewer()) KELDrwSetHelpText(viewer, which, text);
      },
      KELDrwIfMissing::Quiet);
}

void KELDrwGraphicChooserHeader::SetHelp(const KELUnicodeString& text) { SetWidgetsText(KELDrwHelpText::Help, text); }
void KELDrwGraphicChooserHeader::SetShortHelp(const KELUnicodeString& text) {
  SetWidgetsText(KELDrwHelpText::ShortHelp, text);
}
void KELDrwGraphicChooserHeader::SetLongHelp(const KELUnicodeString& text) {
  SetWidgetsText(KELDrwHelpText::LongHelp, text);
}
void KELDrwGraphicChooserHeader::SetPrivateLongHelpId(const KELString& id) {
  SetWidgetsText(KELDrwHelpText::LongHelpId, KELUnicodeString(id));
}

KELCmdStarterRep* KELDrwGraphicChooserHeader::CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) {
  if (!starter || !parent) return nullptr;
  auto* rep = _reps.Add(starter, new KELDrwGraphicChooserRepTBar(starter, parent, this, _iconName));
  InitWidget(rep);
  // The texts go to the representations in the list, so this must follow Add to reach the new one.
  SetPrivateLongHelpId(KELDrwToolbarRepServices::SetHeaderTexts(this));
  Register();
  return rep;
}

void KELDrwGraphicChooserHeader::DestroyToolbarRep(KELCmdStarter* starter) {
  if (!starter) return;
  // A representation waiting for its destruction shows nothing the header may destroy meanwhile.
  if (auto* rep = dynamic_cast<KELDrwGraphicChooserRepTBar*>(starter->GetRep())) rep->ShowBag(nullptr);
  _reps.Drop(starter);
  Unregister();
}
