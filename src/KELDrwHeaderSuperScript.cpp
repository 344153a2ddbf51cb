/*
 * Binds a toggle to the text's superscript getter and setter and names the subscript header as its
 * one partner; the remember pointer stays null.
 */
#include "KELDrwHeaderSuperScript.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderSuperScript, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderSuperScript::Traits = {
    "DrwSuperScript", "I_Superscript", &KELIDrwTextProperties::GetSuperscript, &KELIDrwTextProperties::SetSuperscript, 0, false, nullptr, true, false, {{"DrwSubScript", "KELDrwHeaderSubScript"}, {nullptr, nullptr}}};

KELDrwHeaderSuperScript::KELDrwHeaderSuperScript(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
