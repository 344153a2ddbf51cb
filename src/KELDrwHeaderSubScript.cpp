/*
 * Binds a toggle to the text's subscript getter and setter and names the superscript header as its
 * one partner; its remember pointer stays null.
 */
#include "KELDrwHeaderSubScript.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderSubScript, KELDrwCheckButtonHeader);

const KELDrwTextToggleTraits KELDrwHeaderSubScript::Traits = {
    "DrwSubScript", "I_Subscript", &KELIDrwTextProperties::GetSubscript, &KELIDrwTextProperties::SetSubscript, 0, false, nullptr, true, false, {{"DrwSuperScript", "KELDrwHeaderSuperScript"}, {nullptr, nullptr}}};

KELDrwHeaderSubScript::KELDrwHeaderSubScript(KELDrwPropTbValues* values) : KELDrwTextToggleHeader(Traits, values) {}
