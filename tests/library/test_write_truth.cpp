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
