// Control headers: geometry persisted per workshop and header, the setup menu, its edition
// panels and the reset of the style toolbar.
#include <fstream>

#include "KELDlgLabel.h"
#include "KELDlgSpinner.h"
#include "KELTestToolbars.h"

// The cases share one pattern: build a header on the fixture's toolbar, act on the header or on a
// panel opened from its setup menu, then compare the header, its widget and the stored preference.
// Restarting the host between writing and reading makes a case depend on what was saved, not on
// what the session still holds.
class ControlHeaderTest : public KELTestToolbars {
 protected:
  // Writes one stored value as an earlier session would have, then restarts the host.
  void Store(const std::string& key, int value) {
    Preferences()->WriteAttr(key.c_str(), &value, 1);
    Preferences()->SaveRepository();
    RestartHost();
  }
  // The overload fixes the type under which the value is stored, so callers must pass a double for
  // the step and an int for widths, heights and precision.
  void Store(const std::string& key, double value) {
    Preferences()->WriteAttr(key.c_str(), &value, 1);
    Preferences()->SaveRepository();
    RestartHost();
  }
  // The result of ReadAttr is not looked at: when nothing is read, v keeps the fallback. The
  // default of -999 equals no value the cases expect, so a missing key fails the comparison.
  static int StoredInt(const std::string& key, int fallback = -999) {
    int v = fallback;
    Preferences()->ReadAttr(key.c_str(), &v, 1);
    return v;
  }
  // Activates a setup-menu item of the header's widget in the fixture's toolbar.
  KELDrwEditionPanel* Activate(KELCommandHeader* header, const char* item) {
    KELDlgPushItem* push = MenuItem(Rep(toolbar, header)->GetDialog(), item);
    // EXPECT and not ASSERT, because the ASSERT macros can only be used in functions returning
    // void.
    EXPECT_NE(push, nullptr) << item;
    // A null result can mean a missing item, a refused activation or an item that opens no panel.
    // Only the missing item fails here; callers judge the rest.
    if (!push || !push->Activate()) return nullptr;
    return OpenPanel(Rep(toolbar, header));
  }
  // Counts the workshops the frame makes current from now on.
  struct WorkshopWatch {
    WorkshopWatch() : listener(new KELEventSubscriber()) {
      // The callback captures this, so a watch must stay where it was built and must not be
      // copied. Names are appended in the order the frame announces them.
      auto note = [this](const KELCallbackEvent& e) {
        names.push_back(static_cast<KELFrmWorkshopChanged*>(e.notification)->GetWorkshopName().str());
      };
      listener->AddCallback(KELApplicationFrame::GetFrame(), "KELFrmWorkshopChanged", note);
    }
    ~WorkshopWatch() { listener->Release(); }
    KELEventSubscriber* listener;
    std::vector<std::string> names;
  };
};

// Setters alone must persist: the case never saves the repository itself. Three different numbers
// are used so that a mix-up between the settings would show.
TEST_F(ControlHeaderTest, AWidthSavedByASetterIsReadByAToolbarBuiltAfterARestart) {
  SetWorkshop("Drafting");
  auto* size = new KELTestCombo("DrwFontSize");
  toolbar->AddHeader(size);
  toolbar->Show();
  size->SetVisibleTextWidth(7);
  size->SetDropDownTextWidth(33);
  size->SetVisibleTextHeight(12);
  // The first toolbar display and header are gone before the restart, so the second header cannot
  // take its sizes from a living one.
  toolbar->Hide();
  size->Release();
  KELHostIdle();

  RestartHost();
  // The key is the workshop, a dot, the header name and the suffix of the setting.
  EXPECT_EQ(StoredInt("Drafting.DrwFontSize_visibleTextWidth"), 7);
  auto* again = new KELTestCombo("DrwFontSize");
  toolbar->AddHeader(again);
  toolbar->Show();
  KELDlgCombo* combo = Widget<KELDlgCombo>(toolbar, again);
  EXPECT_EQ(combo->GetVisibleTextWidth(), 7);
  EXPECT_EQ(combo->GetDropDownTextWidth(), 33);
  EXPECT_EQ(combo->GetVisibleTextHeight(), 12);
  EXPECT_EQ(again->GetVisibleTextWidth(), 7);
  toolbar->Hide();
  again->Release();
}

