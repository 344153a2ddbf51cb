// An object that answers its own path: the path it is reached by from a given start, such as the
// path element an editor builds its paths from.
#pragma once
#include "KELBaseUnknown.h"

class KELPathElement;

class KELIBuildPath : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIBuildPath, 0x5C3E17A9, 0x84D2, 0x4B6F, 0xA1, 0x0E, 0x62, 0xF9, 0x3B, 0xC8, 0x47, 0xD5)
 public:
  // A new path (one reference for the caller): the start's elements, then the object's own ones
  // down to it. E_INVALIDARG without start or output; E_FAIL, and a null output, when the object
  // is not reached from that start (it stands in another document, or no longer in any).
  virtual HRESULT ExtractPathElement(const KELPathElement* start, KELPathElement** oPath) = 0;
};
KEL_DECLARE_VAR(KELIBuildPath);
