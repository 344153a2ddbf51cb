/*
 * Shows and reads a line type through the dashed combos of a command's toolbars. A line type set
 * by the program or picked by the user is pushed to the combos, while the current one is asked of
 * the first combo. The index of an entry is itself the line type.
 */
#include "KELDrwComboLineTypeHeader.h"

#include "KELComboDashed.h"
#include "KELDrwAttributeComboRepTBar.h"

KEL_IMPLEMENT_CLASS(KELDrwComboLineTypeHeader, KELDrwControlHeader);

KELDrwComboLineTypeHeader::KELDrwComboLineTypeHeader(const KELString& id, unsigned long long style,
                                                     KELDrwPropTbValues* values)
    : KELDrwAttributeComboHeader(id, style, values, "KELDrwComboLineTypeHeader", SensitivityFrom::LastRep,
                                 DropDownWidth::Header) {
  // The line types are drawn in the list: it is wider than the others.
  dropDownTextWidth = 12;
}
KELDrwComboLineTypeHeader::~KELDrwComboLineTypeHeader() = default;

void KELDrwComboLineTypeHeader::SetSelectedLineType(unsigned int lineType) {
  ForEachAttributeCombo<KELComboDashed>([&](KELComboDashed* c) { c->SetSelect(lineType); });
}

unsigned int KELDrwComboLineTypeHeader::GetSelectedLineType() {
  KELComboDashed* combo = FirstAttributeCombo<KELComboDashed>();
  int shown = combo ? combo->GetSelect() : -1;
  // No combo and no selection both come out as 0, the same answer as for entry 0.
  return shown < 0 ? 0u : static_cast<unsigned int>(shown);
}

KELCmdStarterRep* KELDrwComboLineTypeHeader::MakeRep(KELCmdStarter* starter, KELDialog* parent) {
  return new KELDrwComboLineTypeRepTBar(starter, parent, this, _style);
}

void KELDrwComboLineTypeHeader::ShowStoredValue(KELComboAttribute* combo) {
  if (auto* c = dynamic_cast<KELComboDashed*>(combo)) c->SetSelect(_lineType);
}

void KELDrwComboLineTypeHeader::TakePickedValue(KELComboAttribute* combo) {
  auto* c = dynamic_cast<KELComboDashed*>(combo);
  // The sign is checked before the cast, since -1 as an unsigned number would be a huge line type.
  if (c && c->GetSelect() >= 0) SetSelectedLineType(static_cast<unsigned int>(c->GetSelect()));
}