TEST_F(ControlHeaderTest, StoredValuesOutsideTheirRangesAreIgnored) {
  // The stored value is a double so that one table can hold both whole settings and fractional
  // steps; taken tells whether the reader must accept it.
  struct Case {
    const char* suffix;
    double stored;
    bool taken;
  };
  // The limits themselves are accepted and the next value beyond is not: width 1 to 20, precision
  // 0 to 6, step 0.001 to 100000. For the drop-down width and the height only the upper limits, 40
  // and 45, are tried.
  const Case cases[] = {
      {"_visibleTextWidth", 0, false},  {"_visibleTextWidth", 1, true},    {"_visibleTextWidth", 20, true},
      {"_visibleTextWidth", 21, false}, {"_dropDownTextWidth", 40, true},  {"_dropDownTextWidth", 41, false},
      {"_visibleTextHeight", 45, true}, {"_visibleTextHeight", 46, false}, {"_precision", -1, false},
      {"_precision", 0, true},          {"_precision", 6, true},           {"_precision", 7, false},
      {"_step", 0.001, true},           {"_step", 100000, true},           {"_step", 0.0009, false},
      {"_step", 100000.5, false},
  };
  SetWorkshop("Drafting");
  for (const Case& c : cases) {
    std::string suffix = c.suffix;
    SCOPED_TRACE(suffix + " " + std::to_string(c.stored));
    std::string key = "Drafting.DrwXPosition" + suffix;
    // The step is written as a double and the others as an int, matching the type each reader asks
    // for.
    if (suffix == "_step") Store(key, c.stored);
    else Store(key, static_cast<int>(c.stored));
    auto* h = new KELTestControl("KELDrwSpinnerHeader", "DrwXPosition");
    // -5 lies outside all the ranges in the table, so getting it back can only mean that the
    // stored value was ignored.
    double fallback = -5;
    double read = suffix == "_visibleTextWidth"    ? h->ReadVisibleTextWidth(-5)
                  : suffix == "_dropDownTextWidth" ? h->ReadDropDownTextWidth(-5)
                  : suffix == "_visibleTextHeight" ? h->ReadVisibleTextHeight(-5)
                  : suffix == "_precision"         ? h->ReadPrecision(-5)
                                                   : h->ReadStep(-5);
    EXPECT_EQ(read, c.taken ? c.stored : fallback);
    h->Release();
    // Cases share keys, for example four of them use the visible width, so each removes its value
    // before the next one starts.
    Preferences()->RemoveAttr(key.c_str());
  }
}

// The same header is read first without and then with a workshop, which shows that the key is
// worked out from the current workshop and not fixed when the header is built.
TEST_F(ControlHeaderTest, KeysNameTheWorkshopAndTheHeaderOrAreBareWithoutAWorkshop) {
  auto* h = new KELTestControl("KELDrwComboLineTypeHeader", "DrwLineType");
  Store("_visibleTextWidth", 4);
  EXPECT_EQ(h->ReadVisibleTextWidth(9), 4);
  EXPECT_TRUE(h->settingName.IsEmpty());
  SetWorkshop("Layout");
  // The bare value 4 is no fallback for a workshop: nothing is stored under Layout yet, so the
  // caller's default 9 comes back.
  EXPECT_EQ(h->ReadVisibleTextWidth(9), 9);
  EXPECT_EQ(h->settingName, "Layout.DrwLineType");
  h->SetVisibleTextWidth(6);
  RestartHost();
  EXPECT_EQ(StoredInt("Layout.DrwLineType_visibleTextWidth"), 6);
  // Writing under the workshop's key leaves the bare key as it was.
  EXPECT_EQ(StoredInt("_visibleTextWidth"), 4);
  h->Release();
}

