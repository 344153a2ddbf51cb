// Shapes, patterns, annotations, views and pictures of the drafting model.
#pragma once
#include "KELBaseUnknown.h"
#include "KELString.h"

class KELIDrawShape : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrawShape, 0x3555C957, 0xBFC0, 0x411E, 0xB2, 0xCA, 0xE6, 0x0C, 0x82, 0x69, 0x55, 0x99)
 public:
  virtual HRESULT IsClosed(int& closed) = 0;
};
KEL_DECLARE_VAR(KELIDrawShape);

class KELIDrwPatternProperties : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwPatternProperties, 0xC4666A12, 0xF442, 0x4191, 0xBD, 0x37, 0x2F, 0x65, 0x6C, 0x27,
                        0xB6, 0x21)
 public:
  // Index of the area-fill pattern in the standard's list (0: none).
  virtual HRESULT GetPatternIndex(unsigned int& index) = 0;
  virtual HRESULT SetPatternIndex(unsigned int index) = 0;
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
  virtual HRESULT GetViewOrigin(double& x, double& y) = 0;
  virtual HRESULT SetViewOrigin(double x, double y) = 0;
};
KEL_DECLARE_VAR(KELIDftViewPositioning);

class KELIDftViewMakeUp : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDftViewMakeUp, 0x654D2D26, 0xDC6F, 0x41DE, 0xBF, 0x24, 0xE3, 0x8E, 0xDA, 0xDA, 0x23, 0x59)
 public:
  virtual HRESULT GetViewName(KELString& name) = 0;
};
KEL_DECLARE_VAR(KELIDftViewMakeUp);

class KELIDrwPicture : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwPicture, 0x78587ECD, 0x305C, 0x4AB5, 0xB8, 0x67, 0xE7, 0x3A, 0x5D, 0x05, 0xBB, 0xE9)
 public:
  virtual HRESULT GetPosition(double& x, double& y) = 0;
  virtual HRESULT SetPosition(double x, double y) = 0;
};
KEL_DECLARE_VAR(KELIDrwPicture);
