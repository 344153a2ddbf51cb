// The tolerance description and tolerance value combos as a pair: what the selected dimensions
// hold, typed and picked values written together in one undo step, the lists per family, the
// typed values kept across a restart, and what is refused.
#include <cmath>

#include "KELDrwToleranceServices.h"
#include "KELTestDimensionToolbar.h"

namespace {

// Drives a tolerance combo and a description combo as a user would, by selecting dimensions,
// typing and picking, then compares the dimensions' values, the shown texts, the reported errors
// and the undo stack. SetUp first lets the base fixture prepare itself and then shows the pair, so
// tests start with both combos live. Deviations in the model are millimetres, while the field
// shows them in the unit and decimal character of the display; expected numbers and texts differ
// for that reason.
class ToleranceTest : public KELTestDimensionToolbar {
 protected:
  void SetUp() override {
    KELTestDimensionToolbar::SetUp();
    ShowTolerancePair();
  }
  KELDlgCombo* Field() { return Combo(tolerance); }
  KELDlgCombo* Descriptions() { return Combo(description); }
  // Reads the main component from the element at every call, so a check after Undo or Redo sees
  // the current values and not a copy taken earlier.
  static const KELDrwDimComponentData& Main(KELDrwElement* d) { return d->Dimension().main; }
};

TEST_F(ToleranceTest, TheSelectionsToleranceIsShownAsTheDimensionsHoldIt) {
  struct Case {
    const char* name;
    std::vector<std::tuple<const char*, double, double>> dims;  // description, upper, lower (mm)
    std::string description, field;
    // The two combos are judged apart: differing deviations under one description turn only the
    // value neutral, while differing descriptions turn both neutral.
    unsigned long sensitivity, descriptionSensitivity;
  };
  // A lower deviation of 1e-8 mm is displayed as 0, and TOL_NUM_UM shows 0.002 mm as +2 because
  // its texts are in micrometres. The row that is not allowed has to stay last, since the line
  // count after the loop relies on its dimension still being selected.
  const Case cases[] = {
      {"symmetric", {{"TOL_NUM2", 0.1, -0.1}}, "TOL_NUM2", "+-0.1", KELSensEnabled, KELSensEnabled},
      {"pair", {{"TOL_NUM2", 0.2, -0.1}}, "TOL_NUM2", "+0.2/-0.1", KELSensEnabled, KELSensEnabled},
      {"below the drafting tolerance", {{"TOL_NUM2", 0.2, 1e-8}}, "TOL_NUM2", "+0.2/0", KELSensEnabled, KELSensEnabled},
      {"same description, other deviations",
       {{"TOL_NUM2", 0.2, -0.1}, {"TOL_NUM2", 0.1, -0.1}},
       "TOL_NUM2",
       "",
       KELSensNeutral,
       KELSensEnabled},
      {"other families", {{"TOL_NUM2", 0.2, -0.1}, {"TOL_ALP1", 0, 0}}, "", "", KELSensNeutral, KELSensNeutral},
      {"no tolerance", {{"", 0, 0}}, "(no tolerance)", "", KELSensEnabled, KELSensEnabled},
      // Not allowed by the standard: shown as a last line of its own, gone at the next update.
      {"not allowed", {{"TOL_NUM_UM", 0.002, -0.001}}, "TOL_NUM_UM", "+2/-1", KELSensEnabled, KELSensEnabled},
  };
  for (const Case& c : cases) {
    editor->GetCSO()->Empty();
    std::vector<KELDrwElement*> dims;
    for (auto [name, upper, lower] : c.dims) dims.push_back(Dim(name, upper, lower));
    KELListValKELBaseUnknown_var paths;
    for (KELDrwElement* e : dims) paths.Append(KELBaseUnknown_var::Adopt(document->MakePath(e)));
    editor->GetCSO()->SetElements(paths);
    EXPECT_EQ(Shown(Descriptions()), c.description) << c.name;
    EXPECT_EQ(Shown(Field()), c.field) << c.name;
    EXPECT_EQ(tolerance->GetSensitivity(), c.sensitivity) << c.name;
    EXPECT_EQ(description->GetSensitivity(), c.descriptionSensitivity) << c.name;
    // An empty text alone cannot tell a mixed selection from one without tolerance, so for mixed
    // families the code is checked as well.
    if (std::string(c.name) == "other families") {
      EXPECT_EQ(tolerance->GetCode(), KELDrwToleranceValue::None);
    }
  }
  const int lines = Descriptions()->GetLineCount();
  editor->GetCSO()->Empty();
  EXPECT_EQ(Descriptions()->GetLineCount(), lines - 1);  // the temporary line is gone
  EXPECT_EQ(Shown(Descriptions()), "TOL_NUM2");          // the creation description
}

TEST_F(ToleranceTest, ATypedValueWritesDescriptionAndValueToEveryDimensionInOneUndoStep) {
  KELDrwElement* a = Dim("TOL_NUM2", 0.2, -0.1);
  KELDrwElement* b = Dim("", 0, 0);
  Select({a, b});
  // The two have no common description: a numerical value takes the family's last one, which
  // starts as its first listed.
  Type(Field(), "+-0.05");
  for (KELDrwElement* d : {a, b}) {
    EXPECT_EQ(Trimmed(Main(d).toleranceName), "TOL_NUM1") << d->GetName();
    EXPECT_DOUBLE_EQ(Main(d).upper, 0.05);
    EXPECT_DOUBLE_EQ(Main(d).lower, -0.05);
    EXPECT_TRUE(Main(d).toleranceOwn);
  }
  EXPECT_EQ(Shown(Field()), "+-0.05");
  // One name for two changed dimensions shows that both writes share a step, which is why the
  // single Undo below has to restore a and b together, the own mark included.
  ASSERT_EQ(KELUndoStack::Get().GetUndoNames().size(), 1u);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(Trimmed(Main(a).toleranceName), "TOL_NUM2");
  EXPECT_EQ(Main(a).upper, 0.2);
  EXPECT_EQ(Main(a).lower, -0.1);
  EXPECT_FALSE(Main(a).toleranceOwn);
  EXPECT_TRUE(Main(b).toleranceName.IsEmpty());
  EXPECT_EQ(Main(b).upper, 0.0);
  ASSERT_TRUE(KELUndoStack::Get().Redo());
  EXPECT_DOUBLE_EQ(Main(b).upper, 0.05);
}

// Each pick writes the description together with a value fitting its family, because a value of
// the former family cannot be kept: +0.2/-0.1 gives way to H7, then to nothing, then to +-0.1.
TEST_F(ToleranceTest, PickingADescriptionOfAnotherFamilyBringsAValueOfThatFamily) {
  KELDrwElement* d = Dim("TOL_NUM2", 0.2, -0.1, 40);
  Select({d});
  Pick(Descriptions(), "TOL_ALP1");
  // The standard's default fit, with its ISO 286 deviations for 40 mm.
  EXPECT_EQ(Trimmed(Main(d).toleranceName), "TOL_ALP1");
  EXPECT_EQ(Main(d).firstFit.str(), "H7");
  EXPECT_TRUE(Main(d).secondFit.IsEmpty());
  EXPECT_DOUBLE_EQ(Main(d).upper, 0.025);
  EXPECT_DOUBLE_EQ(Main(d).lower, 0.0);
  EXPECT_EQ(Shown(Field()), "H7");
  Pick(Descriptions(), "(no tolerance)");
  EXPECT_TRUE(Main(d).toleranceName.IsEmpty());
  EXPECT_EQ(Shown(Field()), "");
  Pick(Descriptions(), "TOL_NUM2");
  EXPECT_EQ(Shown(Field()), "+-0.1");  // the standard's default numerical value
  EXPECT_DOUBLE_EQ(Main(d).upper, 0.1);
  EXPECT_EQ(KELUndoStack::Get().GetUndoNames().size(), 3u);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(Trimmed(Main(d).toleranceName), "TOL_NUM2");
  EXPECT_TRUE(Main(d).firstFit.IsEmpty());
  EXPECT_EQ(Main(d).upper, 0.2);
}

TEST_F(ToleranceTest, TypedFitsReachTheDimensionsWithTheDeviationsOfTheIso286Tables) {
  struct Case {
    const char* typed;
    double size;
    const char* description;
    const char* first;
    const char* second;
    double upper, lower;  // micrometres, from the tables
  };
  const Case cases[] = {
      {"H7", 40, "TOL_ALP1", "H7", "", 25, 0},      {"f7", 40, "TOL_ALP1", "f7", "", -25, -50},
      {"p6", 10, "TOL_ALP1", "p6", "", 24, 15},     {"P7", 25, "TOL_ALP1", "P7", "", -14, -35},
      {"js7", 8, "TOL_ALP1", "js7", "", 7.5, -7.5}, {"H7/g6", 40, "TOL_ALP2", "H7", "g6", 25, 0},
      {"G6()", 60, "TOL_MULT", "G6", "", 29, 10},
  };
  for (const Case& c : cases) {
    // Starts every row from a numerical tolerance, so the family, fits and deviations found
    // afterwards come from the typed text. For a pair such as H7/g6 the deviations are those of
    // the first fit: at 40 mm 25 and 0 micrometres.
    KELDrwElement* d = Dim("TOL_NUM2", 0.2, -0.1, c.size);
    editor->GetCSO()->Empty();
    Select({d});
    Type(Field(), c.typed);
    EXPECT_EQ(Trimmed(Main(d).toleranceName), c.description) << c.typed;
    EXPECT_EQ(Main(d).firstFit.str(), c.first) << c.typed;
    EXPECT_EQ(Main(d).secondFit.str(), c.second) << c.typed;
    double upper = 0, lower = 0;
    // The conversion takes a blank-padded fit: copying H7 over the four blanks leaves two of them
    // behind it, and the fifth character stays the terminating null.
    char fit[5] = "    ";
    std::string(c.first).copy(fit, std::string(c.first).size());
    EXPECT_EQ(KELDrwToleranceServices::ConvertTolerance(c.size, fit, "ISO ", upper, lower), S_OK) << c.typed;
    // Compares the service with the table value first, 25 / 1000 = 0.025 mm for H7 at 40 mm, and
    // then the dimension with the service, so a mismatch tells which of the two is off.
    EXPECT_NEAR(upper, c.upper / 1000, 1e-12) << c.typed;
    EXPECT_NEAR(lower, c.lower / 1000, 1e-12) << c.typed;
    EXPECT_NEAR(Main(d).upper, upper, 1e-12) << c.typed;
    EXPECT_NEAR(Main(d).lower, lower, 1e-12) << c.typed;
  }
}

TEST_F(ToleranceTest, AnUnreadableTextChangesNothingAndTellsTheUser) {
  KELDrwElement* d = Dim("TOL_NUM2", 0.2, -0.1);
  Select({d});
  // Every text fails for the same dimension, so the field must fall back to +0.2/-0.1 each time,
  // and exactly one error is expected per text, none left from the pass before.
  for (const char* typed : {"+-", "H7(abc)", "/", "H(+0.1)"}) {
    Type(Field(), typed);
    EXPECT_EQ(Shown(Field()), "+0.2/-0.1") << typed;
    EXPECT_EQ(Main(d).upper, 0.2) << typed;
    EXPECT_EQ(Main(d).lower, -0.1) << typed;
    EXPECT_EQ(Errors(), std::vector<std::string>{"ToleranceNotReadable"}) << typed;
    // A refused text must not turn up among the offered lines either, where it could be picked
    // later.
    const std::vector<std::string> lines = LineTexts(Field());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), typed), lines.end()) << typed;
  }
  EXPECT_TRUE(KELUndoStack::Get().GetUndoNames().empty());
}

