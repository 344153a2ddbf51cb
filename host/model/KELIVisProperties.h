// Graphic attributes of a drawing element. Property types: 0 colour, 2 symbol (point type),
// 3 line type, 4 width (thickness index), 5 the whole set. Geometry types: 3 lines (of curves,
// shapes and dimensions), 4 points, 5 every part of a composite element (its lines and its points,
// whose values can differ).
#pragma once
#include "KELBaseUnknown.h"

class KELPathElement;

inline constexpr int KELVisPropertyColor = 0;
inline constexpr int KELVisPropertySymbol = 2;
inline constexpr int KELVisPropertyLineType = 3;
inline constexpr int KELVisPropertyWidth = 4;
inline constexpr int KELVisPropertyAll = 5;
inline constexpr int KELVisGeomLine = 3;
inline constexpr int KELVisGeomPoint = 4;
inline constexpr int KELVisGeomBoth = 5;

// One set of graphic values; each setter answers S_OK, or E_INVALIDARG for a value out of range.
// A whole set read from a composite element also tells, per property, whether every part of the
// element has the same value (the property is "inherited" by the parts); a whole set written
// back gives every part the set's value of each property marked so.
class KELVisPropertiesValues {
 public:
  // Inline: the toolbars read and compare these for every selected graphic element.
  HRESULT SetColor(unsigned int r, unsigned int g, unsigned int b, int /*inherit*/ = 0) {
    if (r > 255 || g > 255 || b > 255) return E_INVALIDARG;
    _r = r, _g = g, _b = b;
    return S_OK;
  }
  HRESULT GetColor(unsigned int& r, unsigned int& g, unsigned int& b) const {
    r = _r, g = _g, b = _b;
    return S_OK;
  }
  HRESULT SetOpacity(unsigned int a) {
    if (a > 255) return E_INVALIDARG;
    _a = a;
    return S_OK;
  }
  HRESULT GetOpacity(unsigned int& a) const {
    a = _a;
    return S_OK;
  }
  // The thickness indexes of the line-weight combo, 0 (its first step) … 63.
  HRESULT SetWidth(unsigned int index, int /*inherit*/ = 0) {
    if (index > 63) return E_INVALIDARG;
    _width = index;
    return S_OK;
  }
  HRESULT GetWidth(unsigned int& index) const {
    index = _width;
    return S_OK;
  }
  // 0 the break line, 1 … 63 the dashed types.
  HRESULT SetLineType(unsigned int type, int /*inherit*/ = 0) {
    if (type > 63) return E_INVALIDARG;
    _lineType = type;
    return S_OK;
  }
  HRESULT GetLineType(unsigned int& type) const {
    type = _lineType;
    return S_OK;
  }
  HRESULT SetSymbol(unsigned int type) {  // 1 … 31
    if (type < 1 || type > 31) return E_INVALIDARG;
    _symbol = type;
    return S_OK;
  }
  HRESULT GetSymbol(unsigned int& type) const {
    type = _symbol;
    return S_OK;
  }
  // Per property type (0, 2, 3, 4); E_INVALIDARG for another type.
  HRESULT SetInheritance(int propertyType, int inherited);
  HRESULT GetInheritance(int propertyType, int& inherited) const;

 private:
  unsigned int _r = 255, _g = 255, _b = 255, _a = 255;
  unsigned int _width = 1, _lineType = 1, _symbol = 1;
  unsigned int _inherited = 0;  // bit per property type
};

class KELIVisProperties : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIVisProperties, 0xCC6FB9C6, 0x6609, 0x483F, 0x88, 0x32, 0xD2, 0x83, 0x36, 0x06, 0xAC, 0xA1)
 public:
  // Non-negative when the element has geometry of that type.
  virtual HRESULT IsGeomTypeDefined(int& geomType) = 0;
  // The geometry type and sub-type through which the element carries a property, for the
  // sub-element a path names (null or empty: the element itself). E_FAIL, outputs untouched,
  // when the element carries no such property.
  virtual HRESULT GetTypeToUse(KELPathElement* path, int propertyType, int& geomType, int& subType) = 0;
  // Reads one property (or the whole set, property type 5) of one geometry type into values
  // (status vocabulary of the getters; 0x40202 when the parts addressed differ). Sub-type 0 is
  // the only one of the reference elements; a write with a non-zero flag also redraws the element.
  virtual HRESULT GetPropertiesAtt(KELVisPropertiesValues& values, int propertyType, int geomType, int subType,
                                   int flag) = 0;
  virtual HRESULT SetPropertiesAtt(const KELVisPropertiesValues& values, int propertyType, int geomType, int subType,
                                   int flag) = 0;
  // Writes the values, as SetPropertiesAtt, into the elements the element holds (those it is the
  // father of, and theirs) that carry that geometry type, so that what it holds looks like it;
  // the others are left alone. S_OK when it holds none, else the first failed write.
  virtual HRESULT SetHeldPropertiesAtt(const KELVisPropertiesValues& values, int propertyType, int geomType,
                                       int subType, int flag) = 0;

  HRESULT GetPropertiesAtt(KELVisPropertiesValues& values, int propertyType, int geomType) {
    return GetPropertiesAtt(values, propertyType, geomType, 0, 0);
  }
  HRESULT SetPropertiesAtt(const KELVisPropertiesValues& values, int propertyType, int geomType) {
    return SetPropertiesAtt(values, propertyType, geomType, 0, 0);
  }
};
KEL_DECLARE_VAR(KELIVisProperties);
