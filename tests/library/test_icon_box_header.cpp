// The icon-box header: its boxes of push or check buttons, kept in agreement in every toolbar
// showing it, and the notifications of a user's clicks.
#include "KELDiagnostics.h"
#include "KELDlgIconBox.h"
#include "KELDlgPushButton.h"
#include "KELDrwIconBoxRepTBar.h"
#include "KELTestToolbars.h"

namespace {
constexpr unsigned long On = KELDlgChkOn;
constexpr unsigned long Off = KELDlgChkOff;
using States = std::vector<unsigned long>;
}  // namespace

class IconBoxHeaderTest : public KELTestToolbars {
 protected:
  // A header has a separate box in each toolbar that shows it, so the toolbar has to be named as
  // well.
  KELDlgIconBox* Box(KELFrmToolbar* bar, KELCommandHeader* h) { return Widget<KELDlgIconBox>(bar, h); }
  // SecondToolbar() must be called before the member second is used, as HideAll allows for tests
  // in which it is still null. Both toolbars get the header before either is shown.
  KELTestIconBox* ShowInTwo(KELTestIconBox* h) {
    toolbar->AddHeader(h);
    SecondToolbar()->AddHeader(h);
    toolbar->Show();
    second->Show();
    return h;
  }
  // This also gives up the test's reference, so h must not be used afterwards.
  void HideAll(KELTestIconBox* h) {
    toolbar->Hide();
    if (second) second->Hide();
    h->Release();
  }
  // Buttons that are no check buttons are skipped, so a push box gives an empty list rather than a
  // failure.
  static States ButtonStates(KELDlgIconBox* box) {
    States out;
    for (int i = 0; i < box->GetIconCount(); ++i)
      if (auto* b = dynamic_cast<KELDlgCheckButton*>(box->GetIcon(i))) out.push_back(b->GetState());
    return out;
  }
  // Sets the buttons directly, past the header, to start from a state the header would not produce
  // itself. The cast is unchecked: the box must hold check buttons, and states needs at least one
  // entry per icon.
  static void SetButtons(KELDlgIconBox* box, const States& states) {
    for (int i = 0; i < box->GetIconCount(); ++i)
      static_cast<KELDlgCheckButton*>(box->GetIcon(i))->SetState(states[static_cast<std::size_t>(i)], 0);
  }
};

TEST_F(IconBoxHeaderTest, ABoxHasOneButtonPerIconOfTheModesKind) {
  struct Case {
    unsigned char push;
    unsigned long boxStyle, buttonStyle;
  };
  // One case shown and hidden; a case that stops early leaves the other to run.
  const auto check = [&](const Case& c, KELTestIconBox* h) {
    KELDlgIconBox* box = Box(toolbar, h);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetName(), "widgetKELDrwJustificationHdr");
    EXPECT_EQ(box->GetStyle(), c.boxStyle);
    EXPECT_EQ(box->GetNumIconPerRow(), 2);
    EXPECT_EQ(box->GetFather(), Rep(toolbar, h));
    ASSERT_EQ(box->GetIconCount(), 3);
    for (int i = 0; i < 3; ++i) {
      KELDialog* b = box->GetIcon(i);
      EXPECT_EQ(b->GetName(), "push" + KELString(std::to_string(i + 1)));
      EXPECT_EQ(b->GetStyle(), c.buttonStyle);
      EXPECT_EQ(b->GetIconName(), "I_Icon" + KELString(std::to_string(i + 1)));
      EXPECT_EQ(b->IsAKindOf("KELDlgPushButton"), c.push == 1);
      EXPECT_EQ(b->IsAKindOf("KELDlgCheckButton"), c.push == 0);
      // The buttons carry the same user data pointer as their box.
      EXPECT_EQ(b->GetUserData(), box->GetUserData());
    }
    EXPECT_EQ(*static_cast<int*>(box->GetUserData()), 1);
    EXPECT_EQ(h->GetTitle(), KELUnicodeString("Justification"));
    EXPECT_EQ(box->GetLongHelpId(), KELUnicodeString("KELDrwIconBoxHeader.KELDrwJustificationHdr"));
    // A push box is always on, whatever it is told.
    h->SetState(Off, 1);
    EXPECT_EQ(h->GetState(), c.push ? On : Off);
    // Weak references are taken while the widgets live, because the plain pointers could not tell
    // afterwards whether the objects are gone.
    KELBaseUnknown_WR weakBox(box), weakButton(box->GetIcon(2));
    toolbar->Hide();
    toolbar->RemoveHeader(h);
    // Widgets are destroyed with a delay, and the idle pass is what carries it out. Without it
    // both references would still be alive here.
    KELHostIdle();
    EXPECT_FALSE(weakBox.IsAlive());
    EXPECT_FALSE(weakButton.IsAlive());
  };
  for (const Case& c : {Case{1, 0x81800000ul, 0x80080000ul}, Case{0, 0x80800000ul, 0x80000000ul}}) {
    SCOPED_TRACE(static_cast<int>(c.push));
    auto* h = new KELTestIconBox("KELDrwJustificationHdr", 3, c.push, 2);
    toolbar->AddHeader(h);
    toolbar->Show();
    check(c, h);
    h->Release();
  }
}

