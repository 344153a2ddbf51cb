// The factory keys the toolbar benchmark places in its toolbar, with what their header reads, so
// that the bare loop beside it can make the same reads. A new header adds its key here when it
// lands (and, for a new kind of object, a row to kKELBenchVariations).
#pragma once
#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "KELDrwModel.h"
#include "KELPathElement.h"
#include "KELPatternVisu.h"

struct KELBenchKey {
  const char* key;
  // The kind of object the header reads; the drawing is made of every kind listed here.
  KELDrwElementKind kind;
  // The interface the header reads through, and one read (query, getter, release) as a value that
  // compares equal for equal properties.
  KELIID iid;
  std::uint64_t (*read)(KELBaseUnknown* object);
  // What the header reads of every object, whatever the values (null when nothing).
  std::uint64_t (*readEvery)(KELBaseUnknown* object) = nullptr;
  // Which of the objects with the interface the header's list holds (null: all of them).
  bool (*takes)(KELBaseUnknown* object) = nullptr;
};

namespace kel_bench {
template <class I, class T, HRESULT (I::*Get)(T&)>
std::uint64_t Read(KELBaseUnknown* object) {
  KELVar<I> i(object);
  T value{};
  if (!i || FAILED((i.get()->*Get)(value))) return ~0ull;
  if constexpr (std::is_same_v<T, double>) return std::bit_cast<std::uint64_t>(value);
  else if constexpr (std::is_same_v<T, KELUnicodeString>) return std::hash<std::string>()(value.str());
  else return static_cast<std::uint64_t>(value);
}
template <class T, HRESULT (KELIDrwTextProperties::*Get)(T&)>
constexpr KELBenchKey Text(const char* key) {
  return {key, KELDrwElementKind::Text, KELIDrwTextProperties::ClassId(), &Read<KELIDrwTextProperties, T, Get>};
}
// The icon boxes of two flags read both of each text (one query, two getters).
template <HRESULT (KELIDrwTextProperties::*A)(unsigned char&), HRESULT (KELIDrwTextProperties::*B)(unsigned char&)>
std::uint64_t ReadPair(KELBaseUnknown* object) {
  KELIDrwTextProperties_var t(object);
  unsigned char a = 0, b = 0;
  if (!t || FAILED((t.get()->*B)(b)) || FAILED((t.get()->*A)(a))) return ~0ull;
  return a | b << 1;
}
template <HRESULT (KELIDrwTextProperties::*A)(unsigned char&), HRESULT (KELIDrwTextProperties::*B)(unsigned char&)>
constexpr KELBenchKey TextPair(const char* key) {
  return {key, KELDrwElementKind::Text, KELIDrwTextProperties::ClassId(), &ReadPair<A, B>};
}
// The frame header reads the frame type and name, and of every text the frames it supports.
inline std::uint64_t ReadFrame(KELBaseUnknown* object) {
  KELIDrwTextProperties_var t(object);
  int type = 0;
  KELUnicodeString name;
  if (!t || FAILED(t->GetFrameType(type)) || FAILED(t->GetFrameName(name))) return ~0ull;
  return std::hash<std::string>()(name.str()) ^ static_cast<std::uint64_t>(type);
}
// The symbol header reads of every text the symbols it supports.
inline std::uint64_t SupportedSymbols(KELBaseUnknown* object) {
  KELIDrwTextProperties_var t(object);
  KELListValKELUnicodeString symbols;
  if (!t || FAILED(t->GetSupportedSymbols(symbols))) return ~0ull;
  return static_cast<std::uint64_t>(symbols.Size());
}
inline std::uint64_t SupportedFrames(KELBaseUnknown* object) {
  KELIDrwTextProperties_var t(object);
  KELListValKELUnicodeString frames;
  if (!t || FAILED(t->GetOrderedSupportedFrameNames(frames))) return ~0ull;
  return static_cast<std::uint64_t>(frames.Size());
}
// The position headers read both coordinates of an annotation.
inline std::uint64_t ReadPosition(KELBaseUnknown* object) {
  KELVar<KELIDrwAnnotation> a(object);
  double x = 0, y = 0;
  if (!a || FAILED(a->GetPosition(x, y))) return ~0ull;
  return std::bit_cast<std::uint64_t>(x) ^ (std::bit_cast<std::uint64_t>(y) << 1);
}
// A header that compares no value of its objects.
inline std::uint64_t NoRead(KELBaseUnknown*) { return 0; }
// The style combo reads the style types each selected object takes.
inline std::uint64_t ReadStyleTypes(KELBaseUnknown* object) {
  KELVar<KELIDftElementWithStyle> styled(object);
  KELListValKELUnicodeString types;
  if (!styled || FAILED(styled->GetStyleTypes(types))) return ~0ull;
  std::uint64_t h = 0;
  for (const KELUnicodeString& t : types) h = h * 31 + std::hash<std::string>()(t.str());
  return h;
}
// The tolerance of a dimension's main value, as the tolerance headers reach it.
inline KELIDrwDimTolerance_var MainTolerance(KELBaseUnknown* object) {
  KELIDrwDimDimension_var d(object);
  KELIDrwDimValue* v = nullptr;
  if (!d || FAILED(d->GetValue(&v)) || !v) return {};
  auto value = KELIDrwDimValue_var::Adopt(v);
  KELIDrwDimValueComponent* c = nullptr;
  if (FAILED(value->GetComponent(KELDrwDimMainValue, &c)) || !c) return {};
  auto component = KELIDrwDimValueComponent_var::Adopt(c);
  KELIDrwDimTolerance* t = nullptr;
  if (FAILED(component->GetTolerance(&t)) || !t) return {};
  return KELIDrwDimTolerance_var::Adopt(t);
}
inline std::uint64_t ToleranceName(KELBaseUnknown* object) {
  KELUnicodeString name;
  KELIDrwDimTolerance_var t = MainTolerance(object);
  if (!t || FAILED(t->GetDescriptionName(name))) return ~0ull;
  return std::hash<std::string>()(name.str());
}
inline std::uint64_t Deviations(KELBaseUnknown* object) {
  double upper = 0, lower = 0;
  KELIDrwDimTolerance_var t = MainTolerance(object);
  if (!t || FAILED(t->GetDeviations(upper, lower))) return ~0ull;
  return std::bit_cast<std::uint64_t>(upper) ^ (std::bit_cast<std::uint64_t>(lower) << 1);
}
inline std::uint64_t LineShape(KELBaseUnknown* object) {
  KELIDrwDimDimension_var d(object);
  KELIDrwDimDimensionLine* line = nullptr;
  if (!d || FAILED(d->GetDimensionLine(&line)) || !line) return ~0ull;
  int shape = 0;
  const HRESULT read = line->GetRepresentation(shape);
  line->Release();
  return FAILED(read) ? ~0ull : static_cast<std::uint64_t>(shape);
}
inline std::uint64_t DisplayName(KELBaseUnknown* object) {
  KELIDrwNumericalProperties_var n(object);
  KELUnicodeString name;
  if (!n || FAILED(n->GetDisplayDescriptionName(KELDrwDimMainDisplay, name))) return ~0ull;
  return std::hash<std::string>()(name.str());
}
inline std::uint64_t Precision(KELBaseUnknown* object) {
  KELIDrwNumericalProperties_var n(object);
  double p = 0;
  if (!n || FAILED(n->GetDisplayPrecision(KELDrwDimMainDisplay, p))) return ~0ull;
  return std::bit_cast<std::uint64_t>(p);
}
// What the dimension headers read of every dimension, whatever the values. The dimension line
// header: the shape of each, and whether it allows two parts, and leaders in two parts, until one
// does (none of the drawing's dimensions does).
inline std::uint64_t LineShapeAndParts(KELBaseUnknown* object) {
  KELIDrwDimDimension_var d(object);
  if (!d) return 0;
  std::uint64_t sum = LineShape(object);
  KELIDftDimCumulate_var cumulate(object);
  if (cumulate) sum += static_cast<std::uint64_t>(cumulate->IsCumulated());
  for (int ask = 0; ask < 2; ++ask) {
    int type = -1;
    d->GetDimType(type);
    sum += static_cast<std::uint64_t>(type);
  }
  return sum;
}
// The numerical display header: whether each measures a length or an angle (by its type).
inline std::uint64_t LengthOrAngle(KELBaseUnknown* object) {
  KELIDrwDimSystem_var system(object);
  KELIDrwDimDimension_var d(object);
  if (system || !d) return 0;
  KELIDrwDimDimension_var held(d);
  int type = -1;
  held->GetDimType(type);
  return static_cast<std::uint64_t>(type);
}
// The tolerance value header (which reads for the pair): each dimension's interface, held while it
// reads.
inline std::uint64_t HeldDimension(KELBaseUnknown* object) {
  KELIDrwDimDimension_var d(object);
  return d ? 1 : 0;
}
// A graphic attribute read as the graphic headers read it: the first of the property's geometry
// types the object defines, the type to use for the object as a whole (an empty path, one for all
// reads), then the property; as one value.
inline KELPathElement* WholeObject() {
  static KELPathElement* const whole = new KELPathElement(KELListValKELBaseUnknown_var());
  return whole;
}
template <int Property, int Flag, int... Geoms>
std::uint64_t Vis(KELBaseUnknown* object) {
  KELIVisProperties_var vis(object);
  if (!vis) return ~0ull;
  int geom = 0;
  for (int g : {Geoms...}) {
    int probe = g;
    if (SUCCEEDED(vis->IsGeomTypeDefined(probe))) {
      geom = g;
      break;
    }
  }
  int use = 0, subType = 0;
  vis->GetTypeToUse(WholeObject(), Property, use, subType);
  KELVisPropertiesValues values;
  if (geom == 0 || use != geom || FAILED(vis->GetPropertiesAtt(values, Property, geom, subType, Flag))) return ~0ull;
  unsigned int a = 0, b = 0, c = 0;
  if (Property == KELVisPropertyColor) values.GetColor(a, b, c);
  if (Property == KELVisPropertyWidth) values.GetWidth(a);
  if (Property == KELVisPropertyLineType) values.GetLineType(a);
  if (Property == KELVisPropertySymbol) values.GetSymbol(a);
  return (std::uint64_t{a} << 32) | (b << 16) | c;
}
// The objects that define one of the geometry types (the headers' lists of lines, of points).
template <int... Geoms>
bool Defines(KELBaseUnknown* object) {
  KELIVisProperties_var vis(object);
  if (!vis) return false;
  for (int g : {Geoms...}) {
    int probe = g;
    if (SUCCEEDED(vis->IsGeomTypeDefined(probe))) return true;
  }
  return false;
}
// The point type is read directly of the points.
inline std::uint64_t PointType(KELBaseUnknown* object) {
  KELIVisProperties_var vis(object);
  KELVisPropertiesValues values;
  unsigned int symbol = 0;
  if (!vis || FAILED(vis->GetPropertiesAtt(values, KELVisPropertySymbol, KELVisGeomPoint, 0, 0)) ||
      FAILED(values.GetSymbol(symbol)))
    return ~0ull;
  return symbol;
}
// The pattern header reads a shape's pattern through its pattern properties (the shape's own only
// when they give none) and compares the descriptions.
inline std::uint64_t PatternText(KELBaseUnknown* object) {
  KELIDrwPatternProperties_var properties(object);
  KELBaseUnknown* read = nullptr;
  if (!properties || FAILED(properties->GetPattern(&read)) || !read) return ~0ull;
  KELIDrwPattern_var pattern(read);
  read->Release();
  KELPatternVisu* description = nullptr;
  if (!pattern || FAILED(pattern->GetPatternVisu(&description))) return ~0ull;
  const std::string text = KELDescribePattern(description);
  delete description;
  return std::hash<std::string>()(text);
}
}  // namespace kel_bench

