// The check-button header and its toolbar representations.
#include "KELTestToolbars.h"

class CheckButtonTest : public KELTestToolbars {
 protected:
  KELDlgCheckButton* Button(KELFrmToolbar* bar, KELCommandHeader* h) { return Widget<KELDlgCheckButton>(bar, h); }
};

TEST_F(CheckButtonTest, AClickInOneToolbarShowsInEveryToolbarAndReachesTheHeaderOnce) {
  auto* bold = new KELTestToggle();
  toolbar->AddHeader(bold);
  SecondToolbar()->AddHeader(bold);
  toolbar->Show();
  second->Show();
  KELDlgCheckButton* first = Button(toolbar, bold);
  KELDlgCheckButton* other = Button(second, bold);
  ASSERT_TRUE(first && other);
  EXPECT_EQ(first->GetName(), "widgetDrwBold");
  EXPECT_EQ(first->GetIconName(), "I_Bold");

  // A button set without notification must not echo back: count what the other publishes.
  int echoes = 0;
  auto* listener = new KELEventSubscriber();
  listener->AddCallback(other, KELDlgCheckButton::GetChkBModifyNotification(),
                        [&](const KELCallbackEvent&) { ++echoes; });
  ASSERT_TRUE(first->Click());
  EXPECT_EQ(bold->reactions, 1);
  EXPECT_EQ(bold->GetState(), KELDlgChkOn);
  EXPECT_EQ(other->GetState(), KELDlgChkOn);
  EXPECT_EQ(echoes, 0);
  ASSERT_TRUE(other->Click());
  EXPECT_EQ(bold->reactions, 2);
  EXPECT_EQ(first->GetState(), KELDlgChkOff);
  listener->Release();

  toolbar->Hide();
  second->Hide();
  bold->Release();
}

TEST_F(CheckButtonTest, AStateSetBeforeAnyToolbarIsShownByTheNextOne) {
  auto* bold = new KELTestToggle();
  bold->SetState(KELDlgChkOn, 0);
  toolbar->AddHeader(bold);
  toolbar->Show();
  EXPECT_EQ(Button(toolbar, bold)->GetState(), KELDlgChkOn);
  // SetState with notification goes through the toolkit and back to the header.
  bold->SetState(KELDlgChkOff, 1);
  EXPECT_EQ(bold->reactions, 1);
  EXPECT_EQ(bold->GetState(), KELDlgChkOff);
  toolbar->Hide();
  bold->Release();
}

TEST_F(CheckButtonTest, SensitivityGoesToEveryButton) {
  auto* bold = new KELTestToggle();
  EXPECT_EQ(bold->DoGetSensitivity(), KELSensDisabled);  // no button to ask
  toolbar->AddHeader(bold);
  SecondToolbar()->AddHeader(bold);
  toolbar->Show();
  second->Show();
  bold->SetSensitivity(KELSensNeutral);
  EXPECT_EQ(Button(toolbar, bold)->GetSensitivity(), KELSensNeutral);
  EXPECT_EQ(Button(second, bold)->GetSensitivity(), KELSensNeutral);
  EXPECT_EQ(bold->GetSensitivity(), KELSensNeutral);
  bold->BecomeUnavailable();
  bold->SetSensitivity(KELSensEnabled);
  EXPECT_EQ(Button(second, bold)->GetSensitivity(), KELSensDisabled);
  EXPECT_FALSE(Button(second, bold)->Click());
  EXPECT_EQ(bold->reactions, 0);
  toolbar->Hide();
  second->Hide();
  bold->Release();
}

TEST_F(CheckButtonTest, TextsComeFromTheCatalogsAndShortHelpOnlyWithToolTips) {
  for (bool balloons : {true, false}) {
    SCOPED_TRACE(balloons);
    KELFrmBalloons::Set(balloons);
    auto* italic = new KELTestToggle("DrwItalic");
    auto* bar = new KELFrmToolbar("T");
    bar->AddHeader(italic);
    bar->Show();
    KELDlgCheckButton* b = Button(bar, italic);
    EXPECT_EQ(italic->GetTitle(), KELUnicodeString("Italic"));
    EXPECT_EQ(b->GetShortHelp(), KELUnicodeString(balloons ? "Italic" : ""));
    EXPECT_EQ(b->GetHelp(), KELUnicodeString("Sets the selected texts, or the texts created next, in italics."));
    EXPECT_EQ(b->GetLongHelp().str().rfind("Italic\n", 0), 0u);
    EXPECT_EQ(b->GetLongHelpId(), KELUnicodeString("KELDrwCheckButtonHeader.DrwItalic"));
    bar->Release();
    KELHostIdle();
    italic->Release();
  }
}

TEST_F(CheckButtonTest, ARepresentationTakenAwayIsDestroyedAndTheManagerFollows) {
  auto* bold = new KELTestToggle();
  toolbar->AddHeader(bold);
  toolbar->Show();
  ASSERT_NE(KELDrwPropTbManagerImpl::PeekManager(), nullptr);
  EXPECT_EQ(KELDrwPropTbManagerImpl::PeekManager()->GetHeaderIds().Locate("DrwBold"), 1);
  KELDlgCheckButton* button = Button(toolbar, bold);
  KELBaseUnknown_WR weakButton(button);
  KELBaseUnknown_WR weakRep(Rep(toolbar, bold));
  toolbar->Hide();
  // The header let its representation go: its texts no longer reach the button.
  bold->SetHelp("after hiding");
  EXPECT_NE(button->GetHelp(), KELUnicodeString("after hiding"));
  EXPECT_EQ(KELDrwPropTbManagerImpl::PeekManager(), nullptr);
  // Until the host is idle the button still exists; a click then reaches no header.
  ASSERT_TRUE(weakButton.IsAlive());
  button->Click();
  EXPECT_EQ(bold->reactions, 0);
  KELHostIdle();
  EXPECT_FALSE(weakButton.IsAlive());
  EXPECT_FALSE(weakRep.IsAlive());
  bold->Release();
}
