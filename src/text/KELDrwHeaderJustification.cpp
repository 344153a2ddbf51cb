/*
 * Defines the justification icon box by a table that converts between icon positions and
 * justification codes and names the text anchor header as partner.
 */
#include "KELDrwHeaderJustification.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderJustification, KELDrwIconBoxHeader);

namespace {
// The order matters: position i stands for code i + 1, so the centre icon at 1 is written as 2.
// Code 4 maps to position 3, one past the last icon.
const char* const kIcons[] = {"I_LeftJustification", "I_CenterJustification", "I_RightJustification"};
}  // namespace

// Codes 1 left, 2 centre, 3 right; code 4 has no icon of its own.
const KELDrwTextChoiceTraits KELDrwHeaderJustification::Traits = {
    .id = "KELDrwJustificationHdr",
    .icons = kIcons,
    .iconCount = 3,
    .get = [](KELIDrwTextProperties& t, int& code) { return t.GetJustification(code); },
    .set = [](KELIDrwTextProperties& t, int code) { return t.SetJustification(code); },
    .codeOf = [](int index) { return index >= 0 && index <= 2 ? index + 1 : 1; },
    .indexOf = [](int code) { return code >= 1 && code <= 4 ? code - 1 : 0; },
    .remember = [](KELDrwPropTbValues& v, int code) { return v.RememberJustification(code); },
    .partner = {"DrwTextAnchor", "KELDrwHeaderTextAnchorPoint"},
};

KELDrwHeaderJustification::KELDrwHeaderJustification(KELDrwPropTbValues* values)
    : KELDrwTextChoiceHeader(Traits, values) {}
