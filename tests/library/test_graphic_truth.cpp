// The graphic combos and the pattern control tell the truth: after a write they show what the
// objects hold, what they show never depends on the order of selection, and a write that every
// object refuses says why.
#include <gtest/gtest.h>

#include <string>

#include "KELTestSession.h"
#include "KELTestToolbars.h"

class GraphicTruthTest : public ::testing::Test {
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

constexpr const char* kRefused = "error: The selected objects refused the change (read-only or locked): nothing was changed.";
}  // namespace

TEST_F(GraphicTruthTest, AWriteShowsWhatTheObjectsHold) {
  const Case cases[] = {
      {"a partial refusal of a colour shows neutral",
       "make curve C1 colour=255,0,0\nmake curve C2 colour=255,0,0\nanswer C1 readonly\nshow DrwColor\n"
       "select C1 C2\npick DrwColor Blue\n",
       "DrwColor         -            neutral   0x40202 mixed\n"},
      {"a mixed selection given one weight is no longer mixed",
       "make curve A thickness=1\nmake curve B thickness=3\nshow DrwThickness\nselect A B\npick DrwThickness #4\n",
       "DrwThickness     1.40 mm      enabled   0\n"},
      {"a colour every object refuses says why",
       "make curve C1 colour=255,0,0\nmake curve C2 colour=0,255,0\nanswer C1 readonly\nanswer C2 readonly\n"
       "show DrwColor\nselect C1 C2\npick DrwColor Blue\n",
       kRefused},
      {"a pattern every shape refuses says why, and shows what they kept",
       "make shape Plate pattern=\"hatch 45° pitch 3\"\nmake shape Rib pattern=\"hatch 135° pitch 3\"\n"
       "answer Plate readonly\nanswer Rib readonly\nshow DrwPattern\nselect Plate Rib\npress DrwPattern\n"
       "dialog DrwPattern pick Black\ndialog DrwPattern ok\n",
       "DrwPattern       -            neutral   0x40202 mixed\n  error: The selected objects refused"},
  };
  for (const Case& c : cases) Play(c);
}

TEST_F(GraphicTruthTest, WhatIsShownDoesNotDependOnTheOrderOfSelection) {
  const char* lineTypes = "make curve L linetype=2\nmake curve F\nanswer F fail\nshow DrwLineType\n";
  const char* patterns = "make shape Plate pattern=\"hatch 45° pitch 3\"\nmake shape Blank\nshow DrwPattern\n";
  struct Order {
    const char* what;
    const char* setup;
    const char* selections[2];
    const char* shown;
  } orders[] = {
      // An object whose read fails holds no line type to compare.
      {"a failing object beside a dashed line", lineTypes, {"select L F\n", "select F L\n"},
       "DrwLineType      Dashed       enabled   0\n"},
      // A shape without a pattern holds none: it disagrees with a hatched one.
      {"a shape without a pattern beside a hatched one", patterns, {"select Plate Blank\n", "select Blank Plate\n"},
       "DrwPattern       -            neutral   0x40202 mixed\n"},
  };
  for (const Order& o : orders)
    for (const char* selection : o.selections) Play({o.what, std::string(o.setup) + selection, o.shown});
}

TEST_F(GraphicTruthTest, WithNothingSelectedThePatternControlShowsThePatternForNewShapes) {
  Play({"after a mixed selection",
        "make shape Plate pattern=\"hatch 135° pitch 3\"\nmake shape Blank\nshow DrwPattern\nselect Plate Blank\n"
        "select none\n",
        "DrwPattern       hatch 45° pitch 3 enabled   0\n"});
}
