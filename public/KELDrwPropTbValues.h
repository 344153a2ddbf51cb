// The values holder of the property toolbars: for each of twenty properties, the mode read from
// the settings of the workshop context (keep the toolbar's own value, or follow the style) and
// the creation values remembered per key. Style propagations resolve a style's value through it;
// headers in creation mode remember the value the user picked. Reference counted; the headers
// made for one workshop context share one holder.
#pragma once
#include <array>
#include <memory>
#include <source_location>

#include "KELBaseUnknown.h"
#include "KELDuiPropTBExport.h"
#include "KELString.h"

class KELIDrwTextProperties;
class KELIDrwDimensionProperties;
class KELIVisProperties;
class KELIDrwPattern;
class KELPatternVisu;
class KELDrwPropTbValDico;

class KEL_PROPTB_EXPORT KELDrwPropTbValues : public KELBaseUnknown {
 public:
  // The properties, in the order of their settings.
  enum Property {
    FontName,
    FontSize,
    Bold,
    Italic,
    XLine,
    StrikeThru,
    Justification,
    AnchorPoint,
    FrameName,
    Symbol,
    DimLine,
    ToleranceName,
    ToleranceText,
    NumDispName,
    Precision,
    Color,
    Thickness,
    LineType,
    PointType,
    Pattern,
    PropertyCount
  };
  // Modes of a property.
  static constexpr int SharedValue = 0;    // one value for every style, key "FixValue"
  static constexpr int ValuePerType = 1;   // one value per object type of the current style
  static constexpr int FollowStyle = 2;    // nothing remembered: the style's value
  static constexpr int LockedToStyle = 3;  // as 2, and the header is made insensitive

  // The workshop contexts (the factory's WksType), each with the settings repository its modes
  // are read from.
  enum WksContext : int {
    DraftingContext = 0,  // drawings: "DraftingOptions"
    LayoutContext = 1,    // sheets of the layout tools: "KEL2DLToolsOptions"
    EditorContext = 2,    // "KELTPSEditor"
    OtherContext = 3,     // "DraftingOptions"
  };
  // The settings repository of a context; null for a number that is no context.
  static const char* SettingsRepositoryOf(int context);
  // Contexts 2 and 3 have no drafting graphic toolbar (nor a pattern one): the host's
  // graphic-properties toolbar takes the graphic values, and no graphic value is kept per type.
  static constexpr bool UsesHostGraphicToolbar(int context) {
    return context == EditorContext || context == OtherContext;
  }

  // wksType: the workshop context; it chooses the settings repository of the modes.
  explicit KELDrwPropTbValues(int wksType = DraftingContext);

  int GetWksType() const { return _wksType; }
  int GetWksContext() const { return _wksType; }

  // Reads the modes again; the remembered values of every property whose mode changed are
  // dropped. True when a mode changed.
  bool ReadModes();
  // Empties the current object type and every remembered value. Answers 0.
  long ForgetValues();
  void SetCurrentObjectType(const KELUnicodeString& type) { _currentObjectType = type; }
  const KELUnicodeString& GetCurrentObjectType() const { return _currentObjectType; }
  void SetStylesInUse(bool inUse) { _stylesInUse = inUse; }
  bool GetStylesInUse() const { return _stylesInUse; }

  int GetMode(Property property) const;
  int GetFontNameMode() const { return _modes[FontName]; }
  int GetFontSizeMode() const { return _modes[FontSize]; }
  int GetBoldMode() const { return _modes[Bold]; }
  int GetItalicMode() const { return _modes[Italic]; }
  int GetXLineMode() const { return _modes[XLine]; }
  int GetStrikeThruMode() const { return _modes[StrikeThru]; }
  int GetJustificationMode() const { return _modes[Justification]; }
  int GetAnchorPointMode() const { return _modes[AnchorPoint]; }
  int GetFrameNameMode() const { return _modes[FrameName]; }
  int GetSymbolMode() const { return _modes[Symbol]; }
  int GetDimLineMode() const { return _modes[DimLine]; }
  int GetToleranceNameMode() const { return _modes[ToleranceName]; }
  int GetToleranceTextMode() const { return _modes[ToleranceText]; }
  int GetNumDispNameMode() const { return _modes[NumDispName]; }
  int GetPrecisionMode() const { return _modes[Precision]; }
  int GetColorMode() const { return _modes[Color]; }
  int GetThicknessMode() const { return _modes[Thickness]; }
  int GetLineTypeMode() const { return _modes[LineType]; }
  int GetPointTypeMode() const { return _modes[PointType]; }
  int GetPatternMode() const { return _modes[Pattern]; }

  // Resolve: the value to show for a style, read from the style's facet. Modes 2 and 3 answer the
  // facet's status with its value; modes 0 and 1 answer 0 with the value remembered for the key,
  // remembering the facet's value the first time. A null facet: E_UNEXPECTED; a facet that cannot
  // give the value: E_FAIL.
  // Remember: in creation mode, the value the user picked replaces the value remembered for the
  // key. Answers 0 (also when styles are not in use or the mode follows the style), or
  // E_UNEXPECTED when no value was resolved for the key yet.