// The expected lists include the separators and fix the order of the items, so adding or moving a
// menu item means changing them here.
TEST_F(ControlHeaderTest, TheSetupMenuOffersTheItemsOfTheHeaderKind) {
  using Items = std::vector<std::string>;
  const Items combo = {"DrwSeparatorSetupMenu", "SetWidth", "SetDdWidth", "SetHeight"};
  // The base list is taken by value, so appending to it leaves the shared combo list unchanged for
  // the next row.
  auto plus = [](Items a, std::initializer_list<const char*> more) {
    for (const char* m : more) a.push_back(m);
    return a;
  };
  struct Case {
    const char* what;
    KELCommandHeader* header;
    Items items;
  };
  Case cases[] = {
      {"text combo", new KELTestCombo("DrwFontName", 0x40000), combo},
      {"numeric combo", new KELTestCombo("DrwPrecision", 0x160000), plus(combo, {"SetPrecision"})},
      {"combo with icons", new KELTestCombo("DrwTolDescrip", 0x1040000), plus(combo, {"SetIconDisplay"})},
      {"style combo", new KELTestStyleCombo(),
       plus({"DrwSeparatorSetupMenuReset", "Reset"}, {"DrwSeparatorSetupMenu", "SetWidth", "SetDdWidth", "SetHeight"})},
      {"spinner", new KELTestSpinner(), {"DrwSeparatorSetupMenu", "SetWidth", "SetStep", "SetPrecision"}},
      {"colour", new KELTestControl("KELDrwComboColorHeader", "DrwColor"), {"DrwSeparatorSetupMenu", "SetWidth"}},
      {"line type",
       new KELTestControl("KELDrwComboLineTypeHeader", "DrwLineType"),
       {"DrwSeparatorSetupMenu", "SetWidth", "SetHeight"}},
      {"thickness",
       new KELTestControl("KELDrwComboThicknessHeader", "DrwThickness"),
       {"DrwSeparatorSetupMenu", "SetWidth", "SetHeight"}},
      {"not a control", new KELTestToggle(), {}},
  };
  // All headers go onto the toolbar before it is shown, and the menus are read from the widgets
  // that exist afterwards.
  for (Case& c : cases) toolbar->AddHeader(c.header);
  toolbar->Show();
  for (Case& c : cases) EXPECT_EQ(MenuItems(Rep(toolbar, c.header)->GetDialog()), c.items) << c.what;
  EXPECT_EQ(MenuItem(Rep(toolbar, cases[0].header)->GetDialog(), "SetDdWidth")->GetTitle(),
            KELUnicodeString("Drop-down width..."));
  toolbar->Hide();
  for (Case& c : cases) c.header->Release();
}

