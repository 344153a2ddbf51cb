// Shapes, patterns, annotations, views and pictures of the drafting model.
#pragma once
#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELIDrwPattern.h"
#include "KELString.h"

class KELIDrawShape : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrawShape, 0x3555C957, 0xBFC0, 0x411E, 0xB2, 0xCA, 0xE6, 0x0C, 0x82, 0x69, 0x55, 0x99)
 public:
  virtual HRESULT IsClosed(int& closed) = 0;
  // The shape's area-fill pattern, one reference; S_OK and null when it has none.
  virtual HRESULT GetPattern(KELIDrwPattern** oPattern) = 0;
  // What holds the shape's pattern (give it another there), one reference; E_FAIL and null for a
  // shape without one.
  virtual HRESULT GetPatternHolder(KELIDrwPatternHolder** oHolder) = 0;
};
KEL_DECLARE_VAR(KELIDrawShape);

class KELIDrwPatternProperties : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwPatternProperties, 0xC4666A12, 0xF442, 0x4191, 0xBD, 0x37, 0x2F, 0x65, 0x6C, 0x27, 0xB6,
                        0x21)
 public:
  // Index of the area-fill pattern in the standard's list (0: none).
  virtual HRESULT GetPatternIndex(unsigned int& index) = 0;
  virtual HRESULT SetPatternIndex(unsigned int index) = 0;
  // The pattern object of the area fill, one reference; S_OK and null when there is none.
  virtual HRESULT GetPattern(KELBaseUnknown** oPattern) = 0;
  // Takes that pattern of the object's drawing (null: none), journaled. E_INVALIDARG for a
  // pattern of another drawing; a refusal (read-only) leaves the object unchanged.
  virtual HRESULT SetPattern(KELIDrwPattern* pattern) = 0;
  // What makes the object's new patterns (offers KELIDrwFactory), one reference; E_FAIL and null
  // for an object in no drawing.
  virtual HRESULT GetFactory(KELBaseUnknown** oFactory) = 0;
};
KEL_DECLARE_VAR(KELIDrwPatternProperties);

class KELIDrwAnnotation : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwAnnotation, 0xA7CCE6C8, 0x2FE5, 0x41B5, 0x92, 0x48, 0x84, 0x42, 0x3C, 0x1E, 0xD2, 0xA2)
 public:
  // Position in the view, millimetres; angle in degrees.
  virtual HRESULT GetPosition(double& x, double& y) = 0;
  virtual HRESULT SetPosition(double x, double y) = 0;
  virtual HRESULT GetAngle(double& degrees) = 0;
  virtual HRESULT SetAngle(double degrees) = 0;
};
KEL_DECLARE_VAR(KELIDrwAnnotation);

class KELIDftViewPositioning : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftViewPositioning, 0x08144BCD, 0xB29A, 0x4AC5, 0x81, 0x6E, 0xDC, 0x37, 0x9F, 0x91, 0xA9,
                        0xFD)
 public:
  // The position point, millimetres.
  virtual HRESULT GetViewOrigin(double& x, double& y) = 0;
  virtual HRESULT SetViewOrigin(double x, double y) = 0;
  // The angle of the positioning, radians.
  virtual HRESULT GetPositioningAngle(double& radians) = 0;
  virtual HRESULT SetPositioningAngle(double radians) = 0;
};
KEL_DECLARE_VAR(KELIDftViewPositioning);

// The make-up of a view: where the view stands on its sheet, turned and scaled. The make-up's
// position is that of the view's frame origin once scaled, so the point a user sees is the
// position plus the frame origin times the scale.
class KELIDftViewMakeUp : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftViewMakeUp, 0x654D2D26, 0xDC6F, 0x41DE, 0xBF, 0x24, 0xE3, 0x8E, 0xDA, 0xDA, 0x23, 0x59)
 public:
  virtual HRESULT GetViewName(KELString& name) = 0;
  // Millimetres.
  virtual HRESULT GetMakeUpPosition(double& x, double& y) = 0;
  virtual HRESULT SetMakeUpPosition(double x, double y) = 0;
  // Radians.
  virtual HRESULT GetMakeUpAngle(double& radians) = 0;
  virtual HRESULT SetMakeUpAngle(double radians) = 0;
  virtual HRESULT GetScale(double& scale) = 0;
  // The view the make-up places (one reference), E_FAIL and null for a make-up without view.
  virtual HRESULT GetView(KELBaseUnknown** oView) = 0;
  // The origin of the view's frame, millimetres in the view.
  virtual HRESULT GetFrameOrigin(double& x, double& y) = 0;
  // The host's view type code (front, section, detail, ...; 0, 12 and 13 are the background and
  // the views a user does not place).
  virtual HRESULT GetViewTypeCode(int& code) = 0;
};
KEL_DECLARE_VAR(KELIDftViewMakeUp);

