/*
 * Defines the strike-through toggle by callbacks that read and write the flag on a text and
 * remember it for new ones; it also sets refreshesXLine, which the italic toggle leaves out.
 */
#include "KELDrwHeaderStrikeThru.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderStrikeThru, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderStrikeThru::Traits = {
    .id = "DrwStrikeThru",
    .icon = "I_Score",
    .get = [](KELIDrwTextProperties& t, unsigned char& on) { return t.GetStrikeThru(on); },
    .set = [](KELIDrwTextProperties& t, unsigned char on) { return t.SetStrikeThru(on); },
    .remember = [](KELDrwPropTbValues& v, unsigned char on) { return v.RememberStrikeThru(on); },
    .refreshesXLine = true,
};

KELDrwHeaderStrikeThru::KELDrwHeaderStrikeThru(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
