/*
 * Feeds the shared toggle base a table without accessor pointers: the number 1 marks left, and the
 * centre and right headers are its partners.
 */
#include "KELDrwHeaderJustifLeft.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderJustifLeft, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderJustifLeft::Traits = {
    "DrwJustifLeft", "I_LeftJustification", nullptr, nullptr, 1, true, nullptr, true, false, {{"DrwJustifCenter", "KELDrwHeaderJustifCenter"}, {"DrwJustifRight", "KELDrwHeaderJustifRight"}}};

KELDrwHeaderJustifLeft::KELDrwHeaderJustifLeft(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