inline const KELBenchKey kKELBenchToolbarKeys[] = {
    // The style combo lists the style types of every selected object whatever they are.
    {"DrwStyle", KELDrwElementKind::Text, KELIDftElementWithStyle::ClassId(), &kel_bench::NoRead,
     &kel_bench::ReadStyleTypes},
    kel_bench::Text<KELUnicodeString, &KELIDrwTextProperties::GetFontName>("DrwFontName"),
    kel_bench::Text<double, &KELIDrwTextProperties::GetFontSize>("DrwFontSize"),
    kel_bench::Text<unsigned char, &KELIDrwTextProperties::GetBold>("DrwBold"),
    kel_bench::Text<unsigned char, &KELIDrwTextProperties::GetItalic>("DrwItalic"),
    kel_bench::Text<unsigned char, &KELIDrwTextProperties::GetUnderline>("DrwUnderline"),
    kel_bench::Text<unsigned char, &KELIDrwTextProperties::GetStrikeThru>("DrwStrikeThru"),
    kel_bench::Text<unsigned char, &KELIDrwTextProperties::GetOverline>("DrwOverline"),
    kel_bench::Text<unsigned char, &KELIDrwTextProperties::GetSubscript>("DrwSubScript"),
    kel_bench::Text<unsigned char, &KELIDrwTextProperties::GetSuperscript>("DrwSuperScript"),
    kel_bench::Text<int, &KELIDrwTextProperties::GetJustification>("DrwJustifLeft"),
    kel_bench::Text<int, &KELIDrwTextProperties::GetJustification>("DrwJustifCenter"),
    kel_bench::Text<int, &KELIDrwTextProperties::GetJustification>("DrwJustifRight"),
    kel_bench::Text<int, &KELIDrwTextProperties::GetAnchorPoint>("DrwTextAnchor"),
    {"DrwTextFrame", KELDrwElementKind::Text, KELIDrwTextProperties::ClassId(), &kel_bench::ReadFrame,
     &kel_bench::SupportedFrames},
    {"DrwTextSymbol", KELDrwElementKind::Text, KELIDrwTextProperties::ClassId(),
     &kel_bench::Read<KELIDrwTextProperties, KELUnicodeString, &KELIDrwTextProperties::GetSymbol>,
     &kel_bench::SupportedSymbols},
    kel_bench::Text<int, &KELIDrwTextProperties::GetJustification>("DrwJustification"),
    kel_bench::TextPair<&KELIDrwTextProperties::GetSuperscript, &KELIDrwTextProperties::GetSubscript>("DrwXScript"),
    kel_bench::TextPair<&KELIDrwTextProperties::GetUnderline, &KELIDrwTextProperties::GetOverline>("DrwXLine"),
    {"DrwXPosition", KELDrwElementKind::Text, KELIDrwAnnotation::ClassId(), &kel_bench::ReadPosition},
    {"DrwYPosition", KELDrwElementKind::Text, KELIDrwAnnotation::ClassId(), &kel_bench::ReadPosition},
    {"DrwOrientation", KELDrwElementKind::Text, KELIDrwAnnotation::ClassId(),
     &kel_bench::Read<KELIDrwAnnotation, double, &KELIDrwAnnotation::GetAngle>},
    // The dimension toolbar: the tolerance pair reads through the tolerance value header.
    {"DrwTolDescrip", KELDrwElementKind::Dimension, KELIDrwDimDimension::ClassId(), &kel_bench::ToleranceName},
    {"DrwTolerance", KELDrwElementKind::Dimension, KELIDrwDimDimension::ClassId(), &kel_bench::Deviations,
     &kel_bench::HeldDimension},
    {"DrwDimLine", KELDrwElementKind::Dimension, KELIDrwDimDimension::ClassId(), &kel_bench::LineShape,
     &kel_bench::LineShapeAndParts},
    {"DrwNumDisp", KELDrwElementKind::Dimension, KELIDrwNumericalProperties::ClassId(), &kel_bench::DisplayName,
     &kel_bench::LengthOrAngle},
    {"DrwPrecision", KELDrwElementKind::Dimension, KELIDrwNumericalProperties::ClassId(), &kel_bench::Precision},
    // The graphic headers: colours of every graphic object, widths and line types of lines (the
    // dimensions' among them), point types of points.
    {"DrwColor", KELDrwElementKind::Curve, KELIVisProperties::ClassId(),
     &kel_bench::Vis<KELVisPropertyColor, 1, KELVisGeomLine, KELVisGeomPoint, KELVisGeomBoth>},
    {"DrwThickness", KELDrwElementKind::Curve, KELIVisProperties::ClassId(),
     &kel_bench::Vis<KELVisPropertyWidth, 0, KELVisGeomLine, KELVisGeomBoth>, nullptr,
     &kel_bench::Defines<KELVisGeomLine, KELVisGeomBoth>},
    {"DrwLineType", KELDrwElementKind::Curve, KELIVisProperties::ClassId(),
     &kel_bench::Vis<KELVisPropertyLineType, 0, KELVisGeomLine, KELVisGeomBoth>, nullptr,
     &kel_bench::Defines<KELVisGeomLine, KELVisGeomBoth>},
    {"DrwPointType", KELDrwElementKind::Point, KELIVisProperties::ClassId(), &kel_bench::PointType, nullptr,
     &kel_bench::Defines<KELVisGeomPoint, KELVisGeomBoth>},
    {"DrwPattern", KELDrwElementKind::Shape, KELIDrwPatternProperties::ClassId(), &kel_bench::PatternText},
};

