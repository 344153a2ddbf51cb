// The graphic, pattern, style and placement controls tell the truth: after a write they show
// what the objects hold, what they show never depends on the order of selection, a style writes
// every property it holds and nothing else, what is typed is what is shown next, and a write that
// every object refuses says why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KELTestSession.h"
#include "KELTestToolbars.h"

// Plays scripted toolbar sessions and looks in their output for the text a user would read. A test
// joins a setup and a few closing actions into a script; Play hands it to KELTestPlaySession and
// searches the report of the last action. The scripts make their own objects, show controls, then
// select and write, so the order of their lines matters. Two tests need another comparison and
// call KELTestPlaySession themselves. The fixture resets the host state after a test.
class TruthTest : public ::testing::Test {
 protected:
  // gtest calls this before it destroys the fixture, so the host state is reset while settings
  // still exists.
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};
// The derived fixtures add nothing: TEST_F takes the suite name from the class, so one area can be
// run with a filter.
class GraphicTruthTest : public TruthTest {};
class StyleTruthTest : public TruthTest {};
class PlacementTruthTest : public TruthTest {};

namespace {
struct Case {
  const char* what;
  std::string script;
  std::vector<const char*> shown;  // lines the user reads after the last action
};

// The expected text is searched as a substring, so an entry may span two lines, and the order of
// the entries is not checked. An expected status 0 has to end in a newline, since "enabled   0" is
// also the start of "enabled   0x40202 mixed".
void Play(const Case& c) {
  const KELTestPlayed played = KELTestPlaySession(c.script);
  for (const char* line : c.shown)
    EXPECT_NE(played.last.find(line), std::string::npos) << c.what << ": " << line << "\n" << played.last;
  // This count is not the objects' own refusals: scripts in which read-only objects turn a write
  // down also expect 0 here, and look for the refusal in the text.
  EXPECT_EQ(played.refused, 0) << c.what << "\n" << played.all;
}

constexpr const char* kRefused =
    "error: The selected objects refused the change (read-only or locked): nothing was changed.";
}  // namespace

// A control may not simply echo the value written. With C1 read-only, Blue reaches C2 only and C1
// stays 255,0,0, so the two disagree and the control is neutral. Thickness goes the other way: 1
// and 3 disagree until both take #4, shown as 1.40 mm.
TEST_F(GraphicTruthTest, AWriteShowsWhatTheObjectsHold) {
  // The last entry joins two lines in one string, so the error must follow directly after the
  // pattern line. The shapes kept 45° and 135°, hence still mixed.
  const Case cases[] = {
      {"a partial refusal of a colour shows neutral",
       "make curve C1 colour=255,0,0\nmake curve C2 colour=255,0,0\nanswer C1 readonly\nshow DrwColor\n"
       "select C1 C2\npick DrwColor Blue\n",
       {"DrwColor         -            neutral   0x40202 mixed\n"}},
      {"a mixed selection given one weight is no longer mixed",
       "make curve A thickness=1\nmake curve B thickness=3\nshow DrwThickness\nselect A B\npick DrwThickness #4\n",
       {"DrwThickness     1.40 mm      enabled   0\n"}},
      {"a colour every object refuses says why",
       "make curve C1 colour=255,0,0\nmake curve C2 colour=0,255,0\nanswer C1 readonly\nanswer C2 readonly\n"
       "show DrwColor\nselect C1 C2\npick DrwColor Blue\n",
       {kRefused}},
      {"a pattern every shape refuses says why, and shows what they kept",
       "make shape Plate pattern=\"hatch 45° pitch 3\"\nmake shape Rib pattern=\"hatch 135° pitch 3\"\n"
       "answer Plate readonly\nanswer Rib readonly\nshow DrwPattern\nselect Plate Rib\npress DrwPattern\n"
       "dialog DrwPattern pick Black\ndialog DrwPattern ok\n",
       {"DrwPattern       -            neutral   0x40202 mixed\n  error: The selected objects refused"}},
  };
  for (const Case& c : cases) Play(c);
}

