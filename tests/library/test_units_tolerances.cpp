// The reference host's units (drafting unit codes, magnitudes and their announcements), its
// limits and fits, and the tolerance display factor of a pair of descriptions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "KELAnnStandardDescriptionServices.h"
#include "KELDfuFrameToolbox.h"
#include "KELDiagnostics.h"
#include "KELDrwToleranceServices.h"
#include "KELMgnMagnitude.h"

namespace {

TEST(Units, EveryDraftingUnitConvertsWithItsExactFactor) {
  constexpr double pi = std::numbers::pi;
  struct Case {
    int unit;
    double value;
    double mks;
  };
  const Case cases[] = {
      {0, 25.4, 0.0254},   {1, 1.0, 0.0254}, {2, 1.5, 1.5},    {3, 2.0, 0.02},      {4, 0.5, 500.0},
      {5, 1.0, 0.3048},    {6, 2.0, 0.6096}, {7, 1.0, 0.3048}, {8, 10.0, 3.048},    {9, 1000.0, 0.001},
      {10, 180.0, pi},     {11, 1.25, 1.25}, {12, 200.0, pi},  {12, 100.0, pi / 2}, {101, 90.0, pi / 2},
      {102, 45.0, pi / 4}, {255, 7.0, 7.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(KELDfuFrameToolbox::ConvertUnitToMKS(c.unit, c.value), c.mks) << "unit " << c.unit;
    EXPECT_DOUBLE_EQ(KELDfuFrameToolbox::ConvertMKSToUnit(c.unit, c.mks), c.value) << "unit " << c.unit;
  }
  // A grade is 0.9 degree: 100 grades make 90 degrees.
  EXPECT_DOUBLE_EQ(KELDfuFrameToolbox::ConvertMKSToUnit(10, KELDfuFrameToolbox::ConvertUnitToMKS(12, 100.0)), 90.0);
}

TEST(Units, AnUnknownUnitCodeLeavesTheValueAndIsLogged) {
  KELDiagnostics::Clear();
  EXPECT_EQ(KELDfuFrameToolbox::ConvertUnitToMKS(13, 4.0), 4.0);
  EXPECT_EQ(KELDfuFrameToolbox::ConvertMKSToUnit(-1, 4.0), 4.0);
  ASSERT_EQ(KELDiagnostics::ErrorLog().size(), 2u);
  EXPECT_NE(KELDiagnostics::ErrorLog()[0].find("unknown drafting unit code 13"), std::string::npos);
  KELDiagnostics::Clear();
}

TEST(Units, TheDisplayUnitsFollowTheMagnitudesAndChangesAreAnnounced) {
  KELMgnMagnitude* length = KELMgnMagnitude::Length();
  KELMgnMagnitude* angle = KELMgnMagnitude::Angle();
  int announced = 0;
  const int id = KELMgnMagnitude::AddUnitsListener([&] { ++announced; });
  struct Case {
    const char* name;
    int code;
  };
  const Case lengths[] = {{"INCH", 1},    {"METER", 2},   {"CM", 3},      {"KM", 4}, {"FOOT", 5},
                          {"F_I_F64", 6}, {"F_I_F16", 7}, {"F_I_DEC", 8}, {"MM", 0}};
  for (const Case& c : lengths) {
    EXPECT_EQ(length->SetCurrentUnit(c.name), S_OK);
    EXPECT_EQ(KELDfuFrameToolbox::GetLengthUnit(1), c.code) << c.name;
  }
  const Case angles[] = {{"RADIAN", 11}, {"GRADE", 12}, {"DEGREE", 10}};
  for (const Case& c : angles) {
    EXPECT_EQ(angle->SetCurrentUnit(c.name), S_OK);
    EXPECT_EQ(KELDfuFrameToolbox::GetAngleUnit(0), c.code) << c.name;
  }
  EXPECT_EQ(announced, 12);
  // The unit already current and a unit the magnitude lacks change nothing.
  EXPECT_EQ(length->SetCurrentUnit("MM"), S_OK);
  EXPECT_EQ(length->SetCurrentUnit("FURLONG"), E_INVALIDARG);
  EXPECT_EQ(announced, 12);
  KELMgnMagnitude::RemoveUnitsListener(id);
  length->SetCurrentUnit("INCH");
  EXPECT_EQ(announced, 12);
  length->SetCurrentUnit("MM");

  // The current unit as the dictionary hands it out: a model object with a name.
  KELISpecObject* unit = nullptr;
  ASSERT_EQ(KELParmDictionary::AngleType()->GetCurrentUnit(&unit), S_OK);
  auto held = KELISpecObject_var::Adopt(unit);
  KELString name;
  KELIMgnUnit_var(held.get())->GetUnitName(name);
  EXPECT_EQ(name, "DEGREE");
}

// Published ISO 286-2 limit deviations, in micrometres.
TEST(Fits, ConvertToleranceGivesThePublishedLimitDeviations) {
  struct Case {
    double size;
    const char* fit;
    double upper, lower;
  };
  const Case cases[] = {
      {25, "H7  ", 21, 0},    {25, "f7  ", -20, -41},   {25, "g6  ", -7, -20},  {25, "p6  ", 35, 22},
      {50, "H8  ", 39, 0},    {100, "h7  ", 0, -35},    {10, "H7  ", 15, 0},    {10.001, "H7  ", 18, 0},
      {2, "F8  ", 20, 6},     {40, "G7  ", 34, 9},      {8, "js7 ", 7.5, -7.5}, {30, "JS9 ", 26, -26},
      {20, "P7  ", -14, -35}, {15, "P6  ", -15, -26},   {25, "P8  ", -22, -55}, {2, "P5  ", -6, -10},
      {25, "P5  ", -19, -28}, {500, "h11 ", 0, -400},   {0.5, "H11 ", 60, 0},   {200, "f9  ", -50, -165},
      {60, "p5  ", 45, 32},   {300, "g10 ", -17, -227},
  };
  for (const Case& c : cases) {
    double upper = 1, lower = 1;
    EXPECT_EQ(KELDrwToleranceServices::ConvertTolerance(c.size, c.fit, "ISO ", upper, lower), S_OK) << c.fit;
    EXPECT_NEAR(upper, c.upper / 1000, 1e-12) << c.size << " " << c.fit;
    EXPECT_NEAR(lower, c.lower / 1000, 1e-12) << c.size << " " << c.fit;
  }
}

TEST(Fits, AnUnknownFitOrSizeFailsAndLeavesZero) {
  struct Case {
    double size;
    const char* fit;
  };
  const Case cases[] = {{25, "K7  "}, {25, "H4  "}, {25, "H12 "}, {25, "Js7 "},    {25, "H   "},
                        {25, "7   "}, {0, "H7  "},  {-3, "H7  "}, {500.5, "H7  "}, {25, "H 7 "}};
  for (const Case& c : cases) {
    double upper = 1, lower = 1;
    EXPECT_LT(KELDrwToleranceServices::ConvertTolerance(c.size, c.fit, "ISO ", upper, lower), 0) << c.fit;
    EXPECT_EQ(upper, 0.0) << c.fit;
    EXPECT_EQ(lower, 0.0) << c.fit;
  }
  double upper = 1, lower = 1;
  EXPECT_LT(KELDrwToleranceServices::ConvertTolerance(25, nullptr, "ISO ", upper, lower), 0);
}

TEST(Tolerances, DrawingToleranceByLevel) {
  EXPECT_DOUBLE_EQ(GetDrwTolerance(3), 1e-6);
  EXPECT_DOUBLE_EQ(GetDrwTolerance(0), 1e-3);
  EXPECT_DOUBLE_EQ(GetDrwTolerance(42), 1e-6);
}

TEST(Tolerances, DisplayFactorRelatesTheValuesFinestPartToTheTolerancesUnit) {
  auto numerical = [](std::map<std::string, double> fields) {
    return KELVar<KELDrwNumDispDescr>::Adopt(new KELDrwNumDispDescr(KELDrwNumericalDisplayType, "N", fields));
  };
  auto tolerance = [](std::map<std::string, double> fields) {
    return KELVar<KELDrwTolerDescr>::Adopt(new KELDrwTolerDescr(KELDrwToleranceType, "T", fields));
  };
  auto millimetres = numerical({{"values", 1}, {"factor", 1}, {"part1", 1}});
  auto metres = numerical({{"values", 1}, {"factor", 1000}, {"part1", 1}});
  auto feetInches = numerical({{"values", 2}, {"factor", 1}, {"part1", 12}, {"part2", 1}});
  auto unreadable = numerical({{"factor", 1}});
  auto ownUnits = tolerance({{"kind", 2}});
  auto micrometres = tolerance({{"kind", 2}, {"factor", 0.001}});
  auto inches = tolerance({{"kind", 2}, {"factor", 1}});
  struct Case {
    KELDrwNumDispDescr* numerical;
    KELDrwTolerDescr* tolerance;
    HRESULT answer;
    double factor;
  };
  const Case cases[] = {
      {millimetres, ownUnits, S_FALSE, 1.0}, {millimetres, micrometres, S_OK, 1000.0},
      {metres, micrometres, S_OK, 1.0e6},    {feetInches, inches, S_OK, 1.0},
      {unreadable, micrometres, E_FAIL, -7}, {nullptr, micrometres, E_FAIL, -7},
  };
  for (const Case& c : cases) {
    double factor = -7;
    EXPECT_EQ(KELAnnStandardDescriptionServices::RetrieveToleranceDisplayFactor(c.numerical, c.tolerance, factor),
              c.answer);
    EXPECT_DOUBLE_EQ(factor, c.factor);
  }
}

}  // namespace