// A click on the icon already selected changes the state and keeps the selection; a click on
// another icon moves the selection and switches the state on. Either way the header copies the
// result to the boxes of both toolbars.
TEST_F(IconBoxHeaderTest, TogglingTheSelectedCheckIconIsAModifyAndItsSelectIsIgnored) {
  KELTestIconBox* h = ShowInTwo(new KELTestIconBox("KELDrwXLineHdr", 3, 0));
  // The selection comes first, since the state set next goes to the button that is selected at
  // that moment.
  h->SetSelect(1, 0);
  h->SetState(On, 1);
  for (KELFrmToolbar* bar : {toolbar, second}) EXPECT_EQ(ButtonStates(Box(bar, h)), (States{Off, On, Off}));

  // The user toggles the second icon off in the second toolbar.
  ASSERT_TRUE(Box(second, h)->ClickIcon(1));
  // The selected icon was on, so the click is heard as one modify carrying its index. The header
  // goes from On to Off while the selection stays at 1.
  EXPECT_EQ(h->calls, std::vector<std::string>{"modify 1"});
  EXPECT_EQ(h->GetState(), Off);
  EXPECT_EQ(h->GetSelect(), 1);
  for (KELFrmToolbar* bar : {toolbar, second}) EXPECT_EQ(ButtonStates(Box(bar, h)), (States{Off, Off, Off}));

  // Then selects the first icon in the first toolbar: it is on, in both.
  h->calls.clear();
  ASSERT_TRUE(Box(toolbar, h)->ClickIcon(0));
  EXPECT_EQ(h->calls, std::vector<std::string>{"select 0"});
  EXPECT_EQ(h->GetState(), On);
  EXPECT_EQ(h->GetSelect(), 0);
  for (KELFrmToolbar* bar : {toolbar, second}) {
    EXPECT_EQ(Box(bar, h)->GetSelect(), 0);
    EXPECT_EQ(ButtonStates(Box(bar, h)), (States{On, Off, Off}));
  }
  // And toggles it back on after switching it off: two modifies, no select.
  h->calls.clear();
  ASSERT_TRUE(Box(toolbar, h)->ClickIcon(0));
  ASSERT_TRUE(Box(toolbar, h)->ClickIcon(0));
  EXPECT_EQ(h->calls, (std::vector<std::string>{"modify 0", "modify 0"}));
  EXPECT_EQ(h->GetState(), On);
  EXPECT_EQ(ButtonStates(Box(second, h)), (States{On, Off, Off}));
  HideAll(h);
}

