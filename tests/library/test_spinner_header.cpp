
/*
 * Shows a KELTestSpinnerHeader in one toolbar or two and compares what the header answers with
 * what the spinners hold. Values go down from a header setter to the spinners already shown, and a
 * toolbar shown later builds its spinner from the header's state. A user's entry goes the other
 * way, as a notification that carries the spinner. Step, precision and width also outlive a
 * header, which the tests check by restarting the host or building a second header. Widgets are
 * destroyed at idle time, so KELHostIdle has to run before a test may rely on their being gone.
 */
#include <cmath>
// The spinner header: its spinners, bare or behind a prefix label, kept in agreement in every
// toolbar showing it.
#include "KELDiagnostics.h"
#include "KELDlgFrame.h"
#include "KELDlgLabel.h"
#include "KELDlgSpinner.h"
#include "KELDrwSpinnerRepTBar.h"
#include "KELMgnMagnitude.h"
#include "KELTestToolbars.h"

// First and Second look the spinner up at each call instead of keeping it, since a toolbar can
// rebuild its representation: once the setup menu has set a value, a spinner found earlier may no
// longer be the one on show.
class SpinnerHeaderTest : public KELTestToolbars {
 protected:
  KELDlgSpinner* First(KELCommandHeader* h) { return Widget<KELDlgSpinner>(toolbar, h); }
  KELDlgSpinner* Second(KELCommandHeader* h) { return Widget<KELDlgSpinner>(second, h); }
  void Show(KELCommandHeader* h) {
    toolbar->AddHeader(h);
    toolbar->Show();
  }
  void ShowSecond(KELCommandHeader* h) {
    SecondToolbar()->AddHeader(h);
    second->Show();
  }
  static double StoredDouble(const char* key) {
    // The start value is far from the step 4 the tests expect, so a read that leaves v untouched
    // cannot pass for a stored step.
    double v = -999;
    Preferences()->ReadAttr(key, &v, 1);
    return v;
  }
};

TEST_F(SpinnerHeaderTest, ACatalogPrefixPutsALabelBeforeTheSpinnerInAFrame) {
  struct Case {
    const char* id;
    const char* name;  // the header object's name, when the workbench gives it one
    const char* prefix;
    const char* labelShortHelp;
  };
  const Case cases[] = {
      {"DrwOrientation", nullptr, nullptr, nullptr},
      {"DrwXPosition", nullptr, "X:", "X Position"},
      // The label's helps follow the header's name, not its identifier.
      {"DrwXPosition", "DrwYPosition", "X:", "Y Position"},
  };
  // One case shown and hidden; a case that stops early leaves the others to run.
  const auto check = [&](const Case& c, KELTestSpinnerHeader* h) {
    auto* rep = dynamic_cast<KELDrwSpinnerRepTBar*>(Rep(toolbar, h));
    ASSERT_NE(rep, nullptr);
    KELDlgSpinner* spinner = First(h);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->GetName(), "widget" + KELString(c.id));
    EXPECT_EQ(spinner->GetStyle(), 0x80060000ul);
    EXPECT_NE(spinner->GetUserData(), nullptr);
    EXPECT_EQ(*static_cast<int*>(spinner->GetUserData()), 1);
    EXPECT_EQ(spinner->GetShortHelp(), h->GetTitle());
    EXPECT_EQ(spinner->GetLongHelpId(), KELUnicodeString("KELDrwSpinnerHeader." + std::string(c.id)));
    if (!c.prefix) {
      // Without a prefix no frame is made: the spinner itself is the top widget and hangs directly
      // under the representation. With a prefix the frame takes that place and the spinner moves
      // one level down.
      EXPECT_EQ(rep->GetTopWidget(), spinner);
      EXPECT_EQ(spinner->GetFather(), rep);
    } else {
      auto* frame = dynamic_cast<KELDlgFrame*>(rep->GetTopWidget());
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->GetName(), "frame" + KELString(c.id));
      EXPECT_EQ(frame->GetStyle(), 0x80080000ul);
      EXPECT_EQ(frame->GetFather(), rep);
      EXPECT_EQ(spinner->GetFather(), frame);
      auto* label = dynamic_cast<KELDlgLabel*>(frame->FindChild("label" + KELString(c.id)));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->GetTitle(), KELUnicodeString(c.prefix));
      EXPECT_EQ(label->GetShortHelp(), KELUnicodeString(c.labelShortHelp));
      // Pointers are compared, not the integers behind them: label, frame and spinner must share
      // one block of user data.
      EXPECT_EQ(label->GetUserData(), spinner->GetUserData());
      EXPECT_EQ(frame->GetUserData(), spinner->GetUserData());
      ASSERT_EQ(frame->GetAttachments().size(), 1u);
      EXPECT_EQ(frame->GetAttachments()[0].line, 0);
      EXPECT_EQ(frame->GetAttachments()[0].kind, 5);
      EXPECT_EQ(frame->GetAttachments()[0].widgets, (std::vector<KELString>{label->GetName(), spinner->GetName()}));
    }
    // The setup menu is on the spinner.
    EXPECT_EQ(MenuItems(spinner),
              (std::vector<std::string>{"DrwSeparatorSetupMenu", "SetWidth", "SetStep", "SetPrecision"}));
    // Hidden: the whole representation goes at the next idle time.
    KELBaseUnknown_WR top(rep->GetTopWidget()), weakSpinner(spinner);
    // The weak references were taken while the widgets lived. After the idle call they are what
    // may still be asked, because the plain spinner pointer then refers to a destroyed object.
    toolbar->Hide();
    toolbar->RemoveHeader(h);
    KELHostIdle();
    EXPECT_FALSE(top.IsAlive());
    EXPECT_FALSE(weakSpinner.IsAlive());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto* h = new KELTestSpinnerHeader(c.id);
    // The name goes in before the toolbar builds the label, whose short help depends on it: the
    // third case keeps the identifier DrwXPosition and still reads "Y Position".
    if (c.name) h->SetName(c.name);
    Show(h);
    check(c, h);
    // An assertion that fails inside the lambda returns from the lambda alone, so the header is
    // released here in that case too.
    h->Release();
  }
  // (The manager reports the missing style header; nothing else may be reported.)
  for (const auto& a : KELDiagnostics::Assertions())
    if (a.file.rfind("KELDrwSpinner", 0) == 0) ADD_FAILURE() << a.formatted;
}