TEST_F(ToleranceTest, ValuesTheDimensionsRefuseAreReportedAndNotShownAsApplied) {
  KELDrwElement* d = Dim("TOL_NUM2", 0.2, -0.1);
  Select({d});
  KELDrwFaults(d).SetAttributeAnswer("Tolerance", KELDrwAnswer::ReadOnly);
  Type(Field(), "+-0.3");
  EXPECT_EQ(Main(d).upper, 0.2);
  EXPECT_EQ(Shown(Field()), "+0.2/-0.1");
  EXPECT_EQ(Errors(), std::vector<std::string>{"DimensionsRefused"});
}

TEST_F(ToleranceTest, DeviationsBeyondTheModelsRangeAreWrittenAtItsLimitsAndTheUserIsTold) {
  KELDrwElement* d = Dim("TOL_NUM2", 0.2, -0.1);
  Select({d});
  // Each side is limited by itself: 100000000 becomes 99999999 and -250000000 becomes -99999999.
  // Two limited values still give one message.
  Type(Field(), "+100000000/-250000000");
  EXPECT_EQ(Main(d).upper, 99999999.0);
  EXPECT_EQ(Main(d).lower, -99999999.0);
  EXPECT_EQ(Errors(), std::vector<std::string>{"DeviationLimited"});
}

