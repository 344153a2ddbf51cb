/*
 * Defines the superscript toggle by callbacks that read and write the flag on a text. It mirrors
 * the subscript toggle: each names the other as sibling, so the two tables must change together.
 */
#include "KELDrwHeaderSuperScript.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderSuperScript, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderSuperScript::Traits = {
    .id = "DrwSuperScript",
    .icon = "I_Superscript",
    .get = [](KELIDrwTextProperties& t, unsigned char& on) { return t.GetSuperscript(on); },
    .set = [](KELIDrwTextProperties& t, unsigned char on) { return t.SetSuperscript(on); },
    .sendsEvent = true,
    .siblings = {{"DrwSubScript", "KELDrwHeaderSubScript"}},
};

KELDrwHeaderSuperScript::KELDrwHeaderSuperScript(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