TEST_F(GraphicTruthTest, WhatIsShownDoesNotDependOnTheOrderOfSelection) {
  // The reads of F fail, so Dashed, the name shown for linetype 2, must come from L in either
  // order.
  const char* lineTypes = "make curve L linetype=2\nmake curve F\nanswer F fail\nshow DrwLineType\n";
  const char* patterns = "make shape Plate pattern=\"hatch 45° pitch 3\"\nmake shape Blank\nshow DrwPattern\n";
  struct Order {
    const char* what;
    const char* setup;
    const char* selections[2];
    const char* shown;
  } orders[] = {
      // An object whose read fails holds no line type to compare.
      {"a failing object beside a dashed line",
       lineTypes,
       {"select L F\n", "select F L\n"},
       "DrwLineType      Dashed       enabled   0\n"},
      // A shape without a pattern holds none: it disagrees with a hatched one.
      {"a shape without a pattern beside a hatched one",
       patterns,
       {"select Plate Blank\n", "select Blank Plate\n"},
       "DrwPattern       -            neutral   0x40202 mixed\n"},
  };
  for (const Order& o : orders)
    for (const char* selection : o.selections) Play({o.what, std::string(o.setup) + selection, {o.shown}});
}

// The pattern control reads the shapes' answers as the other graphic controls read theirs.
TEST_F(GraphicTruthTest, ThePatternControlShowsTheStatusItsShapesAnswer) {
  // 135° differs from the 45° shown for new shapes, so a control that falls back to the pattern
  // for new shapes cannot pass as one that read Plate.
  const std::string plate = "make shape Plate pattern=\"hatch 135° pitch 3\"\n";
  // One read-only shape disables the control but its pattern is still shown; a modifiable shape
  // beside it is enough to enable it. A failed read is left out of the comparison, and only when
  // no read succeeds does the failure, 0x80004005, become the status.
  const Case cases[] = {
      {"a read-only shape",
       plate + "answer Plate readonly\nshow DrwPattern\nselect Plate\n",
       {"DrwPattern       hatch 135° pitch 3 disabled  0x40201 read-only\n"}},
      {"a read-only shape beside a modifiable one of the same pattern",
       plate +
           "make shape Rib pattern=\"hatch 135° pitch 3\"\nanswer Plate readonly\nshow DrwPattern\nselect Plate Rib\n",
       {"DrwPattern       hatch 135° pitch 3 enabled   0\n"}},
      {"the read-only shape no longer selected: the pattern for new shapes",
       plate + "answer Plate readonly\nshow DrwPattern\nselect Plate\nselect none\n",
       {"DrwPattern       hatch 45° pitch 3 enabled   0\n"}},
      {"a shape whose read fails holds no pattern to compare",
       plate + "make shape F\nanswer F fail\nshow DrwPattern\nselect F Plate\n",
       {"DrwPattern       hatch 135° pitch 3 enabled   0\n"}},
      {"every read fails",
       "make shape F\nanswer F fail\nshow DrwPattern\nselect F\n",
       {"disabled  0x80004005 failed\n"}},
  };
  for (const Case& c : cases) Play(c);
}

// The dialog is left without ok, so no shape was written: the control has to return to mixed and
// not keep a pattern from the dialog.
TEST_F(GraphicTruthTest, AChoiceGivenUpOverAMixedSelectionShowsItNeutralAgain) {
  for (const char* end : {"cancel", "close"})
    Play({end,
          std::string("make shape Plate pattern=\"hatch 135° pitch 3\"\nmake shape Blank\nshow DrwPattern\n"
                      "select Plate Blank\npress DrwPattern\ndialog DrwPattern ") +
              end + "\n",
          {"DrwPattern       -            neutral   0x40202 mixed\n"}});
}

