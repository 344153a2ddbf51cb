/*
 * Drives an attribute combo shown in several toolbars at once through one header. Creating a
 * representation records it under its starter, initialises its widget from the stored sizes and
 * value, then applies the catalog texts. Later changes of size, text or sensitivity are passed on
 * to the attribute combos, mostly to the inner combo of each. A pick in one combo comes back
 * through the notification method, which takes the value before telling the derived behaviour.
 */
#include "KELDrwAttributeComboHeader.h"

#include "KELComboAttribute.h"
#include "KELDrwAttributeComboRepTBar.h"
#include "KELDrwToolbarRepServices.h"

KELDrwAttributeComboHeader::KELDrwAttributeComboHeader(const KELString& id, unsigned long long style,
                                                       KELDrwPropTbValues* values, const char* catalog,
                                                       SensitivityFrom sensitivityFrom, DropDownWidth dropDownWidth)
    : KELDrwControlHeader(id, style, values),
      _style(style),
      _catalog(catalog),
      _sensitivityFrom(sensitivityFrom),
      _dropDownWidth(dropDownWidth) {}

KELDrwAttributeComboHeader::~KELDrwAttributeComboHeader() = default;

KELString KELDrwAttributeComboHeader::GetResourceFile(int level) const {
  // Level 0 is this header's own catalog and higher levels are shifted down by one for the base
  // class, so level 1 here asks the base for its level 0.
  return level <= 0 ? KELString(_catalog) : KELDrwControlHeader::GetResourceFile(level - 1);
}

// ---- geometry, texts, sensitivity ----

void KELDrwAttributeComboHeader::SetVisibleTextWidth(int width) {
  // The width is kept in the member and written out as well as applied, so that InitWidget can
  // give the same width to a combo created later.
  visibleTextWidth = width;
  WriteVisibleTextWidth(width);
  ForEachAttributeCombo<KELComboAttribute>([&](KELComboAttribute* c) { c->GetCombo()->SetVisibleTextWidth(width); });
}

void KELDrwAttributeComboHeader::SetVisibleTextHeight(int height) {
  visibleTextHeight = height;
  WriteVisibleTextHeight(height);
  ForEachAttributeCombo<KELComboAttribute>([&](KELComboAttribute* c) { c->GetCombo()->SetVisibleTextHeight(height); });
}

// The helps go to the inner combo, the long-help identifier to the attribute combo itself.
void KELDrwAttributeComboHeader::SetHelp(const KELUnicodeString& text) { SetInnerText(KELDrwHelpText::Help, text); }
void KELDrwAttributeComboHeader::SetShortHelp(const KELUnicodeString& text) {
  SetInnerText(KELDrwHelpText::ShortHelp, text);
}
void KELDrwAttributeComboHeader::SetLongHelp(const KELUnicodeString& text) {
  SetInnerText(KELDrwHelpText::LongHelp, text);
}
void KELDrwAttributeComboHeader::SetInnerText(KELDrwHelpText which, const KELUnicodeString& text) {
  ForEachAttributeCombo<KELComboAttribute>(
      [&](KELComboAttribute* c) { KELDrwSetHelpText(c->GetCombo(), which, text); });
}
void KELDrwAttributeComboHeader::SetPrivateLongHelpId(const KELString& id) {
  _reps.SetHelpText<KELComboAttribute>(KELDrwHelpText::LongHelpId, KELUnicodeString(id), KELDrwIfMissing::Quiet);
}

void KELDrwAttributeComboHeader::DoSetSensitivity(unsigned long s) {
  ForEachAttributeCombo<KELComboAttribute>([&](KELComboAttribute* c) { c->GetCombo()->SetSensitivity(s); });
}

unsigned long KELDrwAttributeComboHeader::DoGetSensitivity() {
  KELComboAttribute* answering = nullptr;
  ForEachAttributeCombo<KELComboAttribute>([&](KELComboAttribute* c) {
    // With LastRep each combo overwrites the one before; otherwise the first is kept. For combos
    // visited as A, B, C the answer comes from C or from A. With no combo at all the control
    // reports disabled.
    if (!answering || _sensitivityFrom == SensitivityFrom::LastRep) answering = c;
  });
  return answering ? answering->GetCombo()->GetSensitivity() : KELSensDisabled;
}

// ---- representations ----

void KELDrwAttributeComboHeader::InitWidget(KELDialog* widget) {
  if (!widget || !widget->IsAKindOf("KELDlgFrame")) return;
  auto* combo = dynamic_cast<KELComboAttribute*>(widget);
  // The current member serves as the fallback for each read, and the members are refreshed even
  // when the widget turns out not to be an attribute combo.
  visibleTextWidth = ReadVisibleTextWidth(visibleTextWidth);
  dropDownTextWidth = ReadDropDownTextWidth(dropDownTextWidth);
  visibleTextHeight = ReadVisibleTextHeight(visibleTextHeight);
  if (!combo) return;
  ShowStoredValue(combo);
  KELDlgCombo* inner = combo->GetCombo();
  inner->SetVisibleTextWidth(visibleTextWidth);
  inner->SetVisibleTextHeight(visibleTextHeight);
  if (_dropDownWidth == DropDownWidth::Header) inner->SetDropDownTextWidth(dropDownTextWidth);
  // A toolbar shown later agrees with the others on whether the control can be used.
  KELComboAttribute* other = nullptr;
  ForEachAttributeCombo<KELComboAttribute>([&](KELComboAttribute* c) {
    // The new combo may already be among those visited, so it is skipped; otherwise it could copy
    // its own sensitivity instead of that of an existing one.
    if (c != combo && (!other || _sensitivityFrom == SensitivityFrom::LastRep)) other = c;
  });
  if (other) inner->SetSensitivity(other->GetCombo()->GetSensitivity());
}

KELCmdStarterRep* KELDrwAttributeComboHeader::CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) {
  if (!starter || !parent) return nullptr;
  KELCmdStarterRep* rep = MakeRep(starter, parent);
  if (!rep) return nullptr;
  // Recorded before the texts are set, because SetPrivateLongHelpId works through _reps and would
  // otherwise miss the new representation. The cast is unchecked, so MakeRep must return a
  // KELDrwControlRepTBar.
  _reps.Add(starter, static_cast<KELDrwControlRepTBar*>(rep));
  InitWidget(rep->GetDialog());
  // The inner call runs first and sets title and helps; the identifier it returns is then applied
  // to the attribute combos.
  SetPrivateLongHelpId(KELDrwToolbarRepServices::SetHeaderTexts(this));
  Register();
  return rep;
}

void KELDrwAttributeComboHeader::DestroyToolbarRep(KELCmdStarter* starter) {
  if (!starter) return;
  _reps.Drop(starter);
  Unregister();
}

void KELDrwAttributeComboHeader::GetComboSelectNotification_ForGenericHeader(void* combo) {
  // The cast from void* is unchecked: the caller must pass a pointer that was converted from
  // KELComboAttribute* itself, not from one of its bases.
  auto* picked = static_cast<KELComboAttribute*>(combo);
  TakePickedValue(picked);
  GetComboSelectNotification(picked);
}
