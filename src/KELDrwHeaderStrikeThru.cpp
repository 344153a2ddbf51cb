/*
 * Binds a toggle to the strike-through getter and setter with a RememberStrikeThru pointer and no
 * partners; unlike the sibling toggles, its last flag is true.
 */
#include "KELDrwHeaderStrikeThru.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderStrikeThru, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderStrikeThru::Traits = {
    "DrwStrikeThru", "I_Score", &KELIDrwTextProperties::GetStrikeThru, &KELIDrwTextProperties::SetStrikeThru, 0, false, &KELDrwPropTbValues::RememberStrikeThru, false, true, {{nullptr, nullptr}, {nullptr, nullptr}}};

KELDrwHeaderStrikeThru::KELDrwHeaderStrikeThru(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
