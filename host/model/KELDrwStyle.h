// A style of the reference drafting standard: a named set of values for one object type. It
// offers every facet a style can have: text values, dimension values (line, tolerance, numerical
// display, precision), graphic values for lines and points, and an area-fill pattern. Its values
// obey the answer rules of drawing elements (a test can make a facet read-only, mixed or fail).
#pragma once
#include <memory>

#include "KELDrwModel.h"
#include "KELIDftDocument.h"
#include "KELIDrwPropTBManager.h"
#include "KELPatternVisu.h"

class KELDrwStyle : public KELDrwElement, public KELIDrwPattern {
  KEL_DECLARE_CLASS
 public:
  KELDrwStyle(const KELUnicodeString& name, const KELUnicodeString& objectType);

  // KELIDftStyle
  HRESULT GetStyleName(KELUnicodeString& name) override;
  HRESULT GetObjectType(KELUnicodeString& type) override;

  // Dimension facet (attributes "ToleranceDescription", "ToleranceValues", "NumericalDisplay",
  // "Precision" for the answer rules).
  HRESULT GetToleranceDescription(KELUnicodeString& name, KELUnicodeString& second, KELUnicodeString& third,
                                  KELUnicodeString& fourth) override;
  HRESULT GetToleranceValues(double& a, double& b) override;
  HRESULT GetNumericalDisplayName(KELUnicodeString& name) override;

  // Pattern facet (attribute "Pattern").
  HRESULT GetIndex(unsigned int& index) override;
  HRESULT GetPatternVisu(KELPatternVisu** out) override;

  // The standard's values of the style.
  void SetToleranceDescription(const KELUnicodeString& name, const KELUnicodeString& second = "",
                               const KELUnicodeString& third = "", const KELUnicodeString& fourth = "");
  void SetToleranceValues(double a, double b) { tolerance_[0] = a, tolerance_[1] = b; }
  void SetNumericalDisplayName(const KELUnicodeString& name) { numDisp_ = name; }
  // Keeps a copy of the pattern (none when null).
  void SetPattern(const KELPatternVisu* pattern, unsigned int index = 1);

 protected:
  ~KELDrwStyle() override;

 private:
  KELUnicodeString name_, objectType_;
  KELUnicodeString toleranceParts_[4];
  double tolerance_[2] = {0, 0};
  KELUnicodeString numDisp_;
  std::unique_ptr<KELPatternVisu> pattern_;
  unsigned int patternIndex_ = 0;
};
