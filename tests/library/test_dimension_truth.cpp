// Numbers reach the dimensions as the drafter typed them, and a refusal is told: sessions played
// as a user plays them, each checked on what the dimension then holds.
#include <gtest/gtest.h>

#include "KELTestSession.h"
#include "KELTestToolbars.h"

namespace {

// Each test starts with its own settings folder. TearDown runs before the fixture's members are
// destroyed, so the host state is reset while that folder object still exists.
class DimensionTruthTest : public ::testing::Test {
 protected:
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};

// One played session. The strings are borrowed: several loops below pass the c_str() of a
// temporary, which lives until the Play call ends, so a Case must not be kept beyond that.
struct Case {
  const char* what;
  const char* script;
  // Each text is searched for on its own, as a substring: their order is not checked, and a
  // trailing comma or line break in a text is what pins the end of a value.
  std::vector<const char*> expected;  // texts the session must print after its last action
};

// Plays one script from start to end and checks it with EXPECT, so one failing case does not stop
// the cases after it. It can demand that a text is present, not that one is absent.
void Play(const Case& c) {
  const KELTestPlayed played = KELTestPlaySession(c.script);
  // What the user read from the selection on (errors are printed under the action that made them).
  const std::size_t selected = played.all.rfind("> select ");
  // The last select command starts the part that is searched, so the same text printed for an
  // earlier selection cannot satisfy a case. A script without a select, such as one that creates N
  // straight away, is searched whole.
  const std::string read = played.all.substr(selected == std::string::npos ? 0 : selected);
  for (const char* text : c.expected) EXPECT_NE(read.find(text), std::string::npos) << c.what << "\n" << read;
  // Cases that expect an "error:" text pass through here too, so an error told to the user is not
  // counted in refused.
  EXPECT_EQ(played.refused, 0) << c.what << "\n" << played.all;
}

// M is displayed in metres, while inspect prints millimetres: a typed 5e-05 must read as 0.05 on
// the dimension.
const char* const kMetres =
    "make dimension M type=distance value=40 tolerance=TOL_NUM2:+-0.05 display=NUM.M\n"
    "show DrwTolDescrip DrwTolerance DrwNumDisp\nselect M\n";

// The minus of an exponent must not be taken for the start of the lower deviation. "+5e-05/-2e-05"
// splits at the slash into 0.05 and -0.02, and "+1e-5" alone gives an upper of 0.01 and a lower of
// 0.
TEST_F(DimensionTruthTest, ANumberWithAnExponentIsOneNumber) {
  const Case cases[] = {
      {"the shown text typed back", "type DrwTolerance +-5e-05\ninspect M\n", {"upper 0.05 lower -0.05"}},
      {"a pair in exponents", "type DrwTolerance +5e-05/-2e-05\ninspect M\n", {"upper 0.05 lower -0.02"}},
      {"a single deviation", "type DrwTolerance +1e-5\ninspect M\n", {"upper 0.01 lower 0"}},
  };
  for (const Case& c : cases) Play({c.what, (std::string(kMetres) + c.script).c_str(), c.expected});
  // A style's deviations in metres reach the toolbar and the next dimension as they are.
  Play({"through a style",
        "style DimM type=DistanceLengthDimension dimline=1 precision=0.001 numdisp=\"NUM.M\" tolerance=\"TOL_NUM2\" "
        "tolvalues=-0.05,0.1 color=0,0,0 thickness=1 font=\"SSS3\" size=3.5\n"
        "show DrwStyle DrwTolDescrip DrwTolerance DrwNumDisp\nselect none\npick DrwStyle DimM\ncreate dimension "
        "N\ninspect N\n",
        {"DrwTolerance     +0.0001/-5e-05", "tolerance TOL_NUM2 upper 0.1 lower -0.05"}});
}

// A comma counts as the decimal sign even with no digit before it, so "+,05" is 0.05 and not 5 or
// a refusal. The last case types "+,1" and then picks the same value as the list writes it,
// "+0.1/+0", which must read back identically.
TEST_F(DimensionTruthTest, TheCommaIsADecimalWhereverItStands) {
  // The starting deviations differ from every expected result, so a text that was silently ignored
  // would still print upper 0.2 and fail.
  const char* const mm = "make dimension D value=40 tolerance=TOL_NUM2:+0.2/-0.1\nshow DrwTolerance\nselect D\n";
  const Case cases[] = {
      {"after a sign", "type DrwTolerance +,05\ninspect D\n", {"upper 0.05 lower 0"}},
      {"after a symmetric sign", "type DrwTolerance +-,05\ninspect D\n", {"upper 0.05 lower -0.05"}},
      {"between digits", "type DrwTolerance +0,05\ninspect D\n", {"upper 0.05 lower 0"}},
      {"the typed list's text picked again",
       "type DrwTolerance +,1\npick DrwTolerance +0.1/+0\ninspect D\n",
       {"upper 0.1 lower 0"}},
  };
  for (const Case& c : cases) Play({c.what, (std::string(mm) + c.script).c_str(), c.expected});
}

// The upper part typed equals the one already held, so the lower one is the proof: it must stay at
// -0.1. Reading "-abc" as 0 and writing the rest would print lower 0 instead.
TEST_F(DimensionTruthTest, APartThatIsNoNumberRefusesTheWholeText) {
  Play({"a bad lower part",
        "make dimension D value=40 tolerance=TOL_NUM2:+0.2/-0.1\nshow DrwTolerance\nselect D\n"
        "type DrwTolerance +0.2/-abc\ninspect D\n",
        {"upper 0.2 lower -0.1", "error: The tolerance cannot be read."}});
}

// A fit is looked up for the dimension's value: H7 at 40 mm gives 0.025 and 0. When one half of a
// pair is unknown, the error names that half alone, so H7/x5 complains about x5.
TEST_F(DimensionTruthTest, FitsAreTheTablesOrRefusedByName) {
  const char* const bore =
      "make dimension B value=40 tolerance=TOL_NUM2:+0.2/-0.1\nshow DrwTolDescrip DrwTolerance\nselect B\n";
  // The comma after "lower -0.1" matters: an accepted fit would print " fits" at that place. In
  // the multiple value, the typed 0.5 and -0.5 win over the 0.025 and 0 that the tables hold for
  // H7.
  const Case cases[] = {
      {"a grade the tables lack",
       "type DrwTolerance H99\ninspect B\n",
       {"upper 0.2 lower -0.1,", "error: The fit H99 is not in the ISO 286 tables"}},
      {"letters the tables lack", "type DrwTolerance ZZ9\ninspect B\n", {"error: The fit ZZ9 is not"}},
      {"a grade beyond the tables", "type DrwTolerance H18\ninspect B\n", {"error: The fit H18 is not"}},
      {"a second fit the tables lack", "type DrwTolerance H7/x5\ninspect B\n", {"error: The fit x5 is not"}},
      {"a known fit writes its own deviations", "type DrwTolerance H7\ninspect B\n", {"upper 0.025 lower 0 fits H7"}},
      {"a multiple value keeps what was typed",
       "type DrwTolerance H7(+0.5/-0.5)\ninspect B\n",
       {"DrwTolerance     H7(+-0.5)", "upper 0.5 lower -0.5 fits H7"}},
      {"a numerical description leaves no fit",
       "type DrwTolerance H7/g6\npick DrwTolDescrip TOL_NUM1\ninspect B\n",
       {"tolerance TOL_NUM1 upper"}},
  };
  for (const Case& c : cases) Play({c.what, (std::string(bore) + c.script).c_str(), c.expected});
  // Play cannot check for a missing text, so the last case is played again and its final output is
  // searched for a leftover "fits".
  const KELTestPlayed played =
      KELTestPlaySession(std::string(bore) + "type DrwTolerance H7/g6\npick DrwTolDescrip TOL_NUM1\ninspect B\n");
  EXPECT_EQ(played.last.find("fits"), std::string::npos) << played.last;
}

TEST_F(DimensionTruthTest, WithoutTheDescriptionComboTheDimensionKeepsItsDescription) {
  const Case cases[] = {
      {"a typed value",
       "make dimension D value=40 tolerance=TOL_NUM2:+0.2/-0.1\nshow DrwTolerance\nselect D\n"
       "type DrwTolerance +-0.05\ninspect D\n",
       {"tolerance TOL_NUM2 upper 0.05 lower -0.05"}},
      {"the description shown alone",
       "make dimension D value=40\nshow DrwTolDescrip\nselect D\n",
       {"DrwTolDescrip    (no tolerance)"}},
      {"the description alone writes it",
       "make dimension D value=40 tolerance=TOL_ALP1:H7\nshow DrwTolDescrip\nselect D\npick DrwTolDescrip TOL_NUM2\n"
       "inspect D\n",
       {"DrwTolDescrip    TOL_NUM2", "tolerance TOL_NUM2 upper 0.025 lower 0, precision"}},
  };
  for (const Case& c : cases) Play(c);
}

// A typed 16 is a denominator: on a metric display it is stored as 1/16 = 0.0625, and 1/8 as
// 0.125. On an inch display the dimension holds the denominator 16 as a fractional precision. The
// first two cases must agree, whether the precision goes to a new dimension or to a selected one.
TEST_F(DimensionTruthTest, NewDimensionsTakeAPrecisionAsSelectedOnesDo) {
  const Case cases[] = {
      {"a fraction on a metric display",
       "show DrwNumDisp DrwPrecision\ntype DrwPrecision 16\ncreate dimension N\ninspect N\n",
       {"precision 0.0625 decimal"}},
      {"selected, the same",
       "make dimension D value=40\nshow DrwPrecision\nselect D\ntype DrwPrecision 16\ninspect D\n",
       {"precision 0.0625 decimal"}},
      {"a fraction shown as one", "show DrwPrecision\ntype DrwPrecision 16\n", {"DrwPrecision     1/16"}},
      {"a fraction typed as shown",
       "show DrwNumDisp DrwPrecision\ntype DrwPrecision 1/8\ncreate dimension N\ninspect N\n",
       {"DrwPrecision     1/8", "precision 0.125 decimal"}},
      {"an imperial dimension holds the fraction",
       "standard ANSI\nmake dimension D value=40 display=NUM.INCH\nshow DrwPrecision\nselect D\npick DrwPrecision "
       "1/16\n"
       "inspect D\n",
       {"DrwPrecision     1/16", "precision 16 fractional"}},
      {"a precision of 0",
       "make dimension D value=40\nshow DrwPrecision\nselect D\ntype DrwPrecision 0\n",
       {"error: The precision must be above 0"}},
  };
  for (const Case& c : cases) Play(c);
}

// When no selected dimension takes the change, a failing one is told with the same message as a
// read-only one. The second case makes only the numerical display fail, which is enough for that
// refusal.
TEST_F(DimensionTruthTest, ARefusalOfEveryDimensionIsToldAndTheBoxesShowWhatTheyHold) {
  const Case cases[] = {
      {"the line of failing dimensions",
       "make dimension A value=20\nmake dimension B value=30\nanswer A fail\nanswer B fail\n"
       "show DrwDimLine\nselect A B\nchoose DrwDimLine DimensionLine1part\n",
       {"DrwDimLine       DimensionLine1part", "error: The selected dimensions are read-only"}},
      {"the display of failing dimensions",
       "make dimension A value=20\nanswer A fail NumericalDisplay\nshow DrwNumDisp\nselect A\npick DrwNumDisp NUM.CM\n",
       {"error: The selected dimensions are read-only"}},
  };
  for (const Case& c : cases) Play(c);
}

}  // namespace

