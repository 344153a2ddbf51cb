// Making annotations in a view, and the string a text shows.
#pragma once
#include "KELBaseUnknown.h"
#include "KELString.h"

// The string of a drawing text.
class KELIDrwText : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwText, 0x2C5B8E41, 0x6A0D, 0x4F7E, 0x9C, 0x33, 0x1B, 0x7A, 0x52, 0xE8, 0x0F, 0x64)
 public:
  virtual HRESULT GetString(KELUnicodeString& text) = 0;
  virtual HRESULT SetString(const KELUnicodeString& text) = 0;
};
KEL_DECLARE_VAR(KELIDrwText);

// Served by a view: the texts it makes belong to the view's drawing, under the view.
class KELIDrwAnnotationFactory : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwAnnotationFactory, 0x7E19D2A3, 0x44B1, 0x4C0A, 0x8F, 0x26, 0x90, 0x3D, 0x6C, 0x11, 0xAB,
                        0x58)
 public:
  // An empty text at (x, y), millimetres in the view; one reference handed out in *oText.
  // E_INVALIDARG for a null output, E_FAIL when the view belongs to no drawing.
  virtual HRESULT CreateText(double x, double y, KELIDrwText** oText) = 0;
};
KEL_DECLARE_VAR(KELIDrwAnnotationFactory);
