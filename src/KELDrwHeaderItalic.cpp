/*
 * Feeds the shared toggle base a constant table that names the italic getter and setter, a
 * RememberItalic member pointer and no partner headers.
 */
#include "KELDrwHeaderItalic.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderItalic, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderItalic::Traits = {
    "DrwItalic", "I_Italic", &KELIDrwTextProperties::GetItalic, &KELIDrwTextProperties::SetItalic, 0, false, &KELDrwPropTbValues::RememberItalic, false, false, {{nullptr, nullptr}, {nullptr, nullptr}}};

KELDrwHeaderItalic::KELDrwHeaderItalic(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
