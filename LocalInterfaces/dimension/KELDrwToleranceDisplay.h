// What the tolerance field shows of one dimension: the family of its tolerance description and
// its value as a text ("+-0.1", "H7/f7", "H7(+0.021/0)"). A deviation is shown in the units the
// field types it in, by the shortest text that, typed back, gives the dimension the same value.
#pragma once
#include "KELBaseUnknown.h"
#include "KELDrwToleranceParser.h"
#include "KELString.h"

class KELIAnnotationStandard;
class KELIDrwDimDimension;

enum class KELDrwToleranceFamily { None, Mixed, Numerical, Alphanumerical, Multiple };

// The line types of the tolerance description list: the kind of format a description has.
struct KELDrwToleranceLine {
  static constexpr int None = 0;              // no tolerance
  static constexpr int Numerical = 1;         // kinds 1 and 2
  static constexpr int Result = 2;            // numerical with its results, kinds 3 and 4
  static constexpr int Alphanumerical = 3;    // kind 5, one fit
  static constexpr int Multiple = 4;          // kind 0, fits with deviations
  static constexpr int BiAlphanumerical = 5;  // kinds 6 and 7, two fits
  // The line type a value of the code is shown with (None for no value).
  static int OfCode(int code);
  // The tolerance value header's family of a line type (KELDrwToleranceParser's numbers).
  static int Family(int lineType);
  // Whether a value of the code belongs to the line type's family.
  static bool Holds(int lineType, int code) { return lineType != None && Family(lineType) == Family(OfCode(code)); }
};

// The family of a description name: none for no name or no standard, multiple for a name the
// standard does not know.
KELDrwToleranceFamily KELDrwDescriptionFamily(KELIAnnotationStandard* standard, const KELUnicodeString& name);

// The deviations of one dimension between the model and the field.
class KELDrwDeviationDisplay {
 public:
  explicit KELDrwDeviationDisplay(KELBaseUnknown* dimension) : _dimension(dimension) {}
  double ToDisplay(double model) const;
  double ToModel(double display) const;
  // A model deviation as the field shows it: 0 below the drafting tolerance, else the shortest
  // number that reads back, through ToModel, as the model value.
  KELUnicodeString Text(double model) const;
  // A pair: "+-u" when symmetric, else "u/l" with "+" before values above 0.
  KELUnicodeString Pair(double upper, double lower) const;

 private:
  KELBaseUnknown* _dimension;
};

// The value the field shows for a dimension read as a value of the family: its parts (deviations
// in display units) and its text, empty for no family.
KELDrwToleranceValue KELDrwShownTolerance(KELDrwToleranceFamily family, KELIDrwDimDimension* dimension);
