// The graphic attributes of drawing elements (KELIVisProperties) and their value sets.
#include <vector>

#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELPathElement.h"

// ---- graphic value sets ----

namespace {
// True for the four codes that name exactly one value. KELVisPropertyAll gives false, so callers
// that accept it must test for it separately.
bool IsSingleProperty(int propertyType) {
  return propertyType == KELVisPropertyColor || propertyType == KELVisPropertySymbol ||
         propertyType == KELVisPropertyLineType || propertyType == KELVisPropertyWidth;
}
}  // namespace

HRESULT KELVisPropertiesValues::SetInheritance(int propertyType, int inherited) {
  if (!IsSingleProperty(propertyType)) return E_INVALIDARG;
  const unsigned int bit = 1u << propertyType;
  _inherited = inherited ? _inherited | bit : _inherited & ~bit;
  return S_OK;
}

HRESULT KELVisPropertiesValues::GetInheritance(int propertyType, int& inherited) const {
  if (!IsSingleProperty(propertyType)) return E_INVALIDARG;
  inherited = (_inherited >> propertyType) & 1u ? 1 : 0;
  return S_OK;
}

// ---- graphic attributes ----

namespace {
constexpr int kProperties[] = {KELVisPropertyColor, KELVisPropertySymbol, KELVisPropertyLineType, KELVisPropertyWidth};

// Fills one property of values from a part.
void Fill(KELVisPropertiesValues& values, const KELDrwGraphicAttributes& part, int propertyType) {
  switch (propertyType) {
    case KELVisPropertyColor:
      // The fourth component of the stored colour is the opacity, so both travel under the one
      // colour property. WriteGraphic joins them again.
      values.SetColor(part.color[0], part.color[1], part.color[2]);
      values.SetOpacity(part.color[3]);
      break;
    case KELVisPropertyWidth: values.SetWidth(part.width); break;
    case KELVisPropertyLineType: values.SetLineType(part.lineType); break;
    case KELVisPropertySymbol: values.SetSymbol(part.symbol); break;
    default: break;
  }
}

}  // namespace

// The attribute by which one graphic property's answers can be changed on its own ("Graphic"
// changes them all).
const char* KELDrwGraphicAttributeName(int propertyType) {
  switch (propertyType) {
    case KELVisPropertyColor: return "Graphic.Color";
    case KELVisPropertyWidth: return "Graphic.Width";
    case KELVisPropertyLineType: return "Graphic.LineType";
    case KELVisPropertySymbol: return "Graphic.Symbol";
    default: return nullptr;
  }
}

namespace {
// Tells whether two parts agree on one property. Opacity belongs to the colour, so parts that
// differ only in opacity do not agree on colour.
bool Same(const KELDrwGraphicAttributes& a, const KELDrwGraphicAttributes& b, int propertyType) {
  switch (propertyType) {
    case KELVisPropertyColor: return a.color == b.color;
    case KELVisPropertyWidth: return a.width == b.width;
    case KELVisPropertyLineType: return a.lineType == b.lineType;
    case KELVisPropertySymbol: return a.symbol == b.symbol;
    default: return false;
  }
}

// A null or empty path counts as naming the element. Otherwise the path must end at the element
// itself: one that ends at its father or at something it holds is refused.
bool PathNamesElement(KELPathElement* path, KELBaseUnknown* element) {
  return !path || path->GetSize() == 0 || path->GetLeaf() == element;
}
}  // namespace

HRESULT KELDrwElement::IsGeomTypeDefined(int& geomType) {
  switch (_kind) {
    case KELDrwElementKind::Curve:
    case KELDrwElementKind::Shape:
    case KELDrwElementKind::Dimension: return geomType == KELVisGeomLine ? S_OK : E_FAIL;
    case KELDrwElementKind::Point: return geomType == KELVisGeomPoint ? S_OK : E_FAIL;
    case KELDrwElementKind::Composite: return geomType == KELVisGeomBoth ? S_OK : E_FAIL;
    default: return E_FAIL;
  }
}

HRESULT KELDrwElement::GetTypeToUse(KELPathElement* path, int propertyType, int& geomType, int& subType) {
  if (!PathNamesElement(path, AsUnknown())) return E_INVALIDARG;
  int type = 0;
  switch (_kind) {
    case KELDrwElementKind::Curve:
    case KELDrwElementKind::Shape:
    case KELDrwElementKind::Dimension:
      if (propertyType == KELVisPropertyColor || propertyType == KELVisPropertyWidth ||
          propertyType == KELVisPropertyLineType)
        type = KELVisGeomLine;
      break;
    case KELDrwElementKind::Point:
      if (propertyType == KELVisPropertyColor || propertyType == KELVisPropertySymbol) type = KELVisGeomPoint;
      break;
    case KELDrwElementKind::Composite:
      if (IsSingleProperty(propertyType) || propertyType == KELVisPropertyAll) type = KELVisGeomBoth;
      break;
    default: break;
  }
  if (type == 0) return E_FAIL;
  geomType = type;
  subType = 0;
  return S_OK;
}

