/*
 * Lists the different values that the objects of a toolbar header hold for its property, with a
 * count for each, in the words of the header's control. KELSessionDistinctValues finds a reader in
 * kProperties by the header's identifier; the reader hands a getter and a format to Distinct,
 * which has the status services collect the values and then formats them. The getters are plain
 * functions without context, so the mixed count, the editor and the tolerance standard reach them
 * or their reader through variables of this file. Calls must therefore not nest or run on several
 * threads at once.
 */
#include "KELSessionDistinctValues.h"

#include <cmath>
#include <memory>

#include "KELCatalogs.h"
#include "KELComboAttribute.h"
#include "KELComboColor.h"
#include "KELDlgCombo.h"
#include "KELDlgIconBox.h"
#include "KELDlgQuantity.h"
#include "KELDlgSpinner.h"
#include "KELDrwGraphicAttributeAccess.h"
#include "KELDrwHeaderDimLine.h"
#include "KELDrwHeaderEngineeringSymbols.h"
#include "KELDrwHeaderLineTypeR11.h"
#include "KELDrwHeaderOrientation.h"
#include "KELDrwHeaderPattern.h"
#include "KELDrwHeaderTolerance.h"
#include "KELDrwHeaderXLine.h"
#include "KELDrwHeaderXPosition.h"
#include "KELDrwHeaderXScript.h"
#include "KELDrwPlacementToolbox.h"
#include "KELDrwPropertiesHeader.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwStdAccess.h"
#include "KELIDrwDimensions.h"
#include "KELIDrwTextProperties.h"
#include "KELIVisProperties.h"
#include "KELPatternVisu.h"
#include "KELSessionTextBoxes.h"
#include "KELSessionWidgets.h"

