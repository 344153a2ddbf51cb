// The session runner's part for styles: styles made in the drawing's standard, the style types
// of objects, and the drafting settings that steer the style combo.
#pragma once
#include <string>
#include <vector>

class KELDrwStandard;

// style NAME type=TYPE [current] FIELD=VALUE...: a style in the drawing's standard, with the
// fields of a standard file's style statement (texts given without quotes). False, with the
// reason, for a bad line; nothing is made then.
bool KELSessionAddStyle(const std::vector<std::string>& words, KELDrwStandard* standard, std::string& error);

// setting NAME VALUE: an integer drafting setting ("DrwStyleCreation", "DrwOnlyUserDefault", a
// toolbar mode such as "KELDrwTbFontSizeSetting") written into "DraftingOptions", which tells
// its subscribers at once.
bool KELSessionWriteSetting(const std::vector<std::string>& words, std::string& error);
