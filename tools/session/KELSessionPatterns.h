// The session runner's part for the pattern header: the pattern= attribute of shapes and area
// fills, the pattern the header shows, and its chooser played as a user (the push button, then a
// row of the dialog and OK, Cancel or the window's close box).
#pragma once
#include <memory>
#include <string>

class KELCommandHeader;
class KELDialog;
class KELDrwElement;
class KELPatternFrameChooser;
class KELPatternVisu;

// A pattern= attribute read, applied once every attribute of the line is known good.
struct KELSessionPattern {
  bool given = false;
  std::unique_ptr<KELPatternVisu> pattern;  // null: "none"
};
// pattern=TEXT on shapes and areas, TEXT as the host describes patterns ("hatch 45° pitch 3",
// "hatch 45° pitch 3 + hatch 135° pitch 3", "solid 255,0,0", "none"). Answers 1 when taken, 0
// for another attribute (or an object without area fill), -1 for bad text (error says why).
int KELSessionPatternAttribute(const std::string& name, const std::string& value, const KELDrwElement& element,
                               KELSessionPattern& pending, std::string& error);
// Gives the element a new model pattern of that description (nothing when none was given).
void KELSessionApplyPattern(const KELSessionPattern& pending, KELDrwElement& element);

// For inspect: "NAME: pattern TEXT" for a shape or an area, empty for any other object.
std::string KELSessionInspectPattern(KELDrwElement& element);

// The pattern a pattern header shows, as its short text ("none" without one); false for any
// other header.
bool KELSessionPatternValue(KELCommandHeader* header, std::string& value);

// Presses the push button of a chooser control; false (error says why) when it has none or it
// is disabled.
bool KELSessionPressChooser(KELDialog* widget, std::string& error);
// Plays the open dialog of a pattern header: what is "pick" (row: "#N" or a row's name), "ok",
// "cancel" or "close". False (error says why) without an open dialog or for an unknown row.
bool KELSessionPlayPatternDialog(KELCommandHeader* header, const std::string& what, const std::string& row,
                                 std::string& error);
// The dialog a pattern header's chooser has open, or null (none open, or another header).
KELPatternFrameChooser* KELSessionPatternDialog(KELCommandHeader* header);
// The open dialog of a pattern header in one line ("dialog 'Area fill': #0 Steel, #1 …"), empty
// when none is open.
std::string KELSessionPatternDialogText(KELCommandHeader* header);
