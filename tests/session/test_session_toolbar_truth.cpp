// What the toolbars show after a standard change, an undo, a style pick and a change of the shown
// headers, played as a user plays it through the session runner.
#include <gtest/gtest.h>

#include <sstream>

#include "KELFrmSettings.h"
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

// A change of standard gives every shown header the new standard's lists and defaults, and the
// selected objects are shown as they are, whether or not the style combo is shown.
TEST_F(SessionTruthTest, AStandardChangeRefreshesEveryHeaderAndShowsTheSelectionAgain) {
  const std::string objects =
      "make text A size=9 bold x=5\n"
      "make text B frame=Variable_Rectangle justify=right symbol=<DEGREE> symbols=<DEGREE>\n";
  struct Case {
    const char* shown;
    const char* script;
    std::vector<std::string> expected;  // after the last action
  };
  const Case cases[] = {
      {"", "standard ANSI\n", {"DrwFontSize 3.2 enabled 0", "DrwNumDisp NUM.INCH enabled 0"}},
      {"",
       "select A\nstandard ANSI\n",
       {"DrwFontSize 9.0 enabled 0", "DrwBold on enabled 0", "DrwXPosition 5.000 mm enabled 0"}},
      {"DrwStyle ",
       "select A\nstandard ANSI\n",
       {"DrwFontSize 9.0 enabled 0", "DrwBold on enabled 0", "DrwXPosition 5.000 mm enabled 0"}},
      {"DrwStyle ",
       "select B\nstandard ANSI\n",
       {"DrwTextFrame Rectangle enabled 0", "KELDrwJustificationHdr (DrwJustification) RightJustification enabled 0",
        "DrwDimSymbol (DrwTextSymbol) <DEGREE> enabled 0"}},
      {"",
       "select B\nstandard ANSI\nstandard ISO\n",
       {"DrwTextFrame Rectangle enabled 0", "KELDrwJustificationHdr (DrwJustification) RightJustification enabled 0",
        "DrwDimSymbol (DrwTextSymbol) <DEGREE> enabled 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + "| " + c.script);
    const std::string script = objects + "show " + c.shown +
                               "DrwFontSize DrwNumDisp DrwBold DrwXPosition DrwTextFrame DrwJustification "
                               "DrwTextSymbol\n" +
                               c.script;
    const std::string out = Play(script);
    const std::string last = script.substr(script.rfind('\n', script.size() - 2) + 1);
    const std::string block = After(out, last.substr(0, last.size() - 1));
    for (const std::string& line : c.expected) {
      const std::string id = line.substr(0, line.find(' '));
      EXPECT_EQ(Control(block, id), line) << out;
    }
  }
}

// ISO, ANSI and ISO again: with nothing selected the text headers show what they showed at first,
// alike (they disagreed: font name and size enabled, bold and italic disabled).
TEST_F(SessionTruthTest, TheTextHeadersAgreeAfterTwoStandardChanges) {
  const std::string show = "show DrwStyle DrwFontName DrwFontSize DrwBold DrwItalic";
  const std::string out = Play(show + "\nstandard ANSI\nstandard ISO\n");
  for (const char* id : {"DrwStyle", "DrwFontName", "DrwFontSize", "DrwBold", "DrwItalic"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Control(After(out, "standard ISO"), id), Control(After(out, show), id)) << out;
    EXPECT_NE(Control(After(out, "standard ISO"), id).find(" enabled "), std::string::npos);
  }
}

// A toolbar without a style header is a plain toolbar: selecting, writing, undoing, creating and
// changing the standard report nothing.
TEST_F(SessionTruthTest, AToolbarWithoutStyleHeaderReportsNothing) {
  const std::string out = Play(
      "make text A bold\n"
      "make text B\n"
      "make dimension D value=20\n"
      "show DrwBold DrwFontSize DrwColor DrwPrecision DrwTextFrame\n"
      "select A B\n"
      "click DrwBold\n"
      "undo\n"
      "redo\n"
      "select D\n"
      "select none\n"
      "create text N\n"
      "create dimension M\n"
      "standard ANSI\n"
      "reports\n");
  EXPECT_NE(out.find("no new assertion report"), std::string::npos) << out;
}

// Over the host's selection limit the headers, the style combo too, are neutral without reading
// the objects, whatever refreshes them: a write, its undo and its redo show the same selection as
// its change did.
TEST_F(SessionTruthTest, OverTheSelectionLimitAnUndoShowsWhatTheSelectionShowed) {
  const int limit = KELGetMaxSelectionMove();
  KELSetMaxSelectionMove(3);
  const std::string out = Play(
      "make text A\nmake text B\nmake text C\nmake text D\n"
      "show DrwFontSize DrwBold DrwStyle\n"
      "select A B C D\n"
      "click DrwBold\n"
      "undo\n"
      "redo\n"
      "pick DrwStyle Text.Note\n");
  KELSetMaxSelectionMove(limit);
  for (const char* action : {"select A B C D", "click DrwBold", "undo", "redo", "pick DrwStyle Text.Note"}) {
    SCOPED_TRACE(action);
    for (const char* id : {"DrwFontSize", "DrwBold", "DrwStyle"})
      EXPECT_EQ(Control(After(out, action), id), std::string(id) + " - neutral 0x40202 mixed") << out;
  }
}

// With nothing selected, what the toolbar shows is what the next text gets: showing the style
// combo, or one more header, leaves the text headers usable, and a text created next takes what
// they show.
TEST_F(SessionTruthTest, ValuesForNewObjectsSurviveAChangeOfTheShownHeaders) {
  struct Case {
    const char* script;
    const char* shown;    // the font size shown before the creation
    const char* created;  // what the new text holds
  };
  const Case cases[] = {
      // Without the style combo the user's values; with it, its text style's (mode "follow the
      // style"), shown and given alike.
      {"show DrwBold DrwFontSize\nclick DrwBold\ntype DrwFontSize 7\n", "DrwFontSize 7.0 enabled 0", "size 7, bold 1"},
      {"show DrwBold DrwFontSize\nclick DrwBold\ntype DrwFontSize 7\nshow DrwStyle\n", "DrwFontSize 3.5 enabled 0",
       "size 3.5, bold 0"},
      // A style picked stays picked when another header is shown.
      {"show DrwStyle DrwFontSize DrwBold\npick DrwStyle Text.Note\nshow DrwColor\n", "DrwFontSize 2.5 enabled 0",
       "size 2.5, bold 0"},
      // What no shown header holds comes from the style the combo shows.
      {"show DrwStyle DrwFontSize\npick DrwStyle Text.Note\n", "DrwFontSize 2.5 enabled 0",
       "font SSS1, size 2.5, bold 0, italic 1,"},
      {"show DrwStyle DrwFontSize\npick DrwStyle Text.Title\n", "DrwFontSize 7.0 enabled 0",
       "font SSS3, size 7, bold 1, italic 0, underline 0, overline 0, strike 0, super 0, sub 0, justification 2, "
       "anchor 5, frame Variable_Rectangle,"},
      // With new objects made from their style, a selection that came and went leaves the style's
      // values, not the creation values set before.
      {"show DrwFontSize DrwBold\ntype DrwFontSize 7\nclick DrwBold\nsetting DrwStyleCreation 1\nmake text A size=9 "
       "bold\nshow DrwStyle\npick DrwStyle Text.Note\nselect A\nselect none\n",
       "DrwFontSize 2.5 disabled 0", "size 2.5, bold 0, italic 1,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string out = Play(std::string(c.script) + "state\ncreate text N\n");
    EXPECT_EQ(Control(After(out, "state"), "DrwFontSize"), c.shown) << out;
    EXPECT_NE(After(out, "create text N").find(c.created), std::string::npos) << out;
  }
}