namespace {

using Svc = KELDrwPropertiesServices;
using Access = KELDrwGraphicAttributeAccess;

// ---- getters of the status services, each over the read its header makes of one object ----
// The fallbacks are not shown here.

// An object whose own answer is mixed (a text whose characters disagree, a composite whose parts
// do) holds no one value: the headers count it as mixed, the getters count it here, for an entry
// of its own, and pass it over (the status services take no mixed answer from a getter).
int g_mixedObjects = 0;
constexpr const char* kMixedEntry = "(mixed)";
// Turns a mixed answer into a failure after counting it and passes any other answer through. A
// caller can thus tell a mixed answer by comparing the result with what it put in. Each mixed call
// adds one, so call it once per object.
HRESULT CountMixed(HRESULT answer) {
  if (answer != KELStatusMixed && answer != KELStatusMixedReadOnly) return answer;
  ++g_mixedObjects;
  return E_FAIL;
}

template <class I, class T, HRESULT (I::*Get)(T&)>
long Read(KELBaseUnknown* object, T& value, T&) {
  auto* i = dynamic_cast<I*>(object);
  return i ? CountMixed((i->*Get)(value)) : E_FAIL;
}

// Both flags of a box of two check icons as one value: bit 0 the first icon's, bit 1 the second's.
template <class H>
long ReadFlagPair(KELBaseUnknown* object, unsigned int& value, unsigned int&) {
  auto* text = dynamic_cast<KELIDrwTextProperties*>(object);
  if (!text) return E_FAIL;
  unsigned char a = 0, b = 0;
  const HRESULT answerA = H::Traits.getA(*text, a), answerB = H::Traits.getB(*text, b);
  // A failed read of either flag drops the object before the mixed test, so it does not get into
  // the mixed count.
  if (FAILED(answerA) || FAILED(answerB)) return FAILED(answerA) ? answerA : answerB;
  // The test stops at the first mixed flag, so an object that is mixed on both is counted once,
  // not twice.
  if (CountMixed(answerA) != answerA || CountMixed(answerB) != answerB) return E_FAIL;
  value = (a ? 1u : 0u) | (b ? 2u : 0u);
  // One read-only flag is enough to make the pair read-only; the value counts either way.
  return answerA == KELStatusReadOnly || answerB == KELStatusReadOnly ? KELStatusReadOnly : S_OK;
}

// Color, width and line type all come back as one unsigned int, so a single getter and a single
// value type serve the three properties. P says which of them is read from the object and how it
// is unpacked.
template <const Access::Property& P>
long ReadGraphic(KELBaseUnknown* object, unsigned int& value, unsigned int&) {
  auto* vis = dynamic_cast<KELIVisProperties*>(object);
  if (!vis) return E_FAIL;
  KELVisPropertiesValues read;
  const HRESULT answer = CountMixed(Access::ReadObject(vis, P, read));
  if (FAILED(answer)) return answer;
  unsigned int c[3] = {0, 0, 0};
  if (P.type == KELVisPropertyColor) {
    read.GetColor(c[0], c[1], c[2]);
    // Packing the components into one number lets colors be compared as plain integers: 255, 128,
    // 0 becomes 0xFF8000, which ShowColor splits again into 255,128,0.
    value = (c[0] & 0xFF) << 16 | (c[1] & 0xFF) << 8 | (c[2] & 0xFF);
  } else if (P.type == KELVisPropertyWidth) {
    read.GetWidth(value);
  } else {
    read.GetLineType(value);
    // ShowNumbered looks the value up in the combo, so the line type has to be in the combo's
    // numbering before it is counted.
    value = KELDrwHeaderLineTypeR11::ToCombo(value);
  }
  return answer;
}
long ReadPointType(KELBaseUnknown* object, unsigned int& value, unsigned int&) {
  auto* vis = dynamic_cast<KELIVisProperties*>(object);
  if (!vis) return E_FAIL;
  KELVisPropertiesValues read;
  const HRESULT answer = CountMixed(Access::ReadObject(vis, Access::PointType, read));
  // The read can succeed and still yield no symbol. Without this test, value would be counted
  // although nothing had set it.
  if (SUCCEEDED(answer) && FAILED(read.GetSymbol(value))) return E_FAIL;
  return answer;
}

// The placement headers leave out what they do not place, and do not compare what failed.
template <int Axis>
long ReadPosition(KELBaseUnknown* object, double& value, double&) {
  double x = 0, y = 0;
  HRESULT answer = S_OK;
  // False means the object has no position to compare, and answer is then not looked at. When it
  // is true, answer can still be a failure or mixed, so it goes through CountMixed below.
  if (!KELDrwHeaderXPosition::ReadPosition(KELDrwPlacedObject(object), x, y, answer)) return E_NOTIMPL;
  value = Axis == 0 ? x : y;
  return CountMixed(answer);
}
long ReadAngle(KELBaseUnknown* object, double& value, double&) {
  HRESULT answer = S_OK;
  // The same two-step answer as in ReadPosition: false for an object that has no angle, otherwise
  // the outcome in answer. OrientationValues takes the angle as degrees.
  if (!KELDrwHeaderOrientation::ReadAngle(KELDrwPlacedObject(object), value, answer)) return E_NOTIMPL;
  return CountMixed(answer);
}

long ReadDimLine(KELBaseUnknown* object, int& value, int&) {
  KELIDrwDimDimension_var dimension(object);
  if (!dimension) return E_FAIL;
  // The shape number also serves as an icon index: DimLineValues uses it to fetch the label from
  // the icon box.
  value = KELDrwHeaderDimLine::ShapeOf(dimension);
  return S_OK;
}
long ReadToleranceName(KELBaseUnknown* object, KELUnicodeString& value, KELUnicodeString&) {
  KELIDrwDimDimension_var dimension(object);
  if (!dimension) return E_FAIL;
  // An empty name is a value too. It groups the dimensions without a description, and
  // ToleranceNameValues finds the words for it.
  value = KELDrwHeaderTolerance::DescriptionNameOf(dimension);
  return S_OK;
}
// The editor of the header being read, and the standard of that editor, which tells the family
// of each tolerance description.
KELFrmEditor* g_editor = nullptr;
// Borrowed, not owned: ToleranceValues sets it for the length of one Distinct call, while a local
// smart pointer there holds the standard. It is null when no standard was found.
KELIAnnotationStandard* g_toleranceStandard = nullptr;
long ReadToleranceValue(KELBaseUnknown* object, KELUnicodeString& value, KELUnicodeString&) {
  KELIDrwDimDimension_var dimension(object);
  if (!dimension) return E_FAIL;
  value = KELDrwHeaderTolerance::ShownValueOf(dimension, g_toleranceStandard);
  return S_OK;
}
// The numerical display headers read the main display; a mixed answer still names one, any other
// answer than that or a value is passed over.
HRESULT MainDisplayAnswer(HRESULT answer) { return answer == S_OK || answer == KELStatusMixed ? S_OK : E_FAIL; }
// Mixed becomes S_OK here without passing through CountMixed, so the display name and the
// precision never add to the mixed entry; such a dimension counts under its main display.
long ReadDisplayName(KELBaseUnknown* object, KELUnicodeString& value, KELUnicodeString&) {
  KELIDrwNumericalProperties_var numerical(object);
  return numerical ? MainDisplayAnswer(numerical->GetDisplayDescriptionName(KELDrwDimMainDisplay, value)) : E_FAIL;
}
long ReadPrecision(KELBaseUnknown* object, double& value, double&) {
  KELIDrwNumericalProperties_var numerical(object);
  return numerical ? MainDisplayAnswer(numerical->GetDisplayPrecision(KELDrwDimMainDisplay, value)) : E_FAIL;
}
// A text whose symbol read answers "none" or mixed has no symbol.
long ReadSymbol(KELBaseUnknown* object, KELUnicodeString& value, KELUnicodeString&) {
  auto* text = dynamic_cast<KELIDrwTextProperties*>(object);
  if (!text) return E_FAIL;
  const HRESULT answer = text->GetSymbol(value);
  // Failures and plain values go back as they came. The two answers left over are counted under
  // NoSymbol, so a mixed text joins the texts without a symbol and not the mixed entry.
  if (answer != KELStatusMixed && answer != S_FALSE) return answer;
  value = KELDrwHeaderEngineeringSymbols::NoSymbol;
  return S_OK;
}

// ---- each value in the words of the control that shows it ----

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();  // description names are padded
  return text;
}
// TextValues picks one of these overloads by its value type: flags print as on or off, strings as
// they are, doubles as a number without a unit. An int would convert equally well to several of
// them, so codes go through named functions such as ShowNumber.
std::string Show(unsigned char on) { return on ? "on" : "off"; }
std::string Show(const KELUnicodeString& text) { return text.str(); }
std::string Show(double mm) { return KELFormatDouble("%g", mm); }
std::string ShowJustification(int code) {
  switch (code) {
    case 1: return "left";
    case 2: return "center";
    case 3: return "right";
    // A code outside 1 to 3 still gets its entry, shown as the bare number.
    default: return std::to_string(code);
  }
}
std::string ShowNumber(int n) { return std::to_string(n); }

