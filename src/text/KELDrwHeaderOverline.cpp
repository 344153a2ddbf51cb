/*
 * Defines the overline toggle by callbacks that read and write the flag on a text, with underline
 * as sibling. Unlike italic, it has no callback to remember the flag.
 */
#include "KELDrwHeaderOverline.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderOverline, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderOverline::Traits = {
    .id = "DrwOverline",
    .icon = "I_OverScore",
    .get = [](KELIDrwTextProperties& t, unsigned char& on) { return t.GetOverline(on); },
    .set = [](KELIDrwTextProperties& t, unsigned char on) { return t.SetOverline(on); },
    .sendsEvent = true,
    .siblings = {{"DrwUnderline", "KELDrwHeaderUnderline"}},
};

KELDrwHeaderOverline::KELDrwHeaderOverline(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
