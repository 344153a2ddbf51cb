// Dimensions, dimension systems and numerical properties of the drafting model.
#pragma once
#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELString.h"

class KELIDrwDimDimension : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimDimension, 0xCFD7FC59, 0x8295, 0x44FA, 0x84, 0xA7, 0xDE, 0x36, 0x9C, 0xCD, 0x79,
                        0xCB)
 public:
  // The dimension type code (distance, angle, radius, ...).
  virtual HRESULT GetDimType(int& code) = 0;
  // Nominal value: millimetres for lengths, degrees for angles.
  virtual HRESULT GetNominalValue(double& value) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimDimension);

class KELIDrwDimSystem : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimSystem, 0xB1893D87, 0x1FF3, 0x466D, 0x9D, 0xB7, 0xB2, 0x17, 0x9C, 0x22, 0x83, 0x64)
 public:
  // The system's dimensions, one handle each.
  virtual HRESULT GetDimensions(KELListValKELBaseUnknown_var& dimensions) = 0;
};
KEL_DECLARE_VAR(KELIDrwDimSystem);

class KELIDrwNumericalProperties : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwNumericalProperties, 0x766D02EF, 0x21C1, 0x4050, 0xBA, 0x28, 0x92, 0xF5, 0xBF, 0x06,
                        0xEB, 0xF7)
 public:
  virtual HRESULT GetPrecision(double& precision) = 0;
  virtual HRESULT SetPrecision(double precision) = 0;
};
KEL_DECLARE_VAR(KELIDrwNumericalProperties);

class KELIDrwDimensionProperties : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDimensionProperties, 0xB9927D1B, 0xD7AC, 0x49C5, 0xA4, 0xE1, 0xB8, 0x09, 0x6F, 0x24,
                        0x3A, 0x9D)
 public:
  // Representation of the dimension line.
  virtual HRESULT GetDimLineRepresentation(int& representation) = 0;
  virtual HRESULT SetDimLineRepresentation(int representation) = 0;

  // Value format of the main value. An object that carries no such format (a dimension of the
  // reference model, for now) answers E_NOTIMPL and leaves the outputs alone.
  // The tolerance description: its name, the name of its second part and two more parts.
  virtual HRESULT GetToleranceDescription(KELUnicodeString&, KELUnicodeString&, KELUnicodeString&,
                                          KELUnicodeString&) {
    return E_NOTIMPL;
  }
  // The two tolerance values, in the order of the description (model units).
  virtual HRESULT GetToleranceValues(double&, double&) { return E_NOTIMPL; }
  // The name of the numerical display description.
  virtual HRESULT GetNumericalDisplayName(KELUnicodeString&) { return E_NOTIMPL; }
  virtual HRESULT GetPrecision(double&) { return E_NOTIMPL; }
};
KEL_DECLARE_VAR(KELIDrwDimensionProperties);