// A value in base units as the spinner shows it: in its display unit, with its decimals.
std::string ShowInSpinner(KELDialog* widget, double mks, const char* fallbackUnit, double fallbackFactor) {
  auto* spinner = KELSessionFindWidget<KELDlgSpinner>(widget);
  // With no spinner to ask, the caller's factor and unit stand in: 0.025 with 1000 and " mm" gives
  // "25 mm".
  if (!spinner) return Show(mks * fallbackFactor) + fallbackUnit;
  const KELDlgUnitInfo unit = KELDlgGetUnitInfo(spinner->GetUnit());
  // toMKS is the size of one display unit in base units, so dividing converts to the display unit:
  // at 0.001 for a millimeter, 0.025 becomes 25. The spinner then applies its own decimals.
  std::string text = spinner->FormatNumber(mks / unit.toMKS).str();
  if (*unit.symbol) text += std::string(" ") + unit.symbol;
  return text;
}
std::string ShowColor(unsigned int rgb) {
  return std::to_string(rgb >> 16 & 0xFF) + "," + std::to_string(rgb >> 8 & 0xFF) + "," + std::to_string(rgb & 0xFF);
}
// A numbered attribute by the line of its combo.
std::string ShowNumbered(KELDialog* widget, unsigned int number) {
  auto* combo = KELSessionFindWidget<KELComboNumbered>(widget);
  const int line = combo ? combo->FindLine(number) : -1;
  // A line of 0 or more can only come from a combo, so the pointer is valid on that branch. A
  // number without a line, or a missing combo, gives the number itself: 7 shows as #7.
  return line >= 0 ? combo->GetCombo()->GetLineText(line).str() : "#" + std::to_string(number);
}
// The flags of a box of two check icons by the names of the icons that are on.
std::string ShowFlagPair(KELDialog* widget, unsigned int flags) {
  KELDlgIconBox* box = KELSessionIconBox(widget);
  std::string out;
  // The bits are those ReadFlagPair sets: 1 gives the first icon's label, 2 the second's, 3 both
  // joined by a plus sign, and 0 falls through to "off".
  for (int i = 0; i < 2; ++i)
    if (flags & (1u << i)) out += (out.empty() ? "" : "+") + KELSessionIconLabel(box, i);
  return out.empty() ? "off" : out;
}