TEST_F(SpinnerHeaderTest, EveryToolbarShowsTheHeadersStateAndALaterOneStartsFromIt) {
  static char format[] = "%.1f deg";
  struct Case {
    unsigned long long style;
    bool numeric;
  };
  // The two styles differ in the bit 0x20000. With it the text follows the precision, so 12.5 at
  // precision 2 reads "12.50"; without it the format "%.1f deg" applies and gives "12.5 deg".
  for (const Case& c : {Case{0x60000, true}, Case{0x40000, false}}) {
    SCOPED_TRACE(c.style);
    auto* h = new KELTestSpinnerHeader("DrwOrientation", c.style);
    Show(h);
    h->SetMinMaxStep(-5, 50, 2.5);
    h->SetValue(12.5, 0);
    h->SetPrecision(2);
    h->SetVisibleTextWidth(7);
    h->SetFormat(format);
    h->SetSensitivity(KELSensNeutral);
    // The second toolbar is shown after the setters on purpose: the first spinner got its state
    // one setter at a time, the second has to take it whole from the header when it is built.
    ShowSecond(h);
    for (KELDlgSpinner* s : {First(h), Second(h)}) {
      SCOPED_TRACE(s == First(h) ? "first toolbar" : "second toolbar");
      EXPECT_NE(s, nullptr);
      // Skipping the missing spinner, rather than asserting, lets the hiding and the release at
      // the end of the pass still happen.
      if (!s) continue;
      double min = 0, max = 0, step = 0;
      s->GetMinMaxStep(min, max, step);
      EXPECT_EQ(min, -5);
      EXPECT_EQ(max, 50);
      EXPECT_EQ(step, 2.5);
      EXPECT_EQ(s->GetValue(), 12.5);
      EXPECT_EQ(s->GetVisibleTextWidth(), 7);
      EXPECT_EQ(s->GetFormat(), "%.1f deg");
      EXPECT_EQ(s->GetSensitivity(), KELSensNeutral);
      // A numeric spinner shows its precision; another one its format.
      EXPECT_EQ(s->GetText(), KELUnicodeString(c.numeric ? "12.50" : "12.5 deg"));
    }
    EXPECT_EQ(h->GetFormat(), format);
    EXPECT_TRUE(h->modified.empty());  // no notification asked for
    toolbar->Hide();
    second->Hide();
    h->Release();
  }
}