// Push buttons have no state to toggle, so a second click on the same icon is another select. In a
// check box it would have been a modify.
TEST_F(IconBoxHeaderTest, AClickInAPushBoxSelectsTheIconInEveryToolbar) {
  KELTestIconBox* h = ShowInTwo(new KELTestIconBox("DrwDimLine", 3, 1));
  ASSERT_TRUE(Box(second, h)->ClickIcon(2));
  ASSERT_TRUE(Box(second, h)->ClickIcon(2));
  EXPECT_EQ(h->calls, (std::vector<std::string>{"select 2", "select 2"}));
  EXPECT_EQ(h->GetSelect(), 2);
  EXPECT_EQ(Box(toolbar, h)->GetSelect(), 2);
  EXPECT_EQ(h->GetState(), On);
  EXPECT_FALSE(Box(toolbar, h)->ClickIcon(3));  // no such icon
  // A selection set with notification is heard once, however many toolbars show the header.
  h->calls.clear();
  h->SetSelect(0, 1);
  EXPECT_EQ(h->calls, std::vector<std::string>{"select 0"});
  EXPECT_EQ(Box(second, h)->GetSelect(), 0);
  HideAll(h);
}

// With flag 1 the selected button takes the new state; with flag 0 it keeps the one it had. The
// other buttons are switched off in both cases. From {On, Off, On} with icon 1 selected, flag 1
// gives {Off, On, Off} and flag 0 gives {Off, Off, Off}.
TEST_F(IconBoxHeaderTest, TheStateGoesToTheSelectedButtonOnlyWithTheFlagAndUnchecksTheOthers) {
  struct Case {
    // The value -1 stands for no selection, and every button is then one of the others.
    int selected;
    int flag;
    States before, after;
  };
  const Case cases[] = {
      {1, 1, {On, Off, On}, {Off, On, Off}},
      {1, 0, {On, Off, On}, {Off, Off, Off}},  // the selected button is left as it was
      {1, 0, {Off, On, Off}, {Off, On, Off}},
      {-1, 1, {On, On, On}, {Off, Off, Off}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.selected) + " flag " + std::to_string(c.flag));
    auto* h = new KELTestIconBox("KELDrwXScriptHdr", 3, 0);
    toolbar->AddHeader(h);
    toolbar->Show();
    // The selection is made before the buttons are set by hand, so that it cannot disturb the
    // row's starting states.
    h->SetSelect(c.selected, 0);
    SetButtons(Box(toolbar, h), c.before);
    h->SetState(On, c.flag);
    EXPECT_EQ(ButtonStates(Box(toolbar, h)), c.after);
    // The header's own state follows the call in every row, even where no button ends up on.
    EXPECT_EQ(h->GetState(), On);
    toolbar->Hide();
    toolbar->RemoveHeader(h);
    h->Release();
  }
}

// Three icons give the indices 0 to 2. Both 3 and -2 lie outside and leave the earlier selection
// of 1 standing; -1 is not in the list because it means no selection.
TEST_F(IconBoxHeaderTest, AnIndexWithNoIconIsRefusedByTheHeaderAsByItsBoxes) {
  auto* h = new KELTestIconBox("DrwDimLine", 3, 1);
  for (int refused : {3, -2}) {
    h->SetSelect(1, 0);
    h->SetSelect(refused, 0);
    EXPECT_EQ(h->GetSelect(), 1);
  }
  // Zero icons per row is no usable layout, and the answer is 3, here also the number of icons.
  h->SetNumIconPerRow(0);
  EXPECT_EQ(h->GetNumIconPerRow(), 3);
  h->Release();
}