// Every reader ends here. T has to be the value type of the getter, and iid names the interface
// the getter asks its objects for. The format runs after the counting, once per distinct value, so
// two values that differ only beyond the printed digits appear as two entries with the same text.
template <class T, class Getter, class Format>
bool Distinct(KELListValKELBaseUnknown_var& objects, const KELIID& iid, Getter getter, Format format,
              KELSessionDistinct& out) {
  KELDrwDistinctValues<T> values;
  // The getters only add to this count, so a total left from an earlier property would otherwise
  // show up in this one.
  g_mixedObjects = 0;
  const bool read = SUCCEEDED(Svc::GetPropertyDistinctValues(objects, iid, getter, values));
  for (const auto& e : values.values) out.values.emplace_back(format(e.value), e.count);
  out.others = values.others;
  if (g_mixedObjects) out.values.emplace_back(kMixedEntry, g_mixedObjects);
  // When every object is mixed, no getter delivers a value. The mixed entry is then the whole
  // result and still counts as having read something.
  return read || g_mixedObjects;
}

using Reader = bool (*)(KELListValKELBaseUnknown_var& objects, KELDialog* widget, KELSessionDistinct& out);

// Show is wrapped in a lambda because the name of an overloaded function cannot be passed as a
// template argument by itself; the type of v settles which overload runs.
template <class T, HRESULT (KELIDrwTextProperties::*Get)(T&)>
bool TextValues(KELListValKELBaseUnknown_var& objects, KELDialog*, KELSessionDistinct& out) {
  return Distinct<T>(
      objects, KELIDrwTextProperties::ClassId(), &Read<KELIDrwTextProperties, T, Get>,
      [](const T& v) { return Show(v); }, out);
}
// The left, center and right headers share this reader with the justification header, so each of
// them lists the justifications found and not an on or off state of its own.
bool JustificationValues(KELListValKELBaseUnknown_var& objects, KELDialog*, KELSessionDistinct& out) {
  return Distinct<int>(objects, KELIDrwTextProperties::ClassId(),
                       &Read<KELIDrwTextProperties, int, &KELIDrwTextProperties::GetJustification>, ShowJustification,
                       out);
}
bool AnchorValues(KELListValKELBaseUnknown_var& objects, KELDialog*, KELSessionDistinct& out) {
  return Distinct<int>(objects, KELIDrwTextProperties::ClassId(),
                       &Read<KELIDrwTextProperties, int, &KELIDrwTextProperties::GetAnchorPoint>, ShowNumber, out);
}
// The getter has to stay a plain function, but the format may capture: it needs the widget because
// the icon labels come from its icon box.
template <class H>
bool FlagPairValues(KELListValKELBaseUnknown_var& objects, KELDialog* widget, KELSessionDistinct& out) {
  return Distinct<unsigned int>(
      objects, KELIDrwTextProperties::ClassId(), &ReadFlagPair<H>,
      [widget](unsigned int flags) { return ShowFlagPair(widget, flags); }, out);
}
bool SymbolValues(KELListValKELBaseUnknown_var& objects, KELDialog*, KELSessionDistinct& out) {
  return Distinct<KELUnicodeString>(
      objects, KELIDrwTextProperties::ClassId(), &ReadSymbol, [](const KELUnicodeString& v) { return v.str(); }, out);
}
template <int Axis>
bool PositionValues(KELListValKELBaseUnknown_var& objects, KELDialog* widget, KELSessionDistinct& out) {
  // Positions are read in millimeters while ShowInSpinner expects base units: 25 goes in as 0.025,
  // and the fallback factor of 1000 brings it back to 25 if there is no spinner.
  return Distinct<double>(
      objects, KELBaseUnknown::ClassId(), &ReadPosition<Axis>,
      [widget](double mm) { return ShowInSpinner(widget, mm / 1000, " mm", 1000); }, out);
}
bool OrientationValues(KELListValKELBaseUnknown_var& objects, KELDialog* widget, KELSessionDistinct& out) {
  return Distinct<double>(
      objects, KELBaseUnknown::ClassId(), &ReadAngle,
      [widget](double degrees) {
        // Degrees become radians, with acos(-1) as pi: 90 goes in as about 1.5708, and the
        // fallback factor turns it back into 90.
        return ShowInSpinner(widget, degrees * std::acos(-1.0) / 180, " deg", 180 / std::acos(-1.0));
      },
      out);
}
// Only a color can be shown without the widget. Widths and line types are numbers whose wording is
// in the combo, so ShowNumbered looks up their line.
template <const Access::Property& P>
bool GraphicValues(KELListValKELBaseUnknown_var& objects, KELDialog* widget, KELSessionDistinct& out) {
  return Distinct<unsigned int>(
      objects, KELIVisProperties::ClassId(), &ReadGraphic<P>,
      [widget](unsigned int v) { return P.type == KELVisPropertyColor ? ShowColor(v) : ShowNumbered(widget, v); }, out);
}
bool PointTypeValues(KELListValKELBaseUnknown_var& objects, KELDialog* widget, KELSessionDistinct& out) {
  return Distinct<unsigned int>(
      objects, KELIVisProperties::ClassId(), &ReadPointType,
      [widget](unsigned int v) { return ShowNumbered(widget, v); }, out);
}
bool DimLineValues(KELListValKELBaseUnknown_var& objects, KELDialog* widget, KELSessionDistinct& out) {
  return Distinct<int>(
      objects, KELIDrwDimDimension::ClassId(), &ReadDimLine,
      [widget](int shape) { return KELSessionIconLabel(KELSessionIconBox(widget), shape); }, out);
}
bool ToleranceNameValues(KELListValKELBaseUnknown_var& objects, KELDialog* widget, KELSessionDistinct& out) {
  return Distinct<KELUnicodeString>(
      objects, KELIDrwDimDimension::ClassId(), &ReadToleranceName,
      [widget](const KELUnicodeString& name) {
        // A name of nothing but padding trims to an empty text and so counts as no description as
        // well.
        const std::string shown = Trimmed(name.str());
        // No description: the first line of the combo says so.
        auto* combo = KELSessionFindWidget<KELDlgCombo>(widget);
        // If there is no combo, or it has no lines yet, the entry keeps its empty text.
        if (shown.empty() && combo && combo->GetLineCount() > 0) return combo->GetLineText(0).str();
        return shown;
      },
      out);
}
bool ToleranceValues(KELListValKELBaseUnknown_var& objects, KELDialog*, KELSessionDistinct& out) {
  // The standard is looked up once for the whole selection, not once per dimension. Adopt takes
  // over the pointer found, so it is released when this function ends; without an editor it stays
  // null and the values are read without a standard.
  KELIAnnotationStandard* found = nullptr;
  if (g_editor) KELDrwInitFromStdServices::GetAnnotStdFromEditor(g_editor, &found);
  const auto standard = KELIAnnotationStandard_var::Adopt(found);
  g_toleranceStandard = standard.get();
  const bool read = Distinct<KELUnicodeString>(
      objects, KELIDrwDimDimension::ClassId(), &ReadToleranceValue,
      [](const KELUnicodeString& text) {
        // No tolerance, in the words of the description combo.
        if (!text.IsEmpty()) return text.str();
        return KELMsgCatalog::BuildMessage("KELDrwComboHeader", "NO_TOLERANCE", nullptr, 0, "(no tolerance)").str();
      },
      out);
  // Cleared before the local pointer lets go of the standard, so no later read can meet a stale
  // pointer.
  g_toleranceStandard = nullptr;
  return read;
}
bool DisplayNameValues(KELListValKELBaseUnknown_var& objects, KELDialog*, KELSessionDistinct& out) {
  return Distinct<KELUnicodeString>(
      objects, KELIDrwNumericalProperties::ClassId(), &ReadDisplayName,
      [](const KELUnicodeString& name) { return Trimmed(name.str()); }, out);
}
bool PrecisionValues(KELListValKELBaseUnknown_var& objects, KELDialog* widget, KELSessionDistinct& out) {
  return Distinct<double>(
      objects, KELIDrwNumericalProperties::ClassId(), &ReadPrecision,
      [widget](double v) {
        auto* combo = KELSessionFindWidget<KELDlgCombo>(widget);
        // The combo formats the number the way its own lines are written; without one the plain
        // number has to do.
        return combo ? combo->FormatNumber(v).str() : Show(v);
      },
      out);
}