TEST_F(ToleranceTest, TheFiveLastTypedValuesOfAFamilyComeBackAfterARestart) {
  // Nothing is selected here, so typing changes no dimension and only fills the remembered values.
  // The list is newest first and holds five: of the six non-standard texts, +-0.01 is the oldest
  // and is dropped.
  for (const char* typed : {"+-0.01", "+-0.02", "+-0.03", "+-0.04", "+-0.05", "+-0.06", "+-0.07"}) Type(Field(), typed);
  // "+-0.05" is a standard value: not remembered again. "+-0.01" fell out.
  const std::vector<std::string> kept = {"+-0.07", "+-0.06", "+-0.04", "+-0.03", "+-0.02"};
  auto texts = [](const KELListValKELUnicodeString& l) {
    std::vector<std::string> out;
    for (const KELUnicodeString& s : l) out.push_back(s.str());
    return out;
  };
  EXPECT_EQ(texts(tolerance->GetTypedValues(KELDrwToleranceParser::NumericalFamily)), kept);
  Type(Field(), "H9/f8");
  HideAll();
  RestartHost();
  KELUnicodeString v;
  // The position in the list is spelled out in the key, one more digit per place: the newest
  // value, +-0.07, is under NumTolCusto1 and the oldest kept one, +-0.02, under NumTolCusto12345.
  const char* keys[] = {"NumTolCusto1", "NumTolCusto12", "NumTolCusto123", "NumTolCusto1234", "NumTolCusto12345"};
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(Preferences()->ReadAttr(keys[i], v), 1) << keys[i];
    EXPECT_EQ(v.str(), kept[i]) << keys[i];
  }
  ASSERT_EQ(Preferences()->ReadAttr("BiAlphaTolCusto1", v), 1);
  EXPECT_EQ(v.str(), "H9/f8");
  // A restart under a decimal comma.
  RestartHost();
  // The preferences were written with a point, so the remembered numbers have to be converted
  // before they are shown; the fit H9/f8 has no decimal and comes back unchanged.
  KELSysSetLocalDecimalChar(',');
  ShowTolerancePair();
  EXPECT_EQ(texts(tolerance->GetTypedValues(KELDrwToleranceParser::NumericalFamily))[0], "+-0,07");
  const std::vector<std::string> lines = LineTexts(Field());
  EXPECT_EQ(lines[0], "+-0,07");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "+-0,1"), lines.end());  // the standard's, localized
  EXPECT_NE(std::find(lines.begin(), lines.end(), "H9/f8"), lines.end());
}

