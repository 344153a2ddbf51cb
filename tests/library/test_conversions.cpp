// Conversions between model values, displayed values and units: numerical displays, displayed
// tolerances, the unit a tolerance is typed in, kinds by description name, fits, dialog units,
// the decimal character and the current length unit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

#include "KELDrwFaults.h"
#include "KELDrwPropertiesConversions.h"
#include "KELDrwPropertiesServices.h"
#include "KELTestStandards.h"

namespace {

// The internal conversions, called as the tables below need them.
struct Probe {
  using Unit = KELDlgControl::KELDlgUnit;
  // The result is S_FALSE, still a success code, when no unit matches the factor; the output then
  // holds the base unit.
  static long UnitFromBase(Unit base, double factor, Unit& out) {
    return KELDrwPropertiesConversions::GetToleranceUnitFromBaseUnit(base, factor, out);
  }
  static long UnitFromDescription(const char* name, int mode, double precision, int index, int& out) {
    KELUnicodeString n = name;
    return KELDrwPropertiesConversions::GetFormatDisplayUnitFromNumDesc(n, mode, precision, index, out);
  }
  // The object is asked for its style interface first. An object without one, such as a text,
  // leads to a null handler, which the conversion reports and answers with E_UNEXPECTED.
  static long ValueFormat(KELBaseUnknown* object, unsigned char main, int& factorNumber, int& mode, double& precision) {
    return KELDrwPropertiesConversions::GetValueFormatParametersFromStyle(KELIDftStyle_var(object), main, factorNumber,
                                                                          mode, precision);
  }
};

using Svc = KELDrwPropertiesServices;
using Unit = KELDlgControl::KELDlgUnit;

// Builds a display with a single part, which is enough for conversions that need only a unit type
// and a factor. Adopt takes over the reference that new creates.
KELVar<KELDrwNumDispDescr> Display(double factor, int unitType) {
  return KELVar<KELDrwNumDispDescr>::Adopt(
      new KELDrwNumDispDescr(KELDrwNumericalDisplayType, "N",
                             {{"kind", 1}, {"values", 1}, {"unit", unitType}, {"factor", factor}, {"part1", 1}}));
}

TEST(NumericalDisplay, ModelValuesToDisplayedValuesAndBack) {
  constexpr double pi = std::numbers::pi;
  struct Case {
    double factor;
    int unitType;
    double model;
    long result;
    double shown;
  };
  // Going to the display divides by the factor and by the size of the unit. For feet, 304.8 / 25.4
  // / 12 gives 1; for micrometres, 0.021 / 0.001 gives 21. Angles start from degrees, so 90
  // becomes 100 grades.
  const Case cases[] = {
      {10, 1, 250, 0, 25},       // centimetres
      {1, 2, 25.4, 0, 1},        // inches
      {12, 2, 304.8, 0, 1},      // feet
      {1, 4, 45, 0, 45},         // degrees
      {1, 3, 180, 0, pi},        // radians
      {1, 5, 90, 0, 100},        // grades
      {0.001, 1, 0.021, 0, 21},  // micrometres
      {0, 1, 250, E_FAIL, 250},  // an unusable factor leaves the value
      {2, 9, 250, E_FAIL, 125},  // an unknown unit type leaves it divided
  };
  for (const Case& c : cases) {
    auto d = Display(c.factor, c.unitType);
    double v = c.model;
    EXPECT_EQ(Svc::ConvertModelToNumDisp(d, v), c.result) << c.factor << " " << c.unitType;
    EXPECT_NEAR(v, c.shown, 1e-12) << c.factor << " " << c.unitType;
    // A failed conversion has no displayed value to turn back, so only the successful rows make
    // the return trip.
    if (c.result != 0) continue;
    EXPECT_EQ(Svc::ConvertNumDispToModel(d, v), 0);
    EXPECT_NEAR(v, c.model, 1e-12) << c.factor << " " << c.unitType;
  }
  // Without a display both directions fail and leave the value alone.
  double v = 3;
  EXPECT_EQ(Svc::ConvertModelToNumDisp(nullptr, v), E_FAIL);
  EXPECT_EQ(Svc::ConvertNumDispToModel(nullptr, v), E_FAIL);
  EXPECT_EQ(v, 3);
}

using ToleranceDisplay = KELTestStandardDrawing;

// A deviation in model units and as the tolerance header shows it.
TEST_F(ToleranceDisplay, DeviationsGoThroughTheValuesDisplayAndTheTolerancesFactor) {
  struct Case {
    const char* standard;
    const char* numerical;
    const char* tolerance;
    double model;
    double shown;
    std::size_t reports;
  };
  // The value's unit and the tolerance's factor work together. In metres, 0.021 mm is 0.000021,
  // and the factor 1e6 makes it 21, the same number as with a millimetre display. With centimetres
  // and no extra factor, 0.1 becomes 0.01.
  const Case cases[] = {
      {"ISO", "NUM.DIMM", "TOL_NUM2", 0.1, 0.1, 0},
      {"ISO", "NUM.CM", "TOL_NUM2", 0.1, 0.01, 0},
      {"ISO", "NUM.INCH", "TOL_NUM2", 0.254, 0.01, 0},
      {"ISO", "NUM.DIMM", "TOL_NUM_UM", 0.021, 21, 0},  // micrometres
      {"ISO", "NUM.M", "TOL_NUM_UM", 0.021, 21, 0},
      {"ODD", "FACTOR0", "TOL_NUM2", 0.1, 0.1, 0},  // the tolerance factor only
      // Without tolerance description the factor cannot be had (reported): the value's own units.
      {"ISO", "NUM.CM", "", 0.1, 0.01, 2},
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    KELDrwElement* dim = Dim(0, c.numerical, c.tolerance);
    double v = c.model;
    EXPECT_EQ(Svc::ConvertModelToDisplayTolerance(dim->AsUnknown(), v, 1), 0) << c.numerical << c.tolerance;
    EXPECT_NEAR(v, c.shown, 1e-12) << c.numerical << " " << c.tolerance;
    EXPECT_EQ(Svc::ConvertDisplayToleranceToModel(dim->AsUnknown(), v, 1), 0);
    EXPECT_NEAR(v, c.model, 1e-12) << c.numerical << " " << c.tolerance;
    // The row without a tolerance description expects two reports, one for each direction,
    // although both calls succeed.
    EXPECT_EQ(Reports().size(), c.reports) << c.numerical << " " << c.tolerance;
  }
  // Names that cannot be read: reported and the value untouched.
  KELDrwElement* dim = Dim(0, "NUM.CM", "TOL_NUM2");
  // Here the attribute itself cannot be read. Unlike an empty description name, which still
  // converts by the value's units, this stops the conversion before the value is touched.
  KELDrwFaults(dim).SetAttributeAnswer("Tolerance", KELDrwAnswer::Fail);
  double v = 0.1;
  EXPECT_EQ(Svc::ConvertModelToDisplayTolerance(dim->AsUnknown(), v, 1), E_UNEXPECTED);
  EXPECT_EQ(v, 0.1);
}

// The factor leads from the unit of the value to the unit of the tolerance. S_FALSE with 1.0 means
// that there is nothing to scale, and a failure must leave the factor as the caller set it.
TEST_F(ToleranceDisplay, TheDisplayFactorOfADimensionsTolerance) {
  struct Case {
    const char* standard;
    const char* numerical;
    const char* tolerance;
    long result;
    double factor;
    std::vector<std::string> reports;
  };
  // For micrometre tolerances the factor follows the main value: 1000 from millimetres, 1000000
  // from metres. Unknown description names and an absent standard are failures, each with one
  // report.
  const Case cases[] = {
      {"ISO", "NUM.DIMM", "TOL_NUM2", S_FALSE, 1.0, {}},
      {"ISO", "NUM.DIMM", "TOL_NUM_UM", 0, 1000.0, {}},
      {"ISO", "NUM.M", "TOL_NUM_UM", 0, 1.0e6, {}},
      {"ISO", "NO_SUCH", "TOL_NUM_UM", E_UNEXPECTED, -1, {"ON POINTER |"}},
      {"ISO", "NUM.DIMM", "NO_SUCH", E_UNEXPECTED, -1, {"ON POINTER |"}},
      {"ODD", "NOKIND", "TOL_NUM2", S_FALSE, 1.0, {}},
      {"", "NUM.DIMM", "TOL_NUM2", E_UNEXPECTED, -1, {"ON POINTER |NULL handler"}},
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    // -1 is no possible factor, so it shows whether a failing call wrote to the output.
    double factor = -1;
    EXPECT_EQ(Svc::GetToleranceDisplayFactor(Dim(0, c.numerical, c.tolerance)->AsUnknown(), factor, 1), c.result)
        << c.numerical << " " << c.tolerance;
    EXPECT_DOUBLE_EQ(factor, c.factor) << c.numerical << " " << c.tolerance;
    EXPECT_EQ(Reports(), c.reports) << c.numerical << " " << c.tolerance;
  }
}

// The unit combines the main value's unit, the format of the displayed part and the tolerance's
// factor. Any change in how one of them is read shows up as a wrong unit here.
TEST_F(ToleranceDisplay, TheUnitAToleranceIsTypedIn) {
  struct Case {
    const char* numerical;
    const char* tolerance;
    int precisionMode;
    double precision;
    int factorNumber;
    long result;
    Unit unit;
  };
  const Unit untouched = KELDlgControl::KELDlgUnitNone;
  // A centimetre value with a micrometre tolerance has the factor 10000 and gives microns. For
  // degrees, minutes and seconds the part decides: part 1 gives the combined unit, part 3 plain
  // degrees. A fraction of 1/16 inch has its own dialog unit.
  const Case cases[] = {
      {"NUM.DIMM", "TOL_NUM2", 1, 0.01, 1, 0, KELDlgControl::KELDlgUnitMillimeter},
      {"NUM.DIMM", "TOL_NUM_UM", 1, 0.01, 1, 0, KELDlgControl::KELDlgUnitMicron},
      {"NUM.M", "TOL_NUM_UM", 1, 0.01, 1, 0, KELDlgControl::KELDlgUnitMicron},
      {"NUM.CM", "TOL_NUM_UM", 1, 0.01, 1, 0, KELDlgControl::KELDlgUnitMicron},
      {"NUM.UM", "TOL_NUM2", 1, 0.01, 1, 0, KELDlgControl::KELDlgUnitMicron},
      {"NUM.INCH", "TOL_NUM2", 2, 16, 1, 0, KELDlgControl::KELDlgUnitFeetInch16},
      {"NUM.FOOT", "TOL_NUM2", 1, 0.01, 1, 0, KELDlgControl::KELDlgUnitFoot},
      {"ANGLEDMS", "TOL_NUM2", 1, 1, 1, 0, KELDlgControl::KELDlgUnitDegMinSec},
      {"ANGLEDMS", "TOL_NUM2", 1, 1, 3, 0, KELDlgControl::KELDlgUnitDegree},
      {"NUM.FOOT", "TOL_NUM2", 2, 16, 1, S_FALSE, untouched},  // a fraction of feet has no unit
  };
  UseStandard("ISO");
  // Each row runs twice, with the dimension offering its properties interface and with that
  // interface withdrawn. Both routes must arrive at the same unit.
  for (bool viaStyle : {true, false})
    for (const Case& c : cases) {
      KELDrwElement* dim = Dim(0, c.numerical, c.tolerance);
      if (!viaStyle) KELDrwFaults(dim).Withdraw(KELDrwOffersDimProperties);
      // The format is written straight into the first display of the main value, the place both
      // routes have to read it from.
      KELDrwDimDisplayData& display = dim->Dimension().main.displays[0];
      display.precisionMode = c.precisionMode;
      display.precision = c.precision;
      display.factorNumber = c.factorNumber;
      Unit unit = untouched;
      EXPECT_EQ(Svc::GetToleranceUnit(dim->AsUnknown(), unit, 1), c.result) << c.numerical << " " << c.tolerance;
      EXPECT_EQ(unit, c.unit) << c.numerical << " " << c.tolerance << (viaStyle ? " (style)" : "");
      // Even the row without a unit is no error: S_FALSE must come without a report.
      EXPECT_TRUE(Reports().empty());
    }
}

TEST_F(ToleranceDisplay, ATypedUnitThatCannotBeHadIsReported) {
  UseStandard("ISO");
  struct Case {
    const char* what;
    const char* failing;
    int factorNumber;
    const char* tolerance;
  };
  // Each row breaks one input and leaves the others usable: the format, the part number or the
  // tolerance description. The last is fatal here, while the deviation conversions carry on
  // without it.
  const Case cases[] = {
      {"unreadable value format", "Style", 1, "TOL_NUM2"},
      {"a part the display lacks", "", 2, "TOL_NUM2"},
      {"no tolerance description", "", 1, ""},
  };
  for (const Case& c : cases) {
    KELDrwElement* dim = Dim(0, "NUM.DIMM", c.tolerance);
    // An empty name means that no attribute is made to fail; the row then relies on its part
    // number or its empty tolerance name.
    if (*c.failing) KELDrwFaults(dim).SetAttributeAnswer(c.failing, KELDrwAnswer::Fail);
    dim->Dimension().main.displays[0].factorNumber = c.factorNumber;
    Unit unit = KELDlgControl::KELDlgUnitNone;
    EXPECT_EQ(Svc::GetToleranceUnit(dim->AsUnknown(), unit, 1), E_UNEXPECTED) << c.what;
    EXPECT_EQ(unit, KELDlgControl::KELDlgUnitNone) << c.what;
    // Only the presence of a report is required, not its text or number.
    EXPECT_FALSE(Reports().empty()) << c.what;
  }
}

TEST(ToleranceUnit, FromTheMainUnitByExactFactor) {
  struct Case {
    Unit base;
    double factor;
    long result;
    Unit unit;
  };
  // The factor must match exactly a step between two units: 1000 from metres gives millimetres,
  // 10000 from centimetres gives microns, while 250 matches nothing. Feet-and-inch units count as
  // feet, so 12 leads to inches. Inches and microns have no finer unit here. A factor of 1 returns
  // the base unit, even for an angle.
  const Case cases[] = {
      {KELDlgControl::KELDlgUnitMeter, 1000, 0, KELDlgControl::KELDlgUnitMillimeter},
      {KELDlgControl::KELDlgUnitMeter, 100, 0, KELDlgControl::KELDlgUnitCentimeter},
      {KELDlgControl::KELDlgUnitMeter, 1e6, 0, KELDlgControl::KELDlgUnitMicron},
      {KELDlgControl::KELDlgUnitMeter, 250, S_FALSE, KELDlgControl::KELDlgUnitMeter},
      {KELDlgControl::KELDlgUnitMillimeter, 1000, 0, KELDlgControl::KELDlgUnitMicron},
      {KELDlgControl::KELDlgUnitCentimeter, 10, 0, KELDlgControl::KELDlgUnitMillimeter},
      {KELDlgControl::KELDlgUnitCentimeter, 10000, 0, KELDlgControl::KELDlgUnitMicron},
      {KELDlgControl::KELDlgUnitKilometer, 1000, 0, KELDlgControl::KELDlgUnitMeter},
      {KELDlgControl::KELDlgUnitKilometer, 1e5, 0, KELDlgControl::KELDlgUnitCentimeter},
      {KELDlgControl::KELDlgUnitKilometer, 1e6, 0, KELDlgControl::KELDlgUnitMillimeter},
      {KELDlgControl::KELDlgUnitFoot, 12, 0, KELDlgControl::KELDlgUnitInch},
      {KELDlgControl::KELDlgUnitFeetInch64, 12, 0, KELDlgControl::KELDlgUnitInch},
      {KELDlgControl::KELDlgUnitFeetInchDec, 12, 0, KELDlgControl::KELDlgUnitInch},
      {KELDlgControl::KELDlgUnitInch, 12, S_FALSE, KELDlgControl::KELDlgUnitInch},
      {KELDlgControl::KELDlgUnitMicron, 1000, S_FALSE, KELDlgControl::KELDlgUnitMicron},
      {KELDlgControl::KELDlgUnitDegree, 60, S_FALSE, KELDlgControl::KELDlgUnitDegree},  // outside 43..52
      {KELDlgControl::KELDlgUnitDegree, 1.0, 0, KELDlgControl::KELDlgUnitDegree},
  };
  for (const Case& c : cases) {
    Unit unit = KELDlgControl::KELDlgUnitNone;
    EXPECT_EQ(Probe::UnitFromBase(c.base, c.factor, unit), c.result) << c.base << " " << c.factor;
    EXPECT_EQ(unit, c.unit) << c.base << " " << c.factor;
  }
}

using DisplayUnit = KELTestStandardDrawing;

TEST_F(DisplayUnit, TheDraftingUnitOfEachPartOfANumericalDisplay) {
  UseStandard("ISO");
  struct Case {
    const char* name;
    int mode;
    double precision;
    int index;
    int unit;
  };
  // Parts are counted from 1, and each has its own unit: in FT_IN.DEC part 1 is in feet (5) and
  // part 2 in inches (1). Mode 2 means a fraction whose denominator is the precision: 16 and 64
  // have their own codes, 8 falls back to plain inches, and fractional feet give 255, the code for
  // no unit.
  const Case cases[] = {
      {"ANGLEDMS", 1, 1, 1, 102},  {"ANGLEDMS", 1, 1, 2, 101}, {"ANGLEDMS", 1, 1, 3, 10},  {"ANGLE.RAD", 1, 1, 1, 11},
      {"ANGLE.GRAD", 1, 1, 1, 12}, {"NUM.DIMM", 1, 0.1, 1, 0}, {"NUM.CM", 1, 0.1, 1, 3},   {"NUM.M", 1, 0.1, 1, 2},
      {"NUM.UM", 1, 0.1, 1, 9},    {"NUM.INCH", 1, 0.1, 1, 1}, {"NUM.FOOT", 1, 0.1, 1, 5}, {"FT_IN.DEC", 1, 0.1, 1, 5},
      {"FT_IN.DEC", 1, 0.1, 2, 1}, {"NUM.INCH", 2, 16, 1, 7},  {"NUM.INCH", 2, 64, 1, 6},  {"NUM.INCH", 2, 8, 1, 1},
      {"NUM.FOOT", 2, 16, 1, 255},
  };
  for (const Case& c : cases) {
    int unit = -1;
    EXPECT_EQ(Probe::UnitFromDescription(c.name, c.mode, c.precision, c.index, unit), 0) << c.name << c.index;
    EXPECT_EQ(unit, c.unit) << c.name << " part " << c.index;
  }
  EXPECT_TRUE(Reports().empty());
  int unit = -1;
  // Part 4 is one past the three parts, and part 0 lies before the first.
  EXPECT_EQ(Probe::UnitFromDescription("ANGLEDMS", 1, 1, 4, unit), E_UNEXPECTED);
  EXPECT_EQ(Probe::UnitFromDescription("NUM.DIMM", 1, 1, 0, unit), E_UNEXPECTED);
  EXPECT_EQ(Probe::UnitFromDescription("NO_SUCH", 1, 1, 1, unit), E_UNEXPECTED);
  UseStandard("ODD");
  // A unit type that is not recognised is still a success with 255, whereas an unknown description
  // name is a failure.
  EXPECT_EQ(Probe::UnitFromDescription("UNIT9", 1, 1, 1, unit), 0);
  EXPECT_EQ(unit, 255);
  UseStandard("");
  EXPECT_EQ(Probe::UnitFromDescription("NUM.DIMM", 1, 1, 1, unit), E_UNEXPECTED);
  // One report for each of the four failing calls, in the order of the calls; the unrecognised
  // unit type adds none.
  EXPECT_EQ(Reports(),
            (std::vector<std::string>{"BOOL IS FALSE|", "BOOL IS FALSE|", "ON POINTER |", "ON POINTER |NULL handler"}));
}

TEST_F(DisplayUnit, TheValueFormatOfADimensionReadAsAStyle) {
  KELDrwElement* dim = Dim(0, "NUM.DIMM");
  KELDrwDimDisplayData& display = dim->Dimension().main.displays[0];
  // Mode 2 and part 2 equal each other but differ from the zeros the outputs start with, and 32
  // identifies the precision.
  display.precisionMode = 2;
  display.precision = 32;
  display.factorNumber = 2;
  int factorNumber = 0, mode = 0;
  double precision = 0;
  EXPECT_EQ(Probe::ValueFormat(dim->AsUnknown(), 1, factorNumber, mode, precision), 0);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(precision, 32);
  EXPECT_EQ(factorNumber, 2);
  // The dual value is shown only when asked for; an unknown mode is no format.
  EXPECT_EQ(Probe::ValueFormat(dim->AsUnknown(), 0, factorNumber, mode, precision), E_UNEXPECTED);
  // The mode is changed only after the successful read, so the outputs still hold the earlier
  // format when the next calls fail.
  display.precisionMode = 3;
  EXPECT_EQ(Probe::ValueFormat(dim->AsUnknown(), 1, factorNumber, mode, precision), E_UNEXPECTED);
  EXPECT_EQ(Probe::ValueFormat(Text("text")->AsUnknown(), 1, factorNumber, mode, precision), E_UNEXPECTED);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"BOOL IS FALSE|", "BOOL IS FALSE|", "BOOL IS FALSE|", "BOOL IS FALSE|",
                                                 "ON POINTER |NULL handler"}));
  // A refused format must not leak into the outputs: the mode stays 2 although the display now
  // holds 3.
  EXPECT_EQ(mode, 2);
}

