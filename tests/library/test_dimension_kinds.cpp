// What a dimension is and which line shapes it accepts, by its type code and its parts; and the
// parts of a dimension in the reference model.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "KELDrwDimensionTests.h"
#include "KELDrwFaults.h"
#include "KELDrwPropertiesServices.h"
#include "KELTestStandards.h"

namespace {

using Svc = KELDrwPropertiesServices;

// Builds dimensions from bare type codes, adjusts their data or makes one of their attributes
// unreadable, and checks how the classifying functions answer. Most tests run a table of cases,
// each on its own element, so that one case cannot colour the next. Failure codes are compared as
// closely as ordinary answers, since the functions differ in how they treat null or unreadable
// input. Reports() is compared as well, to pin down which calls leave a report. The last test
// turns to the reference counts and live data of a dimension's parts.
class DimensionKinds : public KELTestStandardDrawing {
 protected:
  KELIDrwDimDimension_var D(int type) { return KELIDrwDimDimension_var(Dim(type)); }
};

TEST_F(DimensionKinds, TypeCodesBelongToTheirSets) {
  using Test = unsigned char (*)(KELIDrwDimDimension_var);
  struct Row {
    const char* name;
    Test test;
    std::set<int> codes;
  };
  // The sets overlap on purpose: 5 and 23 are both radius and centre, 9 is both diameter and
  // centre. The codes 15 to 20 are in no row, so every test must answer 0 for them.
  const Row rows[] = {
      {"distance", IsDistanceLengthDim, {0, 1, 2, 3, 22, 26}},
      {"radius", IsRadiusDim, {5, 6, 7, 8, 23, 24}},
      {"diameter", IsDiameterDim, {9, 10, 11, 12, 13, 25}},
      {"angle", IsAngleDim, {4, 21}},
      {"chamfer", IsChamferDim, {14}},
      {"centre", IsCtrDim, {5, 9, 23}},
  };
  // Runs one past each end of the known codes, 0 to 26, so that -1 and 27 are seen to belong
  // nowhere.
  for (int code = -1; code <= 27; ++code) {
    KELIDrwDimDimension_var dimension = D(code);
    for (const Row& r : rows) EXPECT_EQ(r.test(dimension), r.codes.count(code) ? 1 : 0) << r.name << " " << code;
  }
  // A dimension whose type cannot be read is none of them.
  KELDrwElement* unreadable = Dim(0);
  // Code 0 would count as a distance if it could be read, so a 0 from that test can only come from
  // the failed read.
  KELDrwFaults(unreadable).SetAttributeAnswer("DimType", KELDrwAnswer::Fail);
  for (const Row& r : rows) EXPECT_EQ(r.test(KELIDrwDimDimension_var(unreadable)), 0) << r.name;
  for (const Row& r : rows) EXPECT_EQ(r.test(nullptr), 0) << r.name;
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER |NULL handler"})) << "only the distance test reports";
}

TEST_F(DimensionKinds, OneSymbolCentreDimensions) {
  struct Case {
    int type;
    int symbols;
    unsigned char answer;
  };
  // Types 5 and 23 pass even with two symbols, type 9 passes only with one, and types 10 and 0
  // fail even with one.
  const Case cases[] = {{5, 2, 1}, {23, 2, 1}, {9, 1, 1}, {9, 2, 0}, {10, 1, 0}, {0, 1, 0}};
  for (const Case& c : cases) {
    KELDrwElement* d = Dim(c.type);
    d->Dimension().lineSymbolCount = c.symbols;
    EXPECT_EQ(IsCtrOneSymbolDim(KELIDrwDimDimension_var(d)), c.answer) << c.type << " " << c.symbols;
  }
  KELDrwElement* noLine = Dim(9);
  noLine->Dimension().lineSymbolCount = 1;
  // Type 9 with one symbol passes in the table above; here only the unreadable dimension line
  // turns the answer to 0.
  KELDrwFaults(noLine).SetAttributeAnswer("DimensionLine", KELDrwAnswer::Fail);
  EXPECT_EQ(IsCtrOneSymbolDim(KELIDrwDimDimension_var(noLine)), 0);
}

TEST_F(DimensionKinds, HalfDimensionsOutsideStackedAndCumulatedSystems) {
  struct Case {
    int type;
    int parents;
    int systemType;  // -1: in no system
    unsigned char answer;
  };
  // Type 7 passes with two parents and fails with three. Type 0 fails in systems of type 1 and 3
  // but passes in type 2, so being in a system does not by itself rule a dimension out.
  const Case cases[] = {
      {0, 2, -1, 1}, {4, 2, -1, 1}, {25, 2, -1, 1}, {26, 2, -1, 1}, {1, 2, -1, 0}, {7, 2, -1, 1},
      {7, 3, -1, 0}, {0, 2, 1, 0},  {0, 2, 3, 0},   {0, 2, 2, 1},   {7, 2, 3, 0},
  };
  for (const Case& c : cases) {
    KELDrwElement* d = Dim(c.type);
    d->Dimension().parents = c.parents;
    if (c.systemType >= 0) {
      KELDrwElement* system = Make(KELDrwElementKind::DimensionSystem, "system");
      system->Dimension().systemType = c.systemType;
      system->AddDimension(d);
    }
    EXPECT_EQ(CanBeHalfDim(KELIDrwDimDimension_var(d)), c.answer) << c.type << " " << c.systemType;
  }
}

TEST_F(DimensionKinds, LinesInTwoPartsAndLeadersInTwoParts) {
  struct Case {
    const char* what;
    int type;
    long twoParts, leader;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*prepare)(KELDrwElement*);
  };
  const auto none = [](KELDrwElement*) {};
  const Case cases[] = {
      {"distance", 0, 0, 0, none},
      {"diameter", 12, 0, 0, none},
      {"angle", 4, 0, 0, none},
      {"radius from centre", 5, 0, 0, none},
      {"radius drawn in two parts", 23, 1, 1, [](KELDrwElement* d) { d->Dimension().lineTwoParts = 1; }},
      {"curved line", 5, 0, 0,
       [](KELDrwElement* d) {
         d->Dimension().lineTwoParts = 1;
         d->Dimension().lineIsLinear = false;
       }},
      {"chamfer length × angle", 14, 0, 1, [](KELDrwElement* d) { d->Dimension().chamferRepresentation = 2; }},
      {"chamfer angle × length", 14, 1, 0, [](KELDrwElement* d) { d->Dimension().chamferRepresentation = 3; }},
      {"chamfer of another form", 14, E_FAIL, E_FAIL,
       [](KELDrwElement* d) { d->Dimension().chamferRepresentation = 1; }},
      {"unreadable chamfer", 14, E_FAIL, E_FAIL,
       [](KELDrwElement* d) { KELDrwFaults(d).SetAttributeAnswer("Chamfer", KELDrwAnswer::Fail); }},
      {"cumulated distance", 0, 1, 0, [](KELDrwElement* d) { d->Dimension().cumulated = true; }},
      {"cumulated chamfer", 14, 1, 1,
       [](KELDrwElement* d) {
         // Chamfer form 2 alone answers 0 and 1. Cumulating raises the first answer to 1 and
         // leaves the second as the form gives it.
         d->Dimension().cumulated = true;
         d->Dimension().chamferRepresentation = 2;
       }},
      {"diameter 13", 13, E_FAIL, E_FAIL, none},
      {"angle 21", 21, E_FAIL, E_FAIL, none},
  };
  for (const Case& c : cases) {
    KELDrwElement* d = Dim(c.type);
    c.prepare(d);
    EXPECT_EQ(Svc::DimLine2Parts(KELIDrwDimDimension_var(d)), c.twoParts) << c.what;
    EXPECT_EQ(Svc::DimLineLeader2Parts(KELIDrwDimDimension_var(d)), c.leader) << c.what;
  }
  EXPECT_EQ(Svc::DimLine2Parts(nullptr), E_UNEXPECTED);
  EXPECT_EQ(Svc::DimLineLeader2Parts(nullptr), E_UNEXPECTED);
  // Both reports come from the two null calls; the cases that answered E_FAIL, the unreadable
  // chamfer among them, left none.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER |", "ON POINTER |"}));
}

