/*
 * Feeds the shared toggle base a table without accessor pointers: the number 2 marks centre, and
 * the left and right headers are listed as partners.
 */
#include "KELDrwHeaderJustifCenter.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderJustifCenter, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderJustifCenter::Traits = {
    "DrwJustifCenter", "I_CenterJustification", nullptr, nullptr, 2, false, nullptr, true, false, {{"DrwJustifLeft", "KELDrwHeaderJustifLeft"}, {"DrwJustifRight", "KELDrwHeaderJustifRight"}}};

KELDrwHeaderJustifCenter::KELDrwHeaderJustifCenter(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