namespace kel_bench {
// The graphic attributes of an object's lines, one of two sets.
inline void VaryLines(KELDrwElement& e, bool odd) {
  KELDrwGraphicAttributes& g = e.Graphic();
  g.color = {odd ? 255u : 0u, 0, 0, 255};
  g.width = odd ? 2 : 1;
  g.lineType = odd ? 2 : 1;
}
}  // namespace kel_bench

// How objects of a kind differ in the mixed drawing: every property a header reads takes one of two
// values by the parity of i (the drawing gives i to two neighbours of a kind in turn), so that every
// header stops early.
struct KELBenchVariation {
  KELDrwElementKind kind;
  void (*vary)(KELDrwElement& element, int i);
};

inline const KELBenchVariation kKELBenchVariations[] = {
    {KELDrwElementKind::Text,
     [](KELDrwElement& e, int i) {
       const unsigned char odd = static_cast<unsigned char>(i & 1);
       KELDrwTextAttributes& t = e.Text();
       t.fontName = odd ? "SSS2" : "SSS1";
       t.fontSize = odd ? 5.0 : 3.5;
       t.bold = t.italic = t.underline = t.overline = t.strikeThru = t.superscript = t.subscript = odd;
       t.justification = odd ? 2 : 1;
       t.anchorPoint = odd ? 5 : 1;
       e.Placement().x = e.Placement().y = e.Placement().degrees = odd;
       t.frameName = odd ? "Variable_Circle" : "Variable_Rectangle";
       t.frameType = odd ? 3 : 1;
       t.symbol = odd ? "<DEGREE>" : "<SQUARE>";
     }},
    {KELDrwElementKind::Dimension,
     [](KELDrwElement& e, int i) {
       const bool odd = (i & 1) != 0;
       KELDrwDimComponentData& m = e.Dimension().main;
       m.toleranceName = odd ? "TOL_NUM1        " : "TOL_NUM2        ";
       m.upper = odd ? 0.2 : 0.1;
       m.lower = -0.1;
       m.displays[0].precision = odd ? 0.1 : 0.01;
       m.displays[0].name = odd ? "NUM.CM          " : "NUM.DIMM        ";
       e.Dimension().lineShape = odd ? 1 : 0;
       kel_bench::VaryLines(e, odd);  // dimensions carry lines
     }},
    {KELDrwElementKind::Curve, [](KELDrwElement& e, int i) { kel_bench::VaryLines(e, (i & 1) != 0); }},
    {KELDrwElementKind::Point,
     [](KELDrwElement& e, int i) {
       const unsigned int odd = static_cast<unsigned int>(i & 1);
       e.Graphic().color = {255 * odd, 0, 0, 255};
       e.Graphic().symbol = 3 + odd;
     }},
    {KELDrwElementKind::Shape,
     [](KELDrwElement& e, int i) {
       KELHatchingPattern hatch(0);
       hatch.InitHatch(1);
       hatch.GetHatching(1).angle = (i & 1) ? 135.0f : 45.0f;
       hatch.GetHatching(1).pitch = 3.0f;
       e.FillWith(&hatch);
       kel_bench::VaryLines(e, (i & 1) != 0);  // a shape's outline
     }},
};