TEST_F(SpinnerHeaderTest, RangeAndStepReadBackInBothForms) {
  auto* h = new KELTestSpinnerHeader();
  Show(h);
  double min = 0, max = 0, step = 0;
  h->SetRange(0, 100, 5);
  h->GetMinMaxStep(min, max, step);
  EXPECT_EQ(std::vector<double>({min, max, step}), std::vector<double>({0, 100, 5}));
  First(h)->GetMinMaxStep(min, max, step);
  EXPECT_EQ(step, 5);
  // The step 2.7 has no exact integer form. GetRange cuts it to 2, where rounding would give 3,
  // while the bounds 0.5 and 9.5 are exact in a float and can be compared with plain equality.
  h->SetMinMaxStep(0.5, 9.5, 2.7);
  float fmin = 0, fmax = 0;
  int istep = 0;
  h->GetRange(fmin, fmax, istep);
  EXPECT_EQ(fmin, 0.5f);
  EXPECT_EQ(fmax, 9.5f);
  EXPECT_EQ(istep, 2);
  // GetIncrement is separate from the step: it answers 0 here although GetRange has just given 2.
  EXPECT_EQ(h->GetIncrement(), 0);
  h->SetCurrentValue(3.25f, 0);
  EXPECT_EQ(h->GetCurrentValue(), 3.25f);
  EXPECT_EQ(First(h)->GetCurrentValue(), 3.25f);
  toolbar->Hide();
  h->Release();
}

TEST_F(SpinnerHeaderTest, AValueOutsideTheRangeIsRefusedByTheHeaderAndItsSpinners) {
  auto* h = new KELTestSpinnerHeader();
  Show(h);
  h->SetMinMaxStep(0, 10, 1);
  h->SetValue(4, 0);
  // One value lies above the range and one below. NaN is there because it compares false with both
  // bounds, so a check written as "below min or above max" would let it through.
  for (double refused : {10.5, -1.0, std::nan("")}) {
    // Notification is asked for, yet a refused value must stay silent: the list of modifications
    // is still empty after the loop.
    h->SetValue(refused, 1);
    EXPECT_EQ(h->GetValue(), 4);
    EXPECT_EQ(First(h)->GetValue(), 4);
  }
  EXPECT_TRUE(h->modified.empty());
  // A narrower range brings the value in, in the header as in the spinners.
  h->SetMinMaxStep(5, 10, 1);
  // The value 4 lies below the new range 5 to 10 and moves to the nearer bound, 5.
  EXPECT_EQ(h->GetValue(), 5);
  EXPECT_EQ(First(h)->GetValue(), 5);
  toolbar->Hide();
  h->Release();
}

TEST_F(SpinnerHeaderTest, TheUsersValueReachesTheHeaderWithItsSpinnerWhichDoesNotReadItBack) {
  auto* h = new KELTestSpinnerHeader();
  Show(h);
  ShowSecond(h);
  h->SetMinMaxStep(0, 10, 2);
  // Typing 3 and stepping up once by the step 2 gives 5. Both entries are made in the second
  // toolbar, so its spinner is recorded twice.
  ASSERT_TRUE(Second(h)->TypeValue(3));
  ASSERT_TRUE(Second(h)->StepUp());
  EXPECT_EQ(h->modified, (std::vector<void*>{Second(h), Second(h)}));
  EXPECT_EQ(Second(h)->GetValue(), 5);
  EXPECT_EQ(h->GetValue(), 0);  // the subclass decides
  EXPECT_EQ(First(h)->GetValue(), 0);
  // A value set with notification is heard once, however many toolbars show the header, and
  // every spinner already shows it then.
  h->modified.clear();
  h->SetValue(7, 1);
  ASSERT_EQ(h->modified.size(), 1u);
  EXPECT_EQ(First(h)->GetValue(), 7);
  EXPECT_EQ(Second(h)->GetValue(), 7);
  h->modified.clear();
  h->SetSensitivity(KELSensDisabled);
  // A disabled spinner turns the entry down itself, so the header hears nothing of it.
  EXPECT_FALSE(First(h)->TypeValue(1));
  EXPECT_TRUE(h->modified.empty());
  toolbar->Hide();
  second->Hide();
  h->Release();
}

