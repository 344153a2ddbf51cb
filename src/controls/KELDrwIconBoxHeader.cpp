/*
 * Keeps the selection, the on/off state and the icons per row of an icon group and mirrors them
 * into the icon box of each toolbar. The header's own fields are the reference: InitWidget fills a
 * new box from them, and their setters store first and then write to the boxes. A click travels
 * back from a representation through the two ForGenericHeader methods, which bring the other boxes
 * into line before they pass the event on. Selections count from 0, buttons from 1.
 */
#include "KELDrwIconBoxHeader.h"

#include "KELDlgIconBox.h"
#include "KELDrwIconBoxRepTBar.h"
#include "KELDrwReport.h"
#include "KELDrwToolbarRepServices.h"
#include "KELKindCast.h"

KEL_IMPLEMENT_CLASS(KELDrwIconBoxHeader, KELDrwPropertiesHeader);

KELDrwIconBoxHeader::KELDrwIconBoxHeader(const KELString& id, const int& iconsPerRow,
                                         const KELListValKELString& iconNames, unsigned char push,
                                         KELDrwPropTbValues* values)
    : KELDrwPropertiesHeader(id, values), pushMode(push), _iconNames(iconNames), _iconsPerRow(iconsPerRow) {}

KELDrwIconBoxHeader::~KELDrwIconBoxHeader() = default;

// Level 0 names this class's own file; higher levels go to the parent one lower, so level 1 here
// is the parent's level 0.
KELString KELDrwIconBoxHeader::GetResourceFile(int level) const {
  return level <= 0 ? KELString("KELDrwIconBoxHeader") : KELDrwPropertiesHeader::GetResourceFile(level - 1);
}

template <class F>
void KELDrwIconBoxHeader::ForEachRep(F f, const std::source_location& where) {
  _reps.ForEachWidget<KELDlgIconBox>(f, KELDrwIfMissing::Report, KELDrwRepOrder::FirstToLast, where);
}

// ---- selection and state ----

void KELDrwIconBoxHeader::SetSelect(int index, int flag) {
  // With 3 icons, -1 to 2 are accepted and 3 is ignored. -1 matches no button in SetState, since
  // -1 + 1 is 0 and buttons start at 1.
  if (index < -1 || index >= GetIconCount()) return;
  _selected = index;
  // Every box shows the selection before one of them notifies: the header hears one selection,
  // not one per toolbar.
  KELDlgIconBox* first = nullptr;
  ForEachRep([&](KELDrwIconBoxRepTBar*, KELDlgIconBox* box) {
    box->SetSelect(index, KELDlgNoNotify);
    if (!first) first = box;
  });
  if (flag && first) first->SetSelect(index, flag);
}

void KELDrwIconBoxHeader::SetNumIconPerRow(int count) {
  if (count <= 0) return;
  _iconsPerRow = count;
  ForEachRep([&](KELDrwIconBoxRepTBar*, KELDlgIconBox* box) { box->SetNumIconPerRow(count); });
}

unsigned long KELDrwIconBoxHeader::GetState() const { return pushMode ? KELDlgChkOn : _state; }

// With _selected at 2, button 3 takes the state and the other buttons are switched off. With a
// zero flag the selected button is left as it is, although _state has changed. Push buttons carry
// no state, so push mode returns at once.
void KELDrwIconBoxHeader::SetState(unsigned long state, int flag) {
  if (pushMode) return;
  _state = state;
  ForEachRep([&](KELDrwIconBoxRepTBar* rep, KELDlgIconBox*) {
    for (int j = 1; j <= rep->GetButtonCount(); ++j) {
      auto* check = KELKindCast<KELDlgCheckButton>(rep->GetIconButton(j));
      if (!check) continue;
      if (j != _selected + 1) check->SetState(KELDlgChkOff, KELDlgNoNotify);
      else if (flag) check->SetState(state, KELDlgNoNotify);
    }
  });
}

// ---- sensitivity ----

unsigned long KELDrwIconBoxHeader::GetSensitivityPriv(int i) {
  // The first representation that still has button i answers; the later ones are not asked.
  for (int k = 1; k <= _reps.Size(); ++k)
    if (KELDialog* button = _reps.Get(k)->GetIconButton(i)) return button->GetSensitivity();
  return KELSensDisabled;
}

void KELDrwIconBoxHeader::SetSensitivityPriv(int i, unsigned long sensitivity) {
  // Button numbers start at 1 here, and 0 addresses the whole set of buttons.
  if (i < 0 || i > GetIconCount()) return;
  ForEachRep([&](KELDrwIconBoxRepTBar* rep, KELDlgIconBox*) {
    for (int j = 1; j <= rep->GetButtonCount(); ++j)
      if (i == 0 || i == j)
        if (KELDialog* button = rep->GetIconButton(j)) button->SetSensitivity(sensitivity);
  });
}

unsigned long KELDrwIconBoxHeader::DoGetSensitivity() {
  KELDrwIconBoxRepTBar* rep = _reps.First();
  KELDlgIconBox* box = rep ? rep->GetIconBox() : nullptr;
  return box ? box->GetSensitivity() : KELSensDisabled;
}

