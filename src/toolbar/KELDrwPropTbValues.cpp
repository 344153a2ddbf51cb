/*
 * Decides which value a toolbar property shows: the one its style gives, or one remembered here. A
 * mode per property, read from a settings repository, makes that choice. The Resolve methods read
 * the style through a facet and, when the property does not follow its style, replace the result
 * by the remembered value or record it as the first one. The Remember methods only overwrite an
 * existing record, so the Resolve of the same property must have run before, under the same key. A
 * changed mode drops the property's records, and ForgetValues drops them all.
 */
#include "KELDrwPropTbValues.h"

#include <cmath>
#include <new>

#include "KELDfuFrameToolbox.h"
#include "KELDrwPropTbVal.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwReport.h"
#include "KELDrwStdAccess.h"
#include "KELIAnnotationStandard.h"
#include "KELIDftDocument.h"
#include "KELIDrwDimensions.h"
#include "KELIDrwPropTBManager.h"
#include "KELIDrwTextProperties.h"
#include "KELIVisProperties.h"
#include "KELPatternVisu.h"
#include "KELSettingRepository.h"

namespace {
using P = KELDrwPropTbValues;

// The setting read for the mode of each property; the tolerance name and text share one.
constexpr const char* kSettings[P::PropertyCount] = {
    "KELDrwTbFontNameSetting",      "KELDrwTbFontSizeSetting",      "KELDrwTbBoldSetting",
    "KELDrwTbItalicSetting",        "KELDrwTbUnderOverLineSetting", "KELDrwTbStrikeThroughSetting",
    "KELDrwTbJustificationSetting", "KELDrwTbAnchorPointSetting",   "KELDrwTbFrameSetting",
    "KELDrwTbSymbolSetting",        "KELDrwTbDimensionLineSetting", "KELDrwTbTolerancesSetting",
    "KELDrwTbTolerancesSetting",    "KELDrwTbNumDispDescSetting",   "KELDrwTbPrecisionSetting",
    "KELDrwTbColorSetting",         "KELDrwTbThicknessSetting",     "KELDrwTbLineTypeSetting",
    "KELDrwTbPointTypeSetting",     "KELDrwTbPatternSetting"};

// A range test on the enum, so the properties from Color to PointType must stay adjacent.
// ReadSettings tests Pattern separately.
bool IsGraphic(int i) { return i >= P::Color && i <= P::PointType; }
// In these two modes nothing is stored or replaced; the facet's value is passed through as it was
// read.
bool Follows(int mode) { return mode == P::FollowStyle || mode == P::LockedToStyle; }

// The key used when one value serves all object types, and the only key used for the pattern.
const KELUnicodeString kFixValue("FixValue");

// Reported at the operation that was given no facet.
HRESULT NullFacet(const std::source_location& where = std::source_location::current()) {
  // The default argument is evaluated where NullFacet is called, so the report names the Resolve
  // method rather than this helper.
  KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler, where);
  return E_UNEXPECTED;
}

// Status of two reads of one facet: the first failure, else both statuses together (a mixed and
// a read-only answer give "mixed and read-only").
HRESULT Both(HRESULT a, HRESULT b) {
  if (FAILED(a)) return a;
  if (FAILED(b)) return b;
  // The sign bit is clear in both codes, so the combination is still a success: S_OK with S_FALSE
  // gives 0 | 1 = 1.
  return a | b;
}
}  // namespace

// The drafting and the other context read the same repository. A context outside the enum gives
// null, which ReadSettings answers by letting all properties follow the style.
const char* KELDrwPropTbValues::SettingsRepositoryOf(int context) {
  switch (context) {
    case DraftingContext: return "DraftingOptions";
    case LayoutContext: return "KEL2DLToolsOptions";
    case EditorContext: return "KELTPSEditor";
    case OtherContext: return "DraftingOptions";
    default: return nullptr;
  }
}

// The modes are set directly and not through ReadModes, because there are no earlier modes to
// compare with and no records to drop.
KELDrwPropTbValues::KELDrwPropTbValues(int wksType) : _wksType(wksType) { _modes = ReadSettings(); }

