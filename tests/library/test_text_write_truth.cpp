// The text toolbar after a write, played as a user plays it: every text control shows what the
// texts now hold, a neutral box can be written, read-only texts show what they hold and say why
// they refuse a change.
#include <gtest/gtest.h>

#include "KELTestSession.h"
#include "KELTestToolbars.h"

namespace {
// The pointers are borrowed, so a script built at run time must be kept in a string that lives
// until ExpectShown returns.
struct SessionCase {
  const char* what;
  const char* script;
  const char* shown;  // a line the user reads after the last action
};

// Looks for the expected text anywhere in the output of the last action, so padding and line
// breaks inside it must match exactly. The refused count is not about texts turning down a change:
// it must be 0 even in the scripts where read-only texts do so. A failure prints the last output
// or the whole session.
void ExpectShown(const SessionCase& c, KELSessionOptions options = {}) {
  const KELTestPlayed played = KELTestPlaySession(c.script, options);
  EXPECT_NE(played.last.find(c.shown), std::string::npos) << c.what << "\n" << played.last;
  EXPECT_EQ(played.refused, 0) << c.what << "\n" << played.all;
}
}  // namespace

// The host state is reset in TearDown, while the settings folder still exists, because members are
// destroyed only after TearDown has run.
class TextWriteTruthTest : public ::testing::Test {
 protected:
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};

// Text B refuses every change: after the write A holds the new value and B its own.
TEST_F(TextWriteTruthTest, APartialRefusalShowsNeutralWithWhatTheTextsHold) {
  // B is made read-only before anything is selected. Both texts start with the same font, size and
  // other values, so a difference seen afterwards comes from the write reaching A alone.
  const char* setup = "make text A symbols=<DEGREE>\nmake text B symbols=<DEGREE>\nanswer B readonly\n";
  // Typing size 9, for example, gives A 9 while B keeps 3.5, so the box is neutral and lists each
  // value with a count of one. The first two cases check these held values, the others only the
  // neutral line.
  const SessionCase cases[] = {
      {"font name", "show DrwFontName\nselect A B\npick DrwFontName SSS3\n",
       "DrwFontName      -            neutral   0x40202 mixed  (6 lines, edition, 2 objects)\n"
       "    holds: SSS3 ×1, SSS1 ×1\n"},
      {"font size", "show DrwFontSize\nselect A B\ntype DrwFontSize 9\n",
       "DrwFontSize      -            neutral   0x40202 mixed  (9 lines, edition, 2 objects)\n"
       "    holds: 9 ×1, 3.5 ×1\n"},
      {"under/overline", "show DrwXLine\nselect A B\nchoose DrwXLine OverScore\n",
       "KELDrwXLineHdr (DrwXLine) -            neutral   0x40202 mixed"},
      {"super/subscript", "show DrwXScript\nselect A B\nchoose DrwXScript Subscript\n",
       "KELDrwXScriptHdr (DrwXScript) -            neutral   0x40202 mixed"},
      {"justification", "show DrwJustification\nselect A B\nchoose DrwJustification RightJustification\n",
       "KELDrwJustificationHdr (DrwJustification) -            neutral   0x40202 mixed"},
      {"anchor point", "show DrwTextAnchor\nselect A B\nchoose DrwTextAnchor BottomRightAnchor\n",
       "DrwTextAnchor    -            neutral   0x40202 mixed"},
      {"frame", "show DrwTextFrame\nselect A B\npick DrwTextFrame #2\n",
       "DrwTextFrame     -            neutral   0x40202 mixed"},
      {"engineering symbol", "show DrwTextSymbol\nselect A B\nchoose DrwTextSymbol <DEGREE>\n",
       "DrwDimSymbol (DrwTextSymbol) -            neutral   0x40202 mixed"},
  };
  for (const SessionCase& c : cases) {
    // Kept in a named string because the case below stores only a pointer to its characters.
    const std::string script = std::string(setup) + c.script;
    ExpectShown({c.what, script.c_str(), c.shown}, {.full = true, .json = false, .html = ""});
  }
}

TEST_F(TextWriteTruthTest, CheckIconsAreWrittenFromANeutralBoxAndShownForReadOnlyTexts) {
  // The first two cases play the same click. The second then selects B alone, which began with no
  // line at all, so its overscore can only come from that click. The third shows that a disabled
  // control still displays the value of its text.
  const SessionCase cases[] = {
      {"a click on a neutral check icon writes in one step",
       "make text A underline=1\nmake text B\nshow DrwXLine\nselect A B\nchoose DrwXLine OverScore\n",
       "undo: Underline / Overline | redo: -"},
      {"the texts hold what the click wrote",
       "make text A underline=1\nmake text B\nshow DrwXLine\nselect A B\nchoose DrwXLine OverScore\n"
       "select B\n",
       "KELDrwXLineHdr (DrwXLine) OverScore on enabled   0"},
      {"a read-only overlined text shows its overline",
       "make text A overline=1\nanswer A readonly\nshow DrwXLine\nselect A\n",
       "KELDrwXLineHdr (DrwXLine) OverScore on disabled  0x40201 read-only"},
  };
  for (const SessionCase& c : cases) ExpectShown(c);
}