TEST_F(DimensionKinds, Funnels) {
  struct Case {
    const char* what;
    int type;
    long answer;
    void (*prepare)(KELDrwElement*);
  };
  const auto none = [](KELDrwElement*) {};
  const Case cases[] = {
      {"angle", 4, 1, none},
      {"radius from centre", 23, 1, none},
      {"distance without funnel", 0, 0, none},
      {"distance with a funnel on one side", 0, 1, [](KELDrwElement* d) { d->Dimension().funnelSecond = 1; }},
      {"unreadable funnel", 2, 0,
       [](KELDrwElement* d) {
         // The funnel flag is set, so the 0 comes from the failed read and not from an absent
         // funnel. An unreadable funnel counts as none, not as an error.
         d->Dimension().funnelFirst = 1;
         KELDrwFaults(d).SetAttributeAnswer("Funnel", KELDrwAnswer::Fail);
       }},
      {"no funnel at all", 26, 0, [](KELDrwElement* d) { d->Dimension().hasFunnel = false; }},
      {"chamfer length × angle", 14, 1, [](KELDrwElement* d) { d->Dimension().chamferRepresentation = 2; }},
      {"chamfer angle × length", 14, 1,
       [](KELDrwElement* d) {
         // Form 3 depends on the funnel flags, as the next case shows, while form 2 answers 1 with
         // none set here.
         d->Dimension().chamferRepresentation = 3;
         d->Dimension().funnelFirst = 1;
       }},
      {"chamfer angle × length without funnel", 14, 0,
       [](KELDrwElement* d) { d->Dimension().chamferRepresentation = 3; }},
      {"chamfer of another form", 14, E_FAIL, [](KELDrwElement* d) { d->Dimension().chamferRepresentation = 1; }},
      {"distance 1", 1, E_FAIL, none},
      {"distance 22", 22, E_FAIL, none},
  };
  for (const Case& c : cases) {
    KELDrwElement* d = Dim(c.type);
    c.prepare(d);
    EXPECT_EQ(Svc::Funnel(KELIDrwDimDimension_var(d)), c.answer) << c.what;
  }
  // Null gives E_FAIL without a report, unlike the two-part functions, which answer E_UNEXPECTED
  // and report.
  EXPECT_EQ(Svc::Funnel(nullptr), E_FAIL);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(DimensionKinds, LengthAndOrAngleDescriptions) {
  struct Case {
    const char* what;
    KELDrwElement* object;
    int answer;
    std::vector<std::string> reports;
  };
  KELDrwElement* system = Make(KELDrwElementKind::DimensionSystem, "angles");
  // The angle must go in first: the system answers for its first dimension, so the distance added
  // after it does not change the 1.
  system->AddDimension(Dim(21));
  system->AddDimension(Dim(0));
  const Case cases[] = {
      {"distance", Dim(3), 0, {}},
      {"radius", Dim(24), 0, {}},
      {"diameter", Dim(13), 0, {}},
      {"angle", Dim(4), 1, {}},
      {"chamfer", Dim(14), 2, {}},
      {"another type", Dim(15), 255, {}},
      {"system of an angle first", system, 1, {}},
      {"empty system", Make(KELDrwElementKind::DimensionSystem, "empty"), 255, {"BOOL IS FALSE|"}},
      {"coordinate dimension", Make(KELDrwElementKind::CoordDimension, "xy"), 0, {}},
      {"text", Text("note"), 255, {"BOOL IS FALSE|Object not yet supported"}},
  };
  for (const Case& c : cases) {
    KELBaseUnknown_var object(c.object->AsUnknown());
    EXPECT_EQ(Svc::IsLengthAndOrAngleDescription(object), c.answer) << c.what;
    // Reports() must hand over only what came since its last call: the coordinate dimension
    // expects none right after the empty system left one.
    EXPECT_EQ(Reports(), c.reports) << c.what;
  }
  KELBaseUnknown_var none;
  EXPECT_EQ(Svc::IsLengthAndOrAngleDescription(none), 255);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER |NULL handler"}));
}

// The parts a dimension hands out hold it alive and read what it holds when asked.
TEST_F(DimensionKinds, PartsHoldTheirDimensionAndReadItsData) {
  KELDrwElement* d = Dim(0, "NUM.DIMM", "TOL_NUM2");
  const unsigned long before = d->GetRefCount();
  int marker = 0;
  KELIDrwDimValue* value = nullptr;
  ASSERT_EQ(KELIDrwDimDimension_var(d)->GetValue(&value), S_OK);
  KELIDrwDimValueComponent* main = nullptr;
  ASSERT_EQ(value->GetComponent(KELDrwDimMainValue, &main), S_OK);
  // A non-null start value that is never dereferenced; finding null afterwards proves that the
  // failing call cleared the pointer itself.
  KELIDrwDimValueComponent* dual = reinterpret_cast<KELIDrwDimValueComponent*>(&marker);
  EXPECT_EQ(value->GetComponent(KELDrwDimDualValue, &dual), E_FAIL) << "no dual value unless asked for";
  EXPECT_EQ(dual, nullptr);
  // Released early on purpose: main must go on working without the value it came from.
  value->Release();
  KELIDrwDimTolerance* tolerance = nullptr;
  ASSERT_EQ(main->GetTolerance(&tolerance), S_OK);
  // Changed after the tolerance was handed out, so reading the new name and 0.2 below shows that
  // the part keeps no copy.
  d->Dimension().main.toleranceName = Padded("TOL_NUM1");
  d->Dimension().main.upper = 0.2;
  KELUnicodeString name;
  double upper = 0, lower = 1;
  tolerance->GetDescriptionName(name);
  tolerance->GetDeviations(upper, lower);
  EXPECT_EQ(name, Padded("TOL_NUM1"));
  EXPECT_EQ(upper, 0.2);
  EXPECT_EQ(lower, 0.0);
  EXPECT_TRUE(KELOffersInterface(tolerance, KELIDrwDimToleranceAlphaNum::ClassId()));
  KELIDrwDimNumericalDisplay* display = nullptr;
  EXPECT_EQ(main->GetNumericalDisplay(2, &display), E_INVALIDARG) << "one display only";
  ASSERT_EQ(main->GetNumericalDisplay(1, &display), S_OK);
  display->GetDescriptionName(name);
  EXPECT_EQ(name, Padded("NUM.DIMM"));
  EXPECT_GT(d->GetRefCount(), before);
  display->Release();
  tolerance->Release();
  main->Release();
  // Each pointer handed out carries a reference the caller must release; one Release too few would
  // leave the count above its start.
  EXPECT_EQ(d->GetRefCount(), before);
}

}  // namespace