TEST_F(DimensionTruthTest, ADeviationBeyondWhatADimensionHoldsIsWrittenAtTheLimitWithAWord) {
  // The limit is printed as 1e+08 because 99999999 is rounded in the output.
  const char* const mm = "make dimension D value=40 tolerance=TOL_NUM2:+0.2/-0.1\nshow DrwTolerance\nselect D\n";
  Play({"in millimetres",
        std::string(mm).append("type DrwTolerance +-5e10\ninspect D\n").c_str(),
        {"error: A deviation beyond 99999999 mm was written as 99999999 mm", "upper 1e+08 lower -1e+08"}});
  // The limit applies after the conversion to millimetres: 1e6 is below 99999999 as typed, but 1e6
  // m is 1e9 mm.
  Play({"in metres",
        std::string(kMetres).append("type DrwTolerance +-1e6\ninspect M\n").c_str(),
        {"error: A deviation beyond 99999999 mm was written as 99999999 mm"}});
}

// The description and the value combos show the selected dimensions whichever of the two is
// refreshed first.
TEST_F(DimensionTruthTest, TheToleranceDescriptionShowsWhatTheDimensionsHold) {
  // Only E can take the pick, so D stays without a tolerance and the two disagree afterwards. The
  // pick is part of the shared start, which is why the first case adds no script of its own.
  const char* const refused =
      "make dimension D value=20\nmake dimension E value=30\nanswer D readonly\nshow DrwTolDescrip DrwTolerance\n"
      "select D E\npick DrwTolDescrip TOL_NUM2\n";
  const Case cases[] = {
      {"a description the read-only one refuses", "", {"DrwTolDescrip    -            neutral   0x40202 mixed\n"}},
      {"the dimension that took it, selected alone",
       "select E\n",
       {"DrwTolDescrip    TOL_NUM2     enabled   0\n", "DrwTolerance     +-0.1        enabled   0\n"}},
  };
  for (const Case& c : cases) Play({c.what, (std::string(refused) + c.script).c_str(), c.expected});
}