// One header goes through all four panels in turn. Each pass checks the panel, the workshop
// events, the widget and finally the stored value.
TEST_F(ControlHeaderTest, OkAppliesPersistsAndSetsTheWorkshopAgain) {
  struct Case {
    const char* item;
    double typed;
    int expected;
  };
  // The settings are whole numbers and a typed fraction is cut off, not rounded: 7.9 becomes 7 and
  // 4.5 becomes 4.
  const Case cases[] = {
      {"SetWidth", 7.9, 7},
      {"SetDdWidth", 30, 30},
      {"SetHeight", 12, 12},
      {"SetPrecision", 4.5, 4},
  };
  SetWorkshop("Drafting");
  auto* precision = new KELTestCombo("DrwPrecision", 0x160000);
  toolbar->AddHeader(precision);
  toolbar->Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // A new watch for each item, so that the names below come from this OK alone.
    WorkshopWatch watch;
    KELDrwEditionPanel* panel = Activate(precision, c.item);
    EXPECT_NE(panel, nullptr);
    // Going on to the next item instead of leaving the test keeps the clean-up after the loop in
    // reach.
    if (!panel) continue;
    EXPECT_EQ(panel->GetName(), "EditionPanel");
    EXPECT_EQ(panel->GetVisibility(), KELDlgShow);
    EXPECT_TRUE(panel->GetSpinner()->TypeValue(c.typed));
    EXPECT_TRUE(panel->PressOK());
    EXPECT_EQ(panel->GetVisibility(), KELDlgHide);
    EXPECT_TRUE(panel->IsDestructionRequested());
    // The workshop is first left, announced with an empty name, and then entered again. A single
    // event would not do, nor would the opposite order.
    EXPECT_EQ(watch.names, (std::vector<std::string>{"", "Drafting"}));
    KELDlgCombo* combo = Widget<KELDlgCombo>(toolbar, precision);
    std::string item = c.item;
    int shown = item == "SetWidth"     ? combo->GetVisibleTextWidth()
                : item == "SetDdWidth" ? combo->GetDropDownTextWidth()
                : item == "SetHeight"  ? combo->GetVisibleTextHeight()
                                       : combo->GetPrecision();
    EXPECT_EQ(shown, c.expected);
    const char* suffix = item == "SetWidth"     ? "_visibleTextWidth"
                         : item == "SetDdWidth" ? "_dropDownTextWidth"
                         : item == "SetHeight"  ? "_visibleTextHeight"
                                                : "_precision";
    // The restart comes before the read, so the value is found only if OK itself saved it.
    RestartHost();
    EXPECT_EQ(StoredInt(std::string("Drafting.DrwPrecision") + suffix), c.expected);
    // OK only requests the destruction of the panel; the idle pass lets it happen before the next
    // panel is opened.
    KELHostIdle();
  }
  toolbar->Hide();
  precision->Release();
}

TEST_F(ControlHeaderTest, CancelAndClosingTheWindowChangeNothing) {
  SetWorkshop("Drafting");
  auto* name = new KELTestCombo("DrwFontName");
  toolbar->AddHeader(name);
  toolbar->Show();
  // Both ways of leaving the panel run through the same checks: the Cancel button first, then
  // closing the window.
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel);
    WorkshopWatch watch;
    KELDrwEditionPanel* panel = Activate(name, "SetWidth");
    EXPECT_NE(panel, nullptr);
    if (!panel) continue;
    EXPECT_EQ(panel->GetSpinner()->GetValue(), 10);  // the current width
    // Without a differing value in the spinner there would be no change to discard, and the checks
    // for 10 would prove nothing.
    panel->GetSpinner()->TypeValue(3);
    EXPECT_TRUE(cancel ? panel->PressCancel() : panel->CloseWindow());
    EXPECT_TRUE(panel->IsDestructionRequested());
    EXPECT_EQ(name->GetVisibleTextWidth(), 10);
    EXPECT_EQ(Widget<KELDlgCombo>(toolbar, name)->GetVisibleTextWidth(), 10);
    EXPECT_TRUE(watch.names.empty());
    KELHostIdle();
  }
  RestartHost();
  // No attribute at all may have been written, not even the unchanged width of 10.
  EXPECT_EQ(Preferences()->GetAttrCount(), 0);
  toolbar->Hide();
  name->Release();
}

// The spinner gets whole lines from 1 to 45, the upper limit that stored heights must also
// respect.
TEST_F(ControlHeaderTest, PanelsShowTheirItemsTextsAndRange) {
  auto* name = new KELTestCombo("DrwFontName");
  toolbar->AddHeader(name);
  toolbar->Show();
  KELDrwEditionPanel* panel = Activate(name, "SetHeight");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetItemName(), "SetHeight");
  EXPECT_EQ(panel->GetTitle(), KELUnicodeString("Height..."));
  EXPECT_EQ(panel->GetLabel()->GetTitle(), KELUnicodeString("Lines : "));
  EXPECT_EQ(panel->GetSpinner()->GetPrecision(), 0);
  double min = 0, max = 0, step = 0;
  panel->GetSpinner()->GetMinMaxStep(min, max, step);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 45);
  EXPECT_EQ(step, 1);
  // Label and spinner sit in one attachment, in this order.
  ASSERT_EQ(panel->GetAttachments().size(), 1u);
  EXPECT_EQ(panel->GetAttachments()[0].widgets, (std::vector<KELString>{"_labelItem", "_spinnerItem"}));
  panel->GetSpinner()->TypeValue(99);  // kept within the range
  panel->PressOK();
  EXPECT_EQ(name->GetVisibleTextHeight(), 45);
  toolbar->Hide();
  name->Release();
}

