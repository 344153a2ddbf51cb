// The conversion half of the frame's unit services: drafting unit codes to and from MKS, and the
// user's current display units. (The unit set-up of controls lives with the dialog controls.)
#include "KELDfuFrameToolbox.h"

#include <numbers>
#include <string>

#include "KELDiagnostics.h"
#include "KELMgnMagnitude.h"

namespace {

// None passes a value through silently, while Unknown also passes it through but is reported in
// the error log.
enum class Kind { Length, Angle, None, Unknown };

// Lengths go through millimetres per unit, angles through radians per unit, so that every
// factor is exact: an inch is 25.4 mm, a foot 304.8 mm, a grade 0.9 degree.
struct Factor {
  Kind kind;
  // Millimetres per unit for a length, radians per unit for an angle; not used for the other two
  // kinds.
  double value;
};

// The one table behind both conversions, so a code added here works in both directions at once.
Factor FactorOf(int unit) {
  using namespace KELDrwUnitCode;
  constexpr double degree = std::numbers::pi / 180.0;
  switch (unit) {
    case Millimetre: return {Kind::Length, 1.0};
    case Inch: return {Kind::Length, 25.4};
    case Metre: return {Kind::Length, 1000.0};
    case Centimetre: return {Kind::Length, 10.0};
    case Kilometre: return {Kind::Length, 1.0e6};
    case Foot:
    // The inches are not split off: 5.5 under any of these codes is 5.5 × 304.8 = 1676.4 mm, five
    // feet six inches.
    case FeetInch64:  // feet and inches: the value is in feet
    case FeetInch16:
    case FeetInchDecimal: return {Kind::Length, 304.8};
    case Micron: return {Kind::Length, 0.001};
    case Degree:
    case DegreeMinute:  // degree-minute forms: the value is in degrees
    case DegreeMinuteSecond: return {Kind::Angle, degree};
    case Radian: return {Kind::Angle, 1.0};
    case Grade: return {Kind::Angle, std::numbers::pi / 200.0};
    case NoUnit: return {Kind::None, 1.0};
  }
  // Reached only by codes without a case; there is no default label, so each new code needs its
  // own.
  return {Kind::Unknown, 1.0};
}

void ReportUnknown(const char* what, int unit) {
  KELErrorLog(
      (std::string(what) + ": unknown drafting unit code " + std::to_string(unit) + ", value left as it is").c_str());
}

}  // namespace

// The factor leads to millimetres, hence the division by 1000 for metres: 2 inches give 2 × 25.4 /
// 1000 = 0.0508 m. Angles are already in radians: 100 grades give 100 × π / 200 = π / 2.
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

// The inverse of ConvertUnitToMKS, with the same factors: 0.0508 m in inches is 0.0508 × 1000 /
// 25.4 = 2.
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
  using namespace KELDrwUnitCode;
  struct Named {
    const char* name;
    int code;
  };
  // The names must match those the length magnitude uses, character for character. Micron has no
  // entry, so it is never answered as the current unit.
  static constexpr Named units[] = {{"MM", Millimetre},      {"INCH", Inch},          {"METER", Metre},
                                    {"CM", Centimetre},      {"KM", Kilometre},       {"FOOT", Foot},
                                    {"F_I_F64", FeetInch64}, {"F_I_F16", FeetInch16}, {"F_I_DEC", FeetInchDecimal}};
  const KELString current = KELMgnMagnitude::Length()->GetCurrentUnitName();
  for (const Named& u : units)
    if (current == u.name) return u.code;
  // A current unit missing from the table is shown in millimetres, without a report.
  return Millimetre;
}

// Degree stands for every name other than the two tested, so the degree-minute codes are never
// answered. The context is ignored.
int KELDfuFrameToolbox::GetAngleUnit(int) {
  const KELString current = KELMgnMagnitude::Angle()->GetCurrentUnitName();
  if (current == "RADIAN") return KELDrwUnitCode::Radian;
  if (current == "GRADE") return KELDrwUnitCode::Grade;
  return KELDrwUnitCode::Degree;
}

namespace {
struct UnitPair {
  int drafting;
  KELDlgControl::KELDlgUnit dialog;
};
// Read in both directions by a linear search that stops at the first match, so a code or a dialog
// unit listed twice would break the round trip. NoUnit is left out on purpose of the lookup:
// DialogUnitOf answers false for it.
constexpr UnitPair kUnitPairs[] = {
    {KELDrwUnitCode::Millimetre, KELDlgControl::KELDlgUnitMillimeter},
    {KELDrwUnitCode::Inch, KELDlgControl::KELDlgUnitInch},
    {KELDrwUnitCode::Metre, KELDlgControl::KELDlgUnitMeter},
    {KELDrwUnitCode::Centimetre, KELDlgControl::KELDlgUnitCentimeter},
    {KELDrwUnitCode::Kilometre, KELDlgControl::KELDlgUnitKilometer},
    {KELDrwUnitCode::Foot, KELDlgControl::KELDlgUnitFoot},
    {KELDrwUnitCode::FeetInch64, KELDlgControl::KELDlgUnitFeetInch64},
    {KELDrwUnitCode::FeetInch16, KELDlgControl::KELDlgUnitFeetInch16},
    {KELDrwUnitCode::FeetInchDecimal, KELDlgControl::KELDlgUnitFeetInchDec},
    {KELDrwUnitCode::Micron, KELDlgControl::KELDlgUnitMicron},
    {KELDrwUnitCode::Degree, KELDlgControl::KELDlgUnitDegree},
    {KELDrwUnitCode::Radian, KELDlgControl::KELDlgUnitRadian},
    {KELDrwUnitCode::Grade, KELDlgControl::KELDlgUnitGrade},
    {KELDrwUnitCode::DegreeMinute, KELDlgControl::KELDlgUnitDegMin},
    {KELDrwUnitCode::DegreeMinuteSecond, KELDlgControl::KELDlgUnitDegMinSec},
};
}  // namespace

// When the answer is false, out is left untouched, so the caller must test the answer before
// reading it.
bool KELDfuFrameToolbox::DialogUnitOf(int drwUnit, KELDlgControl::KELDlgUnit& out) {
  for (const UnitPair& p : kUnitPairs)
    if (p.drafting == drwUnit) {
      out = p.dialog;
      return true;
    }
  return false;
}

int KELDfuFrameToolbox::DrwUnitOf(KELDlgControl::KELDlgUnit unit) {
  for (const UnitPair& p : kUnitPairs)
    if (p.dialog == unit) return p.drafting;
  return KELDrwUnitCode::NoUnit;
}