class KELIDrwPicture : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwPicture, 0x78587ECD, 0x305C, 0x4AB5, 0xB8, 0x67, 0xE7, 0x3A, 0x5D, 0x05, 0xBB, 0xE9)
 public:
  // Millimetres.
  virtual HRESULT GetPosition(double& x, double& y) = 0;
  virtual HRESULT SetPosition(double x, double y) = 0;
};
KEL_DECLARE_VAR(KELIDrwPicture);

// The image side of a picture: its angle, degrees.
class KELIDibPicture : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDibPicture, 0x2E7C51A4, 0x7B1D, 0x4F0C, 0x9A, 0x43, 0x11, 0xC2, 0x5E, 0x80, 0x3D, 0x6B)
 public:
  virtual HRESULT GetAngle(double& degrees) = 0;
  virtual HRESULT SetAngle(double degrees) = 0;
};
KEL_DECLARE_VAR(KELIDibPicture);

// What a drawing object refreshes after a change that is not a text property (placement).
class KELIDrwProperties : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwProperties, 0x5A0E93C2, 0x1D6B, 0x4E27, 0x8C, 0x15, 0x6F, 0x20, 0xA9, 0x4B, 0xD3, 0x07)
 public:
  virtual HRESULT Refresh(int context = 0) = 0;
};
KEL_DECLARE_VAR(KELIDrwProperties);

// The automation side of a drawing view: its x, y (millimetres) and angle (radians) properties.
class KELIDrwDrawingView : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDrawingView, 0x91B4E7D0, 0x6C2A, 0x4B8F, 0xA1, 0x5E, 0x33, 0x7D, 0x08, 0xC6, 0xF2, 0x94)
 public:
  virtual HRESULT PutX(double x) = 0;
  virtual HRESULT PutY(double y) = 0;
  virtual HRESULT PutAngle(double radians) = 0;
};
KEL_DECLARE_VAR(KELIDrwDrawingView);

// How a view is placed relative to another view: its reference view, a link mode (3: free, the
// others keep the view aligned with its reference) and a boolean (the angle follows the
// reference view).
class KELIDbiViewPositioningLink : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDbiViewPositioningLink, 0x3F6D02B8, 0xE41A, 0x47C9, 0xB7, 0x2C, 0x58, 0x9E, 0x16, 0xA0,
                        0x4D, 0xE3)
 public:
  // One reference on the reference view; S_FALSE and null when there is none.
  virtual HRESULT GetReferenceView(KELBaseUnknown** oView) = 0;
  virtual HRESULT GetLinkMode(int& mode) = 0;
  virtual HRESULT GetLinkBoolean(unsigned char& on) = 0;
};
KEL_DECLARE_VAR(KELIDbiViewPositioningLink);

// Whether a view's frame belongs to a detail (a view drawn from a detail sheet).
class KELIDetail : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDetail, 0xB05F61E9, 0x2A37, 0x4D11, 0x94, 0x7A, 0xC8, 0x03, 0x5B, 0x6E, 0x21, 0x9D)
 public:
  virtual int IsDetail() = 0;
};
KEL_DECLARE_VAR(KELIDetail);

// The hidden-line result of a view: the box of what it draws, millimetres in the view, and the
// elements it drew.
class KELIHlrView : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIHlrView, 0x6D28C3F5, 0x90B4, 0x4A6E, 0x83, 0xD1, 0x47, 0xF9, 0x2C, 0x05, 0xBE, 0x18)
 public:
  virtual HRESULT GetResultBoxCentre(double& x, double& y) = 0;
  // The elements of the result, one handle each, in the drawing's order.
  virtual HRESULT GetElements(KELListValKELBaseUnknown_var& oElements) = 0;
};
KEL_DECLARE_VAR(KELIHlrView);

// What the generation of a view produced.
class KELIDrwResult : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwResult, 0x0F8E47B2, 0xC61D, 0x4B35, 0x9A, 0x2E, 0x75, 0xB1, 0x08, 0xD4, 0x63, 0xCA)
 public:
  // Its hidden-line view (offers KELIHlrView), one reference; E_FAIL and null when it has none.
  virtual HRESULT GetHlrView(KELBaseUnknown** oHlrView) = 0;
};
KEL_DECLARE_VAR(KELIDrwResult);

// A sheet of a drawing.
class KELISheet : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELISheet, 0x5B7C2E90, 0x3DA4, 0x4F61, 0x8B, 0x0C, 0xE9, 0x47, 0x12, 0xA6, 0xD5, 0x3E)
 public:
  // The views on the sheet, one handle each, in the drawing's order.
  virtual HRESULT GetViews(KELListValKELBaseUnknown_var& oViews) = 0;
};
KEL_DECLARE_VAR(KELISheet);
