/*
 * Defines the italic toggle as a table of callbacks handed to the base class: they read and write
 * the flag on a text and remember it for new ones.
 */
#include "KELDrwHeaderItalic.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderItalic, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderItalic::Traits = {
    .id = "DrwItalic",
    .icon = "I_Italic",
    .get = [](KELIDrwTextProperties& t, unsigned char& on) { return t.GetItalic(on); },
    .set = [](KELIDrwTextProperties& t, unsigned char on) { return t.SetItalic(on); },
    .remember = [](KELDrwPropTbValues& v, unsigned char on) { return v.RememberItalic(on); },
};

KELDrwHeaderItalic::KELDrwHeaderItalic(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