KELDrwPropTbValues::~KELDrwPropTbValues() = default;

// ---- modes ----

std::array<int, P::PropertyCount> KELDrwPropTbValues::ReadSettings() const {
  std::array<int, PropertyCount> modes;
  // The starting value for all properties; each path below that skips a property leaves it in this
  // mode.
  modes.fill(FollowStyle);
  const char* name = SettingsRepositoryOf(_wksType);
  KELSettingRepository* repository = name ? KELSysSettingRepository::GetRepository(name, 0) : nullptr;
  if (!repository) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return modes;
  }
  for (int i = 0; i < PropertyCount; ++i) {
    // With the host's graphic toolbar the pattern setting is not read at all, so the pattern
    // follows its style and nothing is reported.
    if (i == Pattern && UsesHostGraphicToolbar(_wksType)) continue;
    int value = FollowStyle;
    // Anything but exactly one value read counts as a missing setting.
    if (repository->ReadAttr(kSettings[i], &value, 1) != 1) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      continue;
    }
    // A value that is no mode would leave the property in no defined state: follow the style.
    if (value < SharedValue || value > LockedToStyle) {
      KELDrwReport(KELDrwReportKind::IsFalse, KELDrwReportText::InvalidValue);
      continue;
    }
    // A value per type is not accepted for the graphic properties while the host's toolbar serves
    // them; such a setting is turned into FollowStyle.
    if (value == ValuePerType && IsGraphic(i) && UsesHostGraphicToolbar(_wksType)) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      value = FollowStyle;
    }
    modes[static_cast<std::size_t>(i)] = value;
  }
  // Both entries come from the same setting name, so they differ only if its two reads ended
  // differently. The mode of the text then wins, which keeps the name and the text from being
  // resolved under different rules.
  if (modes[ToleranceName] != modes[ToleranceText]) {
    KELDrwReport(KELDrwReportKind::IsFalse, KELDrwReportText::InvalidValue);
    modes[ToleranceName] = modes[ToleranceText];
  }
  return modes;
}

// Reads the settings again and drops the records of those properties whose mode changed; the
// others keep what they remember. Returns true when at least one mode changed.
bool KELDrwPropTbValues::ReadModes() {
  std::array<int, PropertyCount> modes = ReadSettings();
  bool changed = false;
  for (int i = 0; i < PropertyCount; ++i) {
    if (modes[static_cast<std::size_t>(i)] == _modes[static_cast<std::size_t>(i)]) continue;
    changed = true;
    // The old record was made under the previous mode and perhaps under another key. Without it,
    // the next Resolve in a remembering mode starts again from the style's value.
    Drop(static_cast<Property>(i));
  }
  // Stored only after the loop, which still needs the old modes for its comparison.
  _modes = modes;
  return changed;
}

// Clears the current object type along with the records, while the modes stay as they were last
// read.
long KELDrwPropTbValues::ForgetValues() {
  _currentObjectType = KELUnicodeString();
  for (int i = 0; i < PropertyCount; ++i) Drop(static_cast<Property>(i));
  return 0;
}

int KELDrwPropTbValues::GetMode(Property property) const {
  // An index out of range answers FollowStyle. The other methods index _modes without this test
  // and rely on being given a real property.
  return property >= 0 && property < PropertyCount ? _modes[property] : FollowStyle;
}

// ---- remembered values ----

KELUnicodeString KELDrwPropTbValues::KeyOf(Property property) const {
  // With a value per type, the object type "AngleDimension" is itself the key, so each type has
  // its own record; in the other modes one record serves all. The type is the one current at the
  // time of the call, so a Remember finds the record of its Resolve only if the type has not
  // changed in between.
  return _modes[property] == ValuePerType ? _currentObjectType : kFixValue;
}

// Made on first use, so a missing dictionary means that nothing has been kept for the property
// yet. Gives null when memory runs out.
KELDrwPropTbValDico* KELDrwPropTbValues::Dictionary(Property property) {
  std::unique_ptr<KELDrwPropTbValDico>& dico = _dictionaries[property];
  if (!dico) dico.reset(new (std::nothrow) KELDrwPropTbValDico());
  return dico.get();
}