// A pattern by its short text, read as the pattern header reads it.
// A read that fails holds no pattern and is passed over, as the header passes it over.
long ReadPattern(KELBaseUnknown* object, KELUnicodeString& value, KELUnicodeString&) {
  HRESULT answer = S_OK;
  // The unique_ptr owns the pattern, so it is deleted on the failure return too.
  const std::unique_ptr<KELPatternVisu> pattern(KELDrwHeaderPattern::PatternOf(object, &answer));
  if (FAILED(answer)) return answer;
  // Patterns are compared by this text, not by their contents: two patterns with the same
  // description count as one value. For a mixed answer the text is made but then dropped, since
  // CountMixed answers a failure.
  value = KELUnicodeString(KELDescribePattern(pattern.get()));
  return CountMixed(answer);
}
bool PatternValues(KELListValKELBaseUnknown_var& objects, KELDialog*, KELSessionDistinct& out) {
  return Distinct<KELUnicodeString>(
      objects, KELBaseUnknown::ClassId(), &ReadPattern, [](const KELUnicodeString& v) { return v.str(); }, out);
}

// The header identifiers whose property the runner reads, and how. The style combo is never
// neutral.
struct Property {
  const char* id;
  Reader read;
};
// Searched from the top by exact identifier. A header missing here makes KELSessionDistinctValues
// answer false, so a new header needs a line of its own, with a reader whose getter and format
// agree on the value type.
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
    {"KELDrwXLineHdr", &FlagPairValues<KELDrwHeaderXLine>},
    {"KELDrwXScriptHdr", &FlagPairValues<KELDrwHeaderXScript>},
    {"DrwTextFrame", &TextValues<KELUnicodeString, &KELIDrwTextProperties::GetFrameName>},
    {"DrwDimSymbol", &SymbolValues},
    {"DrwXPosition", &PositionValues<0>},
    {"DrwYPosition", &PositionValues<1>},
    {"DrwOrientation", &OrientationValues},
    {"DrwDimLine", &DimLineValues},
    {"DrwTolDescrip", &ToleranceNameValues},
    {"DrwTolerance", &ToleranceValues},
    {"DrwNumDisp", &DisplayNameValues},
    {"DrwPattern", &PatternValues},
    {"DrwPrecision", &PrecisionValues},
    {"DrwColor", &GraphicValues<Access::Color>},
    {"DrwThickness", &GraphicValues<Access::Thickness>},
    {"DrwLineType", &GraphicValues<Access::LineType>},
    {"KELDrwPointTypeHdr", &PointTypeValues},
};

}  // namespace