TEST_F(IconBoxHeaderTest, ButtonSensitivitiesAreSetOneByOneOrAllAtOnce) {
  auto* h = new KELTestIconBox("DrwDimLine", 3, 1);
  // The answers come from the boxes, so a header that no toolbar shows yet counts as disabled,
  // both for one button and as a whole.
  EXPECT_EQ(h->GetSensitivityPriv(1), KELSensDisabled);  // no toolbar
  EXPECT_EQ(h->DoGetSensitivity(), KELSensDisabled);
  ShowInTwo(h);
  struct Case {
    // Button numbers start at 1 and 0 means all of them. A number outside that range, such as 4 or
    // -1 here, changes nothing.
    int i;
    unsigned long s;
    // In these lists 16 is the disabled value and 8 the enabled one, as the first row and the
    // reset before each row show.
    std::vector<unsigned long> buttons;  // after, starting from all enabled
  };
  const Case cases[] = {
      {0, KELSensDisabled, {16, 16, 16}},
      {2, KELSensDisabled, {8, 16, 8}},
      {4, KELSensDisabled, {8, 8, 8}},  // no fourth icon
      {-1, KELSensDisabled, {8, 8, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    // The header lives through all the rows, so the buttons are enabled again before each one.
    h->SetSensitivityPriv(0, KELSensEnabled);
    h->SetSensitivityPriv(c.i, c.s);
    for (KELFrmToolbar* bar : {toolbar, second})
      for (int j = 0; j < 3; ++j)
        EXPECT_EQ(Box(bar, h)->GetIcon(j)->GetSensitivity(), c.buttons[static_cast<std::size_t>(j)]);
    // The header counts its buttons from 1 and the box its icons from 0, hence the shift by one.
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(h->GetSensitivityPriv(j), c.buttons[static_cast<std::size_t>(j - 1)]);
  }
  // The last row left all the buttons enabled, so these two answers come from the number alone: 0
  // and 4 name no single button.
  EXPECT_EQ(h->GetSensitivityPriv(0), KELSensDisabled);
  EXPECT_EQ(h->GetSensitivityPriv(4), KELSensDisabled);
  // A disabled button, or a disabled box, takes no click.
  h->SetSensitivityPriv(2, KELSensDisabled);
  EXPECT_FALSE(Box(toolbar, h)->ClickIcon(1));
  // This acts on the box as a whole. Icon 0 is itself still enabled, yet its click is refused.
  h->SetSensitivity(KELSensDisabled);
  EXPECT_EQ(Box(second, h)->GetSensitivity(), KELSensDisabled);
  EXPECT_FALSE(Box(second, h)->ClickIcon(0));
  EXPECT_TRUE(h->calls.empty());
  HideAll(h);
}

// The header is changed while only the first toolbar shows it. A box made afterwards must take
// over the selection, layout, states and sensitivities instead of starting from defaults.
TEST_F(IconBoxHeaderTest, AToolbarShownLaterStartsFromTheHeader) {
  // Two icons in check mode, one per row; the later change to two per row is thus visible in the
  // new box.
  auto* h = new KELTestIconBox("KELDrwXLineHdr", 2, 0, 1);
  toolbar->AddHeader(h);
  toolbar->Show();
  h->SetSelect(1, 0);
  h->SetState(On, 1);
  h->SetNumIconPerRow(2);
  h->SetSensitivity(KELSensNeutral);
  h->SetSensitivityPriv(1, KELSensDisabled);
  SecondToolbar()->AddHeader(h);
  second->Show();
  KELDlgIconBox* later = Box(second, h);
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->GetSelect(), 1);
  EXPECT_EQ(later->GetNumIconPerRow(), 2);
  EXPECT_EQ(ButtonStates(later), (States{Off, On}));
  EXPECT_EQ(later->GetSensitivity(), KELSensNeutral);
  // Button number 1 is icon 0. Its own sensitivity is carried over separately from the neutral one
  // of the box.
  EXPECT_EQ(later->GetIcon(0)->GetSensitivity(), KELSensDisabled);
  EXPECT_EQ(later->GetIcon(1)->GetSensitivity(), KELSensEnabled);
  HideAll(h);
}

// The header's list and the list a box was built from can differ in length from here on: three
// icons in the header and in the new box, still two in the box already shown.
TEST_F(IconBoxHeaderTest, ANewIconListReachesOnlyToolbarsShownAfterwards) {
  auto* h = new KELTestIconBox("DrwDimLine", 2, 1);
  toolbar->AddHeader(h);
  toolbar->Show();
  h->SetIconList(KELTestIconBox::Icons(3, "I_New"));
  EXPECT_EQ(h->GetIconCount(), 3);
  EXPECT_EQ(Box(toolbar, h)->GetIconCount(), 2);
  EXPECT_EQ(Box(toolbar, h)->GetIcon(0)->GetIconName(), "I_Icon1");
  SecondToolbar()->AddHeader(h);
  second->Show();
  EXPECT_EQ(Box(second, h)->GetIconCount(), 3);
  EXPECT_EQ(Box(second, h)->GetIcon(2)->GetIconName(), "I_New3");
  // Every button number of the header reaches the boxes that have it.
  h->SetSensitivityPriv(3, KELSensDisabled);
  EXPECT_EQ(Box(second, h)->GetIcon(2)->GetSensitivity(), KELSensDisabled);
  HideAll(h);
}

// Short helps are used one per icon or not at all. Two texts for three icons give every button the
// short help of the box, the third as well as the first two.
TEST_F(IconBoxHeaderTest, ButtonsGetTheirOwnShortHelpOnlyWhenThereIsOnePerIcon) {
  struct Case {
    std::vector<std::string> own;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{"Left", "Centre", "Right"}, {"Left", "Centre", "Right"}},
      {{"Left", "Centre"}, {"Justification", "Justification", "Justification"}},
      {{}, {"Justification", "Justification", "Justification"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own.size());
    auto* h = new KELTestIconBox("KELDrwJustificationHdr", 3, 1);
    // The texts must be in place before the toolbar is shown, because the buttons receive their
    // short help at that point.
    h->shortHelps = c.own;
    toolbar->AddHeader(h);
    toolbar->Show();  // the catalog's short help arrives while the toolbar is made
    KELDlgIconBox* box = Box(toolbar, h);
    EXPECT_EQ(box->GetShortHelp(), KELUnicodeString("Justification"));
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(box->GetIcon(j)->GetShortHelp(), KELUnicodeString(c.shown[static_cast<std::size_t>(j)]));
      EXPECT_EQ(box->GetIcon(j)->GetHelp(), box->GetHelp());
      EXPECT_EQ(box->GetIcon(j)->GetLongHelp(), box->GetLongHelp());
    }
    // Guards the comparisons above, which two empty help texts would also pass.
    EXPECT_FALSE(box->GetHelp().IsEmpty());
    toolbar->Hide();
    toolbar->RemoveHeader(h);
    h->Release();
  }
}