TEST_F(GraphicTruthTest, WithNothingSelectedThePatternControlShowsThePatternForNewShapes) {
  // Neither shape holds 45°, since Plate has 135° and Blank none, so the text can only come from
  // the pattern for new shapes.
  Play({"after a mixed selection",
        "make shape Plate pattern=\"hatch 135° pitch 3\"\nmake shape Blank\nshow DrwPattern\nselect Plate Blank\n"
        "select none\n",
        {"DrwPattern       hatch 45° pitch 3 enabled   0\n"}});
}

TEST_F(StyleTruthTest, ADimensionStyleWritesItsLineAndTolerance) {
  const std::string picked =
      "make dimension D1 value=20\nshow DrwStyle DrwDimLine DrwPrecision\nselect D1\npick DrwStyle ";
  // Line shape 2 in the inspect text is what the toolbar calls DimensionLeader1part. In the last
  // case D2 is made after the pick and lacks the style; unlike a mixed colour, a mixed style
  // leaves the combo enabled.
  const Case cases[] = {
      {"the line the dimension reads", picked + "Dimension.Coloured\ninspect D1\n", {"line shape 2\n"}},
      {"its precision, to the main and the dual value as the precision control writes it",
       picked + "Dimension.Coloured\ninspect D1\n",
       {"precision 0.1 decimal, dual precision 0.1 decimal"}},
      {"the tolerance with its deviations",
       picked + "Dimension.Toleranced\ninspect D1\n",
       {"tolerance TOL_NUM2 upper 0.1 lower -0.05"}},
      {"the toolbar shows the line written and the style the dimension now holds",
       picked + "Dimension.Coloured\n",
       {"DrwDimLine       DimensionLeader1part enabled   0\n", "DrwStyle         Dimension.Coloured   enabled   0\n"}},
      {"objects given different styles show none",
       picked + "Dimension.Coloured\nmake dimension D2\nselect D1 D2\n",
       {"DrwStyle         -            enabled   0x40202 mixed\n"}},
  };
  for (const Case& c : cases) Play(c);
  const std::string cm =
      "style DimCM type=DistanceLengthDimension numdisp=\"NUM.CM\"\nmake dimension D value=20\n"
      "show DrwStyle DrwNumDisp\nselect D\npick DrwStyle DimCM\n";
  const Case displays[] = {
      {"its numerical display, shown", cm, {"DrwNumDisp       NUM.CM       enabled   0\n"}},
      {"its numerical display, held", cm + "inspect D\n", {"display NUM.CM,"}},
  };
  for (const Case& c : displays) Play(c);
}

// With the style combo shown and nothing selected, a new object takes what the style the combo
// shows holds, also what no shown control holds.
TEST_F(StyleTruthTest, ANewObjectTakesItsStylesValuesThatNoShownControlHolds) {
  const std::string shown = "show DrwStyle DrwColor\npick DrwStyle ";
  // Nothing is selected at the pick, so it writes to no object and sets what the next one gets.
  // Curve.Axis shows the difference: colour has a shown control, linetype 4 must come from the
  // style.
  const Case cases[] = {
      {"a curve's line type",
       shown + "Curve.Axis\ncreate curve C\ninspect C\n",
       {"C: colour 0,0,255, thickness 1, linetype 4"}},
      {"a point's point type", shown + "Point.Standard\ncreate point P\ninspect P\n", {"P: colour 0,0,0, pointtype 3"}},
      {"a shape's pattern",
       shown + "AreaFill.Hatch45\ncreate shape S\ninspect S\n",
       {"S: pattern hatch 45° pitch 2.5"}},
      {"a dimension's line and precision",
       shown + "Dimension.Coloured\ncreate dimension D\ninspect D\n",
       {"precision 0.1 decimal", "display NUM.DIMM, line shape 2"}},
  };
  for (const Case& c : cases) Play(c);
}

