/*
 * Binds a toggle to the text's overline getter and setter and names the underline header as
 * partner; its remember pointer stays null.
 */
#include "KELDrwHeaderOverline.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderOverline, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderOverline::Traits = {
    "DrwOverline", "I_OverScore", &KELIDrwTextProperties::GetOverline, &KELIDrwTextProperties::SetOverline, 0, false, nullptr, true, false, {{"DrwUnderline", "KELDrwHeaderUnderline"}, {nullptr, nullptr}}};

KELDrwHeaderOverline::KELDrwHeaderOverline(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
