// The conversion half of the frame's unit services: drafting unit codes to and from MKS, and the
// user's current display units. (The unit set-up of controls lives with the dialog controls.)
#include "KELDfuFrameToolbox.h"

#include <numbers>
#include <string>

#include "KELDiagnostics.h"
#include "KELMgnMagnitude.h"

namespace {

enum class Kind { Length, Angle, None, Unknown };

// Lengths go through millimetres per unit, angles through radians per unit, so that every
// factor is exact: an inch is 25.4 mm, a foot 304.8 mm, a grade 0.9 degree.
struct Factor {
  Kind kind;
  double value;
};

Factor FactorOf(int unit) {
  constexpr double degree = std::numbers::pi / 180.0;
  switch (unit) {
    case 0: return {Kind::Length, 1.0};      // millimetre
    case 1: return {Kind::Length, 25.4};     // inch
    case 2: return {Kind::Length, 1000.0};   // metre
    case 3: return {Kind::Length, 10.0};     // centimetre
    case 4: return {Kind::Length, 1.0e6};    // kilometre
    case 5:                                  // foot
    case 6:                                  // feet and inches: the value is in feet
    case 7:
    case 8: return {Kind::Length, 304.8};
    case 9: return {Kind::Length, 0.001};    // thousandth of a millimetre
    case 10:                                 // degree
    case 101:                                // degree-minute forms: the value is in degrees
    case 102: return {Kind::Angle, degree};
    case 11: return {Kind::Angle, 1.0};      // radian
    case 12: return {Kind::Angle, std::numbers::pi / 200.0};  // grade
    case 255: return {Kind::None, 1.0};
  }
  return {Kind::Unknown, 1.0};
}

void ReportUnknown(const char* what, int unit) {
  KELErrorLog((std::string(what) + ": unknown drafting unit code " + std::to_string(unit) + ", value left as it is")
                  .c_str());
}

}  // namespace

double KELDfuFrameToolbox::ConvertUnitToMKS(int unit, double value) {
  Factor f = FactorOf(unit);
  switch (f.kind) {
    case Kind::Length: return value * f.value / 1000.0;
    case Kind::Angle: return value * f.value;
    case Kind::None: return value;
    case Kind::Unknown: break;
  }
  ReportUnknown("ConvertUnitToMKS", unit);
  return value;
}

double KELDfuFrameToolbox::ConvertMKSToUnit(int unit, double value) {
  Factor f = FactorOf(unit);
  switch (f.kind) {
    case Kind::Length: return value * 1000.0 / f.value;
    case Kind::Angle: return value / f.value;
    case Kind::None: return value;
    case Kind::Unknown: break;
  }
  ReportUnknown("ConvertMKSToUnit", unit);
  return value;
}

// Every context shows lengths and angles in the user's current units.
int KELDfuFrameToolbox::GetLengthUnit(int) {
  static const char* const names[] = {"MM", "INCH", "METER", "CM", "KM", "FOOT", "F_I_F64", "F_I_F16", "F_I_DEC"};
  const KELString current = KELMgnMagnitude::Length()->GetCurrentUnitName();
  for (int code = 0; code < 9; ++code)
    if (current == names[code]) return code;
  return 0;
}

int KELDfuFrameToolbox::GetAngleUnit(int) {
  const KELString current = KELMgnMagnitude::Angle()->GetCurrentUnitName();
  if (current == "RADIAN") return 11;
  if (current == "GRADE") return 12;
  return 10;
}