// The style shown follows the objects as they come and go one by one, as it does when they are
// selected at once: the one that differs leaving, the first one leaving, one coming back.
TEST_F(StyleTruthTest, TheStyleShownFollowsObjectsThatComeAndGo) {
  const std::string given =
      "make dimension D1\nmake dimension D2\nmake dimension D3\nshow DrwStyle\nselect D1 D2\n"
      "pick DrwStyle Dimension.Coloured\n";
  const char* coloured = "DrwStyle         Dimension.Coloured enabled   0\n";
  const char* mixed = "DrwStyle         -            enabled   0x40202 mixed\n";
  // No style and mixed styles both show a dash, and the status tells them apart. Without the
  // newline after the 0 this text would also be found in the mixed line.
  const char* none = "DrwStyle         -            enabled   0\n";
  // When D1 and D2 leave, D3 stays and the answer is no style, not that of the objects that left.
  // The undo takes the style from D1 and D2 while they stay selected, so the combo must read them
  // again rather than keep its answer.
  const Case cases[] = {
      {"one without the style joins", given + "add D3\n", {mixed}},
      {"it leaves again", given + "add D3\ndeselect D3\n", {coloured}},
      {"the first one leaves", given + "add D3\ndeselect D3\ndeselect D1\n", {coloured}},
      {"only the one without the style stays", given + "add D3\ndeselect D1 D2\n", {none}},
      {"the style taken back by an undo", given + "add D3\ndeselect D3\nundo\n", {none}},
      {"the others are given its style",
       given + "select D3\npick DrwStyle Dimension.Coloured\nadd D1 D2\n",
       {coloured}},
  };
  for (const Case& c : cases) Play(c);
}

// A step recorded for a refused write would offer the user an undo that changes nothing, so both
// undo and redo must stay empty.
TEST_F(StyleTruthTest, AStyleEveryObjectRefusesSaysWhyAndRecordsNoStep) {
  Play({"a read-only dimension",
        "make dimension D1 value=20\nanswer D1 readonly\nshow DrwStyle\nselect D1\npick DrwStyle Dimension.Coloured\n",
        {kRefused, "undo: - | redo: -"}});
}

TEST_F(StyleTruthTest, ATextStylesSymbolIsOfferedAndTheNextTextGetsIt) {
  const std::string picked =
      "style Text.Sym type=Text symbol=<DEGREE>\nshow DrwStyle DrwTextSymbol\npick DrwStyle Text.Sym\n";
  const Case cases[] = {
      {"the symbol's button after the pick", picked, {"DrwDimSymbol (DrwTextSymbol) <DEGREE>     enabled   0\n"}},
      {"the next text", picked + "create text N\n", {"symbol <DEGREE>"}},
  };
  for (const Case& c : cases) Play(c);
}

// A dimension style that gives no line holds the line of a new dimension, one part: the box and
// the dimensions agree on it.
TEST_F(StyleTruthTest, ADimensionStyleWithoutALineHoldsTheLineOfANewDimension) {
  const std::string style =
      "style DimCM type=DistanceLengthDimension numdisp=\"NUM.CM\"\nmake dimension D value=20\n"
      "show DrwStyle DrwDimLine\n";
  // The leader is chosen first so that the line differs from the default: D goes from
  // DimensionLeader1part, line shape 2, to DimensionLine1part, line shape 0. Otherwise the test
  // would pass even if the pick left the line alone.
  const std::string selected = style + "select D\nchoose DrwDimLine DimensionLeader1part\npick DrwStyle DimCM\n";
  const std::string created = style + "choose DrwDimLine DimensionLeader2parts\npick DrwStyle DimCM\n";
  const Case cases[] = {
      {"a selected leader, shown", selected, {"DrwDimLine       DimensionLine1part enabled   0\n"}},
      {"a selected leader, held", selected + "inspect D\n", {"display NUM.CM, line shape 0\n"}},
      {"for the next dimension, shown", created, {"DrwDimLine       DimensionLine1part enabled   0\n"}},
      {"the next dimension", created + "create dimension N\ninspect N\n", {"display NUM.CM, line shape 0\n"}},
  };
  for (const Case& c : cases) Play(c);
}

