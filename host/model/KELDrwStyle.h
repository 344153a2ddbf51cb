// A style of the reference drafting standard: a named set of values for one object type. It
// offers every facet a style can have: text values, dimension values (line, tolerance, numerical
// display, precision), graphic values for lines and points, and an area-fill pattern. Its values
// obey the answer rules of drawing elements (a test can make a facet read-only, mixed or fail),
// and a style whose parts disagree on a value (the value text of a dimension style against its
// lines) answers that value as mixed.
#pragma once
#include <memory>
#include <set>
#include <string>

#include "KELDrwModel.h"
#include "KELIDftDocument.h"
#include "KELIDrwPropTBManager.h"
#include "KELPatternVisu.h"

struct KELDrwStdStyle;

class KELDrwStyle : public KELDrwElement, public KELIDrwPattern {
  KEL_DECLARE_CLASS
 public:
  KELDrwStyle(const KELUnicodeString& name, const KELUnicodeString& objectType);
  // A style as a standard file describes it (its fields were checked when the file was read),
  // with the facets of its object type only: a text style has no dimension values.
  static KELDrwStyle* FromDefinition(const KELDrwStdStyle& definition);

  // KELIDftStyle
  HRESULT GetStyleName(KELUnicodeString& name) override;
  HRESULT GetObjectType(KELUnicodeString& type) override;
  HRESULT GetStyleManager(KELIDftStyleManager** oManager) override;
  // The same, without a copy: the manager looks styles up at every selection change.
  const KELUnicodeString& Name() const { return _name; }
  const KELUnicodeString& ObjectType() const { return _objectType; }
  // KELIDftElementWithStandard: a style belongs to the standard that holds it (its manager), so
  // that it answers that standard's symbols, frames and settings like the objects it styles.
  HRESULT GetStandard(KELIDftStandard** standard) override;
  // The manager that holds the style (not counted: it holds the style).
  void SetStyleManager(KELIDftStyleManager* manager) { _manager = KELBaseUnknown_WR(manager); }

  // Dimension facet (attributes "ToleranceDescription", "ToleranceValues", "NumericalDisplay",
  // "Precision", "DimLine" for the answer rules).
  HRESULT GetToleranceDescription(KELUnicodeString& name, KELUnicodeString& second, KELUnicodeString& third,
                                  KELUnicodeString& fourth) override;
  HRESULT GetToleranceValues(double& a, double& b) override;
  HRESULT GetNumericalDisplayName(KELUnicodeString& name) override;
  HRESULT GetDimLineRepresentation(int& representation) override;

  // Pattern facet (attribute "Pattern").
  HRESULT GetIndex(unsigned int& index) override;
  HRESULT GetPatternVisu(KELPatternVisu** out) override;
  // As the automation gives it: the description's own index, else the first.
  HRESULT SetPatternVisu(const KELPatternVisu* description) override;

  // The standard's values of the style (text and graphic values go to Text() and Graphic()).
  void SetToleranceDescription(const KELUnicodeString& name, const KELUnicodeString& second = "",
                               const KELUnicodeString& third = "", const KELUnicodeString& fourth = "");
  void SetToleranceValues(double a, double b) { _tolerance[0] = a, _tolerance[1] = b; }
  void SetNumericalDisplayName(const KELUnicodeString& name) { _numDisp = name; }
  void SetDimLine(int representation) { _dimLine = representation; }
  void SetPrecisionValue(double precision) { Dimension().main.displays[0].precision = precision; }
  // Keeps a copy of the pattern (none when null).
  using KELDrwElement::SetPattern;
  void SetPattern(const KELPatternVisu* pattern, unsigned int index = 1);
  // A style read from a standard holds a point type only when the standard gives one; without it
  // the point type is no value of the style (its read fails) and nothing takes it from the style.
  void SetHoldsPointType(bool holds) { _holdsPointType = holds; }
  using KELDrwElement::GetPropertiesAtt;
  HRESULT GetPropertiesAtt(KELVisPropertiesValues& values, int propertyType, int geomType, int subType,
                           int flag) override;
  // The style's parts disagree on the attribute ("Graphic", "FontName", ...): reads answer mixed.
  void SetPartsDisagree(const char* attribute) { _disagreeing.insert(attribute); }

 protected:
  ~KELDrwStyle() override;
  HRESULT PartsStatus(const char* attribute) const override;
  bool DeclinesInterface(const KELIID& iid) const override;

 private:
  KELUnicodeString _name, _objectType;
  KELUnicodeString _toleranceParts[4];
  double _tolerance[2] = {0, 0};
  KELUnicodeString _numDisp;
  // Without "dimline" a style holds the line a new dimension has: one part.
  int _dimLine = 0;
  std::unique_ptr<KELPatternVisu> _pattern;
  unsigned int _patternIndex = 0;
  std::set<std::string, std::less<>> _disagreeing;
  KELBaseUnknown_WR _manager;
  bool _patternFacet = true;
  bool _holdsPointType = true;
};
