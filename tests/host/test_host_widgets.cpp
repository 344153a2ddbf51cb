// The reference host's spinner, icon box and frames, acted on as a user would.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KEL2DViewer.h"
#include "KELDlgFrame.h"
#include "KELDlgIconBox.h"
#include "KELDlgPushButton.h"
#include "KELDlgSeparator.h"
#include "KELDlgSpinner.h"
#include "KELNotification.h"

namespace {
// Counts the notifications of a widget by class, in the order they came.
struct Listener {
  // Each callback captures this, so the listener has to stay where it was built, neither copied
  // nor moved, for as long as it is subscribed. The pointer c is captured by value and copied into
  // a string only when a notification arrives.
  explicit Listener(KELDialog* widget, std::vector<const char*> classes) : subscriber(new KELEventSubscriber()) {
    for (const char* c : classes)
      subscriber->AddCallback(widget, c, [this, c](const KELCallbackEvent&) { heard.push_back(c); });
  }
  // A listener is a local of the test body, so this runs before TearDown takes the widgets away.
  ~Listener() { subscriber->Release(); }
  KELEventSubscriber* subscriber;
  std::vector<std::string> heard;
};

class HostWidgetsTest : public ::testing::Test {
 protected:
  // The destruction is only requested here; the idle call after it gives the host its turn to
  // carry it out. Tests create their widgets with new under root and never delete them themselves.
  void TearDown() override {
    root->RequestDelayedDestruction();
    KELHostIdle();
  }
  KELDialog* root = new KELDialog(nullptr, "root");
};
}  // namespace

TEST_F(HostWidgetsTest, ASpinnerRefusesAValueOutsideItsRangeButTheUsersStopsAtTheBounds) {
  auto* s = new KELDlgSpinner(root, "s", 0x20000);
  Listener listen(s, {KELDlgSpinner::GetSpinnerModifyNotification()});
  s->SetMinMaxStep(0, 10, 3, 1);
  s->SetValue(4, 1);
  struct Case {
    double value;
    double kept;
  };
  // 10.5 and -0.1 are refused, so the 4 stays. 10 + 1e-12 is over the bound by less than the
  // spinner's tolerance and is kept as exactly 10. The bound 0 itself is accepted.
  for (const Case& c : {Case{10.5, 4}, Case{-0.1, 4}, Case{10 + 1e-12, 10}, Case{0, 0}}) {
    // Going back to 4 before each case makes a refusal visible: the value kept is then 4 and not
    // what the case before left. The last argument 0 keeps these calls out of the count below.
    s->SetValue(4, 0);
    s->SetValue(c.value, 0);
    EXPECT_EQ(s->GetValue(), c.kept) << c.value;
  }
  EXPECT_EQ(listen.heard.size(), 1u);  // a refused value tells nobody
  s->SetValue(9, 0);
  // 9 plus the step of 3 would be 12, so the step stops at 10. Typing -40 likewise ends at 0,
  // where SetValue would have refused it. Each of the two user actions notifies once, which brings
  // the count from 1 to 3.
  ASSERT_TRUE(s->StepUp());
  EXPECT_EQ(s->GetValue(), 10);
  ASSERT_TRUE(s->TypeValue(-40));
  EXPECT_EQ(s->GetValue(), 0);
  EXPECT_EQ(listen.heard.size(), 3u);
  s->SetSensitivity(KELSensDisabled);
  EXPECT_FALSE(s->TypeValue(5));
}

TEST_F(HostWidgetsTest, ASpinnerTakesItsRangeAndValueInFloatFormsToo) {
  auto* s = new KELDlgSpinner(root, "s");
  // The step is written as an integer here and as a float below. 1.5, 8.5, 0.25 and 0.75 are exact
  // in binary, so the float values can be compared with doubles without a tolerance.
  s->SetRange(1.5f, 8.5f, 2, 0);
  double min = 0, max = 0, step = 0;
  s->GetMinMaxStep(min, max, step);
  EXPECT_EQ(std::vector<double>({min, max, step}), std::vector<double>({1.5, 8.5, 2}));
  s->SetRange(0.f, 1.f, 0.25f, 0);
  s->GetMinMaxStep(min, max, step);
  EXPECT_EQ(step, 0.25);
  s->SetCurrentValue(0.75f, 0);
  EXPECT_EQ(s->GetCurrentValue(), 0.75f);
  // 2 lies above the maximum of 1, so the float form refuses it as SetValue does and 0.75 stays.
  s->SetCurrentValue(2.f, 0);
  EXPECT_EQ(s->GetCurrentValue(), 0.75f);
}