TEST_F(DisplayUnit, KindsByDescriptionName) {
  struct Case {
    const char* standard;
    const char* name;
    int baseUnit;
    int format;
    int type;
  };
  // The three lookups share the table because each must also cope with names of the other kind: a
  // tolerance name has base unit 255, and a numerical display name has format 0 and type 0. TOL_K9
  // keeps its format 9 although its type is unknown.
  const Case cases[] = {
      {"ISO", "NUM.DIMM", 0, 0, 0},   {"ISO", "NUM.INCH", 1, 0, 0},    {"ISO", "ANGLE.RAD", 11, 0, 0},
      {"ISO", "ANGLEDMS", 10, 0, 0},  {"ISO", "ANGLE.GRAD", 12, 0, 0}, {"ISO", "TOL_NUM1", 255, 1, 1},
      {"ISO", "TOL_RES2", 255, 4, 1}, {"ISO", "TOL_ALP1", 255, 5, 2},  {"ISO", "TOL_ALP3", 255, 7, 2},
      {"ISO", "TOL_MULT", 255, 0, 0}, {"ISO", "", 255, 0, 0},          {"ISO", "NO_SUCH", 255, 0, 0},
      {"ODD", "UNIT9", 255, 0, 0},    {"ODD", "TOL_K9", 255, 9, 0},    {"ODD", "TOL_NOKIND", 255, 0, 0},
      {"", "NUM.DIMM", 255, 0, 0},    {"", "TOL_NUM1", 255, 0, 0},
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    EXPECT_EQ(Svc::GetBaseUnitFromLabel(c.name), c.baseUnit) << c.standard << " " << c.name;
    EXPECT_EQ(Svc::GetToleranceFormatFromLabel(c.name), c.format) << c.standard << " " << c.name;
    EXPECT_EQ(Svc::GetToleranceTypeFromLabel(c.name), c.type) << c.standard << " " << c.name;
  }
  // These lookups answer an unknown name or an absent standard with their defaults and stay
  // silent, unlike the unit lookup by description, which reports both.
  EXPECT_TRUE(Reports().empty());
}