bool KELSessionDistinctValues(KELCommandHeader* header, KELDialog* widget, KELSessionDistinct& out) {
  // Emptied before any test, so a caller that reuses its result never sees the values of an
  // earlier header after a false answer.
  out = KELSessionDistinct();
  auto* property = dynamic_cast<KELDrwPropertiesHeader*>(header);
  // A null header ends here too, as the cast of a null pointer gives null. An empty work list has
  // no values to tell apart and also answers false.
  if (!property || property->GetWorkList().Size() < 1) return false;
  const std::string id = header->GetID().str();
  for (const Property& p : kProperties) {
    if (id != p.id) continue;
    KELListValKELBaseUnknown_var objects;
    const KELRawCollPV& list = property->GetWorkList();
    // The work list counts from 1 up to and including Size(). The cast checks nothing, so the
    // entries have to be KELBaseUnknown pointers; the services get them as a typed list.
    for (int i = 1; i <= list.Size(); ++i) objects.Append(KELBaseUnknown_var(static_cast<KELBaseUnknown*>(list[i])));
    // Only ToleranceValues looks at the editor. It is set just around the call, so no pointer to
    // an editor outlives the read.
    g_editor = header->GetEditor();
    const bool read = p.read(objects, widget, out);
    g_editor = nullptr;
    return read;
  }
  return false;
}