TEST_F(HostWidgetsTest, ASpinnerShowsItsValueByAFormatOfOneNumberOnly) {
  struct Case {
    const char* format;
    const char* text;
  };
  // An accepted format has one conversion of a double, with literal text and %% allowed around it.
  // For a refused one the expected text is 2.5, which is what the format in force before gives.
  const Case cases[] = {
      {"%g", "2.5"},
      {"%.2f", "2.50"},
      {"%8.1e", " 2.5e+00"},
      {"%g%%", "2.5%"},
      {"%s", "2.5"},
      {"%g %g", "2.5"},  // refused: the previous stays
      {"%n", "2.5"},
      {"%*g", "2.5"},
      {"abc", "2.5"},
      {"%", "2.5"},
      {"x = %g mm", "x = 2.5 mm"},
      // Width and precision a field can show; beyond them the text would take gigabytes.
      {"%.20f", "2.50000000000000000000"},
      {"%.21f", "2.5"},
      {"%.2000000000f", "2.5"},
      {"%2000000000f", "2.5"},
      {"%99999999999999999999g", "2.5"},
      {"%40.1f", "                                     2.5"},
      {"%41g", "2.5"},
  };
  for (const Case& c : cases) {
    // A new spinner for each case means a refused format falls back to the initial one, not to the
    // format of the case before.
    auto* s = new KELDlgSpinner(root, "s");
    s->SetValue(2.5, 0);
    s->SetFormat(c.format);
    EXPECT_EQ(s->GetText(), KELUnicodeString(c.text)) << c.format;
  }
  // In the numeric style the text comes from the precision, so 2.5 with two decimals reads 2.50.
  // The format is still stored and can be read back, and a null format leaves the stored one in
  // place.
  auto* numeric = new KELDlgSpinner(root, "n", KELDlgSpinner::NumericStyle);
  numeric->SetValue(2.5, 0);
  numeric->SetPrecision(2);
  numeric->SetFormat("%g mm");
  EXPECT_EQ(numeric->GetText(), KELUnicodeString("2.50"));
  numeric->SetFormat(nullptr);
  EXPECT_EQ(numeric->GetFormat(), "%g mm");

  // A long text is shown whole, not cut to a buffer.
  auto* wide = new KELDlgSpinner(root, "w");
  // The range has to be widened first, because SetValue refuses a value outside it.
  wide->SetMinMaxStep(0, 1e300, 1, 0);
  wide->SetValue(1e300, 0);
  wide->SetFormat("%.20f");
  // 1e300 has 301 digits before the point; the point and 20 decimals add 21, which makes 322
  // characters.
  EXPECT_EQ(wide->GetText().str().size(), 301u + 21u);
  // A number is shown to the digits a double holds: beyond them with an exponent.
  numeric->SetMinMaxStep(0, 1e63, 1, 0);
  numeric->SetValue(1e63, 0);
  EXPECT_EQ(numeric->GetText(), KELUnicodeString("1.00e+63"));
}

TEST_F(HostWidgetsTest, AnIconBoxSendsModifyThenSelectWhenItsSelectedCheckIconIsToggled) {
  struct Case {
    bool check;
    int selected;  // before the click
    int clicked;
    std::vector<std::string> heard;
    unsigned long clickedState;  // check buttons only, starting off
  };
  const char* select = KELDlgIconBox::GetIBoxSelectNotification();
  const char* modify = KELDlgIconBox::GetIBoxModifyNotification();
  // Modify is expected in the first case only, where a check icon is clicked while it is already
  // selected. A click that moves the selection gives select alone, and so does a push button even
  // when it was selected before.
  const Case cases[] = {
      {true, 1, 1, {modify, select}, KELDlgChkOn},
      {true, 0, 1, {select}, KELDlgChkOn},
      {true, -1, 0, {select}, KELDlgChkOn},
      {false, 1, 1, {select}, 0},
      {false, -1, 2, {select}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.check) + " " + std::to_string(c.selected) + " " + std::to_string(c.clicked));
    auto* box = new KELDlgIconBox(root, "box");
    for (const char* n : {"push1", "push2", "push3"}) {
      if (c.check) new KELDlgCheckButton(box, n);
      else new KELDlgPushButton(box, n);
    }
    // The selection is set before the listener subscribes, so only the click can be heard.
    box->SetSelect(c.selected, 0);
    Listener listen(box, {select, modify});
    EXPECT_TRUE(box->ClickIcon(c.clicked));
    EXPECT_EQ(listen.heard, c.heard);
    EXPECT_EQ(box->GetSelect(), c.clicked);
    // The cast to a check button holds only in these cases; in the others the icons are push
    // buttons.
    if (c.check) {
      EXPECT_EQ(static_cast<KELDlgCheckButton*>(box->GetIcon(c.clicked))->GetState(), c.clickedState);
    }
  }
}

