// The graphic chooser header: a picture (a 2D bag) beside a push button in every toolbar.
#include "KEL2DViewer.h"
#include "KELDlgFrame.h"
#include "KELDlgPushButton.h"
#include "KELDrwGraphicChooserHeader.h"
#include "KELDrwGraphicChooserRepTBar.h"
#include "KELTestToolbars.h"

namespace {
// A chooser counting the presses of its push buttons.
class KELTestChooser : public KELDrwGraphicChooserHeader {
 public:
  // The fixed identifier DrwPattern comes back in the name of the frame widget, widgetDrwPattern,
  // and the icon name is the base for the button's icon.
  KELTestChooser() : KELDrwGraphicChooserHeader("DrwPattern", "I_GraphicChooser", nullptr) {}
  // Counting in place of acting lets a test tell one press delivered once from one delivered
  // through several toolbars.
  void GetPushBActivateNotification() override { ++presses; }
  void ResetValue() override {}
  void UpdateFromWorkList() override {}
  void ApplyToWorkList(const int&) override {}
  using KELDrwGraphicChooserHeader::DoGetSensitivity;
  int presses = 0;
};

// A bag that tells when it is destroyed.
class CountedBag : public KEL2DBagRep {
 public:
  explicit CountedBag(int* destroyed) : _destroyed(destroyed) { AddLine({{-1, -1}, {1, 1}, {}, 1, 1}); }
  // Writes through the pointer given at construction, so the test's counter has to outlive the
  // bag.
  ~CountedBag() override { ++*_destroyed; }

 private:
  int* _destroyed;
};
}  // namespace

class GraphicChooserTest : public KELTestToolbars {
 protected:
  // Gives null when the header has no representation in this toolbar or one of another kind. The
  // cast makes the kind part of what is checked.
  static KELDrwGraphicChooserRepTBar* ChooserRep(KELFrmToolbar* bar, KELCommandHeader* h) {
    return dynamic_cast<KELDrwGraphicChooserRepTBar*>(Rep(bar, h));
  }
  // Passes a missing representation on as null, so a test can check the viewer alone.
  static KEL2DViewer* Viewer(KELFrmToolbar* bar, KELCommandHeader* h) {
    KELDrwGraphicChooserRepTBar* rep = ChooserRep(bar, h);
    return rep ? rep->GetViewer() : nullptr;
  }
};

// Small icons give a viewer of 16 by 16 pixels, normal and large ones 22 by 22. If the settings
// cannot be reached the side is 22, even though "small" has been written. The visible area is
// centred on the origin, so 16 pixels run from -8 to 8.
TEST_F(GraphicChooserTest, TheViewerFollowsTheHostIconSize) {
  struct Case {
    const char* iconSize;
    bool settingsThere;
    int side;
    float half;
  };
  for (const Case& c : {Case{"small", true, 16, 8}, Case{"normal", true, 22, 11}, Case{"large", true, 22, 11},
                        Case{"small", false, 22, 11}}) {
    SCOPED_TRACE(std::string(c.iconSize) + (c.settingsThere ? "" : " without FrameGeneral"));
    KELSettingRepository::GetRepository("FrameGeneral")->WriteAttr("IconSize", KELString(c.iconSize));
    KELSettingRepository::SetAvailable("FrameGeneral", c.settingsThere);
    // A fresh header and toolbar per case, so that each viewer is made under the icon size just
    // written.
    auto* chooser = new KELTestChooser();
    auto* bar = new KELFrmToolbar("G");
    bar->AddHeader(chooser);
    bar->Show();
    KEL2DViewer* viewer = Viewer(bar, chooser);
    EXPECT_NE(viewer, nullptr);
    // Checks with a condition instead of leaving the test, so the cleanup and the reset of the
    // repository below run even when there is no viewer.
    if (viewer) {
      EXPECT_EQ(viewer->GetWidth(), c.side);
      EXPECT_EQ(viewer->GetHeight(), c.side);
      EXPECT_EQ(viewer->GetFrame().xmin, -c.half);
      EXPECT_EQ(viewer->GetFrame().ymax, c.half);
      EXPECT_EQ(viewer->GetDrawCount(), 1);  // drawn once when the representation was made
    }
    bar->Release();
    KELHostIdle();
    chooser->Release();
    // The availability is set for the whole repository and would otherwise carry over into later
    // tests.
    KELSettingRepository::SetAvailable("FrameGeneral", true);
  }
}

TEST_F(GraphicChooserTest, TheRepresentationIsAFrameWithTheViewerBesideThePushButton) {
  auto* chooser = new KELTestChooser();
  toolbar->AddHeader(chooser);
  toolbar->Show();
  KELDrwGraphicChooserRepTBar* rep = ChooserRep(toolbar, chooser);
  ASSERT_NE(rep, nullptr);
  auto* frame = dynamic_cast<KELDlgFrame*>(rep->GetDialog());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetName(), "widgetDrwPattern");
  KELDlgPushButton* push = rep->GetPushButton();
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(push->GetName(), "push");
  EXPECT_EQ(push->GetIconName(), "I_GraphicChooserP2");
  // A single attachment holds both widgets, viewer first, which is what places them side by side.
  ASSERT_EQ(frame->GetAttachments().size(), 1u);
  EXPECT_EQ(frame->GetAttachments()[0].widgets, (std::vector<KELString>{"viewer", "push"}));
  // The frame, the viewer and the button share one marker, 1.
  ASSERT_NE(frame->GetUserData(), nullptr);
  EXPECT_EQ(*static_cast<int*>(frame->GetUserData()), 1);
  // Compares the pointers and not the numbers behind them: two separate markers that both hold 1
  // would fail.
  EXPECT_EQ(rep->GetViewer()->GetUserData(), frame->GetUserData());
  EXPECT_EQ(push->GetUserData(), frame->GetUserData());
  // The help is set after the representation exists and must still reach the frame and both
  // widgets in it.
  chooser->SetHelp("Fill");
  EXPECT_EQ(frame->GetHelp(), KELUnicodeString("Fill"));
  EXPECT_EQ(push->GetHelp(), KELUnicodeString("Fill"));
  EXPECT_EQ(rep->GetViewer()->GetHelp(), KELUnicodeString("Fill"));
  toolbar->Hide();
  chooser->Release();
}

