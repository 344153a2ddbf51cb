/*
 * Keeps one thickness index in step across the KELComboWeight combos of a toolbar header.
 * SetSelectedThickness puts the index on the existing combos and stores it in _thickness, from
 * which ShowStoredValue later fills a single combo.
 */
#include "KELDrwComboThicknessHeader.h"

#include "KELComboWeight.h"
#include "KELDrwAttributeComboRepTBar.h"

KEL_IMPLEMENT_CLASS(KELDrwComboThicknessHeader, KELDrwControlHeader);

KELDrwComboThicknessHeader::KELDrwComboThicknessHeader(const KELString& id, unsigned long long style,
                                                       KELDrwPropTbValues* values)
    : KELDrwAttributeComboHeader(id, style, values, "KELDrwComboThicknessHeader", SensitivityFrom::LastRep,
                                 DropDownWidth::ComboOwn) {}
KELDrwComboThicknessHeader::~KELDrwComboThicknessHeader() = default;

void KELDrwComboThicknessHeader::SetSelectedThickness(unsigned int thickness) {
  ForEachAttributeCombo<KELComboWeight>([&](KELComboWeight* c) { c->SetSelect(thickness); });
  _thickness = thickness;
}

KELCmdStarterRep* KELDrwComboThicknessHeader::MakeRep(KELCmdStarter* starter, KELDialog* parent) {
  return new KELDrwComboThicknessRepTBar(starter, parent, this, _style);
}

void KELDrwComboThicknessHeader::ShowStoredValue(KELComboAttribute* combo) {
  if (auto* c = dynamic_cast<KELComboWeight*>(combo)) c->SetSelect(_thickness);
}

void KELDrwComboThicknessHeader::TakePickedValue(KELComboAttribute* combo) {
  auto* c = dynamic_cast<KELComboWeight*>(combo);
  // A negative selection is dropped: cast to unsigned, -1 would become a huge index. A valid pick
  // goes back through SetSelectedThickness, so the other combos follow.
  if (c && c->GetSelect() >= 0) SetSelectedThickness(static_cast<unsigned int>(c->GetSelect()));
}
