/*
 * Binds a toggle to the text's underline getter and setter and names the overline header as its
 * one partner; the remember pointer stays null.
 */
#include "KELDrwHeaderUnderline.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderUnderline, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderUnderline::Traits = {
    "DrwUnderline", "I_UnderScore", &KELIDrwTextProperties::GetUnderline, &KELIDrwTextProperties::SetUnderline, 0, false, nullptr, true, false, {{"DrwOverline", "KELDrwHeaderOverline"}, {nullptr, nullptr}}};

KELDrwHeaderUnderline::KELDrwHeaderUnderline(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
