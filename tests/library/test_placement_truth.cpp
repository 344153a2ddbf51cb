// The position and orientation spinners tell the truth: what is typed is what is shown next,
// nothing moves that the user did not ask to move, and the undo step names what was typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KELTestSession.h"
#include "KELTestToolbars.h"

// Plays short text scripts through a session and compares what the user would read with exact
// expected lines. The tests build tables of Case rows, most of them a shared setup text plus a few
// commands, and Play runs a script, looks for the lines in the last output and requires that
// nothing was refused. The range test runs its scripts itself because its message is sought in the
// whole output. TearDown resets the host state after a test, not between the rows of one table, so
// a script makes its own objects and shows its own fields.
class PlacementTruthTest : public ::testing::Test {
 protected:
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};

namespace {
struct Case {
  const char* what;
  std::string script;
  std::vector<const char*> shown;  // lines the user reads after the last action
};

void Play(const Case& c) {
  const KELTestPlayed played = KELTestPlaySession(c.script);
  // This is a substring search, so the column padding in an expected line has to match exactly,
  // and the closing line break keeps a longer state text from passing.
  for (const char* line : c.shown)
    EXPECT_NE(played.last.find(line), std::string::npos) << c.what << ": " << line << "\n" << played.last;
  EXPECT_EQ(played.refused, 0) << c.what << "\n" << played.all;
}
}  // namespace

TEST_F(PlacementTruthTest, ATypedPositionIsShownAndTheOtherCoordinateStays) {
  const char* detail = "make view Det x=50 y=50 detail=1 centre=5,5\nshow DrwXPosition DrwYPosition\nselect Det\n";
  // The untouched Y reads 45, the view's 50 less the 5 of its centre. Typing 60 three times must
  // still show 60, since an offset applied anew at each entry would drift. In the last row X reads
  // 120, which is 100 + 10 * 2.
  const Case cases[] = {
      {"a detail view typed once", std::string(detail) + "type DrwXPosition 60\n",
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
  // The first two rows select V2 alone afterwards and find its old 200 and 0. The third selects T
  // and finds 70, which proves that the typing took effect and was not simply dropped.
  const Case cases[] = {
      {"typing X moves the text only", std::string(setup) + "type DrwXPosition 70\nselect V2\n",
       {"DrwXPosition     200.000 mm   disabled  0x40201 read-only\n"}},
      {"typing an angle turns the text only", std::string(setup) + "type DrwOrientation 45\nselect V2\n",
       {"DrwOrientation   0.000 deg    disabled  0x40201 read-only\n"}},
      {"the text moved", std::string(setup) + "type DrwXPosition 70\nselect T\n",
       {"DrwXPosition     70.000 mm    enabled   0\n"}},
  };
  for (const Case& c : cases) Play(c);
}

TEST_F(PlacementTruthTest, TheUndoStepIsNamedAfterTheTypedCoordinate) {
  const char* setup = "make text T x=10 y=20\nshow DrwXPosition DrwYPosition\nselect T\n";
  const Case cases[] = {
      {"X", std::string(setup) + "type DrwXPosition 5\n", {"undo: X Position | redo: -\n"}},
      {"Y", std::string(setup) + "type DrwYPosition 5\n", {"undo: Y Position | redo: -\n"}},
  };
  for (const Case& c : cases) Play(c);
}

TEST_F(PlacementTruthTest, AnglesThatShowAlikeCompareAlike) {
  const char* setup = "make text A angle=30\nmake view W angle=30\nshow DrwOrientation\n";
  // Both selection orders are played so that the result cannot depend on which object is read
  // first. In the -0 row the padding before 0.000 would not match if a minus sign were shown.
  const Case cases[] = {
      {"a text and a view at 30 degrees", std::string(setup) + "select A W\n",
       {"DrwOrientation   30.000 deg   enabled   0\n"}},
      {"the same in the other order", std::string(setup) + "select W A\n",
       {"DrwOrientation   30.000 deg   enabled   0\n"}},
      {"-0 typed", std::string(setup) + "select W\ntype DrwOrientation -0\n",
       {"DrwOrientation   0.000 deg    enabled   0\n"}},
  };
  for (const Case& c : cases) Play(c);
}

TEST_F(PlacementTruthTest, ARangeMessageShowsNumbersAsTheFieldShowsThem) {
  // The first value lies one above the limit and comes back formatted with three decimals and the
  // unit. The second is quoted as typed: 1e308 times 25.4 is more than a double can hold, so there
  // is no number to format.
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"100000001", "100000001.000 mm is outside the range -100000000.000 mm to 100000000.000 mm"},
      {"1e308 in", "'1e308 in' is outside the range -100000000.000 mm to 100000000.000 mm"},
  };
  for (const auto& c : cases) {
    const KELTestPlayed played = KELTestPlaySession(std::string("make text T\nshow DrwXPosition\nselect T\ntype DrwXPosition ") +
                                                    c.typed + "\n");
    EXPECT_NE(played.all.find(c.message), std::string::npos) << c.typed << "\n" << played.all;
  }
}
