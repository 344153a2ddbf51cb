/*
 * Defines the subscript toggle by callbacks that read and write the flag on a text. Superscript is
 * its sibling, and no callback remembers the flag for new texts.
 */
#include "KELDrwHeaderSubScript.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderSubScript, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderSubScript::Traits = {
    .id = "DrwSubScript",
    .icon = "I_Subscript",
    .get = [](KELIDrwTextProperties& t, unsigned char& on) { return t.GetSubscript(on); },
    .set = [](KELIDrwTextProperties& t, unsigned char on) { return t.SetSubscript(on); },
    .sendsEvent = true,
    .siblings = {{"DrwSuperScript", "KELDrwHeaderSuperScript"}},
};

KELDrwHeaderSubScript::KELDrwHeaderSubScript(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
