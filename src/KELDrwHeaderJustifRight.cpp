/*
 * Feeds the shared toggle base a table without accessor pointers: the number 3 marks right, and
 * the left and centre headers are listed as partners.
 */
#include "KELDrwHeaderJustifRight.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderJustifRight, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderJustifRight::Traits = {
    "DrwJustifRight", "I_RightJustification", nullptr, nullptr, 3, false, nullptr, true, false, {{"DrwJustifLeft", "KELDrwHeaderJustifLeft"}, {"DrwJustifCenter", "KELDrwHeaderJustifCenter"}}};

KELDrwHeaderJustifRight::KELDrwHeaderJustifRight(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
