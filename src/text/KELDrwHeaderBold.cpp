#include "KELDrwHeaderBold.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderBold, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderBold::Traits = {
    .id = "DrwBold",
    .icon = "I_Bold",
    .get = [](KELIDrwTextProperties& t, unsigned char& on) { return t.GetBold(on); },
    .set = [](KELIDrwTextProperties& t, unsigned char on) { return t.SetBold(on); },
    .remember = [](KELDrwPropTbValues& v, unsigned char on) { return v.RememberBold(on); },
};

KELDrwHeaderBold::KELDrwHeaderBold(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