void KELDrwPropTbValues::Drop(Property property) { _dictionaries[property].reset(); }

// The value is both input and output: it arrives holding the style's value and leaves holding the
// one to show. Suppose the style gives size 3.5: the first call records 3.5. If 5 is then
// remembered and the style later gives 7, the next call answers 5.
template <class T>
HRESULT KELDrwPropTbValues::Keep(Property property, HRESULT facetResult, T& value, const std::source_location& where) {
  // Following the style is the one case in which the facet's own success code, such as mixed or
  // read-only, reaches the caller; a remembered value answers S_OK.
  if (Follows(_modes[property])) return facetResult;
  KELDrwPropTbValDico* dico = Dictionary(property);
  if (!dico) {
    KELDrwReport(KELDrwReportKind::OnPointer, "", where);
    return E_UNEXPECTED;
  }
  KELUnicodeString key = KeyOf(property);
  if (KELDrwPropTbVal<T>* record = dico->Find<T>(key)) {
    value = record->value;
    return S_OK;
  }
  // The first value for this key is recorded even though it came from the style, because Replace
  // can only update a record that already exists.
  auto* record = new (std::nothrow) KELDrwPropTbVal<T>(value);
  if (!record) {
    KELDrwReport(KELDrwReportKind::OnPointer, "", where);
    return E_UNEXPECTED;
  }
  dico->Insert(key, record);
  return S_OK;
}

// Overwrites the remembered value. With styles not in use, or a property that follows its style,
// there is nothing to overwrite and the answer is S_OK.
template <class T>
HRESULT KELDrwPropTbValues::Replace(Property property, const T& value, const std::source_location& where) {
  if (!_stylesInUse || Follows(_modes[property])) return S_OK;
  // Looks at the stored dictionary directly, as Dictionary would create an empty one. A missing
  // record means that no Resolve came first for this key, and is reported.
  KELDrwPropTbValDico* dico = _dictionaries[property].get();
  KELDrwPropTbVal<T>* record = dico ? dico->Find<T>(KeyOf(property)) : nullptr;
  if (!record) {
    KELDrwReport(KELDrwReportKind::OnPointer, "", where);
    return E_UNEXPECTED;
  }
  record->value = value;
  return S_OK;
}

// The resolve of every property but the tolerance text and the pattern: read, then keep.
#define KEL_RESOLVE(Property, Type, value, read) \
  if (!facet) return NullFacet();                \
  HRESULT status = (read);                       \
  if (FAILED(status)) return E_FAIL;             \
  return Keep<Type>(Property, status, value)

// ---- text ----

HRESULT KELDrwPropTbValues::ResolveFontName(KELIDrwTextProperties* facet, KELUnicodeString& name) {
  // The macro pastes its last argument after the null test, so the facet is not touched when null,
  // and it expects a parameter named facet. It declares a local called status, so no parameter may
  // have that name. A failed read ends as E_FAIL whatever the facet's code was, and nothing is
  // recorded.
  KEL_RESOLVE(FontName, KELUnicodeString, name, facet->GetFontName(name));
}
HRESULT KELDrwPropTbValues::RememberFontName(const KELUnicodeString& name) { return Replace(FontName, name); }

HRESULT KELDrwPropTbValues::ResolveFontSize(KELIDrwTextProperties* facet, double& size) {
  KEL_RESOLVE(FontSize, double, size, facet->GetFontSize(size));
}
HRESULT KELDrwPropTbValues::RememberFontSize(const double& size) { return Replace(FontSize, size); }

HRESULT KELDrwPropTbValues::ResolveBold(KELIDrwTextProperties* facet, unsigned char& bold) {
  KEL_RESOLVE(Bold, unsigned char, bold, facet->GetBold(bold));
}
HRESULT KELDrwPropTbValues::RememberBold(const unsigned char& bold) { return Replace(Bold, bold); }