// The header owns its bag and the viewers merely show it. The counter follows this: 1 after the
// first bag is replaced, 2 after the second is taken away with null, 3 when the header goes with
// the last one.
TEST_F(GraphicChooserTest, EveryViewerShowsTheHeadersOneBagAndTheBagReplacedIsDestroyed) {
  int destroyed = 0;
  auto* chooser = new KELTestChooser();
  // A bag given before any toolbar is shown by the first one.
  auto* first = new CountedBag(&destroyed);
  chooser->SetBagRep(first);
  toolbar->AddHeader(chooser);
  SecondToolbar()->AddHeader(chooser);
  toolbar->Show();
  second->Show();
  EXPECT_EQ(Viewer(toolbar, chooser)->GetReps(), std::vector<KEL2DBagRep*>{first});
  EXPECT_EQ(Viewer(second, chooser)->GetReps(), std::vector<KEL2DBagRep*>{first});

  auto* next = new CountedBag(&destroyed);
  chooser->SetBagRep(next);
  // Two viewers were showing the old bag, yet it is destroyed once, and at once.
  EXPECT_EQ(destroyed, 1);
  for (KELFrmToolbar* bar : {toolbar, second}) {
    EXPECT_EQ(Viewer(bar, chooser)->GetReps(), std::vector<KEL2DBagRep*>{next});
    EXPECT_EQ(Viewer(bar, chooser)->GetDrawnBagCount(), 1);  // redrawn with the new bag
  }
  // Replacing a bag by itself must not destroy it first, or the viewers would be left with a dead
  // pointer.
  chooser->SetBagRep(next);  // the bag shown already stays alive and shown
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(chooser->GetBagRep(), next);

  // Noted before the bag is removed: taking it away has to cause one more drawing, now with no
  // bag, or the old picture would stay on the screen.
  const int draws = Viewer(toolbar, chooser)->GetDrawCount();
  chooser->SetBagRep(nullptr);
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(chooser->GetBagRep(), nullptr);
  for (KELFrmToolbar* bar : {toolbar, second}) EXPECT_TRUE(Viewer(bar, chooser)->GetReps().empty());
  EXPECT_EQ(Viewer(toolbar, chooser)->GetDrawCount(), draws + 1);
  EXPECT_EQ(Viewer(toolbar, chooser)->GetDrawnBagCount(), 0);

  // A viewer waiting for its destruction no longer points at the bag, which the header destroys.
  chooser->SetBagRep(new CountedBag(&destroyed));
  // Fetched while the second toolbar is still shown. Hiding ends the representation, but the
  // viewer itself lives until the host is idle, so the pointer can still be used below.
  KEL2DViewer* hidden = Viewer(second, chooser);
  second->Hide();
  EXPECT_TRUE(hidden->GetReps().empty());
  toolbar->RemoveHeader(chooser);
  second->RemoveHeader(chooser);
  // The last bag goes together with the header, before the host is idle. The viewers are destroyed
  // after that, which is why they must have let go of the bag already.
  chooser->Release();
  EXPECT_EQ(destroyed, 3);
  KELHostIdle();
}

TEST_F(GraphicChooserTest, APressInAnyToolbarReachesTheHeaderOnceUnlessTheHeaderIsDisabled) {
  auto* chooser = new KELTestChooser();
  EXPECT_EQ(chooser->DoGetSensitivity(), KELSensDisabled);  // no representation to ask
  toolbar->AddHeader(chooser);
  SecondToolbar()->AddHeader(chooser);
  toolbar->Show();
  second->Show();
  // Kept for the whole test, so the same button is pressed while enabled, disabled, neutral and
  // after its toolbar was hidden.
  KELDlgPushButton* push = ChooserRep(toolbar, chooser)->GetPushButton();
  ASSERT_TRUE(push->Click());
  EXPECT_EQ(chooser->presses, 1);
  ASSERT_TRUE(ChooserRep(second, chooser)->GetPushButton()->Click());
  EXPECT_EQ(chooser->presses, 2);

  chooser->SetSensitivity(KELSensDisabled);
  for (KELFrmToolbar* bar : {toolbar, second})
    EXPECT_EQ(ChooserRep(bar, chooser)->GetDialog()->GetSensitivity(), KELSensDisabled);
  EXPECT_EQ(chooser->GetSensitivity(), KELSensDisabled);
  EXPECT_FALSE(push->Click());  // the disabled frame takes the press
  EXPECT_EQ(chooser->presses, 2);
  // Neutral is not disabled: the button takes presses again.
  chooser->SetSensitivity(KELSensNeutral);
  EXPECT_TRUE(push->Click());
  EXPECT_EQ(chooser->presses, 3);

  // A representation taken away reaches nobody, though its button lives until the host is idle.
  toolbar->Hide();
  // The result of the click does not matter here, just that the count stays at 3.
  push->Click();
  EXPECT_EQ(chooser->presses, 3);
  second->Hide();
  KELHostIdle();
  chooser->Release();
}
