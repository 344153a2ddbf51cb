// A style writes every property it holds, to the selected objects and to those created next, and
// nothing it does not hold.
#include <gtest/gtest.h>

#include <string>

#include "KELTestSession.h"
#include "KELTestToolbars.h"

class StyleTruthTest : public ::testing::Test {
 protected:
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};

namespace {
struct Case {
  const char* what;
  std::string script;
  const char* shown;  // a line the user reads after the last action
};

void Play(const Case& c) {
  const KELTestPlayed played = KELTestPlaySession(c.script);
  EXPECT_NE(played.last.find(c.shown), std::string::npos) << c.what << "\n" << played.last;
  EXPECT_EQ(played.refused, 0) << c.what << "\n" << played.all;
}
}  // namespace

TEST_F(StyleTruthTest, ADimensionStyleWritesItsLineAndTolerance) {
  const std::string picked = "make dimension D1 value=20\nshow DrwStyle DrwDimLine DrwPrecision\nselect D1\npick DrwStyle ";
  const Case cases[] = {
      {"the line the dimension reads", picked + "Dimension.Coloured\ninspect D1\n", "line shape 2\n"},
      {"the tolerance with its deviations", picked + "Dimension.Toleranced\ninspect D1\n",
       "tolerance TOL_NUM2 upper 0.1 lower -0.05"},
      {"the toolbar shows the line written", picked + "Dimension.Coloured\n",
       "DrwDimLine       DimensionLeader1part enabled   0\n"},
  };
  for (const Case& c : cases) Play(c);
}

TEST_F(StyleTruthTest, AStyleEveryObjectRefusesSaysWhyAndRecordsNoStep) {
  const KELTestPlayed played = KELTestPlaySession(
      "make dimension D1 value=20\nanswer D1 readonly\nshow DrwStyle\nselect D1\npick DrwStyle Dimension.Coloured\n");
  EXPECT_NE(played.last.find("error: The selected objects refused the change"), std::string::npos) << played.last;
  EXPECT_NE(played.last.find("undo: - | redo: -"), std::string::npos) << played.last;
}

TEST_F(StyleTruthTest, ATextStylesSymbolIsOfferedAndTheNextTextGetsIt) {
  const std::string picked =
      "style Text.Sym type=Text symbol=<DEGREE>\nshow DrwStyle DrwTextSymbol\npick DrwStyle Text.Sym\n";
  const Case cases[] = {
      {"the symbol's button after the pick", picked, "DrwDimSymbol     <DEGREE>     enabled   0\n"},
      {"the next text", picked + "create text N\n", "symbol <DEGREE>"},
  };
  for (const Case& c : cases) Play(c);
}

TEST_F(StyleTruthTest, AStyleWithoutAPointTypeLeavesTheUsersPointType) {
  for (const char* style : {"Curve.Hidden", "AreaFill.Hatch45"})
    Play({style, std::string("show DrwStyle DrwPointType\npick DrwPointType Star\npick DrwStyle ") + style + "\n",
          "KELDrwPointTypeHdr Star"});
}
