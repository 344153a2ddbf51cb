/*
 * Represents one drafting style as a drawing element and answers questions about its values.
 * FromDefinition turns the texts read from a standard file into text, graphic, dimension and
 * pattern values, drops the facets that the type does not have, and notes the attributes on which
 * the style's two parts differ. The getters for tolerance, numerical display, dimension line and
 * pattern first ask AnswerFor and hand out a value only when it succeeds. The style manager serves
 * as the second source when the element itself cannot give the standard.
 */
#include "KELDrwStyle.h"

#include <vector>

#include "KELDrwStandardFile.h"
#include "KELUndo.h"

KEL_IMPLEMENT_HOST_CLASS(KELDrwStyle, KELDrwElement);

// Graphic values of a style cover lines and points alike, hence the composite kind.
KELDrwStyle::KELDrwStyle(const KELUnicodeString& name, const KELUnicodeString& objectType)
    : KELDrwElement(KELDrwElementKind::Composite, name.ConvertToChar()), _name(name), _objectType(objectType) {
  // Offered before the type is looked at; FromDefinition then declines what the type lacks.
  Offer(KELDrwOffersText | KELDrwOffersDimProperties | KELDrwOffersNumerical | KELDrwOffersVis | KELDrwOffersStyle);
  ReadsParts();  // its parts may disagree
}
KELDrwStyle::~KELDrwStyle() = default;

namespace {
// Converting a negative double to unsigned is undefined, so this relies on KELDrwParseStyleField
// having limited the field to whole numbers from 0 or 1 upwards.
unsigned int Whole(double v) { return static_cast<unsigned int>(v); }
unsigned char Flag(double v) { return v != 0 ? 1 : 0; }
}  // namespace

// The pattern interface depends on the style's type, so it is decided here; the base class decides
// on the others.
bool KELDrwStyle::DeclinesInterface(const KELIID& iid) const {
  if (iid == KELIDrwPattern::ClassId()) return !_patternFacet;
  return KELDrwElement::DeclinesInterface(iid);
}

