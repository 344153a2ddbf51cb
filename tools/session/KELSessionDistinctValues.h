// What the objects of a neutral control hold, read by the library's distinct-values service for
// the property of the control: the session runner asks for it only when it prints it.
#pragma once
#include "KELSessionRow.h"

class KELCommandHeader;
class KELDialog;

// Fills out for a property header whose property the runner knows; false otherwise (nothing read).
// widget, the dialog of the header's representation (or null), gives each value the words the
// control shows it with.
bool KELSessionDistinctValues(KELCommandHeader* header, KELDialog* widget, KELSessionDistinct& out);