HRESULT KELDrwPropTbValues::ResolveItalic(KELIDrwTextProperties* facet, unsigned char& italic) {
  KEL_RESOLVE(Italic, unsigned char, italic, facet->GetItalic(italic));
}
HRESULT KELDrwPropTbValues::RememberItalic(const unsigned char& italic) { return Replace(Italic, italic); }

HRESULT KELDrwPropTbValues::ResolveXLine(KELIDrwTextProperties* facet, unsigned char& under, unsigned char& over) {
  if (!facet) return NullFacet();
  // Both getters run before the statuses are compared, so each flag may have been written even
  // when the other read failed.
  HRESULT status = Both(facet->GetUnderline(under), facet->GetOverline(over));
  if (FAILED(status)) return E_FAIL;
  // Both flags are kept as one value: bit 0 underline, bit 1 overline.
  int both = (under != 0 ? 1 : 0) + (over > 0 ? 2 : 0);
  // Underline alone gives 1, overline alone 2 and both together 3. One number means one record, so
  // the two flags are remembered and replaced together.
  HRESULT result = Keep<int>(XLine, status, both);
  // Only a remembered number can differ from what was read, so only then is it split again: 2
  // gives under 0 and over 1. A property that follows its style keeps the flags just as the facet
  // wrote them.
  if (!Follows(_modes[XLine]) && SUCCEEDED(result)) {
    under = (both & 1) ? 1 : 0;
    over = (both & 2) ? 1 : 0;
  }
  return result;
}
HRESULT KELDrwPropTbValues::RememberXLine(const unsigned char& under, const unsigned char& over) {
  // The packing must match the one in ResolveXLine, which splits the number again.
  return Replace(XLine, (under != 0 ? 1 : 0) + (over > 0 ? 2 : 0));
}

HRESULT KELDrwPropTbValues::ResolveStrikeThru(KELIDrwTextProperties* facet, unsigned char& strike) {
  KEL_RESOLVE(StrikeThru, unsigned char, strike, facet->GetStrikeThru(strike));
}
HRESULT KELDrwPropTbValues::RememberStrikeThru(const unsigned char& strike) { return Replace(StrikeThru, strike); }

HRESULT KELDrwPropTbValues::ResolveJustification(KELIDrwTextProperties* facet, int& justification) {
  KEL_RESOLVE(Justification, int, justification, facet->GetJustification(justification));
}
HRESULT KELDrwPropTbValues::RememberJustification(const int& justification) {
  return Replace(Justification, justification);
}

HRESULT KELDrwPropTbValues::ResolveAnchorPoint(KELIDrwTextProperties* facet, int& anchor) {
  KEL_RESOLVE(AnchorPoint, int, anchor, facet->GetAnchorPoint(anchor));
}
HRESULT KELDrwPropTbValues::RememberAnchorPoint(const int& anchor) { return Replace(AnchorPoint, anchor); }

HRESULT KELDrwPropTbValues::ResolveFrameName(KELIDrwTextProperties* facet, KELUnicodeString& name) {
  KEL_RESOLVE(FrameName, KELUnicodeString, name, facet->GetFrameName(name));
}
HRESULT KELDrwPropTbValues::RememberFrameName(const KELUnicodeString& name) { return Replace(FrameName, name); }

HRESULT KELDrwPropTbValues::ResolveSymbol(KELIDrwTextProperties* facet, KELUnicodeString& symbol) {
  KEL_RESOLVE(Symbol, KELUnicodeString, symbol, facet->GetSymbol(symbol));
}
HRESULT KELDrwPropTbValues::RememberSymbol(const KELUnicodeString& symbol) { return Replace(Symbol, symbol); }

// ---- dimensions ----

HRESULT KELDrwPropTbValues::ResolveDimLine(KELIDrwDimensionProperties* facet, int& line) {
  KEL_RESOLVE(DimLine, int, line, facet->GetDimLineRepresentation(line));
}
HRESULT KELDrwPropTbValues::RememberDimLine(const int& line) { return Replace(DimLine, line); }

