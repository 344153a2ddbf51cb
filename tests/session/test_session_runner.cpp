/*
 * Plays short scripts through the session runner and compares what it writes, as text or JSON,
 * with the exact words expected. Most tests go through Play, which runs set-up lines and then one
 * line under test in a runner of its own, and hands back both streams, the result and the error
 * count. The tests of JSON and of panels give a whole script to the runner instead, and the last
 * one compares the README with the list of keys. State kept by the host outlives a runner, so the
 * fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KELSessionKeys.h"
#include "KELSessionRunner.h"
#include "KELTestToolbars.h"

// Each test has a settings folder of its own: the runner saves control geometry there, and a
// precision saved by one run must not change what the next one shows.
class SessionRunnerTest : public ::testing::Test {
 protected:
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};

namespace {
// One runner per case: plays the set-up lines, then the line under test.
struct Played {
  std::string out, err;
  // The result of the line under test alone; a set-up line that was refused shows in err and
  // errors instead.
  bool ok;
  // Counts over the whole run, set-up lines included.
  int errors;
};
// Set-up lines are numbered from 1 and the tested line is 99, so a message tells at once which of
// them it came from.
Played Play(const std::vector<std::string>& setup, const std::string& line) {
  std::ostringstream out, err;
  bool ok = false;
  int errors = 0;
  {
    KELSessionRunner runner(out, err, KELSessionOptions{});
    int n = 0;
    for (const std::string& s : setup) runner.PlayLine(s, ++n);
    ok = runner.PlayLine(line, 99);
    // Read inside the block, while the runner still exists; the streams are read after it, so they
    // also hold what is written as the runner goes.
    errors = runner.GetErrorCount();
  }
  return {out.str(), err.str(), ok, errors};
}
}  // namespace

TEST_F(SessionRunnerTest, BadLinesSayWhatIsWrongAndChangeNothing) {
  // The set-up most cases share: one bold text, with a button and an editable combo shown but
  // nothing selected.
  const std::vector<std::string> texts = {"make text A bold", "show DrwBold DrwFontSize"};
  struct Case {
    std::vector<std::string> setup;
    std::string line;
    std::string message;
  };
  // Some cases also fix which check comes first. A wrong panel button is named although no panel
  // is open, and 6000 minus signs are refused for their length, not for their nesting. Refused
  // text is quoted up to 60 characters, so 40 parentheses and a 1 appear whole. The line with a
  // NUL is built with an explicit length of 13, 12 characters and the NUL; without it the string
  // would end at the NUL and be refused as shown already.
  const Case cases[] = {
      {{}, "frobnicate", "line 99: unknown action 'frobnicate'\n"},
      {{}, "make text", "line 99: make needs a kind and a name\n"},
      {{}, "make blob X", "line 99: unknown kind 'blob'\n"},
      {{}, "make text T size=abc", "line 99: bad value 'abc' for size\n"},
      {{}, "make text T size=-2", "line 99: bad value '-2' for size\n"},
      {{}, "make text T colour=red", "line 99: unknown attribute 'colour'\n"},
      {{}, "make text T bold=2", "line 99: bad value '2' for bold\n"},
      {{}, "make text T justify=up", "line 99: bad value 'up' for justify\n"},
      {texts, "make text A", "line 99: object 'A' exists already\n"},
      {{}, "set Nobody bold", "line 99: unknown object 'Nobody'\n"},
      {texts, "answer A sometimes", "line 99: unknown answer 'sometimes'\n"},
      {texts, "lack A wings", "line 99: unknown interface 'wings'\n"},
      {{}, "show DrwNoSuchKey", "line 99: unknown key 'DrwNoSuchKey' (kel-session --keys lists them)\n"},
      {{}, "show DrwBld", "line 99: unknown key 'DrwBld' (did you mean DrwBold?)\n"},
      {{}, "show drwitalic", "line 99: unknown key 'drwitalic' (did you mean DrwItalic?)\n"},
      {{}, "show Tolerance", "line 99: unknown key 'Tolerance' (did you mean DrwTolerance?)\n"},
      {{}, "show DrwTol", "line 99: unknown key 'DrwTol' (did you mean DrwTolDescrip or DrwTolerance?)\n"},
      {texts, "show DrwBold", "line 99: 'DrwBold' is shown already\n"},
      {{}, "show DrwItalic DrwBold DrwBold", "line 99: 'DrwBold' is given twice\n"},
      {texts, std::string("show DrwBold\0x", 13), "line 99: a line cannot hold a NUL character\n"},
      {{}, "hide DrwBold", "line 99: 'DrwBold' is not shown\n"},
      {{}, "click DrwBold", "line 99: no shown control 'DrwBold'\n"},
      {texts, "click DrwFontSize", "line 99: 'DrwFontSize' is not a button\n"},
      {texts, "pick DrwBold #0", "line 99: 'DrwBold' is not a list\n"},
      {texts, "pick DrwFontSize #99", "line 99: no line '#99' in 'DrwFontSize'\n"},
      {texts, "pick DrwFontSize 123.25", "line 99: no line '123.25' in 'DrwFontSize'\n"},
      {texts, "type DrwBold 3", "line 99: 'DrwBold' takes no typing\n"},
      {{"make text A", "show DrwFontName", "select A"},
       "type DrwFontName SSS2",
       "line 99: 'DrwFontName' is not editable\n"},
      {{}, "select Nobody", "line 99: unknown object 'Nobody'\n"},
      {{}, "undo", "line 99: nothing to undo\n"},
      {texts, "menu DrwBold SetWidth", "line 99: 'DrwBold' has no setup menu\n"},
      {texts, "menu DrwFontSize Bogus",
       "line 99: no menu item 'Bogus' in 'DrwFontSize' (items: SetWidth, SetDdWidth, SetHeight, SetPrecision)\n"},
      {texts, "panel DrwFontSize 2 ok", "line 99: no open panel for 'DrwFontSize'\n"},
      {texts, "panel DrwFontSize 2 maybe", "line 99: unknown panel button 'maybe'\n"},
      {{}, "state extra", "line 99: state takes no argument\n"},
      // A pasted megabyte in a spinner with a unit: refused with a reason, quoted by its start.
      {{"make text A", "show DrwXPosition", "select A"},
       "type DrwXPosition " + std::string(1 << 20, '(') + "1",
       "line 99: 'DrwXPosition' refused '" + std::string(60, '(') + "...': a text of more than 256 characters\n"},
      {{"make text A", "show DrwOrientation", "select A"},
       "type DrwOrientation " + std::string(6000, '-') + "1",
       "line 99: 'DrwOrientation' refused '" + std::string(60, '-') + "...': a text of more than 256 characters\n"},
      {{"make text A", "show DrwOrientation", "select A"},
       "type DrwOrientation " + std::string(40, '(') + "1",
       "line 99: 'DrwOrientation' refused '" + std::string(40, '(') + "1': more than 32 signs or parentheses nested\n"},
      // Over a chamfer only the leader icons of the enabled line box are disabled.
      {{"make dimension D type=chamfer", "show DrwDimLine", "select D"},
       "choose DrwDimLine DimensionLeader2parts",
       "line 99: 'DrwDimLine': the icon 'DimensionLeader2parts' is disabled\n"},
      {{"make text A", "answer A readonly", "show DrwTextAnchor", "select A"},
       "choose DrwTextAnchor #0",
       "line 99: 'DrwTextAnchor' is disabled\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Played p = Play(c.setup, c.line);
    EXPECT_FALSE(p.ok);
    // The whole of err is compared, so a set-up line that complains fails the case as well.
    EXPECT_EQ(p.err, c.message);
    EXPECT_EQ(p.errors, 1);
  }
}

// Inspect prints what the object has, in the words of its make line.
TEST_F(SessionRunnerTest, InspectPrintsWhatTheObjectHas) {
  struct Case {
    std::string make, expected;
  };
  const Case cases[] = {
      {"make text T font=SSS2 size=5 bold=1 strike=1 justify=right anchor=5 x=10 y=20 angle=30",
       "T: font SSS2, size 5, bold 1, italic 0, underline 0, overline 0, strike 1, super 0, sub 0, justify right, "
       "anchor 5, frame NoFrame, symbol NoSymbol, colour 0,0,0, x 10, y 20, angle 30"},
      {"make curve T colour=255,0,0 thickness=3 linetype=2", "T: colour 255,0,0, thickness 3, linetype 2"},
      {"make point T colour=0,0,255 pointtype=4", "T: colour 0,0,255, pointtype 4"},
      {"make composite T thickness=2 pointtype=5",
       "T: lines colour 0,0,0, thickness 2, linetype 1; points colour 0,0,0, pointtype 5"},
      {"make picture T x=5 y=6 angle=90", "T: x 5, y 6, angle 90"},
      {"make dimension T type=distance value=40 tolerance=TOL_NUM2:+0.2/-0.1",
       "T: value 40, tolerance TOL_NUM2 upper 0.2"},
      {"make shape T pattern=none", "T: pattern none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.make);
    Played p = Play({c.make}, "inspect T");
    EXPECT_TRUE(p.ok) << p.err;
    // The expected text directly follows the echoed line but is only a beginning: what inspect
    // prints after it, such as a dimension's display, is not compared.
    EXPECT_NE(p.out.find("> inspect T\n  " + c.expected), std::string::npos) << p.out;
  }
}

// What the standard offers is read again after a change of standard: the display combo lists
// the new standard's displays (FRAC.INCH is only ANSI's, NUM.CM only ISO's), a new object takes
// the one picked, and a new dimension made directly takes the new standard's default.
TEST_F(SessionRunnerTest, AChangeOfStandardReachesTheListsAndTheNextNewObject) {
  Played p =
      Play({"show DrwNumDisp", "standard ANSI", "pick DrwNumDisp FRAC.INCH", "create dimension D",
            "make dimension A type=angle", "inspect D", "inspect A", "standard ISO", "make dimension B", "inspect B"},
           "pick DrwNumDisp NUM.CM");
  EXPECT_TRUE(p.ok) << p.err;
  // The tested line's result says nothing of the eleven before it, among them the pick that only
  // ANSI allows; the count covers them.
  EXPECT_EQ(p.errors, 0) << p.err;
  for (const char* expected : {"D: value", "A: value", "B: value"}) {
    const std::size_t at = p.out.find(std::string("\n  ") + expected);
    ASSERT_NE(at, std::string::npos) << expected << "\n" << p.out;
    // Starts one past the newline that was matched and stops at the next, which leaves the one
    // line inspect printed for this object.
    const std::string printed = p.out.substr(at + 1, p.out.find('\n', at + 1) - at - 1);
    const char* display = expected[0] == 'D' ? "FRAC.INCH" : expected[0] == 'A' ? "ANGLE.DEG" : "NUM.DIMM";
    // The commas on both sides make the display name match as a whole and not as the beginning of
    // a longer one.
    EXPECT_NE(printed.find(std::string(", display ") + display + ","), std::string::npos) << printed;
  }
}

// Inside quotes \" types a quote (the inch mark) and \\ a backslash; elsewhere a backslash is
// itself and a quote still opens a quoted part.
TEST_F(SessionRunnerTest, AQuoteAndABackslashAreTypedEscapedInsideQuotes) {
  struct Case {
    // Each case fills one of the two: shown when the value is accepted, refused when an error is
    // expected.
    std::string line, shown, refused;
  };
  // An inch is 25.4 mm, so 2" + 1 mm is 50.8 + 1 = 51.8 mm. In the last case the quote is never
  // closed and the backslash ends the line, so it has nothing to escape and reaches the spinner as
  // itself.
  const Case cases[] = {
      {R"(type DrwXPosition "1\"")", "25.400 mm", ""},
      {R"(type DrwXPosition "2\" + 1 mm")", "51.800 mm", ""},
      {R"(type DrwXPosition "1\\")", "", "line 99: 'DrwXPosition' refused '1\\': unexpected '\\'\n"},
      {R"(type DrwXPosition 1\")", "", "line 99: 'DrwXPosition' refused '1\\': unexpected '\\'\n"},
      {R"(type DrwXPosition "1\)", "", "line 99: 'DrwXPosition' refused '1\\': unexpected '\\'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Played p = Play({"make text T", "show DrwXPosition", "select T"}, c.line);
    EXPECT_EQ(p.err, c.refused);
    if (c.shown.empty()) continue;
    const std::size_t played = p.out.find("> " + c.line + "\n");
    ASSERT_NE(played, std::string::npos) << p.out;
    // Limited to the tested line's own output, from its echo to its undo line, so the value shown
    // after the earlier select cannot satisfy the search.
    const std::string state = p.out.substr(played, p.out.find("undo:", played) - played);
    EXPECT_NE(state.find(" " + c.shown + " "), std::string::npos) << state;
  }
}

TEST_F(SessionRunnerTest, ABadMakeLeavesNoObjectBehind) {
  Played p = Play({"make text T size=abc"}, "select T");
  EXPECT_FALSE(p.ok);
  // The second message is the proof: had the refused make left a T behind, selecting it would have
  // worked.
  EXPECT_EQ(p.err, "line 1: bad value 'abc' for size\nline 99: unknown object 'T'\n");
}

TEST_F(SessionRunnerTest, CommentsAndBlankLinesArePlayedAsNothing) {
  for (const char* line : {"", "   ", "# a comment", "   # indented comment"}) {
    Played p = Play({}, line);
    EXPECT_TRUE(p.ok);
    // Not even the echo that begins with "> " is written for such a line.
    EXPECT_EQ(p.out, "");
    EXPECT_EQ(p.err, "");
  }
}

TEST_F(SessionRunnerTest, JsonLinesCarryTheControlsAndTheUndoHistory) {
  std::ostringstream out, err;
  {
    KELSessionOptions options;
    options.json = true;
    KELSessionRunner runner(out, err, options);
    std::istringstream script("make text A\nshow DrwBold\nselect A\nclick DrwBold\n");
    EXPECT_EQ(runner.Play(script), 0);
  }
  std::istringstream lines(out.str());
  std::string line, last;
  while (std::getline(lines, line)) last = line;
  // The object is compared whole: with status 0 and without full it has no status name, detail or
  // values, and the click has put one entry into the undo list.
  EXPECT_EQ(last,
            "{\"line\":4,\"action\":\"click DrwBold\",\"controls\":[{\"id\":\"DrwBold\",\"value\":\"on\","
            "\"sensitivity\":\"enabled\",\"status\":\"0\"}],\"undo\":[\"Bold\"],\"redo\":[]}");
  EXPECT_EQ(err.str(), "");
}

TEST_F(SessionRunnerTest, APanelConfirmedChangesTheControlAndACancelledOneDoesNot) {
  std::ostringstream out, err;
  {
    KELSessionRunner runner(out, err, KELSessionOptions{});
    std::istringstream script(
        "show DrwFontSize\nmenu DrwFontSize SetPrecision\npanel DrwFontSize 3 cancel\nstate\n"
        "menu DrwFontSize SetPrecision\npanel DrwFontSize 3 ok\n");
    EXPECT_EQ(runner.Play(script), 0);
  }
  const std::string text = out.str();
  // The blank after 3.5 matters, as it tells the unchanged 3.5 from 3.500, the same value with the
  // three decimals the confirmed panel sets.
  EXPECT_NE(text.find("> state\n  DrwFontSize      3.5 "), std::string::npos) << text;
  EXPECT_NE(text.find("> panel DrwFontSize 3 ok\n  DrwFontSize      3.500 "), std::string::npos) << text;
  EXPECT_EQ(err.str(), "");
}

TEST_F(SessionRunnerTest, AnErrorShownToTheUserFollowsTheActionThatRaisedIt) {
  Played p = Play({"make text A size=5", "show DrwFontSize", "select A", "type DrwFontSize abc"}, "state");
  // The bad typing is the last set-up line and state is the tested one, so the text between the
  // two echoes is the typing's own output.
  const std::size_t typed = p.out.find("> type DrwFontSize abc\n"), state = p.out.find("> state\n");
  ASSERT_LT(typed, state) << p.out;
  const std::string block = p.out.substr(typed, state - typed);
  EXPECT_NE(block.find("  error: The font size must be a number, for example 3.5.\n"), std::string::npos) << block;
  // The message belongs to one action only and must not be printed again with the next.
  EXPECT_EQ(p.out.find("error:", state), std::string::npos) << p.out;
}

TEST_F(SessionRunnerTest, TheStatusColumnNamesTheStatus) {
  struct Case {
    std::string answer;  // of the text A
    std::string select;
    std::string status;
  };
  const Case cases[] = {
      {"normal", "select A", "enabled   0"},
      {"normal", "select A B", "neutral   0x40202 mixed"},
      {"readonly", "select A", "disabled  0x40201 read-only"},
      {"fail", "select A", "disabled  0x80004005 failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer + " " + c.select);
    // B has a size of its own, different from the one A gets without asking, so selecting both
    // gives the mixed status.
    Played p = Play({"make text A", "make text B size=5", "answer A " + c.answer, "show DrwFontSize"}, c.select);
    EXPECT_NE(p.out.find("> " + c.select + "\n  DrwFontSize "), std::string::npos) << p.out;
    // The last row is the one printed for the tested select; the show before it printed a row for
    // the same control.
    const std::size_t row = p.out.rfind("  DrwFontSize ");
    const std::string line = p.out.substr(row, p.out.find('\n', row) - row);
    // The status ends the row, so comparing the end also shows that nothing follows it.
    EXPECT_TRUE(line.ends_with(c.status)) << line;
  }
}

// The README's table of keys is what kel-session --keys lists: every key, in the factory's order.
TEST_F(SessionRunnerTest, TheReadmeTableOfKeysIsWhatKeysPrints) {
  std::ostringstream listed;
  std::vector<KELSessionKey> keys;
  {
    KELSessionRunner runner(listed, listed, KELSessionOptions{});  // the frame the headers are made in
    keys = KELSessionKeys();
  }
  // Without keys the loop below would check nothing and the table would be its heading alone.
  ASSERT_FALSE(keys.empty());
  std::string table = "| key | toolbar | control | identifier | title |\n|---|---|---|---|---|\n";
  for (const KELSessionKey& k : keys) {
    // The plain word "control" as kind, or a title that only repeats the identifier, counts as a
    // key without a proper description.
    EXPECT_FALSE(k.kind.empty() || k.kind == "control" || k.title.empty() || k.title == k.id) << k.key;
    table += "| `" + k.key + "` | " + k.toolbar + " | " + k.kind + " | `" + k.id + "` | " + k.title + " |\n";
  }
  std::ifstream in(KEL_README);
  std::stringstream readme;
  readme << in.rdbuf();
  // The table already ends in a newline, so the added one asks for an empty line after it; a
  // further row in the README would therefore fail too. On failure the message prints the table to
  // paste in.
  EXPECT_NE(readme.str().find(table + "\n"), std::string::npos) << "the README's table should read:\n" << table;
}
