/*
 * Keeps a red, green and blue triple for a command and mirrors it in the colour combos of its
 * toolbars. A colour set by the program goes to the combos and into the fields; one picked in a
 * combo is read by TakePickedValue and sent through the same setter, so the toolbars and the
 * stored triple agree.
 */
#include "KELDrwComboColorHeader.h"

#include "KELComboColor.h"
#include "KELDrwAttributeComboRepTBar.h"

KEL_IMPLEMENT_CLASS(KELDrwComboColorHeader, KELDrwControlHeader);

KELDrwComboColorHeader::KELDrwComboColorHeader(const KELString& id, unsigned long long style,
                                               KELDrwPropTbValues* values)
    : KELDrwAttributeComboHeader(id, style, values, "KELDrwComboColorHeader", SensitivityFrom::FirstRep,
                                 DropDownWidth::ComboOwn) {}
KELDrwComboColorHeader::~KELDrwComboColorHeader() = default;

void KELDrwComboColorHeader::SetSelectedColor(unsigned int red, unsigned int green, unsigned int blue) {
  ForEachAttributeCombo<KELComboColor>([&](KELComboColor* c) { c->SetSelectedColor(red, green, blue); });
  _red = red;
  _green = green;
  _blue = blue;
}

// Answers from the stored triple, so it needs no toolbar; each pointer may be null.
int KELDrwComboColorHeader::GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue) {
  if (red) *red = _red;
  if (green) *green = _green;
  if (blue) *blue = _blue;
  return 0;
}

// Asks the first combo, as the stored triple holds no name; with no combo it returns 0 and leaves
// the outputs untouched.
int KELDrwComboColorHeader::GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue,
                                             KELUnicodeString* name) {
  KELComboColor* combo = FirstAttributeCombo<KELComboColor>();
  return combo ? combo->GetSelectedColor(red, green, blue, name) : 0;
}

KELCmdStarterRep* KELDrwComboColorHeader::MakeRep(KELCmdStarter* starter, KELDialog* parent) {
  return new KELDrwComboColorRepTBar(starter, parent, this, _style);
}

void KELDrwComboColorHeader::ShowStoredValue(KELComboAttribute* combo) {
  if (auto* c = dynamic_cast<KELComboColor*>(combo)) c->SetSelectedColor(_red, _green, _blue);
}

void KELDrwComboColorHeader::TakePickedValue(KELComboAttribute* combo) {
  auto* c = dynamic_cast<KELComboColor*>(combo);
  if (!c) return;
  // White stands in if the combo writes no colour.
  unsigned int r = 255, g = 255, b = 255;
  c->GetSelectedColor(&r, &g, &b);
  SetSelectedColor(r, g, b);
}