// Builds a new style in two passes over the fields: the first fills the style itself, the second a
// copy that takes the "part." values. Comparing the two then shows where the parts disagree. For
// "AreaFill" the dimension, numerical and text facets are declined, the graphic one stays and the
// pattern facet is switched on.
KELDrwStyle* KELDrwStyle::FromDefinition(const KELDrwStdStyle& definition) {
  auto* style = new KELDrwStyle(KELUnicodeString(definition.name), KELUnicodeString(definition.type));
  // The facets of the type: dimensions have text, dimension and graphic values, geometry graphic
  // values, area fills a pattern too, annotations (texts, tables, balloons, ...) text values.
  const std::string& type = definition.type;
  static const std::set<std::string> geometry = {
      "Point",  "Curve",   "ConstructionPoint", "ConstructionCurve", "AxisLine",       "CenterLine",
      "Thread", "Arrow",   "TransitionSurface", "ProjectionCallout", "SectionCallout", "DetailCallout",
      "Sheet",  "AreaFill"};
  // Matches the word anywhere in the type name, so the kinds of dimension need no list.
  const bool dimension = type.find("Dimension") != std::string::npos;
  if (!dimension) style->Decline(KELDrwOffersDimProperties | KELDrwOffersNumerical);
  if (geometry.count(type)) style->Decline(KELDrwOffersText);
  else if (!dimension) style->Decline(KELDrwOffersVis);
  style->_patternFacet = type == "AreaFill";
  // Only a "point" field turns this on; without one, GetPropertiesAtt refuses the symbol property.
  style->SetHoldsPointType(false);
  KELDrwTextAttributes& text = style->Text();
  KELDrwGraphicAttributes& graphic = style->Graphic();
  // The second part starts as the first: only the part fields given can make them disagree.
  KELDrwTextAttributes partText;
  KELDrwGraphicAttributes partGraphic;
  std::vector<std::pair<std::string, std::string>> partFields;
  for (const auto& [key, value] : definition.fields) {
    std::vector<double> n;
    std::string error;
    // The definition does not keep whether a value was quoted, so both ways are tried. A number
    // field passes the first call. A text field passes the second and leaves n empty, which is why
    // n is indexed only in the number branches.
    if (!KELDrwParseStyleField(key, value, false, n, error) && !KELDrwParseStyleField(key, value, true, n, error))
      continue;  // the reader refused such a file already
    if (key.rfind("part.", 0) == 0) {
      // Put aside until the first part is complete, so the order in the file does not matter. The
      // key is kept without its five-character prefix.
      partFields.emplace_back(key.substr(5), value);
      continue;
    }
    if (key == "font") text.fontName = KELUnicodeString(value);
    else if (key == "size") text.fontSize = n[0];
    else if (key == "bold") text.bold = Flag(n[0]);
    else if (key == "italic") text.italic = Flag(n[0]);
    else if (key == "underline") text.underline = Flag(n[0]);
    else if (key == "overline") text.overline = Flag(n[0]);
    else if (key == "strike") text.strikeThru = Flag(n[0]);
    else if (key == "justify") text.justification = static_cast<int>(n[0]);
    else if (key == "anchor") text.anchorPoint = static_cast<int>(n[0]);
    else if (key == "frame") text.frameName = KELUnicodeString(value);
    else if (key == "symbol") text.symbol = KELUnicodeString(value);
    else if (key == "color") graphic.color = {Whole(n[0]), Whole(n[1]), Whole(n[2]), 255};
    else if (key == "thickness") graphic.width = Whole(n[0]);
    else if (key == "linetype") graphic.lineType = Whole(n[0]);
    else if (key == "point") {
      graphic.symbol = Whole(n[0]);
      style->SetHoldsPointType(true);
    } else if (key == "dimline") style->SetDimLine(static_cast<int>(n[0]));
    else if (key == "precision") style->SetPrecisionValue(n[0]);
    else if (key == "numdisp") style->SetNumericalDisplayName(KELUnicodeString(KELDrwPadDescriptionName(value)));
    else if (key == "tolerance") style->SetToleranceDescription(KELUnicodeString(KELDrwPadDescriptionName(value)));
    else if (key == "tolvalues") style->SetToleranceValues(n[0], n[1]);
    else if (key == "hatch") {
      // "hatch=45,3" makes a single hatching with angle 45 and pitch 3. SetPattern takes a clone,
      // so this local object may go out of scope.
      KELHatchingPattern hatching(0);
      hatching.InitHatch(1);
      hatching.GetHatching(1).angle = static_cast<float>(n[0]);
      hatching.GetHatching(1).pitch = static_cast<float>(n[1]);
      style->SetPattern(&hatching, 1);
    }
  }
  // Copied only now, after all fields of the first part are in; an earlier copy would report false
  // disagreements.
  partText = text;
  partGraphic = graphic;
  for (const auto& [key, value] : partFields) {
    std::vector<double> n;
    std::string error;
    // The result is not tested because the same field passed in the first loop. Of the part fields
    // only the font is a text, hence the quoted argument.
    KELDrwParseStyleField("part." + key, value, key == "font", n, error);
    if (key == "font") partText.fontName = KELUnicodeString(value);
    else if (key == "size") partText.fontSize = n[0];
    else if (key == "justify") partText.justification = static_cast<int>(n[0]);
    else if (key == "color") partGraphic.color = {Whole(n[0]), Whole(n[1]), Whole(n[2]), 255};
    else if (key == "thickness") partGraphic.width = Whole(n[0]);
    else if (key == "linetype") partGraphic.lineType = Whole(n[0]);
  }
  // The values are compared, not the presence of a field: size=3.5 with part.size=3.5 is no
  // disagreement.
  if (!(partText.fontName == text.fontName)) style->SetPartsDisagree("FontName");
  if (partText.fontSize != text.fontSize) style->SetPartsDisagree("FontSize");
  if (partText.justification != text.justification) style->SetPartsDisagree("Justification");
  // The style's points take its graphic values too, the point type first of all.
  style->Part(2) = graphic;
  const std::pair<int, bool> graphicDisagreements[] = {
      {KELVisPropertyColor, partGraphic.color != graphic.color},
      {KELVisPropertyWidth, partGraphic.width != graphic.width},
      {KELVisPropertyLineType, partGraphic.lineType != graphic.lineType}};
  for (const auto& [property, differs] : graphicDisagreements)
    if (differs) style->SetPartsDisagree(KELDrwGraphicAttributeName(property));
  return style;
}

// A null attribute name, or one not recorded as disagreeing, answers OK.
HRESULT KELDrwStyle::PartsStatus(const char* attribute) const {
  return attribute && _disagreeing.count(attribute) ? KELStatusMixed : KELStatusOK;
}

HRESULT KELDrwStyle::GetStyleName(KELUnicodeString& name) {
  name = _name;
  return S_OK;
}
HRESULT KELDrwStyle::GetObjectType(KELUnicodeString& type) {
  type = _objectType;
  return S_OK;
}

