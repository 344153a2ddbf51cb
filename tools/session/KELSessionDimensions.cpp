/*
 * Turns the name and value pairs of a session line into changes to a drawing dimension, and prints
 * a dimension as one line of text. An edit starts from a copy of the dimension's data; Read checks
 * one attribute at a time and stores it in the edit, leaving the dimension alone, and Apply writes
 * type, size and data together. Tolerance values are only checked by Read and converted by Apply,
 * as a fit needs the final size, so Apply belongs after the last Read.
 */
#include "KELSessionDimensions.h"

#include <cmath>
#include <cstdlib>

#include "KELDrwInitFromStdServices.h"
#include "KELDrwModel.h"
#include "KELDrwStandard.h"
#include "KELDrwStandardFile.h"
#include "KELDrwToleranceServices.h"

namespace {
struct TypeName {
  const char* name;
  int code;
};
// These codes go to SetDimType as they are. Code 0 is a real choice, which is why an edit marks an
// unchanged type with -1.
const TypeName kTypes[] = {{"distance", 0}, {"angle", 4}, {"radius", 5}, {"diameter", 9}, {"chamfer", 14}};

// The whole text has to be one finite number: 0.1 passes, 0.1mm and an empty text fail. A refused
// text can still overwrite value, so look at the answer first.
bool Number(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(value);
}

std::string Trimmed(const std::string& s) {
  std::string out = s;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string Num(double v) { return KELFormatDouble("%g", v); }
}  // namespace

// Attributes that no Read names keep the values copied here, because Apply writes the whole
// structure back.
KELSessionDimensionEdit::KELSessionDimensionEdit(KELDrwElement* dimension) : data(dimension->Dimension()) {}

// An unknown name answers true with known false, so the caller can tell it from a bad value. If an
// attribute comes twice, the later one wins.
bool KELSessionDimensionEdit::Read(const std::string& name, const std::string& value, KELDrwStandard* standard,
                                   bool& known, std::string& message) {
  known = true;
  if (name == "type") {
    for (const TypeName& t : kTypes)
      if (value == t.name) {
        type = t.code;
        return true;
      }
    message = "bad value '" + value + "' for type (distance, angle, radius, diameter, chamfer)";
    return false;
  }
  if (name == "value") {
    // Zero and negative sizes are refused, since Apply takes a nominal that is not above 0 as
    // unchanged.
    if (!Number(value, nominal) || nominal <= 0) {
      message = "bad value '" + value + "' for value";
      return false;
    }
    return true;
  }
  if (name == "half") {
    if (value != "0" && value != "1") {
      message = "bad value '" + value + "' for half";
      return false;
    }
    data.halfDimension = value == "1" ? 1 : 0;
    return true;
  }
  if (name == "display") {
    KELDrwDescription* found = nullptr;
    // The lookup only tests that the description exists: what it finds is released at once and
    // just the name is kept. With no standard there is nothing to look in, so every name is
    // refused.
    if (value.empty() || !standard ||
        FAILED(standard->GetAnnotationStandard()->GetDescription(KELDrwNumericalDisplayType, value.c_str(), &found))) {
      message = "unknown numerical display '" + value + "'";
      return false;
    }
    found->Release();
    data.main.displays[0].name = KELUnicodeString(KELDrwPadDescriptionName(value));
    _displayGiven = true;
    return true;
  }
  if (name == "precision") {
    double p = 0;
    if (!Number(value, p) || p <= 0) {
      message = "bad value '" + value + "' for precision";
      return false;
    }
    data.main.displays[0].precision = p;
    // Values up to and including 1 select mode 1, larger ones mode 2: 0.01 is printed by
    // KELSessionInspect as decimal, 16 as fractional.
    data.main.displays[0].precisionMode = p > 1 ? 2 : 1;
    return true;
  }
  if (name == "tolerance") {
    // none, NAME, or NAME:VALUE with VALUE deviations in mm (+-0.1, +0.2/-0.1) or fits (H7, H7/f7).
    if (value == "none") {
      // Clearing the flag as well keeps Apply from using a tolerance value read earlier on the
      // same line.
      data.main.toleranceName = KELUnicodeString();
      data.main.upper = data.main.lower = 0;
      data.main.firstFit = data.main.secondFit = KELUnicodeString();
      _toleranceGiven = false;
      return true;
    }
    // With no colon, substr runs to the end and the whole text is the name. NAME:+-0.1 splits into
    // NAME and +-0.1.
    const std::size_t colon = value.find(':');
    const std::string description = value.substr(0, colon);
    KELDrwDescription* found = nullptr;
    if (description.empty() || !standard ||
        FAILED(standard->GetAnnotationStandard()->GetDescription(KELDrwToleranceType, description.c_str(), &found))) {
      message = "unknown tolerance description '" + description + "'";
      return false;
    }
    found->Release();
    data.main.toleranceName = KELUnicodeString(KELDrwPadDescriptionName(description));
    _tolerance = colon == std::string::npos ? std::string() : value.substr(colon + 1);
    _toleranceGiven = !_tolerance.empty();
    // A name alone changes the description and leaves the deviations and fits already in the data.
    if (!_toleranceGiven) return true;
    // Checked here, applied with the size once every attribute is read.
    const std::string& t = _tolerance;
    double a = 0, b = 0;
    if (t.rfind("+-", 0) == 0) {
      if (!Number(t.substr(2), a)) {
        message = "bad tolerance value '" + t + "'";
        return false;
      }
      return true;
    }
    const std::size_t slash = t.find('/');
    const std::string first = t.substr(0, slash), second = slash == std::string::npos ? "" : t.substr(slash + 1);
    // Both parts must be numbers, or both must start with a letter; the second may be absent.
    // +0.2/-0.1 passes as numbers and H7/f7 as fits, while H7/0.1 is neither.
    const bool numbers = Number(first, a) && (second.empty() || Number(second, b));
    const bool fits = !first.empty() && std::isalpha(static_cast<unsigned char>(first[0])) &&
                      (second.empty() || std::isalpha(static_cast<unsigned char>(second[0])));
    if (!numbers && !fits) {
      message = "bad tolerance value '" + t + "'";
      return false;
    }
    return true;
  }
  known = false;
  return true;
}

void KELSessionDimensionEdit::Apply(KELDrwElement* dimension) const {
  // Type and size go in first, because the default display below asks the dimension for its type
  // and the fit conversion asks for its size.
  if (type >= 0) dimension->SetDimType(type);
  if (nominal > 0) dimension->SetNominalValue(nominal);
  KELDrwDimensionData d = data;
  if (!_displayGiven && d.main.displays[0].name.IsEmpty()) {
    // A new dimension writes its value as the standard's default of its kind.
    int code = 0;
    dimension->GetDimType(code);
    using Std = KELDrwInitFromStdServices;
    // Code 4 is the angle of kTypes. It and 21 take the angular default, all other codes the
    // length one.
    const bool angle = code == 4 || code == 21;
    d.main.displays[0].name = Std::GetStdNumDispDescr(Std::GetStdNumDispDescrList(angle ? Std::Angle : Std::Length),
                                                      angle ? Std::Angle : Std::Length);
  }
  if (_toleranceGiven) {
    const std::string& t = _tolerance;
    KELDrwDimComponentData& c = d.main;
    // Older fits are dropped first, so numeric deviations do not end up beside a fit they have
    // nothing to do with.
    c.firstFit = c.secondFit = KELUnicodeString();
    if (t.rfind("+-", 0) == 0) {
      c.upper = std::strtod(t.c_str() + 2, nullptr);
      c.lower = -c.upper;
    } else {
      const std::size_t slash = t.find('/');
      const std::string first = t.substr(0, slash), second = slash == std::string::npos ? "" : t.substr(slash + 1);
      double a = 0;
      if (Number(first, a)) {
        // A single number sets the upper deviation and puts the lower at 0: +0.2 gives 0.2 and 0,
        // +0.2/-0.1 gives 0.2 and -0.1.
        c.upper = a;
        c.lower = second.empty() ? 0 : std::strtod(second.c_str(), nullptr);
      } else {
        c.firstFit = KELUnicodeString(first);
        c.secondFit = KELUnicodeString(second);
        // The deviations of the fit, as the drawing gives them.
        double size = 0, upper = 0, lower = 0;
        dimension->GetNominalValue(size);
        // The half flag doubles the size for the lookup only: a nominal of 25 is looked up as 50
        // and stays 25 in the dimension.
        if (d.halfDimension == 1) size *= 2;
        // The code is padded with blanks to four characters, so H7 is followed by two of them.
        // string::copy writes no terminator; the fifth character of the array supplies it.
        char code[5] = "    ";
        first.copy(code, first.size() < 4 ? first.size() : 4);
        // If the conversion fails, the fit names are still stored and the deviations stay as they
        // were.
        if (SUCCEEDED(KELDrwToleranceServices::ConvertTolerance(size, code, "ISO ", upper, lower)))
          c.upper = upper, c.lower = lower;
      }
    }
  }
  dimension->Dimension() = d;
}

std::string KELSessionInspect(KELDrwElement* e) {
  const KELDrwDimensionData& d = e->Dimension();
  const KELDrwDimComponentData& c = d.main;
  double nominal = 0;
  e->GetNominalValue(nominal);
  std::string out = e->GetName().str() + ": value " + Num(nominal) + ", tolerance ";
  if (c.toleranceName.IsEmpty()) {
    out += "none";
  } else {
    out += Trimmed(c.toleranceName.str()) + " upper " + Num(c.upper) + " lower " + Num(c.lower);
    // Fits are printed only under a tolerance name, and the second only after a first: H7 and f7
    // give "fits H7/f7".
    if (!c.firstFit.IsEmpty())
      out += " fits " + c.firstFit.str() + (c.secondFit.IsEmpty() ? "" : "/" + c.secondFit.str());
  }
  const KELDrwDimDisplayData& main = c.displays[0];
  out += ", precision " + Num(main.precision) + (main.precisionMode == 2 ? " fractional" : " decimal");
  const KELDrwDimDisplayData& dual = d.dual.displays[0];
  out += ", dual precision " + Num(dual.precision) + (dual.precisionMode == 2 ? " fractional" : " decimal");
  out += ", display " + (main.name.IsEmpty() ? std::string("none") : Trimmed(main.name.str())) + ", line shape " +
         std::to_string(d.lineShape);
  return out;
}
