// Services over the objects of the drafting model.
#pragma once
#include "KELIDftDocument.h"

class KELDftModelToolbox {
 public:
  // Deletes a pattern from its drawing, journaled (one undo brings it back). E_INVALIDARG for
  // null; E_FAIL for a pattern that is not in a drawing or that a shape or an area still holds
  // (it would be left without its fill); E_NOTIMPL for a model object of another kind.
  static HRESULT DeleteSpec(KELISpecObject* modelObject);
};