// Clears the output first, so the caller sees null on E_FAIL. The pointer comes straight from
// QueryInterface, so by the COM rule the caller releases it.
HRESULT KELDrwStyle::GetStyleManager(KELIDftStyleManager** oManager) {
  if (!oManager) return E_INVALIDARG;
  *oManager = nullptr;
  KELBaseUnknown* manager = _manager.Get();
  void* out = nullptr;
  if (!manager || FAILED(manager->QueryInterface(KELIDftStyleManager::ClassId(), &out)) || !out) return E_FAIL;
  *oManager = static_cast<KELIDftStyleManager*>(out);
  return S_OK;
}

// Refuses the symbol property when the style has no point type, rather than passing on a value
// that was never set.
HRESULT KELDrwStyle::GetPropertiesAtt(KELVisPropertiesValues& values, int propertyType, int geomType, int subType,
                                      int flag) {
  if (propertyType == KELVisPropertySymbol && !_holdsPointType) return E_FAIL;
  return KELDrwElement::GetPropertiesAtt(values, propertyType, geomType, subType, flag);
}

// Asks the base element first. Failing that, the style manager is queried for the standard
// interface, so the fallback works only with a manager that provides it.
HRESULT KELDrwStyle::GetStandard(KELIDftStandard** standard) {
  if (SUCCEEDED(KELDrwElement::GetStandard(standard))) return S_OK;
  KELBaseUnknown* manager = _manager.Get();
  void* out = nullptr;
  if (!manager || FAILED(manager->QueryInterface(KELIDftStandard::ClassId(), &out)) || !out) return E_FAIL;
  *standard = static_cast<KELIDftStandard*>(out);
  return S_OK;
}

// Leaves the four arguments untouched on failure. The status of AnswerFor is returned as it is, so
// a success code other than S_OK reaches the caller.
HRESULT KELDrwStyle::GetToleranceDescription(KELUnicodeString& name, KELUnicodeString& second, KELUnicodeString& third,
                                             KELUnicodeString& fourth) {
  HRESULT s = AnswerFor("ToleranceDescription");
  if (FAILED(s)) return s;
  name = _toleranceParts[0];
  second = _toleranceParts[1];
  third = _toleranceParts[2];
  fourth = _toleranceParts[3];
  return s;
}

HRESULT KELDrwStyle::GetToleranceValues(double& a, double& b) {
  HRESULT s = AnswerFor("ToleranceValues");
  if (FAILED(s)) return s;
  a = _tolerance[0];
  b = _tolerance[1];
  return s;
}

HRESULT KELDrwStyle::GetNumericalDisplayName(KELUnicodeString& name) {
  HRESULT s = AnswerFor("NumericalDisplay");
  if (SUCCEEDED(s)) name = _numDisp;
  return s;
}

HRESULT KELDrwStyle::GetDimLineRepresentation(int& representation) {
  HRESULT s = AnswerFor("DimLine");
  if (SUCCEEDED(s)) representation = _dimLine;
  return s;
}

// The index is 0 when the style holds no pattern.
HRESULT KELDrwStyle::GetIndex(unsigned int& index) {
  HRESULT s = AnswerFor("Pattern");
  if (SUCCEEDED(s)) index = _patternIndex;
  return s;
}

// Hands out a clone that the caller owns. A style without a pattern answers success with a null
// pointer.
HRESULT KELDrwStyle::GetPatternVisu(KELPatternVisu** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  HRESULT s = AnswerFor("Pattern");
  if (FAILED(s)) return s;
  if (_pattern) *out = _pattern->Clone();
  return s;
}

void KELDrwStyle::SetToleranceDescription(const KELUnicodeString& name, const KELUnicodeString& second,
                                          const KELUnicodeString& third, const KELUnicodeString& fourth) {
  _toleranceParts[0] = name;
  _toleranceParts[1] = second;
  _toleranceParts[2] = third;
  _toleranceParts[3] = fourth;
}

// The public way to change the pattern: it asks AnswerWrite first and notes the change for undo
// once it is made. FromDefinition calls SetPattern directly and skips both.
HRESULT KELDrwStyle::SetPatternVisu(const KELPatternVisu* description) {
  HRESULT s = AnswerWrite("Pattern");
  if (FAILED(s)) return s;
  // A description with index 0 is stored with index 1. For a null description the 1 has no effect,
  // as SetPattern then stores 0.
  SetPattern(description, description && description->GetIndex() ? description->GetIndex() : 1);
  KELUndoStack::Get().NoteChange();
  return S_OK;
}

// The clone is made before the old pattern is released, so passing the style's own pattern works.
// Null removes the pattern and resets the index.
void KELDrwStyle::SetPattern(const KELPatternVisu* pattern, unsigned int index) {
  _pattern.reset(pattern ? pattern->Clone() : nullptr);
  _patternIndex = pattern ? index : 0;
}
