/*
 * Finds the element behind a make-up and sets its algorithm positioning, taking any non-zero value
 * as 1.
 */
#include "KELDftGenerativeModelToolbox.h"

#include "KELDrwModel.h"

HRESULT KELDftGenerativeModelToolbox::SetDrwAlgoPosOnMakeUp(KELIDftViewMakeUp* makeUp, int on) {
  if (!makeUp) return E_INVALIDARG;
  auto* element = KELDrwElement::Of(makeUp);
  return element ? element->SetAlgoPositioning(on ? 1 : 0) : E_FAIL;
}