TEST_F(ControlHeaderTest, IconDisplayIsSwitchedInACheckPanel) {
  auto* descr = new KELTestCombo("DrwTolDescrip", 0x1040000);
  descr->SetLine("TOL_0.7", "I_Tol", -1, 64);
  descr->SetLine("TOL_1.0", "I_Tol", -1, 64);
  toolbar->AddHeader(descr);
  toolbar->Show();
  // The second line is selected so that the check after OK can tell a kept selection from one that
  // fell back to the first line.
  descr->SetSelect(1, 0);
  KELDrwEditionPanel* panel = Activate(descr, "SetIconDisplay");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->GetCheckButton(), nullptr);
  EXPECT_EQ(panel->GetPanelState(), 0);
  panel->GetCheckButton()->Click();
  // Clearing the log here leaves only the calls that OK causes: the list is rebuilt exactly once.
  descr->calls.clear();
  panel->PressOK();
  EXPECT_EQ(descr->GetIconDisplay(), 1);
  EXPECT_EQ(descr->calls, std::vector<std::string>{"list 0"});
  EXPECT_EQ(Widget<KELDlgCombo>(toolbar, descr)->GetSelect(), 1);
  RestartHost();
  // No workshop is set in this case, so the key is the bare suffix.
  EXPECT_EQ(StoredInt("_iconDisplay"), 1);
  KELHostIdle();
  // A second panel starts from the header's new state, not from the unchecked state of the first.
  panel = Activate(descr, "SetIconDisplay");
  EXPECT_EQ(panel->GetPanelState(), 1);
  panel->PressCancel();
  toolbar->Hide();
  descr->Release();
}

TEST_F(ControlHeaderTest, StepAndPrecisionOfASpinnerAreSetThroughItsPanels) {
  auto* spinner = new KELTestSpinner();
  toolbar->AddHeader(spinner);
  toolbar->Show();
  KELDrwEditionPanel* panel = Activate(spinner, "SetStep");
  ASSERT_NE(panel, nullptr);
  double min = 0, max = 0, step = 0;
  panel->GetSpinner()->GetMinMaxStep(min, max, step);
  EXPECT_EQ(min, 0.1);
  EXPECT_EQ(max, 100);
  // The panel starts from the spinner's current step, while its own limits, 0.1 and 100, concern
  // the step and not the spinner's value.
  EXPECT_EQ(panel->GetSpinner()->GetValue(), 2);  // the spinner's step
  panel->GetSpinner()->TypeValue(5);
  panel->PressOK();
  EXPECT_EQ(spinner->step, 5);
  // A new step must leave the spinner's own range of 0 to 10 alone.
  EXPECT_EQ(spinner->min, 0);
  EXPECT_EQ(spinner->max, 10);
  KELHostIdle();
  panel = Activate(spinner, "SetPrecision");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetSpinner()->GetValue(), 3);
  panel->GetSpinner()->TypeValue(1);
  panel->PressOK();
  EXPECT_EQ(spinner->spinnerPrecision, 1);
  toolbar->Hide();
  spinner->Release();
}

