/*
 * Configures a toggle through a constant table holding the text's bold getter and setter plus a
 * RememberBold member pointer, which the shared base constructor receives.
 */
#include "KELDrwHeaderBold.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderBold, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderBold::Traits = {
    "DrwBold", "I_Bold", &KELIDrwTextProperties::GetBold, &KELIDrwTextProperties::SetBold, 0, false, &KELDrwPropTbValues::RememberBold, false, false, {{nullptr, nullptr}, {nullptr, nullptr}}};

KELDrwHeaderBold::KELDrwHeaderBold(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