TEST_F(SpinnerHeaderTest, WidthStepAndPrecisionPersistAndAnUnusableStoredStepIsIgnored) {
  SetWorkshop("Drafting");
  auto* h = new KELTestSpinnerHeader("DrwXPosition");
  Show(h);
  h->SetVisibleTextWidth(9);
  h->SetMinMaxStep(0, 100, 4);
  h->SetPrecision(5);
  h->SetPrecision(-1);  // refused: a precision the setting cannot keep
  h->SetPrecision(7);
  // The values -1 and 7 are both turned down, and a refusal keeps the last accepted precision
  // instead of moving to a limit.
  EXPECT_EQ(h->GetPrecision(), 5);
  toolbar->Hide();
  toolbar->RemoveHeader(h);
  h->Release();
  KELHostIdle();
  RestartHost();
  // The preference key is made of the workshop, the header's identifier and "_step", which is why
  // the workshop is set before the header is made.
  EXPECT_EQ(StoredDouble("Drafting.DrwXPosition_step"), 4);

  struct Case {
    double storedStep;
    double step;
  };
  // A stored step of 3 is taken. The stored 0.0005 is dropped and the step is 2, which nobody
  // stored, so it is the header's own start value. This header has no unit; with a length unit the
  // same number is kept, as a later test shows.
  for (const Case& c : {Case{3, 3}, Case{0.0005, 2}}) {
    SCOPED_TRACE(c.storedStep);
    Preferences()->WriteAttr("Drafting.DrwXPosition_step", &c.storedStep, 1);
    auto* again = new KELTestSpinnerHeader("DrwXPosition");
    Show(again);
    double min = 0, max = 0, step = 0;
    again->GetMinMaxStep(min, max, step);
    EXPECT_EQ(step, c.step);
    First(again)->GetMinMaxStep(min, max, step);
    EXPECT_EQ(step, c.step);
    // Precision and width were stored by the first header and are not written again in this loop,
    // so they must come back even when the stored step is ignored.
    EXPECT_EQ(again->GetPrecision(), 5);
    EXPECT_EQ(First(again)->GetPrecision(), 5);
    EXPECT_EQ(First(again)->GetVisibleTextWidth(), 9);
    toolbar->Hide();
    toolbar->RemoveHeader(again);
    again->Release();
    KELHostIdle();
  }
}

TEST_F(SpinnerHeaderTest, AUnitReachesTheSpinnersAtTheNextUnitsChangeOrTheNextToolbar) {
  struct Case {
    KELDrwSpinnerHeaderUnit unit;
    KELDlgControl::KELDlgUnit shown, afterChange;
  };
  const Case cases[] = {
      {KELDrwSpinnerHeaderUnit::LengthUnit, KELDlgControl::KELDlgUnitMillimeter, KELDlgControl::KELDlgUnitInch},
      {KELDrwSpinnerHeaderUnit::AngleUnit, KELDlgControl::KELDlgUnitDegree, KELDlgControl::KELDlgUnitGrade},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    auto* h = new KELTestSpinnerHeader("DrwXPosition");
    Show(h);
    // SetUnit on a shown header leaves the existing spinner without a unit. The second toolbar,
    // built afterwards, has it at once, and the change of the current unit below brings both
    // spinners into line.
    h->SetUnit(c.unit);
    EXPECT_EQ(First(h)->GetUnit(), KELDlgControl::KELDlgUnitNone);  // not yet
    ShowSecond(h);
    EXPECT_EQ(Second(h)->GetUnit(), c.shown);
    if (c.unit == KELDrwSpinnerHeaderUnit::LengthUnit) KELMgnMagnitude::Length()->SetCurrentUnit("INCH");
    else KELMgnMagnitude::Angle()->SetCurrentUnit("GRADE");
    for (KELDlgSpinner* s : {First(h), Second(h)}) {
      EXPECT_EQ(s->GetUnit(), c.afterChange);
      EXPECT_EQ(s->GetPrecision(), 3);
    }
    KELTestResetHostState();
    toolbar->Hide();
    second->Hide();
    // Both toolbars give the header up before its release, so the unit change made after the loop
    // must find no listener left.
    toolbar->RemoveHeader(h);
    second->RemoveHeader(h);
    h->Release();
  }
  // Once the header is gone the units options reach nobody.
  KELMgnMagnitude::Length()->SetCurrentUnit("INCH");
}

TEST_F(SpinnerHeaderTest, SensitivityGoesToEverySpinnerAndAToolbarShownLaterTakesIt) {
  auto* h = new KELTestSpinnerHeader();
  EXPECT_EQ(h->DoGetSensitivity(), KELSensDisabled);  // no spinner to ask
  Show(h);
  h->SetSensitivity(KELSensDisabled);
  ShowSecond(h);
  EXPECT_EQ(Second(h)->GetSensitivity(), KELSensDisabled);
  h->SetSensitivity(KELSensEnabled);
  EXPECT_EQ(First(h)->GetSensitivity(), KELSensEnabled);
  EXPECT_EQ(Second(h)->GetSensitivity(), KELSensEnabled);
  EXPECT_EQ(h->GetSensitivity(), KELSensEnabled);
  toolbar->Hide();
  second->Hide();
  h->Release();
}

