/*
 * Divides the scale of a numerical display's last part by its tolerance's display factor, after
 * reading the values from the two descriptions.
 */
#include "KELAnnStandardDescriptionServices.h"

HRESULT KELAnnStandardDescriptionServices::RetrieveToleranceDisplayFactor(KELDrwNumDispDescr* numericalDisplay,
                                                                          KELDrwTolerDescr* tolerance,
                                                                          double& oFactor) {
  if (!numericalDisplay || !tolerance) return E_FAIL;
  double toleranceFactor = 0;
  if (FAILED(tolerance->DisplayFactor().AsDouble(toleranceFactor))) {
    oFactor = 1.0;
    return S_FALSE;
  }
  int parts = 0;
  double factor = 0, partFactor = 0;
  // The number of values also picks the last part, so it must be 1 to 3. Writing !(x > 0) refuses
  // NaN along with zero and negatives. Factors 2 and 0.5 over a tolerance factor of 4 give 0.25.
  if (FAILED(numericalDisplay->ValueCount().AsInteger(parts)) || parts < 1 || parts > 3 ||
      FAILED(numericalDisplay->DisplayFactor().AsDouble(factor)) ||
      FAILED(numericalDisplay->PartFactor(parts).AsDouble(partFactor)) || !(toleranceFactor > 0) ||
      !(factor * partFactor > 0))
    return E_FAIL;
  oFactor = factor * partFactor / toleranceFactor;
  return S_OK;
}
