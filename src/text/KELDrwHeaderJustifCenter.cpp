/*
 * Defines the centre justification toggle as data only: it gives justification code 2 instead of
 * get and set callbacks, and names the left and right toggles as siblings.
 */
#include "KELDrwHeaderJustifCenter.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderJustifCenter, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderJustifCenter::Traits = {
    .id = "DrwJustifCenter",
    .icon = "I_CenterJustification",
    .justification = 2,
    .sendsEvent = true,
    .siblings = {{"DrwJustifLeft", "KELDrwHeaderJustifLeft"}, {"DrwJustifRight", "KELDrwHeaderJustifRight"}},
};

KELDrwHeaderJustifCenter::KELDrwHeaderJustifCenter(KELDrwPropTbValues* values)
    : KELDrwTextToggleHeader(Traits, values) {}
