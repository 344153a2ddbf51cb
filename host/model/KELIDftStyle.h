// A style of the drafting standard: a named set of values for one kind of object. Its values are
// read through the facets it offers (text, dimension, graphic and pattern interfaces).
#pragma once
#include "KELBaseUnknown.h"
#include "KELString.h"

class KELIDftStyle : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftStyle, 0x6E0B2A53, 0x77C4, 0x4D19, 0x8E, 0x31, 0x5A, 0xC2, 0x0F, 0x9B, 0x46, 0xD8)
 public:
  virtual HRESULT GetStyleName(KELUnicodeString& name) = 0;
  // The type of the objects the style is for ("DistanceLengthDimension", "Text", ...).
  virtual HRESULT GetObjectType(KELUnicodeString& type) = 0;
};
KEL_DECLARE_VAR(KELIDftStyle);