TEST_F(HostWidgetsTest, AnIconBoxTakesNoClickWhenItOrTheIconIsDisabledOrThereIsNoSuchIcon) {
  auto* box = new KELDlgIconBox(root, "box");
  new KELDlgPushButton(box, "push1");
  new KELDlgPushButton(box, "push2");
  Listener listen(box, {KELDlgIconBox::GetIBoxSelectNotification()});
  // Icons count from 0, so with two of them 2 is the first index past the end.
  EXPECT_FALSE(box->ClickIcon(2));
  EXPECT_FALSE(box->ClickIcon(-1));
  box->GetIcon(1)->SetSensitivity(KELSensDisabled);
  EXPECT_FALSE(box->ClickIcon(1));
  // Icon 0 is itself still enabled, so this refusal comes from the box alone.
  box->SetSensitivity(KELSensDisabled);
  EXPECT_FALSE(box->ClickIcon(0));
  EXPECT_TRUE(listen.heard.empty());
  box->SetSelect(5, 1);  // no such icon: nothing, not even a notification
  EXPECT_EQ(box->GetSelect(), -1);
  // Selecting from the program works although both the box and icon 1 are disabled; only clicks
  // depend on the sensitivity.
  box->SetSelect(1, 1);
  EXPECT_EQ(listen.heard.size(), 1u);
}

TEST_F(HostWidgetsTest, AViewerShowsEachBagOnceAndDrawsWhatItShowsThroughItsFrame) {
  auto* viewer = new KEL2DViewer(root, "viewer", 0x80080000, 22, 22, 0);
  EXPECT_EQ(viewer->GetWidth(), 22);
  KEL2DBagRep a, b;
  a.AddLine({{-11, 0}, {11, 0}, {}, 1, 1});
  b.AddPolygon({{{0, 0}, {1, 0}, {1, 1}}, {}});
  b.AddLine({{0, 0}, {1, 1}, {}, 1, 1});
  EXPECT_FALSE(viewer->AddRep(nullptr));
  EXPECT_TRUE(viewer->AddRep(&a));
  EXPECT_FALSE(viewer->AddRep(&a));
  EXPECT_TRUE(viewer->AddRep(&b));
  viewer->Draw();
  EXPECT_EQ(viewer->GetDrawCount(), 1);
  EXPECT_EQ(viewer->GetDrawnBagCount(), 2);
  // One line from the first bag, a polygon and a line from the second.
  EXPECT_EQ(viewer->GetDrawnPrimitiveCount(), 3);
  EXPECT_FALSE(viewer->RemoveRep(nullptr));
  EXPECT_TRUE(viewer->RemoveRep(&a));
  EXPECT_FALSE(viewer->RemoveRep(&a));  // no longer shown
  EXPECT_EQ(viewer->GetReps(), std::vector<KEL2DBagRep*>{&b});
  // The picture changes only when it is drawn again.
  EXPECT_EQ(viewer->GetDrawnBagCount(), 2);
  viewer->Draw();
  EXPECT_EQ(viewer->GetDrawnBagCount(), 1);
  EXPECT_EQ(viewer->GetDrawCount(), 2);
}

TEST_F(HostWidgetsTest, AViewerMapsItsFrameOntoItsPixelsAndRefusesAFrameWithoutArea) {
  auto* viewer = new KEL2DViewer(root, "viewer", 0, 16, 16, 0);
  // 16 units across 16 pixels is one unit to a pixel, with y turned over: a point goes to (x + 8,
  // 8 - y), so (-8, 8) lands on (0, 0) and the origin on (8, 8).
  ASSERT_TRUE(viewer->ReframeOn(-8, 8, -8, 8));
  KELMathPoint2Df topLeft = viewer->ToPixel({-8, 8}), centre = viewer->ToPixel({0, 0});
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 0);
  EXPECT_FLOAT_EQ(centre.x, 8);
  EXPECT_FLOAT_EQ(centre.y, 8);
  const float nan = std::nanf("");
  struct Case {
    float xmin, xmax, ymin, ymax;
  };
  // No width, x reversed, y reversed, not a number, and infinite. NaN compares false with
  // everything, so a test such as xmin >= xmax alone would let it through.
  for (const Case& c : {Case{1, 1, -8, 8}, Case{8, -8, -8, 8}, Case{-8, 8, 3, -3}, Case{nan, 8, -8, 8},
                        Case{-8, std::numeric_limits<float>::infinity(), -8, 8}}) {
    EXPECT_FALSE(viewer->ReframeOn(c.xmin, c.xmax, c.ymin, c.ymax)) << c.xmin << " " << c.xmax;
    EXPECT_EQ(viewer->GetFrame().xmin, -8);
    EXPECT_EQ(viewer->GetFrame().ymax, 8);
  }
  // A height of -3 is raised to one pixel.
  EXPECT_EQ((new KEL2DViewer(root, "tiny", 0, 0, -3, 0))->GetHeight(), 1);
}
