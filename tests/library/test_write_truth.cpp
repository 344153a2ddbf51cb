// After a write the toolbar shows what the objects hold: read again, never the value asked for;
// a write that every object refused says so.
#include <gtest/gtest.h>

#include "KELTestSession.h"
#include "KELTestToolbars.h"

class WriteTruthTest : public ::testing::Test {
 protected:
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};

TEST_F(WriteTruthTest, AClickShowsWhatTheTextsHoldAfterTheWrite) {
  struct Case {
    const char* what;
    const char* script;
    const char* shown;  // the Bold row after the last action
  } cases[] = {
      {"a mixed selection made bold is bold",
       "make text A bold=1\nmake text B\nshow DrwBold\nselect A B\nclick DrwBold\n",
       "DrwBold          on           enabled   0\n"},
      {"a partial refusal shows what the texts hold",
       "make text A\nmake text B\nanswer B readonly Bold\nshow DrwBold\nselect A B\nclick DrwBold\n",
       "DrwBold          -            neutral   0x40202 mixed\n"},
      {"a complete refusal shows what the texts kept",
       "make text A bold=1\nmake text B\nanswer A readonly Bold\nanswer B readonly Bold\nshow DrwBold\nselect A "
       "B\nclick DrwBold\n",
       "DrwBold          -            neutral   0x40202 mixed\n"},
  };
  for (const Case& c : cases) {
    const KELTestPlayed played = KELTestPlaySession(c.script);
    EXPECT_NE(played.last.find(c.shown), std::string::npos) << c.what << "\n" << played.last;
    EXPECT_EQ(played.refused, 0) << c.what << "\n" << played.all;
  }
}

TEST_F(WriteTruthTest, AWriteEveryTextRefusesTellsTheUserWhy) {
  const KELTestPlayed played = KELTestPlaySession(
      "make text A\nmake text B bold=1\nanswer A readonly\nanswer B readonly\nshow DrwBold\nselect A B\nclick "
      "DrwBold\n");
  EXPECT_NE(played.last.find("error: The selected texts are read-only: nothing was changed."), std::string::npos)
      << played.last;
}

// Where no object of the selection can be written (read-only ones beside ones whose read fails),
// every kind of control shows it disabled, read-only; a modifiable object beside read-only ones
// keeps the control enabled.
TEST_F(WriteTruthTest, ASelectionWithNothingModifiableShowsReadOnly) {
  struct Case {
    const char* what;
    const char* script;
    const char* shown;  // the row after the last action
  } cases[] = {
      {"a text toggle", "make text A\nmake text B\nanswer A readonly\nanswer B fail\nshow DrwBold\nselect B A\n",
       "DrwBold          off          disabled  0x40201 read-only\n"},
      {"a graphic combo",
       "make curve C colour=255,0,0\nmake curve D colour=255,0,0\nanswer C readonly\nanswer D fail\nshow "
       "DrwColor\nselect C D\n",
       "DrwColor         255,0,0      disabled  0x40201 read-only\n"},
      {"the pattern control",
       "make shape S pattern=\"hatch 45° pitch 3\"\nmake shape P\nanswer S readonly\nanswer P fail\nshow "
       "DrwPattern\nselect P S\n",
       "DrwPattern       hatch 45° pitch 3 disabled  0x40201 read-only\n"},
      {"the dimension line",
       "make dimension E value=20\nmake dimension F value=30\nanswer E readonly\nanswer F fail\nshow "
       "DrwDimLine\nselect E F\n",
       "DrwDimLine       DimensionLine1part disabled  0x40201 read-only\n"},
      {"a position",
       "make text A x=5\nmake text B x=5\nanswer A readonly\nanswer B fail\nshow DrwXPosition\nselect A B\n",
       "DrwXPosition     5.000 mm     disabled  0x40201 read-only\n"},
      {"a modifiable text beside a read-only one",
       "make text A\nmake text B\nanswer A readonly\nshow DrwBold\nselect A B\n",
       "DrwBold          off          enabled   0\n"},
  };
  for (const Case& c : cases) {
    const KELTestPlayed played = KELTestPlaySession(c.script);
    EXPECT_NE(played.last.find(c.shown), std::string::npos) << c.what << "\n" << played.last;
    EXPECT_EQ(played.refused, 0) << c.what << "\n" << played.all;
  }
}
