/*
 * Describes a nine-icon anchor box to KELDrwTextChoiceHeader, which does the selecting, reading
 * and writing through the Traits table. The two lookup tables turn a box index into an anchor code
 * and back, because the icons run along rows while the codes run down columns.
 */
#include "KELDrwHeaderTextAnchorPoint.h"

#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderTextAnchorPoint, KELDrwIconBoxHeader);

namespace {
// The grid row by row; the codes run down each column, left column first.
const char* const kIcons[] = {"I_TopLeftAnchor",    "I_TopCenterAnchor",    "I_TopRightAnchor",
                              "I_MiddleLeftAnchor", "I_MiddleCenterAnchor", "I_MiddleRightAnchor",
                              "I_BottomLeftAnchor", "I_BottomCenterAnchor", "I_BottomRightAnchor"};
constexpr int kCodeOfIndex[] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
// Must stay the inverse of kCodeOfIndex, shifted by one because codes start at 1: index 1 (top
// center) gives code 4, and entry 4 - 1 = 3 here gives 1 again.
constexpr int kIndexOfCode[] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
}  // namespace

const KELDrwTextChoiceTraits KELDrwHeaderTextAnchorPoint::Traits = {
    .id = "DrwTextAnchor",
    .icons = kIcons,
    .iconCount = 9,
    .get = [](KELIDrwTextProperties& t, int& code) { return t.GetAnchorPoint(code); },
    .set = [](KELIDrwTextProperties& t, int code) { return t.SetAnchorPoint(code); },
    .codeOf = [](int index) { return index >= 0 && index <= 8 ? kCodeOfIndex[index] : 1; },
    .indexOf = [](int code) { return code >= 1 && code <= 9 ? kIndexOfCode[code - 1] : 0; },
    .keepsTens = true,
    .remember = [](KELDrwPropTbValues& v, int code) { return v.RememberAnchorPoint(code); },
    .partner = {"KELDrwJustificationHdr", "KELDrwHeaderJustification"},
};

KELDrwHeaderTextAnchorPoint::KELDrwHeaderTextAnchorPoint(KELDrwPropTbValues* values)
    : KELDrwTextChoiceHeader(Traits, values) {}
