// Patterns of the drafting model: the pattern objects a drawing owns, the factory that makes them
// from a description, and the holder through which a shape takes one.
#pragma once
#include "KELBaseUnknown.h"
#include "KELIDftDocument.h"

class KELPatternVisu;

// A pattern object: the area fill of a shape, an area or a style.
class KELIDrwPattern : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwPattern, 0xA6CBD02E, 0xA9F9, 0x445A, 0xBD, 0xB0, 0xF9, 0x08, 0x90, 0x6B, 0x20, 0x4C)
 public:
  virtual HRESULT GetIndex(unsigned int& index) = 0;
  // A new description of the pattern, owned by the caller; null when the pattern has none.
  virtual HRESULT GetPatternVisu(KELPatternVisu** out) = 0;
  // The pattern takes a copy of the description (the caller keeps its own). A model pattern
  // always has one: a null description is E_INVALIDARG there; a style's pattern becomes none.
  virtual HRESULT SetPatternVisu(const KELPatternVisu* description) = 0;
};
KEL_DECLARE_VAR(KELIDrwPattern);

// Makes the objects of a drawing (served by the drawing, its sheets and views).
class KELIDrwFactory : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwFactory, 0x7C31E0A4, 0x5B96, 0x4D2F, 0x8E, 0x61, 0x0A, 0xD3, 0x47, 0x9B, 0x2C, 0xF5)
 public:
  // A new pattern of the drawing with a copy of the description, not yet held by anything (one
  // reference for the caller). E_INVALIDARG and null for a null description; E_FAIL and null for
  // a factory in no drawing.
  virtual HRESULT CreatePattern(const KELPatternVisu* description, KELIDrwPattern** oPattern) = 0;
};
KEL_DECLARE_VAR(KELIDrwFactory);

// What holds a shape's area fill.
class KELIDrwPatternHolder : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwPatternHolder, 0xE2A95D17, 0x0C4B, 0x4A83, 0xB3, 0x7F, 0x91, 0x26, 0xDE, 0x58, 0x0B,
                        0x4C)
 public:
  // Gives the shape this pattern (null: no pattern), journaled; the pattern it held stays in the
  // drawing. E_INVALIDARG for an object that is no pattern of the shape's drawing, one another
  // object holds or one deleted; the shape's refusal (E_ACCESSDENIED when it is read-only) leaves
  // it unchanged.
  virtual HRESULT SetPattern(KELISpecObject* pattern) = 0;
};
KEL_DECLARE_VAR(KELIDrwPatternHolder);
