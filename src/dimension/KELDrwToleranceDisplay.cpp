#include "KELDrwToleranceDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "KELDrwDimensionParts.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwStdAccess.h"
#include "KELDrwToleranceServices.h"
#include "KELEnvironment.h"
#include "KELIAnnotationStandard.h"

namespace {
// Two model values a drafter cannot tell apart: what a typed-back text may differ by.
bool SameModelValue(double a, double b) { return a == b || std::fabs(a - b) <= 1e-9 * std::fabs(b); }

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\t') out += c;
  return out;
}
}  // namespace

int KELDrwToleranceLine::OfCode(int code) {
  using V = KELDrwToleranceValue;
  if (code < 0) return None;
  if (code < V::FitShown) return Numerical;
  if (code == V::OneFit || code == V::FitShown) return Alphanumerical;
  if (code == V::TwoFits) return BiAlphanumerical;
  return Multiple;
}

int KELDrwToleranceLine::Family(int lineType) {
  using P = KELDrwToleranceParser;
  switch (lineType) {
    case Numerical:
    case Result: return P::NumericalFamily;
    case Alphanumerical: return P::AlphanumericalFamily;
    case Multiple: return P::MultipleFamily;
    case BiAlphanumerical: return P::BiAlphanumericalFamily;
  }
  return P::AllFamilies;
}

KELDrwToleranceFamily KELDrwDescriptionFamily(KELIAnnotationStandard* standard, const KELUnicodeString& name) {
  if (WithoutBlanks(name.str()).empty() || !standard) return KELDrwToleranceFamily::None;
  KELDrwDescription* d = nullptr;
  if (FAILED(standard->GetDescription(KELDrwToleranceType, name, &d)) || !d) return KELDrwToleranceFamily::Multiple;
  const auto held = KELDrwDescription_var::Adopt(d);
  int kind = -1;
  if (auto* t = dynamic_cast<KELDrwTolerDescr*>(d)) t->Kind().AsInteger(kind);
  if (kind >= 1 && kind <= 4) return KELDrwToleranceFamily::Numerical;
  if (kind >= 5 && kind <= 7) return KELDrwToleranceFamily::Alphanumerical;
  if (kind == 0) return KELDrwToleranceFamily::Multiple;
  return KELDrwToleranceFamily::None;
}

double KELDrwDeviationDisplay::ToDisplay(double model) const {
  KELDrwPropertiesServices::ConvertModelToDisplayTolerance(_dimension, model, 1);
  return model;
}

double KELDrwDeviationDisplay::ToModel(double display) const {
  KELDrwPropertiesServices::ConvertDisplayToleranceToModel(_dimension, display, 1);
  return display;
}

KELUnicodeString KELDrwDeviationDisplay::Text(double model) const {
  // The drafting tolerance is a length of the model: compared before the display's factor, so
  // that a micrometre shown in metres is not taken for nothing.
  const double tolerance = GetDrwTolerance(3);
  if (std::fabs(model) < tolerance && !SameModelValue(std::fabs(model), tolerance)) model = 0;
  const double shown = ToDisplay(model);
  char buffer[40] = "0";
  // At least the digits of the whole part, so that 10 is "10", not "1e+01".
  const double magnitude = std::fabs(shown);
  const int whole = std::isfinite(magnitude) && magnitude >= 1 ? static_cast<int>(std::log10(magnitude)) + 1 : 1;
  for (int digits = std::min(whole, 17); digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, shown);
    if (SameModelValue(ToModel(std::strtod(buffer, nullptr)), model)) break;
  }
  std::string text = buffer;
  const char decimal = KELSysGetLocalDecimalChar();
  for (char& c : text)
    if (c == '.') c = decimal;
  return KELUnicodeString(text);
}

KELUnicodeString KELDrwDeviationDisplay::Pair(double upper, double lower) const {
  auto signed_ = [this](double v) {
    const KELUnicodeString text = Text(v);
    return ToDisplay(v) > 0 && text.str() != "0" ? KELUnicodeString("+") + text : text;
  };
  if (lower == -upper && upper >= 0) return KELUnicodeString("+-") + Text(upper);
  return signed_(upper) + "/" + signed_(lower);
}

KELDrwToleranceValue KELDrwShownTolerance(KELDrwToleranceFamily family, KELIDrwDimDimension* dimension) {
  KELDrwToleranceValue shown;
  const KELDrwDimensionParts parts(dimension);
  const KELDrwDeviationDisplay display(dimension);
  auto deviations = [&] {
    double upper = 0, lower = 0;
    parts.Deviations(upper, lower);
    shown.upper = display.ToDisplay(upper), shown.lower = display.ToDisplay(lower);
    return display.Pair(upper, lower);
  };
  switch (family) {
    case KELDrwToleranceFamily::Numerical: shown.text = deviations(); break;
    case KELDrwToleranceFamily::Alphanumerical:
      parts.Fits(shown.firstFit, shown.secondFit);
      shown.text = shown.secondFit.IsEmpty() ? shown.firstFit : shown.firstFit + "/" + shown.secondFit;
      break;
    case KELDrwToleranceFamily::Multiple: {
      parts.Fits(shown.firstFit, shown.secondFit);
      const KELUnicodeString fits = shown.secondFit.IsEmpty() ? shown.firstFit : shown.firstFit + "/" + shown.secondFit;
      shown.text = fits + "(" + deviations() + ")";
      break;
    }
    case KELDrwToleranceFamily::None:
    case KELDrwToleranceFamily::Mixed: break;
  }
  return shown;
}