// D has a precision of 0.1, so the 0.01000 expected after "select none" shows that the mixed state
// was cleared and D's value was not left behind in the box.
TEST_F(DimensionTruthTest, AMixedSelectionGoneTheControlsShowWhatNewDimensionsGet) {
  Play({"two precisions and two tolerances",
        "make dimension D value=20 precision=0.1 tolerance=TOL_NUM2:+-0.1\nmake dimension E value=20\n"
        "show DrwPrecision DrwTolDescrip DrwTolerance\nselect D E\nselect none\n",
        {"DrwPrecision     0.01000      enabled   0\n", "DrwTolDescrip    TOL_NUM2     enabled   0\n"}});
}

// Read-only disables a control but does not blank it. Deselecting must then replace "(no
// tolerance)", which belonged to D, by the TOL_NUM2 that new dimensions get.
TEST_F(DimensionTruthTest, ReadOnlyDimensionsShowWhatTheyHoldDisabled) {
  const char* const readOnly = "make dimension D value=20\nanswer D readonly\n";
  // Beside a modifiable dimension of another precision.
  const char* const beside = "make dimension D value=20\nmake dimension E value=30 precision=0.1\nanswer D readonly\n";
  const Case cases[] = {
      {"the line", "show DrwDimLine\nselect D\n", {"DimensionLine1part disabled  0x40201 read-only"}},
      {"the numerical display", "show DrwNumDisp\nselect D\n", {"NUM.DIMM     disabled  0x40201 read-only"}},
      {"the precision", "show DrwPrecision\nselect D\n", {"0.01000      disabled  0x40201 read-only"}},
      {"the tolerance",
       "show DrwTolDescrip DrwTolerance\nselect D\n",
       {"DrwTolDescrip    (no tolerance) disabled  0x40201 read-only\n",
        "DrwTolerance     -              disabled  0x40201 read-only\n"}},
      {"with nothing selected again, what new dimensions get",
       "show DrwPrecision DrwNumDisp DrwTolDescrip\nselect D\nselect none\n",
       {"DrwPrecision     0.01000      enabled   0\n", "DrwNumDisp       NUM.DIMM     enabled   0\n",
        "DrwTolDescrip    TOL_NUM2     enabled   0\n"}},
  };
  for (const Case& c : cases) Play({c.what, (std::string(readOnly) + c.script).c_str(), c.expected});
  // Mixed wins over read-only: with E modifiable the control is neutral, not disabled. A pick is
  // written where it can be, so after NUM.CM only E has changed and the display becomes mixed.
  const Case mixes[] = {
      {"two precisions, one of them read-only", "show DrwPrecision\nselect D E\n", {"neutral   0x40202 mixed"}},
      {"a precision the read-only one refuses",
       "show DrwPrecision\nselect D E\npick DrwPrecision #1\n",
       {"DrwPrecision     -            neutral   0x40202 mixed",
        "error: The precision could not be written to every selected dimension"}},
      {"a display the read-only one refuses",
       "show DrwNumDisp\nselect D E\npick DrwNumDisp NUM.CM\n",
       {"DrwNumDisp       -            neutral   0x40202 mixed"}},
  };
  for (const Case& c : mixes) Play({c.what, (std::string(beside) + c.script).c_str(), c.expected});
}

// Without the numerical display control, a new dimension writes its value as the standard's
// default of its kind, as a dimension the drawing makes does.
TEST_F(DimensionTruthTest, ANewDimensionTakesTheStandardsDisplayWithoutItsControl) {
  // DrwNumDisp is left out of both scripts on purpose. In the ANSI case the standard changes after
  // the toolbar is shown, so the default has to follow the standard in force when N is created.
  const Case cases[] = {
      {"in ISO", "show DrwPrecision\ncreate dimension N\ninspect N\n", {"display NUM.DIMM, line shape 0\n"}},
      {"in ANSI", "show DrwPrecision\nstandard ANSI\ncreate dimension N\ninspect N\n", {"display NUM.INCH,"}},
  };
  for (const Case& c : cases) Play(c);
}
