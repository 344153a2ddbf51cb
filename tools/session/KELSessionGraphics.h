// The session runner's part for the graphic toolbar: the graphic attributes a session gives
// lines, points, shapes and composites, the value a colour combo shows, and the graphic values a
// creation command reads.
#pragma once
#include <string>

class KELDialog;
class KELDrwElement;
class KELIDrwTextProperties;
struct KELDrwGraphicAttributes;

// Attributes of curves, points, shapes and composites, given to every part of the object:
// colour=R,G,B, thickness=INDEX (0 … 63), linetype=N (0 the break line … 63), pointtype=N
// (1 … 31). Answers 1 when taken, 0 for an attribute that is not one of these (or an object
// without graphics), -1 for a bad value (error says why).
int KELSessionGraphicAttribute(const std::string& name, const std::string& value, const KELDrwElement& element,
                               KELDrwGraphicAttributes (&parts)[2], std::string& error);

// What the colour combo of a representation's dialog tree shows, as "R,G,B"; false when the
// tree holds no colour combo or it shows no colour.
bool KELSessionColorValue(KELDialog* widget, std::string& value);

// Whether a factory key is one of the graphic toolbar's.
bool KELSessionIsGraphicKey(const std::string& key);
// The graphic creation values (colour, frame thickness, frame line type) as a line of text or a
// JSON object; "(no value)" follows a getter that answered none.
std::string KELSessionCreationGraphics(KELIDrwTextProperties& props, bool json);