TEST_F(IconBoxHeaderTest, ARepresentationThatLostItsBoxIsReportedAndItsButtonsAreNotUsed) {
  auto* h = new KELTestIconBox("DrwDimLine", 3, 1);
  toolbar->AddHeader(h);
  toolbar->Show();
  KELDlgIconBox* box = Box(toolbar, h);
  auto* rep = dynamic_cast<KELDrwIconBoxRepTBar*>(Rep(toolbar, h));
  ASSERT_NE(rep, nullptr);
  // The box is detached from its representation and then destroyed at idle time. The header still
  // has a representation in the toolbar, but one with no box behind it.
  box->SetFather(nullptr);
  box->RequestDelayedDestruction();
  KELHostIdle();
  EXPECT_EQ(rep->GetIconButton(1), nullptr);
  KELDiagnostics::Clear();
  // The call must survive the missing box, and no button can take the new value.
  h->SetSensitivityPriv(0, KELSensDisabled);  // the loop goes on past it
  h->SetSelect(2, 0);
  // The header records the selection itself, so it changes even though no box could follow.
  EXPECT_EQ(h->GetSelect(), 2);
  EXPECT_EQ(h->GetSensitivityPriv(1), KELSensDisabled);
  // Cleared again so that the report searched for below can only come from hiding the toolbar.
  KELDiagnostics::Clear();
  toolbar->Hide();
  KELHostIdle();
  bool reported = false;
  for (const auto& a : KELDiagnostics::Assertions())
    reported = reported || (a.kind.empty() && a.text == "It is not a KELDlgIconBox???");
  EXPECT_TRUE(reported);
  KELDiagnostics::Clear();
  h->Release();
}