void KELDrwIconBoxHeader::DoSetSensitivity(unsigned long sensitivity) {
  ForEachRep([&](KELDrwIconBoxRepTBar*, KELDlgIconBox* box) { box->SetSensitivity(sensitivity); });
}

// ---- texts ----

void KELDrwIconBoxHeader::SetHelp(const KELUnicodeString& text) { SetBoxText(KELDrwHelpText::Help, text); }
void KELDrwIconBoxHeader::SetLongHelp(const KELUnicodeString& text) { SetBoxText(KELDrwHelpText::LongHelp, text); }
void KELDrwIconBoxHeader::SetShortHelp(const KELUnicodeString& text) { SetBoxText(KELDrwHelpText::ShortHelp, text); }

void KELDrwIconBoxHeader::SetBoxText(KELDrwHelpText which, const KELUnicodeString& text,
                                     const std::source_location& where) {
  ForEachRep(
      [&](KELDrwIconBoxRepTBar* rep, KELDlgIconBox* box) {
        KELDrwSetHelpText(box, which, text);
        KELListValKELUnicodeString messages;
        if (which == KELDrwHelpText::ShortHelp) GetShortHelpMessages(messages);
        // Individual messages count only if there is exactly one per icon: 4 icons with 4 messages
        // get their own texts, while with 3 messages each button gets the common text. For the
        // other kinds of help the list stays empty and the common text is used.
        const bool ownHelps = GetIconCount() > 0 && messages.Size() == GetIconCount();
        for (int j = 1; j <= rep->GetButtonCount(); ++j)
          if (KELDialog* button = rep->GetIconButton(j))
            KELDrwSetHelpText(button, which, ownHelps && j <= messages.Size() ? messages[j] : text);
      },
      where);
}

void KELDrwIconBoxHeader::SetPrivateLongHelpId(const KELString& id) {
  _reps.SetHelpText(KELDrwHelpText::LongHelpId, KELUnicodeString(id), KELDrwIfMissing::Quiet);
}

// ---- representations ----

// A new box also shows the on/off state, so that it agrees with the boxes already shown.
void KELDrwIconBoxHeader::InitWidget(KELDrwIconBoxRepTBar* rep) {
  KELDlgIconBox* box = rep ? rep->GetIconBox() : nullptr;
  if (!box) return;
  box->SetNumIconPerRow(_iconsPerRow);
  // No notification here, so that filling a new box does not come back to the header as a click.
  box->SetSelect(_selected, KELDlgNoNotify);
  if (pushMode) return;
  for (int j = 1; j <= rep->GetButtonCount(); ++j)
    if (auto* check = KELKindCast<KELDlgCheckButton>(rep->GetIconButton(j)))
      check->SetState(j == _selected + 1 ? _state : KELDlgChkOff, KELDlgNoNotify);
}

KELCmdStarterRep* KELDrwIconBoxHeader::CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) {
  if (!starter || !parent) return nullptr;
  // A box shown while the others are disabled or neutral starts so too, button by button.
  KELDrwIconBoxRepTBar* model = _reps.First();
  // model was taken before this Add, so the new representation cannot be its own model; for the
  // first toolbar there is none to copy.
  auto* rep = _reps.Add(starter, new KELDrwIconBoxRepTBar(starter, parent, this, _iconsPerRow, _iconNames, pushMode));
  InitWidget(rep);
  if (model && model->GetIconBox() && rep->GetIconBox()) {
    rep->GetIconBox()->SetSensitivity(model->GetIconBox()->GetSensitivity());
    // SetSensitivityPriv can give single buttons their own sensitivity, so copying that of the box
    // alone would lose it.
    for (int j = 1; j <= rep->GetButtonCount(); ++j)
      if (KELDialog* from = model->GetIconButton(j)) rep->GetIconButton(j)->SetSensitivity(from->GetSensitivity());
  }
  SetPrivateLongHelpId(KELDrwToolbarRepServices::SetHeaderTexts(this));
  Register();
  return rep;
}

void KELDrwIconBoxHeader::DestroyToolbarRep(KELCmdStarter* starter) {
  if (!starter) return;
  _reps.Drop(starter);
  Unregister();
}

// ---- notifications from the representations ----

// The clicked box already shows the new state; the flag brings the other boxes to it.
void KELDrwIconBoxHeader::GetIBoxSelectNotification_ForGenericHeader(int index) {
  // The selection comes first because SetState finds the button to switch on through _selected.
  SetSelect(index, KELDlgNoNotify);
  SetState(KELDlgChkOn, 1);
  GetIBoxSelectNotification(index);
}

void KELDrwIconBoxHeader::GetIBoxModifyNotification_ForGenericHeader(int index) {
  // Off becomes On, and any other state becomes Off.
  SetState(_state == KELDlgChkOff ? KELDlgChkOn : KELDlgChkOff, 1);
  GetIBoxModifyNotification(index);
}