// Star is picked before the style, because the check is that the later pick does not put the point
// type back to a default.
TEST_F(StyleTruthTest, AStyleWithoutAPointTypeLeavesTheUsersPointType) {
  for (const char* style : {"Curve.Hidden", "AreaFill.Hatch45"})
    Play({style,
          std::string("show DrwStyle DrwPointType\npick DrwPointType Star\npick DrwStyle ") + style + "\n",
          {"KELDrwPointTypeHdr (DrwPointType) Star"}});
}

// The fields show a derived point. The detail view shows its position less its centre, so Y is 50
// - 5 = 45; V adds its origin times the scale, so X is 100 + 10 * 2 = 120. A typed value has to be
// turned back the same way, or the next reading would differ from it.
TEST_F(PlacementTruthTest, ATypedPositionIsShownAndTheOtherCoordinateStays) {
  const char* detail = "make view Det x=50 y=50 detail=1 centre=5,5\nshow DrwXPosition DrwYPosition\nselect Det\n";
  const Case cases[] = {
      {"a detail view typed once",
       std::string(detail) + "type DrwXPosition 60\n",
       {"DrwXPosition     60.000 mm    enabled   0\n", "DrwYPosition     45.000 mm    enabled   0\n"}},
      {"a detail view typed three times",
       std::string(detail) + "type DrwXPosition 60\ntype DrwXPosition 60\ntype DrwXPosition 60\n",
       {"DrwXPosition     60.000 mm    enabled   0\n", "DrwYPosition     45.000 mm    enabled   0\n"}},
      {"a view whose frame origin is drawn at scale 2",
       "make view V x=100 y=50 origin=10,5 scale=2\nshow DrwXPosition DrwYPosition\nselect V\ntype DrwYPosition 30\n",
       {"DrwXPosition     120.000 mm   enabled   0\n", "DrwYPosition     30.000 mm    enabled   0\n"}},
  };
  for (const Case& c : cases) Play(c);
}

TEST_F(PlacementTruthTest, ALinkedAlignedViewIsNeitherMovedNorTurnedBesideAFreeText) {
  const char* setup =
      "make view V1 x=100 y=50\nmake view V2 x=200 y=50 link=V1 linkmode=1 linkangle=1\nmake text T x=10 y=10\n"
      "show DrwXPosition DrwYPosition DrwOrientation\nselect V2 T\n";
  // A new selection follows the typing, because the pair together would not tell which one
  // changed. V2 alone must show its old 200 and 0 degrees, T alone its new 70.
  const Case cases[] = {
      {"typing X moves the text only",
       std::string(setup) + "type DrwXPosition 70\nselect V2\n",
       {"DrwXPosition     200.000 mm   disabled  0x40201 read-only\n"}},
      {"typing an angle turns the text only",
       std::string(setup) + "type DrwOrientation 45\nselect V2\n",
       {"DrwOrientation   0.000 deg    disabled  0x40201 read-only\n"}},
      {"the text moved",
       std::string(setup) + "type DrwXPosition 70\nselect T\n",
       {"DrwXPosition     70.000 mm    enabled   0\n"}},
  };
  for (const Case& c : cases) Play(c);
}

// X and Y are two halves of one position, so the step has to be named after the field typed in.
// The typed 5 differs from 10 and from 20, so there is a change to record.
TEST_F(PlacementTruthTest, TheUndoStepIsNamedAfterTheTypedCoordinate) {
  const char* setup = "make text T x=10 y=20\nshow DrwXPosition DrwYPosition\nselect T\n";
  const Case cases[] = {
      {"X", std::string(setup) + "type DrwXPosition 5\n", {"undo: X Position | redo: -\n"}},
      {"Y", std::string(setup) + "type DrwYPosition 5\n", {"undo: Y Position | redo: -\n"}},
  };
  for (const Case& c : cases) Play(c);
}