TEST_F(ToleranceTest, TypedMultipleValuesAreOfferedAfterTheStandardsAndTrimmingKeepsValuesWithoutParentheses) {
  Pick(Descriptions(), "TOL_MULT");
  // The typed text is remembered in its normalized form, hence the +0 in the last line checked
  // below.
  Type(Field(), "H9(+0.05/0)");
  Pick(Descriptions(), "TOL_MULT");
  const std::vector<std::string> lines = LineTexts(Field());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "H7()");
  EXPECT_EQ(lines.back(), "H9(+0.05/+0)");
  tolerance->TrimMultipleList(false);
  // These lists count from 1, so [1] is the first entry: H7() before the cut, H7 after it.
  EXPECT_EQ(tolerance->GetStandardValues(KELDrwToleranceParser::MultipleFamily)[1].str(), "H7");
  tolerance->TrimMultipleList(false);  // nothing left to cut: the values stay whole
  EXPECT_EQ(tolerance->GetStandardValues(KELDrwToleranceParser::MultipleFamily)[1].str(), "H7");
}

TEST_F(ToleranceTest, AMultipleToleranceShowsTheStandardsFitsWithTheirDeviationsForTheSize) {
  KELDrwElement* d = Dim("TOL_MULT", 0.025, 0, 20);
  d->Dimension().main.firstFit = "H7";
  // Size 20 with the half flag is looked up as 40 mm; at 20 mm the f7 and H8 lines would show
  // -0.02/-0.041 and +0.033 instead.
  d->Dimension().halfDimension = 1;  // stands for 40 mm
  Select({d});
  EXPECT_EQ(Shown(Descriptions()), "TOL_MULT");
  EXPECT_EQ(Shown(Field()), "H7(+0.025/0)");
  const std::vector<std::string> lines = LineTexts(Field());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "f7(-0.025/-0.05)"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "H8(+0.039/0)"), lines.end());
}

TEST_F(ToleranceTest, StandardsWithoutValuesOfferTheBuiltInLists) {
  HideAll();
  UseStandard("ODD");
  ShowTolerancePair();
  auto texts = [](const KELListValKELUnicodeString& l) {
    std::vector<std::string> out;
    for (const KELUnicodeString& s : l) out.push_back(s.str());
    return out;
  };
  using P = KELDrwToleranceParser;
  EXPECT_EQ(texts(tolerance->GetStandardValues(P::NumericalFamily)), (std::vector<std::string>{"0.1", "0.2"}));
  EXPECT_EQ(texts(tolerance->GetStandardValues(P::AlphanumericalFamily)),
            (std::vector<std::string>{"H6", "H7", "H8", "H9", "JS", "f7", "g6", "h6", "h7", "js"}));
  EXPECT_EQ(texts(tolerance->GetStandardValues(P::BiAlphanumericalFamily)),
            (std::vector<std::string>{"H7/f7", "H8/f7", "H7/p6", "P7/h6"}));
  EXPECT_EQ(texts(tolerance->GetStandardValues(P::MultipleFamily)).front(), "H6()");
  EXPECT_EQ(tolerance->GetStandardValues(P::MultipleFamily).Size(), 10);
}

