// Services of the views generated from a model.
#pragma once
#include "KELIDrwPlacement.h"

class KELDftGenerativeModelToolbox {
 public:
  // Switches how the make-up is placed: 1 by the view's x and y (algorithm positioning), 0 free.
  // E_INVALIDARG for a null make-up, E_FAIL for one of another host.
  static HRESULT SetDrwAlgoPosOnMakeUp(KELIDftViewMakeUp* makeUp, int on);
};
