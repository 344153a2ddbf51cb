// Services of the annotation standard about its descriptions.
#pragma once
#include "KELIAnnotationStandard.h"

class KELAnnStandardDescriptionServices {
 public:
  // The factor from the units of a numerical display (its finest part: display factor × last
  // part factor) to the units its tolerance is shown in: that factor divided by the tolerance's
  // display factor. S_FALSE with oFactor 1 when the tolerance is shown in the value's own units
  // (it has no display factor); E_FAIL, oFactor untouched, for a null or unreadable description.
  static HRESULT RetrieveToleranceDisplayFactor(KELDrwNumDispDescr* numericalDisplay, KELDrwTolerDescr* tolerance,
                                                double& oFactor);
};
