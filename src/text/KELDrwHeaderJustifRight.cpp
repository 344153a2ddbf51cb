/*
 * Defines the right justification toggle as data only: it gives justification code 3 instead of
 * get and set callbacks, and names the left and centre toggles as siblings.
 */
#include "KELDrwHeaderJustifRight.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderJustifRight, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderJustifRight::Traits = {
    .id = "DrwJustifRight",
    .icon = "I_RightJustification",
    .justification = 3,
    .sendsEvent = true,
    .siblings = {{"DrwJustifLeft", "KELDrwHeaderJustifLeft"}, {"DrwJustifCenter", "KELDrwHeaderJustifCenter"}},
};

KELDrwHeaderJustifRight::KELDrwHeaderJustifRight(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
