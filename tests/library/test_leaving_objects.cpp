// Objects that leave a selection whose objects all answer alike: the toolbar goes on showing what
// the objects left hold, and whatever changes them afterwards (a write, an undo, a change made
// past the toolbar, a fault answer, a standard change) is read again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "KELTestSession.h"
#include "KELTestToolbars.h"

namespace {

// Four texts that answer every shown header alike, and two curves that answer the graphic
// headers alike.
const std::string kDrawing =
    "make text A bold=1 x=5 y=7 angle=30 frame=Variable_Circle symbols=<DEGREE>\n"
    "make text B bold=1 x=5 y=7 angle=30 frame=Variable_Circle symbols=<DEGREE>\n"
    "make text C bold=1 x=5 y=7 angle=30 frame=Variable_Circle symbols=<DEGREE>\n"
    "make text D bold=1 x=5 y=7 angle=30 frame=Variable_Circle symbols=<DEGREE>\n"
    "make curve E colour=255,0,0 thickness=3\n"
    "make curve F colour=255,0,0 thickness=3\n"
    "make text Z\n"
    "show DrwBold DrwFontSize DrwFontName DrwJustification DrwXScript DrwXLine DrwTextFrame DrwTextSymbol "
    "DrwXPosition DrwYPosition DrwOrientation DrwColor DrwThickness DrwLineType DrwPointType\n";

// What the toolbar shows after the last action, without the action's own line.
std::string Shown(const std::string& script) {
  const KELTestPlayed played = KELTestPlaySession(kDrawing + script);
  EXPECT_EQ(played.refused, 0) << played.all;
  const std::size_t eol = played.last.find('\n');
  return eol == std::string::npos ? std::string() : played.last.substr(eol + 1);
}

// A control's row, its columns one space apart.
std::string Row(const std::string& shown, const std::string& control) {
  const std::size_t at = shown.find("  " + control + " ");
  if (at == std::string::npos) return {};
  std::istringstream line(shown.substr(at + 2 + control.size(), shown.find('\n', at) - at - 2 - control.size()));
  std::string row, word;
  while (line >> word) row += (row.empty() ? "" : " ") + word;
  return row;
}

}  // namespace

class LeavingObjectsTest : public ::testing::Test {
 protected:
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};

// Each case ends as a fresh selection of the objects left would show them: another object
// selected alone, then exactly those objects, so that every header reads them all.
TEST_F(LeavingObjectsTest, TheToolbarShowsWhatTheObjectsLeftHold) {
  struct Case {
    const char* what;
    const char* script;  // after the drawing
    const char* left;    // the objects selected at the end
    const char* bold;    // the Bold row, when the case is about it
  } cases[] = {
      {"one leaves", "select A B C D E F\ndeselect A\n", "B C D E F", "on enabled 0"},
      {"several leave one by one", "select A B C D E F\ndeselect A\ndeselect B E\n", "C D F", "on enabled 0"},
      {"all but one leave", "select A B C D E F\ndeselect A B C E\n", "D F", "on enabled 0"},
      {"all leave", "select A B C D E F\ndeselect A B C D E F\n", "", nullptr},
      {"a text left is changed past the toolbar, then another leaves",
       "select A B C D E F\ndeselect A\nset B bold=0 x=6 angle=40 size=5 font=SSS2\nset E colour=0,0,255\ndeselect "
       "C\n",
       "B D E F", "- neutral 0x40202 mixed"},
      {"the objects left are made read-only, then one more leaves",
       "select A B C D E F\ndeselect A\nanswer B readonly\nanswer D readonly\nanswer E readonly\nanswer F "
       "readonly\ndeselect C\n",
       "B D E F", nullptr},
      {"a click over those left, then one leaves", "select A B C D E F\ndeselect A\nclick DrwBold\ndeselect B\n",
       "C D E F", "off enabled 0"},
      {"a click undone, then one leaves", "select A B C D E F\ndeselect A\nclick DrwBold\nundo\ndeselect B\n",
       "C D E F", "on enabled 0"},
      {"a click undone and redone, then one leaves",
       "select A B C D E F\ndeselect A\nclick DrwBold\nundo\nredo\ndeselect B\n", "C D E F", "off enabled 0"},
      {"a click while one is away, then it leaves again",
       "select A B C D E F\ndeselect A\nadd A\nclick DrwBold\ndeselect A\n", "B C D E F", "off enabled 0"},
      {"angles alike as shown, shown finer, then one leaves",
       "make text P angle=30.0001\nmake text Q angle=30.0004\nmake text R angle=30.0001\nselect P Q R\nmenu "
       "DrwOrientation SetPrecision\npanel DrwOrientation 4 ok\ndeselect P\n",
       "Q R", nullptr},
      {"a standard change, then one leaves", "select A B C D E F\ndeselect A\nstandard ANSI\ndeselect B\n", "C D E F",
       nullptr},
  };
  for (const Case& c : cases) {
    const std::string shown = Shown(c.script);
    const std::string fresh = Shown(std::string(c.script) + "select Z\n" +
                                    (*c.left ? std::string("select ") + c.left + "\n" : "deselect Z\n"));
    EXPECT_EQ(shown, fresh) << c.what;
    if (c.bold) {
      EXPECT_EQ(Row(shown, "DrwBold"), c.bold) << c.what << "\n" << shown;
    }
  }
}