using FitDeviations = KELTestStandardDrawing;

TEST_F(FitDeviations, AFitGivesTheDeviationsOfTheNominalSize) {
  struct Case {
    const char* standard;
    double nominal;
    const char* fit;
    bool known;
    double upper, lower;
  };
  // The deviations are in millimetres around the nominal size. H7 and f7 at 25 have the same
  // width, 0.021: from 0 to 0.021 and from -0.041 to -0.020. js6 at 8 is symmetric, and h7 at 100
  // works even without a standard.
  const Case cases[] = {
      {"ISO", 25, "H7", true, 0.021, 0},        {"ANSI", 25, "f7", true, -0.020, -0.041},
      {"ISO", 8, "js6", true, 0.0045, -0.0045}, {"", 100, "h7", true, 0, -0.035},
      {"ISO", 25, "K7", false, 0, 0},           {"ISO", 600, "H7", false, 0, 0},
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    // The outputs start at 9 so that the zeros expected for an unknown fit must have been written
    // by the call.
    double upper = 9, lower = 9;
    const long result = Svc::GetToleranceNumFromAlpha(c.nominal, c.fit, upper, lower);
    EXPECT_EQ(SUCCEEDED(result), c.known) << c.fit;
    EXPECT_NEAR(upper, c.upper, 1e-12) << c.fit;
    EXPECT_NEAR(lower, c.lower, 1e-12) << c.fit;
  }
  // A pair of fits, or a standard whose name does not fit the host's field, is refused at once.
  UseStandard("ISO");
  double upper = 9, lower = 9;
  // This refusal differs from an unknown fit: the arguments are rejected before the lookup, so the
  // outputs keep their 9 instead of becoming zero.
  EXPECT_EQ(Svc::GetToleranceNumFromAlpha(25, "H7/f7", upper, lower), E_INVALIDARG);
  auto definition = std::make_shared<KELDrwStandardDefinition>();
  definition->name = "LONGER";
  auto longer = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(definition));
  document->SetStandard(longer);
  EXPECT_EQ(Svc::GetToleranceNumFromAlpha(25, "H7", upper, lower), E_INVALIDARG);
  EXPECT_EQ(upper, 9);
  EXPECT_EQ(lower, 9);
}

