// The precision combo as a user meets it: the list of the standard, the common precision of the
// selected dimensions, picked and typed values written in one undo step.
#include "KELTestDimensionToolbar.h"

namespace {

// Fixture for the precision combo. Tests change the combo or the selection and then read the
// result back from the dimension itself through Main and Dual, which return references into its
// first display and therefore show the state after an undo as well. The pointer precision is null
// until ShowPrecision has run.
class PrecisionTest : public KELTestDimensionToolbar {
 protected:
  KELDrwHeaderPrecision* ShowPrecision() { return precision = Show<KELDrwHeaderPrecision>("DrwPrecision"); }
  static std::vector<double> Lines(KELDrwHeaderPrecision* h) {
    std::vector<double> out;
    for (int i = 0; i < h->GetLineCount(); ++i) out.push_back(h->GetLine(i));
    return out;
  }
  static const KELDrwDimDisplayData& Main(KELDrwElement* d) { return d->Dimension().main.displays[0]; }
  static const KELDrwDimDisplayData& Dual(KELDrwElement* d) { return d->Dimension().dual.displays[0]; }
  KELDrwHeaderPrecision* precision = nullptr;
};

TEST_F(PrecisionTest, TheAnsiStandardOffersFractionsFirstAndTheOthersOnlySteps) {
  struct Case {
    const char* standard;
    std::vector<double> lines;
  };
  const Case cases[] = {
      {"ANSI", {2, 4, 8, 16, 32, 64, 1, 0.1, 0.01, 0.001, 0.0001, 10, 100, 1000, 10000}},
      {"ISO", {1, 0.1, 0.01, 0.001, 0.0001, 10, 100, 1000, 10000}},
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    ShowPrecision();
    EXPECT_EQ(Lines(precision), c.lines) << c.standard;
    double v = 0;
    EXPECT_EQ(precision->GetSelectedValue(v), 0);
    EXPECT_EQ(v, 0.01) << c.standard;
    // Hiding ends the round, so the next standard is chosen before the combo is shown again.
    HideAll();
  }
}

TEST_F(PrecisionTest, APickedValueWritesModeAndValueToBothDisplaysInOneUndoStep) {
  UseStandard("ANSI");
  KELDrwElement* inch = Dim();
  inch->Dimension().main.displays[0].name = Padded("NUM.INCH");
  inch->Dimension().dual.displays[0].name = Padded("NUM.INCH");
  KELDrwElement* metric = Dim();  // NUM.DIMM: fractions become decimal steps
  metric->Dimension().dual.displays[0].name = Padded("NUM.DIMM");
  ShowPrecision();
  Select({inch, metric});
  struct Case {
    const char* line;
    int index;
    double inchValue;
    int inchMode;
    double metricValue;
    int metricMode;
  };
  // Picking 16 keeps the fraction on the NUM.INCH displays, while the metric dimension stores 1 /
  // 16 = 0.0625 in decimal mode. Picking 0.01 gives the same value and mode to both.
  const Case cases[] = {
      {"16", 3, 16, KELDrwDimFractional, 1.0 / 16, KELDrwDimDecimal},
      {"0.01", 8, 0.01, KELDrwDimDecimal, 0.01, KELDrwDimDecimal},
  };
  for (const Case& c : cases) {
    // Taken before the pick, so that the check below proves a single refresh although two displays
    // are written.
    const int refreshes = KELDrwFaults(metric).GetRefreshCount();
    EXPECT_TRUE(Combo(precision)->PickLine(c.index)) << c.line;
    EXPECT_EQ(Main(inch).precision, c.inchValue) << c.line;
    EXPECT_EQ(Main(inch).precisionMode, c.inchMode) << c.line;
    EXPECT_EQ(Dual(inch).precision, c.inchValue) << c.line;
    EXPECT_EQ(Main(metric).precision, c.metricValue) << c.line;
    EXPECT_EQ(Main(metric).precisionMode, c.metricMode) << c.line;
    EXPECT_EQ(Dual(metric).precision, c.metricValue) << c.line;
    EXPECT_EQ(KELDrwFaults(metric).GetRefreshCount(), refreshes + 1) << c.line;
  }
  // Two picks over two dimensions make two steps. The first undo goes back to the 1/16 of the
  // first pick, the second to the initial 0.01 in decimal mode.
  EXPECT_EQ(KELUndoStack::Get().GetUndoNames().size(), 2u);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(Main(metric).precision, 1.0 / 16);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(Main(inch).precision, 0.01);
  EXPECT_EQ(Main(inch).precisionMode, KELDrwDimDecimal);
  EXPECT_EQ(Dual(metric).precision, 0.01);
}

TEST_F(PrecisionTest, TheSelectionsCommonPrecisionIsShownAndDisagreementIsNeutral) {
  KELDrwElement* a = Dim();
  KELDrwElement* b = Dim();
  ShowPrecision();
  // Set before the selection, because the combo takes its value from the dimension when it is
  // selected.
  a->Dimension().main.displays[0].precision = 0.1;
  Select({a});
  EXPECT_EQ(precision->GetSensitivity(), KELSensEnabled);
  EXPECT_EQ(Combo(precision)->GetLineText(Combo(precision)->GetSelect()).str(), "0.10000");
  b->Dimension().main.displays[0].precision = 0.01;
  // The first dimension stays selected beside this one, so 0.1 and 0.01 now disagree and no line
  // can stand for both.
  Select({b});
  EXPECT_EQ(precision->GetSensitivity(), KELSensNeutral);
  EXPECT_EQ(precision->GetSelect(), -1);
  EXPECT_EQ(precision->GetStatus(), KELStatusMixed);
  // Applying while neutral with no line writes nothing.
  precision->ApplyToWorkList(1);
  EXPECT_EQ(a->Dimension().main.displays[0].precision, 0.1);
  EXPECT_TRUE(KELUndoStack::Get().GetUndoNames().empty());
}

TEST_F(PrecisionTest, TypedValuesAreAppliedAndZeroOrTextsAreNot) {
  KELDrwElement* d = Dim();
  ShowPrecision();
  Select({d});
  // 0.005 is not among the lines of the list, so a typed value need not match one.
  Type(Combo(precision), "0.005");
  EXPECT_EQ(Main(d).precision, 0.005);
  // After a refusal the combo must return to the value still stored, 0.00500, instead of keeping
  // the rejected text. Zero and negative numbers share one report and text has its own.
  for (const char* typed : {"0", "-1", "abc"}) {
    Type(Combo(precision), typed);
    EXPECT_EQ(Main(d).precision, 0.005) << typed;
    EXPECT_EQ(Shown(Combo(precision)), "0.00500") << typed;
  }
  // Each refusal tells the user why.
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"PrecisionNotPositive", "PrecisionNotPositive", "PrecisionNotANumber"}));
  // Only the accepted 0.005 left an undo step.
  EXPECT_EQ(KELUndoStack::Get().GetUndoNames().size(), 1u);
}