// The representation is built by hand around a toggle header, borrowing that header's starter and
// toolbar. It makes its box all the same, but finds no icon-box header to pass clicks to.
TEST_F(IconBoxHeaderTest, ARepresentationOfAnotherHeaderKeepsNoHeaderAndPassesNothingOn) {
  auto* other = new KELTestToggle();
  KELCmdStarter* starter = toolbar->AddHeader(other);
  auto* rep = new KELDrwIconBoxRepTBar(starter, toolbar, other, 2, KELTestIconBox::Icons(2), 0);
  KELDlgIconBox* box = rep->GetIconBox();
  ASSERT_NE(box, nullptr);
  // The name lacks the header's part, which for an icon-box header follows the word widget.
  EXPECT_EQ(box->GetName(), "widget");
  // GetIconButton counts from 1, so with two icons 0 and 3 fall just outside the range.
  EXPECT_EQ(rep->GetIconButton(0), nullptr);
  EXPECT_EQ(rep->GetIconButton(3), nullptr);
  ASSERT_NE(rep->GetIconButton(2), nullptr);
  // A toggle of the selected icon, then a click on the other: neither reaches any header.
  box->SetSelect(0, 0);
  ASSERT_TRUE(box->ClickIcon(0));
  ASSERT_TRUE(box->ClickIcon(1));
  EXPECT_EQ(other->reactions, 0);
  KELBaseUnknown_WR weakBox(box);
  // The representation owns its box, so the box must go with it at the idle pass.
  rep->RequestDelayedDestruction();
  KELHostIdle();
  EXPECT_FALSE(weakBox.IsAlive());
  toolbar->RemoveHeader(other);
  other->Release();
}

// Reports of a representation without its box name the header's operation that met it, each
// at its own line, not the walk over the representations.
TEST_F(IconBoxHeaderTest, AMissingBoxIsReportedAtTheOperationThatMetIt) {
  auto* h = new KELTestIconBox("DrwDimLine", 3, 1);
  toolbar->AddHeader(h);
  toolbar->Show();
  KELDlgIconBox* box = Box(toolbar, h);
  box->SetFather(nullptr);
  box->RequestDelayedDestruction();
  KELHostIdle();
  KELDiagnostics::Clear();
  h->SetNumIconPerRow(2);
  h->SetHelp(KELUnicodeString("help"));
  // An ASSERT, because the two records are read by index right after it.
  ASSERT_EQ(KELDiagnostics::Assertions().size(), 2u);
  const KELAssertionRecord& first = KELDiagnostics::Assertions()[0];
  // This local name hides the fixture's second toolbar for the rest of the test.
  const KELAssertionRecord& second = KELDiagnostics::Assertions()[1];
  for (const KELAssertionRecord* r : {&first, &second}) {
    EXPECT_EQ(r->kind, "ON POINTER ");
    EXPECT_EQ(r->file, "KELDrwIconBoxHeader.cpp");
  }
  // Both operations run over the representations in the same way. Different lines show that each
  // report was placed in the operation and not in a shared walk.
  EXPECT_NE(first.line, second.line);
  KELDiagnostics::Clear();
  toolbar->Hide();
  KELHostIdle();
  KELDiagnostics::Clear();
  h->Release();
}
