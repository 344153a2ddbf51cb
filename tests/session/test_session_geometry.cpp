// Where objects lie: the host's geometry rules and the runner's make attributes that give it.
#include <gtest/gtest.h>

#include <sstream>

#include "KELDrwGeometry.h"
#include "KELDrwModel.h"
#include "KELSessionRunner.h"
#include "KELTestToolbars.h"

class SessionGeometryTest : public ::testing::Test {
 protected:
  // Runs after the test body, whose local runners are gone by then, and before the settings member
  // is destroyed, so the reset happens while the test's folder still exists.
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};

namespace {
// The streams stand before the runner because members are built in declaration order and the
// runner is handed both; it is also destroyed before them.
struct Played {
  std::ostringstream out, err;
  KELSessionRunner runner{out, err, KELSessionOptions{}};
  bool Line(const std::string& line) { return runner.PlayLine(line, 7); }
  // Dereferences the lookup unchecked: FindElement gives null for an unknown name, so the object
  // must have been made first.
  KELDrwElement& Get(const char* name) { return *runner.GetDocument()->FindElement(name); }
};
}  // namespace

TEST_F(SessionGeometryTest, MakeGivesEveryKindItsGeometry) {
  Played run;
  ASSERT_TRUE(run.Line("make text T string=\"Shaft end\" x=5 y=7"));
  ASSERT_TRUE(run.Line("make curve C points=0,0;10,5;20,0"));
  ASSERT_TRUE(run.Line("make point P points=3.5,-2"));
  ASSERT_TRUE(run.Line("make shape S rect=1,2,30,10"));
  ASSERT_TRUE(run.Line("make area A points=0,0;4,0;2,3"));
  ASSERT_TRUE(run.Line("make view V x=100 y=50 rect=-20,-10,40,20"));
  ASSERT_TRUE(run.Line("make dimension D end=0,0,0,25 value=25"));
  EXPECT_EQ(run.err.str(), "");

  EXPECT_EQ(run.Get("T").Text().string.ConvertToChar(), std::string("Shaft end"));
  EXPECT_EQ(KELDrwPointsOf(run.Get("C")), (std::vector<KELDrwPoint2>{{0, 0}, {10, 5}, {20, 0}}));
  EXPECT_EQ(KELDrwPointsOf(run.Get("P")), (std::vector<KELDrwPoint2>{{3.5, -2}}));
  // rect is x, y, width, height: 1,2,30,10 gives the far corner 1+30=31, 2+10=12, and the four
  // corners come back in order round the contour, starting at 1,2.
  EXPECT_EQ(KELDrwPointsOf(run.Get("S")), (std::vector<KELDrwPoint2>{{1, 2}, {31, 2}, {31, 12}, {1, 12}}));
  EXPECT_EQ(KELDrwPointsOf(run.Get("A")).size(), 3u);
  const KELDrwGeometry* frame = run.Get("V").GetGeometry();
  ASSERT_NE(frame, nullptr);
  // The frame keeps the numbers as typed; the view's own place, x=100 y=50, is not added to them.
  EXPECT_EQ(*frame, (KELDrwGeometry{{}, -20, -10, 40, 20}));
  double x = 0, y = 0;
  // Index 1 is the second end: end=0,0,0,25 puts it at 0,25.
  ASSERT_EQ(run.Get("D").GetEndPoint(1, x, y), S_OK);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 25);
  // `set` moves an object as well; what it was not given stays.
  ASSERT_TRUE(run.Line("set C points=1,1;2,2"));
  // The new list replaces the old one as a whole: three points become two.
  EXPECT_EQ(KELDrwPointsOf(run.Get("C")), (std::vector<KELDrwPoint2>{{1, 1}, {2, 2}}));
  EXPECT_EQ(run.Get("T").Text().string.ConvertToChar(), std::string("Shaft end"));
  // Without geometry an object still has a place of its kind to be drawn at.
  ASSERT_TRUE(run.Line("make curve Plain"));
  EXPECT_EQ(run.Get("Plain").GetGeometry(), nullptr);
  EXPECT_EQ(KELDrwPointsOf(run.Get("Plain")), (std::vector<KELDrwPoint2>{{0, 0}, {10, 0}}));
}

TEST_F(SessionGeometryTest, BadGeometrySaysWhyAndChangesNothing) {
  struct Case {
    std::string line, message;
  };
  const Case cases[] = {
      {"make curve X points=0,0", "bad value '0,0' for points: a curve takes 2 points or more"},
      {"make curve X points=0,0;1", "bad value '0,0;1' for points: bad point '1' (X,Y)"},
      {"make curve X points=0,0;a,1", "bad value '0,0;a,1' for points: bad point 'a,1' (X,Y)"},
      {"make curve X points=0,0;1,inf", "bad value '0,0;1,inf' for points: bad point '1,inf' (X,Y)"},
      {"make curve X points=", "bad value '' for points: bad point '' (X,Y)"},
      {"make point X points=0,0;1,1", "bad value '0,0;1,1' for points: a point takes one position (X,Y)"},
      {"make shape X points=0,0;1,1", "bad value '0,0;1,1' for points: a contour takes 3 points or more"},
      {"make text X points=0,0;1,1", "bad value '0,0;1,1' for points: a text takes no points"},
      {"make shape X rect=0,0,0,5", "bad value '0,0,0,5' for rect: a rectangle's width and height must be above 0"},
      {"make shape X rect=0,0,5", "bad value '0,0,5' for rect: '0,0,5' is not 4 numbers separated by commas"},
      {"make curve X rect=0,0,5,5",
       "bad value '0,0,5,5' for rect: this object takes no rectangle (shapes, areas and views do)"},
      {"make dimension X end=1,1,1,1", "bad value '1,1,1,1' for end: a dimension's end points must differ"},
      {"make text X end=0,0,1,1", "bad value '0,0,1,1' for end: a text takes no end points (dimensions do)"},
      {"make dimension X end=0,0,1,nan", "bad value '0,0,1,nan' for end: 'nan' is not a finite number"},
      {"make curve X string=abc", "bad value 'abc' for string: only a text takes a string"},
  };
  for (const Case& c : cases) {
    // A fresh runner per case keeps err to that case's message, and lets the name X be tried again
    // each time.
    Played run;
    EXPECT_TRUE(run.Line("make curve Kept points=5,5;6,6")) << c.line;
    EXPECT_FALSE(run.Line(c.line)) << c.line;
    // Compared before the set line below is played, since that line is refused too and adds its
    // own message to err.
    EXPECT_EQ(run.err.str(), "line 7: " + c.message + "\n") << c.line;
    EXPECT_EQ(run.runner.GetDocument()->FindElement("X"), nullptr) << c.line;
    // A bad value on a `set` line leaves the object as it was, whatever came before it.
    EXPECT_FALSE(run.Line("set Kept points=1,1;2,2 points=1,1"));
    // The set line gives points twice, first two good ones and then a single one. Still finding
    // 5,5 and 6,6 shows that the good value was not applied ahead of the bad one.
    EXPECT_EQ(KELDrwPointsOf(run.Get("Kept")), (std::vector<KELDrwPoint2>{{5, 5}, {6, 6}}));
  }
}
