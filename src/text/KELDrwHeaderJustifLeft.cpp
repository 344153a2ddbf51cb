/*
 * Defines the left justification toggle as data only: it gives code 1, is the one of the three
 * that starts switched on, and names the other two as siblings.
 */
#include "KELDrwHeaderJustifLeft.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderJustifLeft, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderJustifLeft::Traits = {
    .id = "DrwJustifLeft",
    .icon = "I_LeftJustification",
    .justification = 1,
    .initiallyOn = true,
    .sendsEvent = true,
    .siblings = {{"DrwJustifCenter", "KELDrwHeaderJustifCenter"}, {"DrwJustifRight", "KELDrwHeaderJustifRight"}},
};

KELDrwHeaderJustifLeft::KELDrwHeaderJustifLeft(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
