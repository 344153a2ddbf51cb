// What the standard-driven lists are built from: a precision rounded to a number of digits, and
// a standard's tolerance values of one kind with the index of its default; and forgetting the
// lists read from the last standard, when a standard changes in place.
#pragma once
#include "KELCollections.h"
#include "KELIAnnotationStandard.h"

namespace KELDrwInitFromStdHelpers {
double GetPrecisionValue(double value, int digits);
KELListValKELUnicodeString GetToleranceList(KELIDftStandard* standard, const char* key, int& oDefaultIndex);
void ForgetStandardLists();
}  // namespace KELDrwInitFromStdHelpers
