// Graphic attributes of a drawing element. Property types: 0 colour, 2 symbol (point type),
// 3 line type, 4 width (thickness index). Geometry types: 3 lines, 4 points, 5 both.
#pragma once
#include "KELBaseUnknown.h"

inline constexpr int KELVisPropertyColor = 0;
inline constexpr int KELVisPropertySymbol = 2;
inline constexpr int KELVisPropertyLineType = 3;
inline constexpr int KELVisPropertyWidth = 4;
inline constexpr int KELVisGeomLine = 3;
inline constexpr int KELVisGeomPoint = 4;
inline constexpr int KELVisGeomBoth = 5;

// One set of graphic values; each setter answers S_OK, or E_INVALIDARG for a value out of range.
class KELVisPropertiesValues {
 public:
  HRESULT SetColor(unsigned int r, unsigned int g, unsigned int b, int inherit = 0);
  HRESULT GetColor(unsigned int& r, unsigned int& g, unsigned int& b) const;
  HRESULT SetOpacity(unsigned int a);
  HRESULT GetOpacity(unsigned int& a) const;
  HRESULT SetWidth(unsigned int index, int inherit = 0);  // 1 … 63
  HRESULT GetWidth(unsigned int& index) const;
  HRESULT SetLineType(unsigned int type, int inherit = 0);  // 1 … 63
  HRESULT GetLineType(unsigned int& type) const;
  HRESULT SetSymbol(unsigned int type);  // 1 … 31
  HRESULT GetSymbol(unsigned int& type) const;

 private:
  unsigned int r_ = 255, g_ = 255, b_ = 255, a_ = 255;
  unsigned int width_ = 1, lineType_ = 1, symbol_ = 1;
};

class KELIVisProperties : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIVisProperties, 0xCC6FB9C6, 0x6609, 0x483F, 0x88, 0x32, 0xD2, 0x83, 0x36, 0x06, 0xAC, 0xA1)
 public:
  // Non-negative when the element has geometry of that type.
  virtual HRESULT IsGeomTypeDefined(int& geomType) = 0;
  // Reads one property of one geometry type into values (status vocabulary of the getters).
  virtual HRESULT GetPropertiesAtt(KELVisPropertiesValues& values, int propertyType, int geomType) = 0;
  virtual HRESULT SetPropertiesAtt(const KELVisPropertiesValues& values, int propertyType, int geomType) = 0;
};
KEL_DECLARE_VAR(KELIVisProperties);