TEST(DialogUnits, EveryDialogUnitHasItsDraftingUnit) {
  // Each pair is the dialog unit's number followed by the drafting number. Dialog units without a
  // counterpart, such as 0 and 16, give 255 and still count as converted.
  const std::pair<int, int> table[] = {{11, 11}, {12, 10}, {13, 101}, {14, 102}, {15, 12}, {43, 2},
                                       {44, 9},  {45, 0},  {46, 3},   {47, 4},   {48, 1},  {49, 5},
                                       {50, 6},  {51, 7},  {52, 8},   {0, 255},  {16, 255}};
  for (auto [dialog, drafting] : table) {
    int out = -1;
    EXPECT_EQ(Svc::ConvertDlgUnitToDrwUnit(static_cast<Unit>(dialog), out), 0);
    EXPECT_EQ(out, drafting) << dialog;
  }
  auto control = KELVar<KELDlgControl>::Adopt(new KELDlgControl(nullptr, "spinner"));
  control->SetUnit(KELDlgControl::KELDlgUnitMeter);
  // 255 stands for no unit: the control keeps its metres, but the precision is set all the same.
  SetControlUnitToDimUnit(control, 255, 2);
  EXPECT_EQ(control->GetUnit(), KELDlgControl::KELDlgUnitMeter);
  EXPECT_EQ(control->GetPrecision(), 2);
  // The way back through the table: drafting unit 7 belongs to dialog unit 51, feet and inches in
  // sixteenths.
  SetControlUnitToDimUnit(control, 7, 4);
  EXPECT_EQ(control->GetUnit(), KELDlgControl::KELDlgUnitFeetInch16);
  EXPECT_EQ(control->GetPrecision(), 4);
  // A null control must be accepted; the case passes by returning from the call.
  SetControlUnitToDimUnit(nullptr, 7, 4);
}

