// What the toolbars show after a standard change, an undo, a style pick and a change of the shown
// headers, played as a user plays it through the session runner.
#include <gtest/gtest.h>

#include <sstream>

#include "KELSessionRunner.h"
#include "KELTestToolbars.h"

class SessionTruthTest : public ::testing::Test {
 protected:
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};

namespace {
// The transcript of a whole script, lines joined by '\n'.
std::string Play(const std::string& script) {
  std::ostringstream out, err;
  std::istringstream in(script);
  {
    KELSessionRunner runner(out, err, KELSessionOptions{});
    EXPECT_EQ(runner.Play(in), 0) << err.str();
  }
  return out.str();
}

// What the transcript prints after the last action played as that line, up to the next action.
std::string After(const std::string& transcript, const std::string& action) {
  const std::string mark = "> " + action + "\n";
  const std::size_t at = transcript.rfind(mark);
  if (at == std::string::npos) return "(no action '" + action + "')";
  const std::size_t from = at + mark.size();
  const std::size_t next = transcript.find("\n> ", from);
  return transcript.substr(from, next == std::string::npos ? std::string::npos : next + 1 - from);
}

// The line of one control in a block of the transcript, its blanks collapsed to one.
std::string Control(const std::string& block, const std::string& id) {
  std::istringstream lines(block);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string first, word, joined;
    words >> first;
    if (first != id) continue;
    joined = first;
    while (words >> word) joined += " " + word;
    return joined;
  }
  return "(no control " + id + ")";
}
}  // namespace

// One values holder for the workshop, as a workbench has: a creation value remembered with one
// style is the one shown with another when the settings keep one value for every style (mode 0)
// or one per object type (mode 1).
TEST_F(SessionTruthTest, CreationValuesAreRememberedAcrossStylesByTheirModes) {
  const std::string out = Play(
      "setting KELDrwTbFontSizeSetting 0\n"
      "setting KELDrwTbBoldSetting 1\n"
      "show DrwStyle DrwFontSize DrwBold\n"
      "pick DrwStyle Text.Note\n"
      "type DrwFontSize 7\n"
      "pick DrwStyle Text.Title\n"
      "click DrwBold\n"
      "pick DrwStyle Text.Note\n"
      "create text N\n");
  const std::string shown = After(out, "pick DrwStyle Text.Note");
  EXPECT_EQ(Control(shown, "DrwFontSize"), "DrwFontSize 7.0 enabled 0");
  // Bold was remembered for texts as Text.Note had it (off); the click with Text.Title made it on.
  EXPECT_EQ(Control(shown, "DrwBold"), "DrwBold on enabled 0");
  EXPECT_NE(After(out, "create text N").find("size 7, bold 1"), std::string::npos) << out;
}