TEST_F(PlacementTruthTest, AMoveEveryObjectRefusesSaysWhy) {
  Play({"two read-only texts at different places",
        "make text A x=1\nmake text B x=2\nanswer A readonly\nanswer B readonly\nshow DrwXPosition\nselect A B\n"
        "type DrwXPosition 5\n",
        {"DrwXPosition     -            neutral   0x40202 mixed\n", kRefused, "undo: - | redo: -"}});
}

TEST_F(PlacementTruthTest, AnglesThatShowAlikeCompareAlike) {
  const char* setup = "make text A angle=30\nmake view W angle=30\nshow DrwOrientation\n";
  // Minus zero equals zero but can print with a sign, so a typed -0 has to be shown as plain 0.000
  // deg.
  const Case cases[] = {
      {"a text and a view at 30 degrees",
       std::string(setup) + "select A W\n",
       {"DrwOrientation   30.000 deg   enabled   0\n"}},
      {"the same in the other order",
       std::string(setup) + "select W A\n",
       {"DrwOrientation   30.000 deg   enabled   0\n"}},
      {"-0 typed",
       std::string(setup) + "select W\ntype DrwOrientation -0\n",
       {"DrwOrientation   0.000 deg    enabled   0\n"}},
  };
  for (const Case& c : cases) Play(c);
}

TEST_F(PlacementTruthTest, ARangeMessageShowsNumbersAsTheFieldShowsThem) {
  // 100000001 is one beyond the limit and is repeated with the field's three decimals. For 1e308
  // in, the factor 25.4 goes past the largest double, about 1.8e308, so there is no number in mm
  // to show and the message quotes the typed text.
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"100000001", "100000001.000 mm is outside the range -100000000.000 mm to 100000000.000 mm"},
      {"1e308 in", "'1e308 in' is outside the range -100000000.000 mm to 100000000.000 mm"},
  };
  for (const auto& c : cases) {
    const KELTestPlayed played = KELTestPlaySession(
        std::string("make text T\nshow DrwXPosition\nselect T\ntype DrwXPosition ") + c.typed + "\n");
    EXPECT_NE(played.all.find(c.message), std::string::npos) << c.typed << "\n" << played.all;
  }
}

// With the style combo shown and nothing selected, the controls are as the current style makes
// them, whatever was selected before: a control the style does not cover stays disabled after a
// selection that enabled it has gone.
TEST_F(StyleTruthTest, WithNothingSelectedTheControlsDoNotDependOnWhatWasSelectedBefore) {
  const std::string drawing =
      "make text T\nmake point P\nmake curve C\nshow DrwStyle DrwFontName DrwBold DrwColor DrwPointType\n";
  // Drops the first line and compares the rest. Without a newline find gives npos, and npos + 1
  // wraps to 0, so the whole text is kept.
  auto controls = [](const std::string& last) { return last.substr(last.find('\n') + 1); };
  const std::string fresh = controls(KELTestPlaySession(drawing).last);
  // An ASSERT, because the comparison below proves little unless the point type, which a selected
  // point could enable, is disabled to begin with.
  ASSERT_NE(fresh.find("KELDrwPointTypeHdr (DrwPointType) Circle             disabled"), std::string::npos) << fresh;
  for (const char* selected : {"select P\n", "select T\n", "select T P C\n", "select C\nadd P\ndeselect C\n"}) {
    const KELTestPlayed played = KELTestPlaySession(drawing + selected + "select none\n");
    EXPECT_EQ(controls(played.last), fresh) << selected;
    EXPECT_EQ(played.refused, 0) << selected << played.all;
  }
}