TEST_F(ControlHeaderTest, ResetReloadsTheStyleOnlyWithNothingSelected) {
  auto* style = new KELTestStyleCombo();
  toolbar->AddHeader(style);
  toolbar->Show();
  KELDrwElement* text = Text("t");
  Select({text});
  // Selecting may itself make the style combo log calls, so the log is emptied after the selection
  // and before the reset.
  style->calls.clear();
  EXPECT_EQ(Activate(style, "Reset"), nullptr);  // no panel
  ASSERT_EQ(KELDrwError::GetShownErrors().size(), 1u);
  EXPECT_EQ(KELDrwError::GetShownErrors()[0].key, "KELDrwError.CanNotResetToStandardProperties");
  EXPECT_EQ(KELDrwError::GetShownErrors()[0].message,
            KELUnicodeString("The toolbar cannot be reset to the standard properties while objects are selected. "
                             "Clear the selection and try again."));
  EXPECT_EQ(std::count(style->calls.begin(), style->calls.end(), "reload"), 0);

  // The same reset again, now with no selection. Errors and calls are cleared first so that both
  // counts belong to this attempt.
  Deselect({text});
  KELDrwError::ClearShownErrors();
  style->calls.clear();
  Activate(style, "Reset");
  EXPECT_TRUE(KELDrwError::GetShownErrors().empty());
  EXPECT_EQ(std::count(style->calls.begin(), style->calls.end(), "reload"), 1);
  toolbar->Hide();
  style->Release();
}

TEST_F(ControlHeaderTest, APanelLeftOpenDiesWithItsToolbar) {
  auto* name = new KELTestCombo("DrwFontName");
  toolbar->AddHeader(name);
  toolbar->Show();
  KELDrwEditionPanel* panel = Activate(name, "SetWidth");
  ASSERT_NE(panel, nullptr);
  // A weak reference does not keep the panel alive, so it can report its destruction.
  KELBaseUnknown_WR weak(panel);
  toolbar->Hide();
  KELHostIdle();
  EXPECT_FALSE(weak.IsAlive());
  // The header is released only after the check, so it is hiding the toolbar that ends the panel,
  // not the end of the header.
  name->Release();
}

TEST_F(ControlHeaderTest, TheStepOfALengthOrAngleSpinnerIsEditedInModelUnits) {
  struct Case {
    KELDrwControlHeaderUnit unit;
    double step;   // the spinner's step, MKS
    double shown;  // the panel's value: millimetres or degrees
    double minMKS, maxMKS;
    KELDlgControl::KELDlgUnit dialogUnit;
    double typed;  // MKS, as the spinner keeps it
    double newStep;
  };
  const double degree = 3.14159265358979323846 / 180;
  // The length row reads as follows: a step of 0.002 m is shown as 2 mm, may run from 1e-6 m
  // (0.001 mm) to 100 m (100000 mm), and 0.005 typed is 5 mm.
  const Case cases[] = {
      {KELDrwControlHeaderUnit::LengthUnit, 0.002, 2, 1e-6, 100, KELDlgControl::KELDlgUnitMillimeter, 0.005, 0.005},
      {KELDrwControlHeaderUnit::AngleUnit, 5 * degree, 5, 0.1 * degree, 180 * degree, KELDlgControl::KELDlgUnitDegree,
       15 * degree, 15 * degree},
  };
  // The panel of one case; a case that stops early still takes its header away.
  const auto check = [&](const Case& c, KELTestSpinner* spinner) {
    KELDrwEditionPanel* panel = Activate(spinner, "SetStep");
    ASSERT_NE(panel, nullptr);
    // The panel's value is in the displayed unit, while the spinner's limits and typed values are
    // in MKS. The two must not be compared without converting.
    EXPECT_NEAR(panel->GetPanelValue(), c.shown, 1e-9);
    EXPECT_EQ(panel->GetSpinner()->GetUnit(), c.dialogUnit);
    double min = 0, max = 0, step = 0;
    panel->GetSpinner()->GetMinMaxStep(min, max, step);
    EXPECT_NEAR(min, c.minMKS, 1e-12);
    EXPECT_NEAR(max, c.maxMKS, 1e-9);
    panel->GetSpinner()->TypeValue(c.typed);
    panel->PressOK();
    EXPECT_NEAR(spinner->step, c.newStep, 1e-12);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    auto* spinner = new KELTestSpinner(c.unit);
    spinner->step = c.step;
    toolbar->AddHeader(spinner);
    toolbar->Show();
    check(c, spinner);
    toolbar->Hide();
    // The toolbar serves both cases, so each header is taken off again before it is released.
    toolbar->RemoveHeader(spinner);
    spinner->Release();
    KELHostIdle();
  }
}