KELDrwGraphicParts KELDrwElement::PartsOf(int geomType) {
  if (_kind == KELDrwElementKind::Composite) {
    if (geomType == KELVisGeomLine) return {{&Part(1), nullptr}, 1};
    if (geomType == KELVisGeomPoint) return {{&Part(2), nullptr}, 1};
    if (geomType == KELVisGeomBoth) return {{&Part(1), &Part(2)}, 2};
    return {};
  }
  int g = geomType;
  if (FAILED(IsGeomTypeDefined(g))) return {};
  return {{&Part(1), nullptr}, 1};
}

HRESULT KELDrwElement::GetPropertiesAtt(KELVisPropertiesValues& values, int propertyType, int geomType, int subType,
                                        int) {
  if (subType != 0) return E_INVALIDARG;
  const KELDrwGraphicParts parts = PartsOf(geomType);
  if (parts.empty()) return E_FAIL;
  if (!IsSingleProperty(propertyType) && propertyType != KELVisPropertyAll) return E_INVALIDARG;
  HRESULT s = ReadStatus("Graphic");
  if (FAILED(s)) return s;
  // Compares each part with the first, so an element with a single part agrees with itself.
  auto agree = [&](int p) {
    for (const KELDrwGraphicAttributes* part : parts)
      if (!Same(*part, *parts.front(), p)) return false;
    return true;
  };
  if (propertyType == KELVisPropertyAll) {
    // The inheritance bit here says that the parts agree. SetPropertiesAtt writes only properties
    // with that bit under KELVisPropertyAll, so values read from a composite can be set back
    // without levelling it: with equal colours but widths 1 and 3, the colour is written and the
    // widths stay 1 and 3.
    for (int p : kProperties) {
      // The points carry the point type of a composite; its lines carry the rest.
      Fill(values, p == KELVisPropertySymbol ? *parts.back() : *parts.front(), p);
      values.SetInheritance(p, agree(p) ? 1 : 0);
    }
    return s;
  }
  // A single property comes from the first part. If the parts differ, the caller still gets that
  // value, with KELStatusMixed as the warning.
  Fill(values, *parts.front(), propertyType);
  s |= PartsStatus(KELDrwGraphicAttributeName(propertyType));
  return agree(propertyType) ? s : KELStatusMixed;
}

// Writes one property of one part through Write, under the attribute name "Graphic" for all four.
// Colour and opacity go in as one value. KELVisPropertyAll is refused, since the caller splits it
// up first.
HRESULT KELDrwElement::WriteGraphic(KELDrwGraphicAttributes& part, int propertyType,
                                    const KELVisPropertiesValues& values) {
  switch (propertyType) {
    case KELVisPropertyColor: {
      unsigned int r, g, b, a;
      values.GetColor(r, g, b);
      values.GetOpacity(a);
      return Write("Graphic", part.color, KELRgba{r, g, b, a});
    }
    case KELVisPropertyWidth: {
      unsigned int w;
      values.GetWidth(w);
      return Write("Graphic", part.width, w);
    }
    case KELVisPropertyLineType: {
      unsigned int t;
      values.GetLineType(t);
      return Write("Graphic", part.lineType, t);
    }
    case KELVisPropertySymbol: {
      unsigned int t;
      values.GetSymbol(t);
      return Write("Graphic", part.symbol, t);
    }
    default: return E_INVALIDARG;
  }
}

HRESULT KELDrwElement::SetPropertiesAtt(const KELVisPropertiesValues& values, int propertyType, int geomType,
                                        int subType, int flag) {
  if (subType != 0) return E_INVALIDARG;
  const KELDrwGraphicParts parts = PartsOf(geomType);
  if (parts.empty()) return E_FAIL;
  if (!IsSingleProperty(propertyType) && propertyType != KELVisPropertyAll) return E_INVALIDARG;
  // Asked once before the loops, so an element that refuses writing is left with none of its parts
  // changed.
  HRESULT s = WriteStatus("Graphic");
  if (FAILED(s)) return s;
  for (KELDrwGraphicAttributes* part : parts) {
    for (int p : kProperties) {
      int inherited = 0;
      // Under KELVisPropertyAll only properties whose inheritance bit is set are written; a single
      // property is written whatever its bit says.
      bool writes = propertyType == KELVisPropertyAll ? SUCCEEDED(values.GetInheritance(p, inherited)) && inherited
                                                      : p == propertyType;
      if (writes && FAILED(s = WriteGraphic(*part, p, values))) return s;
    }
  }
  // A non-zero flag redraws the element at once.
  return flag ? Refresh(0) : S_OK;
}

HRESULT KELDrwElement::SetHeldPropertiesAtt(const KELVisPropertiesValues& values, int propertyType, int geomType,
                                            int subType, int flag) {
  if (!_document) return S_OK;
  for (int i = 1; i <= _document->GetElementCount(); ++i) {
    KELDrwElement* held = _document->GetElement(i);
    if (held->_father != this || !_document->Holds(held)) continue;
    // Only what carries that geometry and answers the graphic interface.
    if (held->Offered() & KELDrwOffersVis) {
      int g = geomType;
      if (!held->PartsOf(g).empty()) {
        HRESULT s = held->SetPropertiesAtt(values, propertyType, geomType, subType, flag);
        if (FAILED(s)) return s;
      }
    }
    HRESULT s = held->SetHeldPropertiesAtt(values, propertyType, geomType, subType, flag);
    if (FAILED(s)) return s;
  }
  return S_OK;
}