HRESULT KELDrwPropTbValues::ResolveToleranceName(KELIDrwDimensionProperties* facet, KELUnicodeString& name) {
  // Only the first of the four strings is kept; the rest exist because the call needs somewhere to
  // write them.
  KELUnicodeString second, third, fourth;
  KEL_RESOLVE(ToleranceName, KELUnicodeString, name, facet->GetToleranceDescription(name, second, third, fourth));
}
HRESULT KELDrwPropTbValues::RememberToleranceName(const KELUnicodeString& name) { return Replace(ToleranceName, name); }

HRESULT KELDrwPropTbValues::ResolveNumDispName(KELIDrwDimensionProperties* facet, KELUnicodeString& name) {
  KEL_RESOLVE(NumDispName, KELUnicodeString, name, facet->GetNumericalDisplayName(name));
}
HRESULT KELDrwPropTbValues::RememberNumDispName(const KELUnicodeString& name) { return Replace(NumDispName, name); }

HRESULT KELDrwPropTbValues::ResolvePrecision(KELIDrwDimensionProperties* facet, double& precision) {
  KEL_RESOLVE(Precision, double, precision, facet->GetPrecision(precision));
}
HRESULT KELDrwPropTbValues::RememberPrecision(const double& precision) { return Replace(Precision, precision); }

// Builds the text that shows the tolerance and then keeps it like any other value. Numeric values
// take precedence over the description, which is used only when the values cannot be read; if
// neither can be read, the answer is E_FAIL.
HRESULT KELDrwPropTbValues::ResolveToleranceText(KELIDrwDimensionProperties* facet, KELUnicodeString& text) {
  if (!facet) return NullFacet();
  KELUnicodeString name, second, third, fourth;
  double a = 0, b = 0;
  bool described = SUCCEEDED(facet->GetToleranceDescription(name, second, third, fourth));
  bool valued = SUCCEEDED(facet->GetToleranceValues(a, b));
  if (!described && !valued) return E_FAIL;
  if (!valued) {
    // One of the two reads succeeded, so the description is valid here. The names "A" and "B" give
    // "A/B"; an empty second name gives just "A".
    text = name;
    if (!second.IsEmpty()) text = text + KELUnicodeString("/") + second;
  } else {
    // The values are shown as the numerical display of the style writes them.
    KELUnicodeString numDisp;
    // This goes through Keep too, so the display may be a remembered one instead of the style's,
    // and the call can create the record for NumDispName as a side effect.
    HRESULT status = ResolveNumDispName(facet, numDisp);
    if (FAILED(status)) {
      KELDrwReport(KELDrwReportKind::IsFalse);
      return status;
    }
    KELDrwDescription* description = nullptr;
    if (KELDrwPropertiesServices::GetDescription(KELDrwNumericalDisplayType, numDisp, &description) == S_OK &&
        description) {
      // The holder takes over the description for the rest of this block. The pointer display
      // refers to the same object, so it must not be used after the block ends.
      const auto held = KELDrwDescription_var::Adopt(description);
      auto* display = dynamic_cast<KELDrwNumDispDescr*>(description);
      KELDrwPropertiesServices::ConvertModelToNumDisp(display, a);
      KELDrwPropertiesServices::ConvertModelToNumDisp(display, b);
    } else {
      // Without its description the values are shown in the user's unit of the style's kind.
      void* out = nullptr;
      if (FAILED(facet->QueryInterface(KELIDftStyle::ClassId(), &out)) || !out) return NullFacet();
      KELIDftStyle_var style = KELIDftStyle_var::Adopt(static_cast<KELIDftStyle*>(out));
      KELUnicodeString type;
      style->GetObjectType(type);
      // Lengths are taken as millimetres and angles as degrees, and both go through MKS to the
      // user's unit. With centimetres chosen, 5 becomes 0.005 m and then 0.5. An object type not
      // named here leaves both values as they were read.
      if (type == "DistanceLengthDimension" || type == "DiameterDimension" || type == "RadiusDimension" ||
          type == "ChamferDimension") {
        int unit = KELDfuFrameToolbox::GetLengthUnit(0);
        a = KELDfuFrameToolbox::ConvertMKSToUnit(unit,
                                                 KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, a));
        b = KELDfuFrameToolbox::ConvertMKSToUnit(unit,
                                                 KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, b));
      } else if (type == "AngleDimension") {
        int unit = KELDfuFrameToolbox::GetAngleUnit(0);
        a = KELDfuFrameToolbox::ConvertMKSToUnit(unit, KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Degree, a));
        b = KELDfuFrameToolbox::ConvertMKSToUnit(unit, KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Degree, b));
      }
    }
    KELUnicodeString as, bs;
    // The %g format writes at most six significant digits and drops trailing zeros, so 0.10
    // appears as "0.1".
    as.BuildFromNum(a, "%g");
    bs.BuildFromNum(b, "%g");
    // True for a symmetric tolerance: a = -0.1 with b = 0.1 gives "+-0.1", and two zeros give
    // "+-0". The product test rules out equal values of the same sign, such as 0.1 and 0.1, and
    // the last test rules out a negative b.
    if (std::fabs(b) == std::fabs(a) && a * b <= 0 && b >= 0) {
      text = KELUnicodeString("+-") + bs;
    } else {
      // Here b is written first, and a number whose text has no minus gets a plus: a = -0.2 with b
      // = 0.1 gives "+0.1/-0.2", and a zero is written "+0".
      if (as.str().find('-') == std::string::npos) as = KELUnicodeString("+") + as;
      if (bs.str().find('-') == std::string::npos) bs = KELUnicodeString("+") + bs;
      text = bs + KELUnicodeString("/") + as;
    }
  }
  // Passes S_OK because the text was put together from several reads, so a mixed or read-only
  // answer from one of them is not handed on.
  return Keep<KELUnicodeString>(ToleranceText, S_OK, text);
}
HRESULT KELDrwPropTbValues::RememberToleranceText(const KELUnicodeString& text) { return Replace(ToleranceText, text); }

