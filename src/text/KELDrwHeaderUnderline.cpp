/*
 * Describes the underline button to KELDrwTextToggleHeader: it reads and writes a text's underline
 * flag, sends an event for each text it writes, and switches the overline button off after
 * applying.
 */
#include "KELDrwHeaderUnderline.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderUnderline, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderUnderline::Traits = {
    .id = "DrwUnderline",
    .icon = "I_UnderScore",
    .get = [](KELIDrwTextProperties& t, unsigned char& on) { return t.GetUnderline(on); },
    .set = [](KELIDrwTextProperties& t, unsigned char on) { return t.SetUnderline(on); },
    .sendsEvent = true,
    .siblings = {{"DrwOverline", "KELDrwHeaderOverline"}},
};

KELDrwHeaderUnderline::KELDrwHeaderUnderline(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