  // Text facet.
  HRESULT ResolveFontName(KELIDrwTextProperties* facet, KELUnicodeString& name);
  HRESULT RememberFontName(const KELUnicodeString& name);
  HRESULT ResolveFontSize(KELIDrwTextProperties* facet, double& size);
  HRESULT RememberFontSize(const double& size);
  HRESULT ResolveBold(KELIDrwTextProperties* facet, unsigned char& bold);
  HRESULT RememberBold(const unsigned char& bold);
  HRESULT ResolveItalic(KELIDrwTextProperties* facet, unsigned char& italic);
  HRESULT RememberItalic(const unsigned char& italic);
  HRESULT ResolveXLine(KELIDrwTextProperties* facet, unsigned char& under, unsigned char& over);
  HRESULT RememberXLine(const unsigned char& under, const unsigned char& over);
  HRESULT ResolveStrikeThru(KELIDrwTextProperties* facet, unsigned char& strike);
  HRESULT RememberStrikeThru(const unsigned char& strike);
  HRESULT ResolveJustification(KELIDrwTextProperties* facet, int& justification);
  HRESULT RememberJustification(const int& justification);
  HRESULT ResolveAnchorPoint(KELIDrwTextProperties* facet, int& anchor);
  HRESULT RememberAnchorPoint(const int& anchor);
  HRESULT ResolveFrameName(KELIDrwTextProperties* facet, KELUnicodeString& name);
  HRESULT RememberFrameName(const KELUnicodeString& name);
  HRESULT ResolveSymbol(KELIDrwTextProperties* facet, KELUnicodeString& symbol);
  HRESULT RememberSymbol(const KELUnicodeString& symbol);

  // Dimension facet.
  HRESULT ResolveDimLine(KELIDrwDimensionProperties* facet, int& line);
  HRESULT RememberDimLine(const int& line);
  HRESULT ResolveToleranceName(KELIDrwDimensionProperties* facet, KELUnicodeString& name);
  HRESULT RememberToleranceName(const KELUnicodeString& name);
  // The tolerance as the tolerance header shows it: "+-b" for symmetric values, else "b/a" with
  // "+" before values that have no sign; the description name (and "/" with its second part)
  // when the style gives no values.
  HRESULT ResolveToleranceText(KELIDrwDimensionProperties* facet, KELUnicodeString& text);
  HRESULT RememberToleranceText(const KELUnicodeString& text);
  HRESULT ResolveNumDispName(KELIDrwDimensionProperties* facet, KELUnicodeString& name);
  HRESULT RememberNumDispName(const KELUnicodeString& name);
  HRESULT ResolvePrecision(KELIDrwDimensionProperties* facet, double& precision);
  HRESULT RememberPrecision(const double& precision);

  // Visualisation facet.
  HRESULT ResolveColor(KELIVisProperties* facet, unsigned int& r, unsigned int& g, unsigned int& b);
  HRESULT RememberColor(const unsigned int& r, const unsigned int& g, const unsigned int& b);
  HRESULT ResolveThickness(KELIVisProperties* facet, unsigned int& thickness);
  HRESULT RememberThickness(const unsigned int& thickness);
  HRESULT ResolveLineType(KELIVisProperties* facet, unsigned int& lineType);
  HRESULT RememberLineType(const unsigned int& lineType);
  HRESULT ResolvePointType(KELIVisProperties* facet, unsigned int& pointType);
  HRESULT RememberPointType(const unsigned int& pointType);

  // Pattern facet; modes 0, 2 and 3 only. *pattern receives a description the caller owns (null
  // when the style has no pattern). RememberPattern keeps a copy; the argument stays the caller's.
  HRESULT ResolvePattern(KELIDrwPattern* facet, KELPatternVisu** pattern);
  HRESULT RememberPattern(const KELPatternVisu* pattern);

 protected:
  ~KELDrwPropTbValues() override;

 private:
  std::array<int, PropertyCount> ReadSettings() const;
  KELUnicodeString KeyOf(Property property) const;
  KELDrwPropTbValDico* Dictionary(Property property);
  void Drop(Property property);
  template <class T>
  HRESULT Keep(Property property, HRESULT facetResult, T& value,
               const std::source_location& where = std::source_location::current());
  template <class T>
  HRESULT Replace(Property property, const T& value,
                  const std::source_location& where = std::source_location::current());

  KELUnicodeString _currentObjectType;
  int _wksType;
  bool _stylesInUse = false;
  std::array<std::unique_ptr<KELDrwPropTbValDico>, PropertyCount> _dictionaries;  // made when first needed
  std::array<int, PropertyCount> _modes{};
};

// The holder as each domain of headers uses it: one class serves them all.
using KELDrwPropTbValuesTextProp = KELDrwPropTbValues;
using KELDrwPropTbValuesDimProp = KELDrwPropTbValues;
using KELDrwPropTbValuesVisProp = KELDrwPropTbValues;
using KELDrwPropTbValuesPattern = KELDrwPropTbValues;
