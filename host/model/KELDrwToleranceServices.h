// Tolerance services of the drafting model: the limit deviations of ISO 286 fits, and the
// equality tolerance of drafting values.
#pragma once
#include "KELTypes.h"

class KELDrwToleranceServices {
 public:
  // The limit deviations, in millimetres, of a fit for a nominal size in millimetres: oUpper the
  // upper, oLower the lower deviation. fit is a letter code and a grade blank-padded to 4
  // characters ("H7  ", "js6 "): holes F, G, H, JS, P and shafts f, g, h, js, p of grades 5 to
  // 11, sizes above 0 up to 500 mm. standard names the drafting standard (4 characters, blank
  // padded); every standard uses the ISO 286 system. Both outputs are 0 on failure: E_INVALIDARG
  // for a fit the service does not know or a size outside its range.
  static HRESULT ConvertTolerance(double nominal, const char* fit, const char* standard, double& oUpper,
                                  double& oLower);
};

// The tolerance under which two drafting values are equal, by level: 10^-(level + 3) model
// units for levels 0 to 9 (level 3: 0.000001); another level is taken as level 3.
double GetDrwTolerance(int level);
