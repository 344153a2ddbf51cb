#include "KELSessionDistinctValues.h"

#include <cmath>

#include "KELDrwPropertiesHeader.h"
#include "KELDrwPropertiesServices.h"
#include "KELIDrwPlacement.h"
#include "KELIDrwTextProperties.h"

namespace {

using Svc = KELDrwPropertiesServices;

// A getter of the status services over one model read; the fallback is not shown here.
template <class I, class T, HRESULT (I::*Get)(T&)>
long Read(KELBaseUnknown* object, T& value, T&) {
  auto* i = dynamic_cast<I*>(object);
  return i ? (i->*Get)(value) : E_FAIL;
}
template <int Axis>
long ReadPosition(KELBaseUnknown* object, double& value, double&) {
  auto* a = dynamic_cast<KELIDrwAnnotation*>(object);
  double x = 0, y = 0;
  if (!a) return E_FAIL;
  const long answer = a->GetPosition(x, y);
  value = Axis == 0 ? x : y;
  return answer;
}

std::string Show(unsigned char on) { return on ? "on" : "off"; }
std::string Show(const KELUnicodeString& text) { return text.str(); }
std::string Show(double mm) { return KELFormatDouble("%g", mm); }
std::string ShowJustification(int code) {
  switch (code) {
    case 1: return "left";
    case 2: return "center";
    case 3: return "right";
    default: return std::to_string(code);
  }
}
std::string ShowNumber(int n) { return std::to_string(n); }

template <class T, class Getter, class Format>
bool Distinct(KELListValKELBaseUnknown_var& objects, const KELIID& iid, Getter getter, Format format,
              KELSessionDistinct& out) {
  KELDrwDistinctValues<T> values;
  if (FAILED(Svc::GetPropertyDistinctValues(objects, iid, getter, values))) return false;
  for (const auto& e : values.values) out.values.emplace_back(format(e.value), e.count);
  out.others = values.others;
  return true;
}

using Reader = bool (*)(KELListValKELBaseUnknown_var& objects, KELSessionDistinct& out);

template <class T, HRESULT (KELIDrwTextProperties::*Get)(T&)>
bool TextValues(KELListValKELBaseUnknown_var& objects, KELSessionDistinct& out) {
  return Distinct<T>(objects, KELIDrwTextProperties::ClassId(), &Read<KELIDrwTextProperties, T, Get>,
                     [](const T& v) { return Show(v); }, out);
}
bool JustificationValues(KELListValKELBaseUnknown_var& objects, KELSessionDistinct& out) {
  return Distinct<int>(objects, KELIDrwTextProperties::ClassId(),
                       &Read<KELIDrwTextProperties, int, &KELIDrwTextProperties::GetJustification>,
                       ShowJustification, out);
}
bool AnchorValues(KELListValKELBaseUnknown_var& objects, KELSessionDistinct& out) {
  return Distinct<int>(objects, KELIDrwTextProperties::ClassId(),
                       &Read<KELIDrwTextProperties, int, &KELIDrwTextProperties::GetAnchorPoint>, ShowNumber,
                       out);
}
template <int Axis>
bool PositionValues(KELListValKELBaseUnknown_var& objects, KELSessionDistinct& out) {
  return Distinct<double>(objects, KELIDrwAnnotation::ClassId(), &ReadPosition<Axis>,
                          [](double mm) { return Show(mm) + " mm"; }, out);
}

// The header identifiers whose property the runner reads, and how.
struct Property {
  const char* id;
  Reader read;
};
const Property kProperties[] = {
    {"DrwFontName", &TextValues<KELUnicodeString, &KELIDrwTextProperties::GetFontName>},
    {"DrwFontSize", &TextValues<double, &KELIDrwTextProperties::GetFontSize>},
    {"DrwBold", &TextValues<unsigned char, &KELIDrwTextProperties::GetBold>},
    {"DrwItalic", &TextValues<unsigned char, &KELIDrwTextProperties::GetItalic>},
    {"DrwUnderline", &TextValues<unsigned char, &KELIDrwTextProperties::GetUnderline>},
    {"DrwOverline", &TextValues<unsigned char, &KELIDrwTextProperties::GetOverline>},
    {"DrwStrikeThru", &TextValues<unsigned char, &KELIDrwTextProperties::GetStrikeThru>},
    {"DrwSubScript", &TextValues<unsigned char, &KELIDrwTextProperties::GetSubscript>},
    {"DrwSuperScript", &TextValues<unsigned char, &KELIDrwTextProperties::GetSuperscript>},
    {"DrwJustifLeft", &JustificationValues},
    {"DrwJustifCenter", &JustificationValues},
    {"DrwJustifRight", &JustificationValues},
    {"KELDrwJustificationHdr", &JustificationValues},
    {"DrwTextAnchor", &AnchorValues},
    {"DrwTextFrame", &TextValues<KELUnicodeString, &KELIDrwTextProperties::GetFrameName>},
    {"DrwXPosition", &PositionValues<0>},
    {"DrwYPosition", &PositionValues<1>},
};

}  // namespace

bool KELSessionDistinctValues(KELCommandHeader* header, KELSessionDistinct& out) {
  out = KELSessionDistinct();
  auto* property = dynamic_cast<KELDrwPropertiesHeader*>(header);
  if (!property || property->GetWorkList().Size() < 1) return false;
  const std::string id = header->GetID().str();
  for (const Property& p : kProperties) {
    if (id != p.id) continue;
    KELListValKELBaseUnknown_var objects;
    const KELRawCollPV& list = property->GetWorkList();
    for (int i = 1; i <= list.Size(); ++i) objects.Append(KELBaseUnknown_var(static_cast<KELBaseUnknown*>(list[i])));
    return p.read(objects, out);
  }
  return false;
}