TEST_F(PrecisionTest, WithNothingSelectedTheValueIsKeptForTheDimensionsCreatedNext) {
  ShowPrecision();
  Pick(Combo(precision), "0.00100");
  double v = 0;
  precision->GetStoredValue(v);
  EXPECT_EQ(v, 0.001);
  // A refused entry must leave the stored 0.001 alone, just as it does with a dimension selected.
  // No undo step arises in this test, since no element is changed.
  Type(Combo(precision), "0");
  precision->GetStoredValue(v);
  EXPECT_EQ(v, 0.001);
  Type(Combo(precision), "0.25");
  precision->GetStoredValue(v);
  EXPECT_EQ(v, 0.25);
  EXPECT_TRUE(KELUndoStack::Get().GetUndoNames().empty());
}

TEST_F(PrecisionTest, ObjectsWithoutNumericalPropertiesAreReportedAndDisableTheCombo) {
  KELDrwElement* d = Dim();
  KELDrwFaults(d).Withdraw(KELDrwOffersNumerical);
  ShowPrecision();
  KELRawCollPV list;
  list.Append(d->AsUnknown());
  // The work list is set directly, without a selection, and the diagnostics are cleared after it,
  // so the one assertion counted below comes from UpdateFromWorkList.
  precision->SetWorkList(list);
  KELDiagnostics::Clear();
  precision->UpdateFromWorkList();
  EXPECT_EQ(precision->GetSensitivity(), KELSensDisabled);
  ASSERT_EQ(KELDiagnostics::Assertions().size(), 1u);
  EXPECT_EQ(KELDiagnostics::Assertions()[0].text, "NULL handler");
  precision->SetWorkList(KELRawCollPV{});
}

TEST_F(PrecisionTest, ADimensionThatRefusesIsReportedAndShownAsItIs) {
  KELDrwElement* d = Dim();
  ShowPrecision();
  Select({d});
  // The refusal is arranged after the selection, so the pick itself runs into it. The dimension
  // keeps its 0.01 and the user gets one error.
  KELDrwFaults(d).SetAttributeAnswer("Precision", KELDrwAnswer::ReadOnly);
  Pick(Combo(precision), "0.10000");
  EXPECT_EQ(Main(d).precision, 0.01);
  EXPECT_EQ(Errors(), std::vector<std::string>{"PrecisionRefused"});
}

}  // namespace