TEST_F(SpinnerHeaderTest, StepAndPrecisionSetThroughTheSetupMenuReachTheSpinner) {
  SetWorkshop("Drafting");
  auto* h = new KELTestSpinnerHeader("DrwXPosition");
  Show(h);
  // One item set; an item that stops early leaves the other to be tried.
  const auto set = [&](const char* item) {
    // The spinner is fetched anew for each item, because setting the first item replaces the
    // toolbar's spinner and its menu with it.
    KELDlgPushItem* push = MenuItem(First(h), item);
    ASSERT_NE(push, nullptr);
    ASSERT_TRUE(push->Activate());
    KELDrwEditionPanel* panel = OpenPanel(Rep(toolbar, h));
    ASSERT_NE(panel, nullptr);
    panel->GetSpinner()->TypeValue(4);
    ASSERT_TRUE(panel->PressOK());
  };
  for (const char* item : {"SetStep", "SetPrecision"}) {
    SCOPED_TRACE(item);
    set(item);
    // The idle step stands outside the lambda so that it also runs when an item stopped early, and
    // the second item starts from a settled toolbar.
    KELHostIdle();
  }
  double min = 0, max = 0, step = 0;
  h->GetMinMaxStep(min, max, step);
  EXPECT_EQ(step, 4);
  EXPECT_EQ(h->GetPrecision(), 4);
  // The workshop was set again: the toolbar's new spinner shows the values.
  ASSERT_NE(First(h), nullptr);
  First(h)->GetMinMaxStep(min, max, step);
  EXPECT_EQ(step, 4);
  EXPECT_EQ(First(h)->GetPrecision(), 4);
  RestartHost();
  EXPECT_EQ(StoredDouble("Drafting.DrwXPosition_step"), 4);
  toolbar->Hide();
  h->Release();
}

TEST_F(SpinnerHeaderTest, ALengthStepBelowAMillimetreTakenByThePanelIsReadBack) {
  SetWorkshop("Drafting");
  auto* h = new KELTestSpinnerHeader("DrwXPosition");
  // The unit must be in place before Show, since a spinner already on screen would not take it
  // until the next units change.
  h->SetUnit(KELDrwSpinnerHeaderUnit::LengthUnit);
  Show(h);
  ASSERT_TRUE(MenuItem(First(h), "SetStep")->Activate());
  KELDrwEditionPanel* panel = OpenPanel(Rep(toolbar, h));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->GetSpinner()->TypeValue(0.0005));  // 0.5 mm
  ASSERT_TRUE(panel->PressOK());
  toolbar->Hide();
  toolbar->RemoveHeader(h);
  h->Release();
  KELHostIdle();
  RestartHost();
  auto* again = new KELTestSpinnerHeader("DrwXPosition");
  // The unit is needed on the second header as well: without one, the stored 0.0005 would be
  // ignored and the step would read 2.
  again->SetUnit(KELDrwSpinnerHeaderUnit::LengthUnit);
  Show(again);
  double min = 0, max = 0, step = 0;
  again->GetMinMaxStep(min, max, step);
  EXPECT_DOUBLE_EQ(step, 0.0005);
  toolbar->Hide();
  again->Release();
}

TEST_F(SpinnerHeaderTest, ARepresentationThatLostItsSpinnerIsReported) {
  auto* h = new KELTestSpinnerHeader();
  Show(h);
  KELDlgSpinner* spinner = First(h);
  // Detaching the spinner and letting it be destroyed at idle time leaves a representation with no
  // spinner in it. The diagnostics are cleared afterwards, so the counts below belong to SetValue
  // and to the hiding.
  spinner->SetFather(nullptr);
  spinner->RequestDelayedDestruction();
  KELHostIdle();
  KELDiagnostics::Clear();
  h->SetValue(1, 0);  // the setters go on past it
  ASSERT_EQ(KELDiagnostics::Assertions().size(), 1u);
  EXPECT_EQ(KELDiagnostics::Assertions()[0].kind, "ON POINTER ");
  EXPECT_EQ(KELDiagnostics::Assertions()[0].file, "KELDrwSpinnerHeader.cpp");
  // The header keeps the new value although there was no spinner to pass it to.
  EXPECT_EQ(h->GetValue(), 1);
  KELDiagnostics::Clear();
  toolbar->Hide();
  KELHostIdle();
  ASSERT_EQ(KELDiagnostics::Assertions().size(), 1u);
  EXPECT_EQ(KELDiagnostics::Assertions()[0].kind, "");
  EXPECT_EQ(KELDiagnostics::Assertions()[0].text, "It is not a KELDlgSpinner???");
  KELDiagnostics::Clear();
  h->Release();
}
