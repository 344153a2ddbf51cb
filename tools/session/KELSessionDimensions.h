// The dimension side of the session runner: the attributes a dimension takes on a make or set
// line (type, value, half, display, tolerance, precision) and what the inspect action prints of it.
#pragma once
#include <string>

#include "KELDrwDimensionData.h"

class KELDrwElement;
class KELDrwStandard;

// The dimension attributes of one line, read before any is applied.
struct KELSessionDimensionEdit {
  KELDrwDimensionData data;
  int type = -1;        // -1: unchanged
  double nominal = -1;  // below 0: unchanged
  explicit KELSessionDimensionEdit(KELDrwElement* dimension);
  // Reads one attribute. Answers false with message when the name is a dimension attribute with
  // a bad value; known tells whether the name is one.
  bool Read(const std::string& name, const std::string& value, KELDrwStandard* standard, bool& known,
            std::string& message);
  // Puts the attributes into the dimension (directly, not as an undo step).
  void Apply(KELDrwElement* dimension) const;

 private:
  std::string _tolerance;  // the value part of tolerance=, applied once the size is known
  bool _toleranceGiven = false;
  bool _displayGiven = false;
};

// One line describing a dimension's tolerance and precision, or its lack of them.
std::string KELSessionInspect(KELDrwElement* element);