using Locale = KELTestStandardDrawing;

TEST_F(Locale, NumbersTakeTheUsersDecimalCharacter) {
  struct Case {
    char decimal;
    const char* text;
    long result;
    const char* after;
  };
  // Both the point and the comma count as decimal characters and are replaced wherever they stand,
  // so the user's semicolon turns "1.5,2" into "1;5;2". Without a character to insert, the text
  // stays as it is.
  const Case cases[] = {
      {',', "+0.1/-0.05", 0, "+0,1/-0,05"},
      {'.', "1,5 2,25", 0, "1.5 2.25"},
      {';', "1.5,2", 0, "1;5;2"},
      {'\0', "1.5", E_UNEXPECTED, "1.5"},  // the host has no decimal character to give
  };
  for (const Case& c : cases) {
    KELSysSetLocalDecimalChar(c.decimal);
    KELUnicodeString text = c.text;
    EXPECT_EQ(Svc::ConvertNumToLocale(text), c.result);
    EXPECT_EQ(text.str(), c.after);
  }
  // Only the row without a decimal character leaves a report.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"BOOL IS FALSE|"}));
}

TEST_F(Locale, TheCurrentLengthUnitInMetres) {
  // The two factors are given as bit patterns because the table is compared with EXPECT_EQ, which
  // allows no tolerance. They lie above 0.0254 and 0.3048, so the rounded textbook values would
  // not match.
  const double inch = std::bit_cast<double>(std::uint64_t{0x3F9A027525460B00});
  const double foot = std::bit_cast<double>(std::uint64_t{0x3FD381D7DBF48824});
  EXPECT_GT(inch, 0.0254);
  EXPECT_GT(foot, 0.3048);
  // All feet-and-inch units share the factor of the foot, since the length is counted in feet
  // whatever the form of the inches.
  const std::pair<const char*, double> table[] = {{"MM", 0.001},     {"METER", 1.0},    {"CM", 0.01},
                                                  {"KM", 1000.0},    {"INCH", inch},    {"FOOT", foot},
                                                  {"F_I_F64", foot}, {"F_I_F16", foot}, {"F_I_DEC", foot}};
  for (auto [name, factor] : table) {
    // The current unit is state shared through the length magnitude, so it has to be set before
    // each reading of the factor.
    EXPECT_EQ(KELMgnMagnitude::Length()->SetCurrentUnit(name), S_OK) << name;
    EXPECT_EQ(MgnLengthUnitToMKS(), factor) << name;
  }
}

}  // namespace