TEST_F(ToleranceTest, TheDroppedDescriptionListShowsTheIconsOfTheKinds) {
  // Icons belong to the dropped list only: the same line has none before DropDown and none after
  // CloseUp.
  EXPECT_EQ(Descriptions()->GetLineIconName(1), "");
  ASSERT_TRUE(Descriptions()->DropDown());
  EXPECT_EQ(Descriptions()->GetLineIconName(0), "S_DrwTolNone");
  EXPECT_EQ(Descriptions()->GetLineIconName(1), "S_DrwTolNum");
  EXPECT_EQ(Descriptions()->GetLineIconName(2), "S_DrwTolNumUpDown");
  EXPECT_EQ(Descriptions()->GetLineIconName(7), "S_DrwTolAlphaUpDown");
  EXPECT_EQ(Descriptions()->GetLineIconName(8), "S_DrwTolMultiTol");
  ASSERT_TRUE(Descriptions()->CloseUp());
  EXPECT_EQ(Descriptions()->GetLineIconName(1), "");
}

TEST_F(ToleranceTest, WithNothingSelectedTheDescriptionAndValueAreKeptForCreation) {
  Pick(Descriptions(), "(no tolerance)");
  // Starts non-empty, so that finding it empty proves the call wrote the name for no tolerance.
  KELUnicodeString name = "x";
  description->GetStoredValue(name);
  EXPECT_TRUE(name.IsEmpty());
  Pick(Descriptions(), "TOL_ALP2");
  Type(Field(), "H8/f7");
  description->GetStoredValue(name);
  EXPECT_EQ(Trimmed(name), "TOL_ALP2");
  EXPECT_EQ(tolerance->GetCreationText().str(), "H8/f7");
  // The creation value comes back at every update, and is not typed twice.
  KELDrwElement* d = Dim();
  Select({d});
  Deselect({d});
  EXPECT_EQ(Shown(Field()), "H8/f7");
  // Neither the typing nor the refreshes caused by Select and Deselect may add to the remembered
  // values.
  EXPECT_EQ(tolerance->GetTypedValues(KELDrwToleranceParser::BiAlphanumericalFamily).Size(), 0);
  EXPECT_TRUE(KELUndoStack::Get().GetUndoNames().empty());
  EXPECT_EQ(description->SetValue("TOL_NUM1", 0), 0);
  EXPECT_EQ(Trimmed(description->GetSelectedName()), "TOL_NUM1");
}

}  // namespace

// Whatever deviations a dimension holds, the text the field shows them by, typed back, leaves the
// dimension as it was: in millimetres, metres and inches, with either decimal character.
TEST_F(ToleranceTest, EveryShownToleranceTypedBackLeavesTheDimensionAsItWas) {
  const double deviations[] = {1e-6, 5e-6, 1.5e-5, 1e-4, 0.00125, 0.05, 0.1234567, 1, 12.5, 99.99, 1000};
  struct Display {
    const char* name;
    char decimal;
  } displays[] = {{"NUM.DIMM", '.'}, {"NUM.M", '.'}, {"NUM.INCH", '.'}, {"NUM,M", ','}, {"NUM.UM", '.'}};
  for (const Display& display : displays) {
    KELSysSetLocalDecimalChar(display.decimal);
    for (double upper : deviations)
      for (double lower : {-upper, -2 * upper, 0.0}) {
        KELDrwElement* d = Dim("TOL_NUM2", upper, lower);
        d->Dimension().main.displays[0].name = Padded(display.name);
        editor->GetCSO()->Empty();
        Select({d});
        const std::string shown = Shown(Field());
        const std::string what = std::string(display.name) + " " + shown;
        EXPECT_FALSE(shown.empty()) << what;
        if (shown.empty()) continue;
        Type(Field(), shown.c_str());
        // The tolerance scales with upper; lower gets twice as much because it may be as large as
        // -2 * upper. For upper 1000 that allows 1e-6 and 2e-6 mm.
        EXPECT_NEAR(Main(d).upper, upper, 1e-9 * upper) << what;
        EXPECT_NEAR(Main(d).lower, lower, 2e-9 * upper) << what;
        EXPECT_EQ(Shown(Field()), shown) << what;
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << what;
      }
  }
}
