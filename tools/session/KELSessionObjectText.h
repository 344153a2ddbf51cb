// What the session runner's inspect action prints of an object: what that kind of object has (a
// dimension's tolerance and displays, a text's attributes, the graphic values of a curve, a point
// or a composite, the pattern of a shape or an area, the placement of a view or a picture).
#pragma once
#include <string>

class KELDrwElement;

std::string KELSessionInspectObject(KELDrwElement& element);