// ---- graphic values ----

// One graphic value of a visualisation facet: read through a value record, copied out on success.
#define KEL_RESOLVE_VIS(Property, value, propertyType, geomType, Get)       \
  if (!facet) return NullFacet();                                           \
  KELVisPropertiesValues values;                                            \
  HRESULT status = facet->GetPropertiesAtt(values, propertyType, geomType); \
  if (FAILED(status)) return E_FAIL;                                        \
  values.Get(value);                                                        \
  return Keep<unsigned int>(Property, status, value)

HRESULT KELDrwPropTbValues::ResolveColor(KELIVisProperties* facet, unsigned int& r, unsigned int& g, unsigned int& b) {
  if (!facet) return NullFacet();
  KELVisPropertiesValues values;
  // Lines first; a style without line geometry gives the colour of its points.
  HRESULT status = facet->GetPropertiesAtt(values, KELVisPropertyColor, KELVisGeomLine);
  if (FAILED(status)) status = facet->GetPropertiesAtt(values, KELVisPropertyColor, KELVisGeomPoint);
  if (FAILED(status)) return E_FAIL;
  // The three channels form a single record, so red, green and blue are remembered and replaced
  // together.
  KELDrwPropTbColor color{};
  values.GetColor(color.r, color.g, color.b);
  HRESULT result = Keep<KELDrwPropTbColor>(Color, status, color);
  // Copied after Keep, so the caller sees the remembered colour if there is one. Should Keep fail,
  // color still holds what the facet gave and the caller receives that together with the error. A
  // failed facet read returns earlier and leaves the three outputs untouched.
  r = color.r, g = color.g, b = color.b;
  return result;
}
HRESULT KELDrwPropTbValues::RememberColor(const unsigned int& r, const unsigned int& g, const unsigned int& b) {
  return Replace(Color, KELDrwPropTbColor{r, g, b});
}

