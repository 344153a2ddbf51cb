// A selected object that starts reporting itself null before the host announces it (a deletion
// whose announcement has not come yet) is never written by any toolbar, and no write of it goes
// on the undo stack.
#include <gtest/gtest.h>

#include <sstream>

#include "KELDrwFaults.h"
#include "KELDrwModel.h"
#include "KELSessionRunner.h"
#include "KELTestToolbars.h"
#include "KELUndo.h"

class NullObjectTest : public ::testing::Test {
 protected:
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};

namespace {
// What `inspect NAME` prints: what the object holds.
std::string Inspect(KELSessionRunner& runner, std::ostringstream& out, const char* name) {
  out.str("");
  runner.PlayLine(std::string("inspect ") + name, 1);
  return out.str();
}
}  // namespace

TEST_F(NullObjectTest, NoToolbarWritesAnObjectThatReportsItselfNull) {
  struct Case {
    const char* toolbar;
    const char* setup;  // ends with the selection of N (the object that goes null) and of O
    const char* action;
  } cases[] = {
      {"text", "make text N\nmake text O\nshow DrwBold\nselect N O", "click DrwBold"},
      {"font size", "make text N\nmake text O\nshow DrwFontSize\nselect N O", "type DrwFontSize 7"},
      {"graphic", "make curve N\nmake curve O\nshow DrwColor\nselect N O", "pick DrwColor Blue"},
      {"dimension", "make dimension N value=20\nmake dimension O value=20\nshow DrwNumDisp\nselect N O",
       "pick DrwNumDisp #1"},
      {"placement", "make text N x=5\nmake text O x=5\nshow DrwXPosition\nselect N O", "type DrwXPosition 20"},
      {"pattern",
       "make shape N pattern=none\nmake shape O pattern=none\nshow DrwPattern\nselect N O\npress DrwPattern\n"
       "dialog DrwPattern pick #1",
       "dialog DrwPattern ok"},
      {"style", "make text N\nmake text O\nshow DrwStyle\nselect N O", "pick DrwStyle Text.Note"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    KELSessionRunner runner(out, err, KELSessionOptions{});
    std::istringstream setup(c.setup);
    EXPECT_EQ(runner.Play(setup), 0) << c.toolbar << "\n" << out.str() << err.str();
    KELDrwElement* gone = runner.GetDocument()->FindElement("N");
    if (!gone) {
      ADD_FAILURE() << c.toolbar << ": no object N";
      continue;
    }
    const std::string before = Inspect(runner, out, "N");
    const std::vector<std::string> steps = KELUndoStack::Get().GetUndoNames();
    KELDrwFaults(gone).SetReportsNull(true);
    runner.PlayLine(c.action, 2);
    const std::vector<std::string> stepsAfter = KELUndoStack::Get().GetUndoNames();
    KELDrwFaults(gone).SetReportsNull(false);
    EXPECT_EQ(Inspect(runner, out, "N"), before) << c.toolbar << ": the null object was written";
    // The other object was written: one step, which holds no change of the null object.
    EXPECT_EQ(stepsAfter.size(), steps.size() + 1) << c.toolbar;
    KELUndoStack::Get().Clear();
  }
}