// A linked table justified right moves its anchor to the right column: the anchor box shows
// what the table and the text now hold.
TEST_F(TextWriteTruthTest, TheAnchorBoxFollowsTheAnchorAJustificationMovedInATableAmongTexts) {
  // Right justification moves only the table's anchor. In the first case the table goes from 1 to
  // 7 and the text stays at 1, so the box is mixed. In the second the table goes from 2 to 8,
  // which the text already holds, so the box changes from mixed to one common value. The selection
  // order is swapped as well, so the result does not hang on which object comes first.
  const SessionCase cases[] = {
      {"a table and a text",
       "make table T\nmake text A\nshow DrwJustification DrwTextAnchor\nselect T A\n"
       "choose DrwJustification RightJustification\n",
       "DrwTextAnchor                             -                  neutral   0x40202 mixed  (9 icons, 3 per row, "
       "edition, 2 objects)\n"
       "    holds: 7 ×1, 1 ×1\n"},
      {"a text and a table",
       "make table T anchor=2\nmake text A anchor=8\nshow DrwJustification DrwTextAnchor\nselect A T\n"
       "choose DrwJustification RightJustification\n",
       "DrwTextAnchor                             MiddleRightAnchor  enabled   0"},
  };
  for (const SessionCase& c : cases) ExpectShown(c, {.full = true, .json = false, .html = ""});
}

// Read-only texts that disagree show the controls neutral: a change there is refused by every
// text, and the user is told so.
TEST_F(TextWriteTruthTest, ReadOnlyTextsThatDisagreeTellWhyAChangeIsRefused) {
  // The texts differ in each attribute that an action below touches, B keeping its defaults where
  // the script names none, so those controls are neutral rather than disabled and still accept the
  // user's input.
  const char* setup =
      "make text A font=SSS1 size=5 bold=1 underline=1 super=1 anchor=2 justify=center frame=Variable_Circle "
      "symbols=<DEGREE> symbol=<DEGREE>\n"
      "make text B font=SSS2 size=7 overline=1 sub=1 symbols=<DEGREE>\n"
      "answer A readonly\nanswer B readonly\n"
      "show DrwFontName DrwFontSize DrwBold DrwXLine DrwXScript DrwJustification DrwTextAnchor DrwTextFrame "
      "DrwTextSymbol\nselect A B\n";
  const char* actions[] = {
      "pick DrwFontName SSS3",
      "type DrwFontSize 9",
      "choose DrwXLine OverScore",
      "choose DrwXScript Superscript",
      "choose DrwJustification RightJustification",
      "choose DrwTextAnchor TopRightAnchor",
      "pick DrwTextFrame #2",
      "choose DrwTextSymbol NoSymbol",
  };
  for (const char* action : actions) {
    const std::string script = std::string(setup) + action + "\n";
    // The expected text includes the undo line: a change refused by all texts must leave neither
    // an undo nor a redo step. The action doubles as the label, so a failure names it.
    const SessionCase c{action, script.c_str(),
                        "error: The selected texts are read-only: nothing was changed.\n"
                        "  undo: - | redo: -"};
    ExpectShown(c);
  }
}

TEST_F(TextWriteTruthTest, AFontSizeOutsideTheRangeIsRefusedWithItsLimit) {
  const std::string huge(1'000'000, '9');
  // Held in a variable that outlives the table below, which keeps only its pointer.
  const std::string typeHuge = "make text A size=5\nshow DrwFontSize\nselect A\ntype DrwFontSize " + huge + "\n";
  // The limits are 0.1 and 1000 mm. With a text selected, a refused entry leaves the box at 5.0
  // and records no step. With none selected, 0.05 is not kept for creation, so the new text gets
  // 3.5. The million digits must end in the message for the upper limit, however far the number
  // exceeds it.
  const SessionCase cases[] = {
      {"below the minimum", "make text A size=5\nshow DrwFontSize\nselect A\ntype DrwFontSize -2\n",
       "  DrwFontSize      5.0          enabled   0\n  error: The font size must be at least 0.1 mm.\n  undo: - | "
       "redo: -"},
      {"below the minimum for new texts", "show DrwFontSize\ntype DrwFontSize 0.05\ncreate text N\n", "size 3.5,"},
      {"a million digits", typeHuge.c_str(),
       "  DrwFontSize      5.0          enabled   0\n  error: The font size can be at most 1000 mm.\n"},
  };
  for (const SessionCase& c : cases) ExpectShown(c);
}
