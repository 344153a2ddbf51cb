/*
 * Keeps one point type for a command and shows it in the symbol combos of its toolbars. Both a
 * value set by the program and a pick read by TakePickedValue pass through SetSelectedSymbol,
 * which updates the combos and the stored type together.
 */
#include "KELDrwComboSymbolHeader.h"

#include "KELComboSymbol.h"
#include "KELDrwAttributeComboRepTBar.h"

KEL_IMPLEMENT_CLASS(KELDrwComboSymbolHeader, KELDrwControlHeader);

KELDrwComboSymbolHeader::KELDrwComboSymbolHeader(const KELString& id, unsigned long long style,
                                                 KELDrwPropTbValues* values)
    : KELDrwAttributeComboHeader(id, style, values, "KELDrwComboSymbolHeader", SensitivityFrom::FirstRep,
                                 DropDownWidth::ComboOwn) {}
KELDrwComboSymbolHeader::~KELDrwComboSymbolHeader() = default;

void KELDrwComboSymbolHeader::SetSelectedSymbol(unsigned int pointType) {
  ForEachAttributeCombo<KELComboSymbol>([&](KELComboSymbol* c) { c->SetSelect(pointType); });
  _pointType = pointType;
}

KELCmdStarterRep* KELDrwComboSymbolHeader::MakeRep(KELCmdStarter* starter, KELDialog* parent) {
  return new KELDrwComboSymbolRepTBar(starter, parent, this, _style);
}

void KELDrwComboSymbolHeader::ShowStoredValue(KELComboAttribute* combo) {
  if (auto* c = dynamic_cast<KELComboSymbol*>(combo)) c->SetSelect(_pointType);
}

void KELDrwComboSymbolHeader::TakePickedValue(KELComboAttribute* combo) {
  auto* c = dynamic_cast<KELComboSymbol*>(combo);
  // A negative index means nothing is picked; it must not reach the unsigned setter, and the
  // stored type stays.
  if (c && c->GetSelect() >= 0) SetSelectedSymbol(static_cast<unsigned int>(c->GetSelect()));
}