HRESULT KELDrwPropTbValues::ResolveThickness(KELIVisProperties* facet, unsigned int& thickness) {
  // The macro declares locals named values and status, so no parameter may have those names. The
  // output is written only after the read succeeded; on E_FAIL it keeps the caller's value.
  KEL_RESOLVE_VIS(Thickness, thickness, KELVisPropertyWidth, KELVisGeomLine, GetWidth);
}
HRESULT KELDrwPropTbValues::RememberThickness(const unsigned int& thickness) { return Replace(Thickness, thickness); }

HRESULT KELDrwPropTbValues::ResolveLineType(KELIVisProperties* facet, unsigned int& lineType) {
  KEL_RESOLVE_VIS(LineType, lineType, KELVisPropertyLineType, KELVisGeomLine, GetLineType);
}
HRESULT KELDrwPropTbValues::RememberLineType(const unsigned int& lineType) { return Replace(LineType, lineType); }

HRESULT KELDrwPropTbValues::ResolvePointType(KELIVisProperties* facet, unsigned int& pointType) {
  // Unlike thickness and line type, this is read from the point geometry, where the point type is
  // the symbol property.
  KEL_RESOLVE_VIS(PointType, pointType, KELVisPropertySymbol, KELVisGeomPoint, GetSymbol);
}
HRESULT KELDrwPropTbValues::RememberPointType(const unsigned int& pointType) { return Replace(PointType, pointType); }

// ---- pattern ----

HRESULT KELDrwPropTbValues::ResolvePattern(KELIDrwPattern* facet, KELPatternVisu** pattern) {
  // The pattern is a pointer to an object and needs copies, so it has its own version of Keep. The
  // caller receives an object to own: the facet's pattern itself when following the style,
  // otherwise a clone of the remembered one.
  if (!facet || !pattern) return NullFacet();
  *pattern = nullptr;
  KELPatternVisu* own = nullptr;
  facet->GetPatternVisu(&own);
  *pattern = own;
  // A style without a pattern is a success: the caller gets S_OK and a null pointer, and nothing
  // is recorded.
  if (!own || Follows(_modes[Pattern])) return S_OK;
  // The pattern is remembered under one key only, so a value per type is refused. On this and the
  // following error returns, the output still holds the facet's pattern, which has not been
  // deleted.
  if (_modes[Pattern] == ValuePerType) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  KELDrwPropTbValDico* dico = Dictionary(Pattern);
  if (!dico) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  auto* record = dico->Find<KELPatternVisu*>(kFixValue);
  if (!record) {
    // The record gets its own clone, so it shares no object with the caller and does not depend on
    // the facet's pattern, which is deleted below.
    record = new (std::nothrow) KELDrwPropTbVal<KELPatternVisu*>(own->Clone());
    if (!record) {
      KELDrwReport(KELDrwReportKind::OnPointer);
      return E_UNEXPECTED;
    }
    dico->Insert(kFixValue, record);
  }
  // The facet's pattern is no longer needed, as a clone is in the record. The output still points
  // to the deleted object until the next line replaces it, so these two statements must stay
  // together.
  delete own;
  *pattern = record->value ? record->value->Clone() : nullptr;
  return S_OK;
}

// The counterpart of Replace for patterns. Styles not in use are tested first, so a null pattern
// is then accepted with S_OK; otherwise it is reported and refused, even if the property follows
// its style.
HRESULT KELDrwPropTbValues::RememberPattern(const KELPatternVisu* pattern) {
  if (!_stylesInUse) return S_OK;
  if (!pattern) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  if (Follows(_modes[Pattern])) return S_OK;
  if (_modes[Pattern] == ValuePerType) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  // As in Replace, no dictionary is created here, so ResolvePattern must have stored a record
  // first.
  KELDrwPropTbValDico* dico = _dictionaries[Pattern].get();
  auto* record = dico ? dico->Find<KELPatternVisu*>(kFixValue) : nullptr;
  if (!record) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  // The clone is made before reset frees the old pattern, so the call works even if the argument
  // is the recorded pattern itself. The caller keeps ownership of what it passed.
  record->value.reset(pattern->Clone());
  return S_OK;
}
