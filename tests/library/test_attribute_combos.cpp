// The graphic attribute combo headers: the value they keep, every toolbar showing it, a toolbar
// shown later starting from it, a pick by the user reaching the header, geometry, texts and
// sensitivity on the inner combos, and the representations' own life.
#include "KELCatalogs.h"
#include "KELDlgSpinner.h"
#include "KELDrwAttributeComboRepTBar.h"
#include "KELTestAttributeCombos.h"
#include "KELTestToolbars.h"

// Fixture for one header shown in up to two toolbars. Tests make a header through Show, may add
// the second toolbar with ShowInSecond, and read the inner widgets through First and Second, which
// look the widget up anew at each call.
class AttributeComboTest : public KELTestToolbars {
 protected:
  // The header shown in the fixture's toolbar.
  KELDrwAttributeComboHeader* Show(const KELTestAttributeKind& kind) {
    // The caller owns the header made here and must give it up with Release, which HideAll does as
    // its last step.
    KELDrwAttributeComboHeader* h = kind.make();
    toolbar->AddHeader(h);
    toolbar->Show();
    return h;
  }
  void ShowInSecond(KELDrwAttributeComboHeader* h) {
    SecondToolbar()->AddHeader(h);
    second->Show();
  }
  // Hides the toolbars before the header is released. The second toolbar is optional, as only
  // ShowInSecond brings it in, hence the null check. The header stays listed in the toolbars;
  // tests that go on to another kind take it out with RemoveHeader.
  void HideAll(KELDrwAttributeComboHeader* h) {
    toolbar->Hide();
    if (second) second->Hide();
    h->Release();
  }
  KELComboAttribute* First(KELCommandHeader* h) { return Widget<KELComboAttribute>(toolbar, h); }
  KELComboAttribute* Second(KELCommandHeader* h) { return Widget<KELComboAttribute>(second, h); }
};

TEST_F(AttributeComboTest, EachHeaderBuildsItsHostAttributeComboNamedAfterItsIdentifier) {
  struct Case {
    const char* header;
    unsigned long style;  // of the attribute combo, for the header style 0x160000
    std::vector<int> options;
    std::vector<std::string> menu;
  };
  const std::vector<std::string> widthOnly = {"DrwSeparatorSetupMenu", "SetWidth"};
  const std::vector<std::string> widthHeight = {"DrwSeparatorSetupMenu", "SetWidth", "SetHeight"};
  // The rows are paired by index with the list from KELTestAttributeKinds, so both must keep the
  // same order: colour, line type, symbol, thickness. The style 0x80160000 is the header style
  // 0x160000 with the top bit added, which the line type goes without.
  const Case cases[] = {
      {"KELDrwComboColorHeader", 0x80160000ul, {0, 0, 0}, widthOnly},
      {"KELDrwComboLineTypeHeader", 0x160000ul, {0}, widthHeight},  // no bit added
      {"KELDrwComboSymbolHeader", 0x80160000ul, {0}, widthHeight},
      {"KELDrwComboThicknessHeader", 0x80160000ul, {0}, widthHeight},
  };
  // One kind's checks; a kind that stops early still hides its header for the next.
  const auto check = [&](const KELTestAttributeKind& kind, const Case& c, KELDrwAttributeComboHeader* h) {
    EXPECT_TRUE(h->IsAKindOf(c.header));
    EXPECT_TRUE(h->IsAKindOf("KELDrwControlHeader"));
    // The class name of the header is also the name of its resource file, so the same expected
    // string serves both checks.
    EXPECT_EQ(h->GetResourceFile(0), c.header);
    KELCmdStarterRep* rep = Rep(toolbar, h);
    ASSERT_NE(rep, nullptr);
    EXPECT_TRUE(rep->IsAKindOf("KELDrwControlRepTBar"));
    KELComboAttribute* combo = First(h);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->IsAKindOf(kind.hostClass.c_str()));
    EXPECT_TRUE(combo->IsAKindOf("KELDlgFrame"));
    EXPECT_EQ(combo->GetName(), "widget" + kind.id);
    EXPECT_EQ(combo->GetStyle(), c.style);
    EXPECT_EQ(combo->GetOptions(), c.options);
    EXPECT_EQ(combo->GetFather(), rep);
    // The user data is dereferenced as an int on the next line, so a null pointer has to end the
    // check here.
    ASSERT_NE(combo->GetUserData(), nullptr);
    EXPECT_EQ(*static_cast<int*>(combo->GetUserData()), 1);
    EXPECT_EQ(MenuItems(combo), c.menu);
  };
  auto kinds = KELTestAttributeKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(kinds[i].name);
    // The header is made outside the check, so that HideAll runs even when an ASSERT inside the
    // lambda returns early.
    KELDrwAttributeComboHeader* h = Show(kinds[i]);
    check(kinds[i], cases[i], h);
    HideAll(h);
  }
}

TEST_F(AttributeComboTest, TheLineTypeComboAlwaysOffersTheBreakLineAfterTheStandardTypes) {
  auto* h = new KELTestAttributeCombo<KELDrwComboLineTypeHeader>("DrwLineType");
  toolbar->AddHeader(h);
  toolbar->Show();
  ShowInSecond(h);
  for (KELComboAttribute* c : {First(h), Second(h)}) {
    SCOPED_TRACE(c == First(h) ? "first toolbar" : "second toolbar");
    auto* dashed = static_cast<KELComboDashed*>(c);
    // FindLine turns a line type into a position counted from 0. Type 8 sits at position 7 of 8
    // lines, so it comes last, after the seven standard types.
    int line = dashed->FindLine(8);
    EXPECT_EQ(line, 7);
    EXPECT_EQ(dashed->GetCombo()->GetLineIconName(line), "S_DrwBreakLine");
    EXPECT_EQ(dashed->GetNumberCount(), 8);
  }
  // The user picks the break line: the header hears its combo value.
  ASSERT_TRUE(First(h)->GetCombo()->PickLine(7));
  // The pick is made by position 7, yet the header must answer with line type 8: position and
  // value differ by one here.
  EXPECT_EQ(h->GetSelectedLineType(), 8u);
  HideAll(h);
}

TEST_F(AttributeComboTest, EveryToolbarShowsTheValueSetAndAToolbarShownLaterStartsFromTheKeptOne) {
  struct Case {
    unsigned int value;
    long later;  // what a toolbar shown after the change shows
  };
  // The line-type header does not keep what it is given: a later toolbar starts at line type 1.
  const Case cases[] = {{KELTestPack(255, 0, 0), KELTestPack(255, 0, 0)}, {3, 1}, {4, 4}, {4, 4}};
  auto kinds = KELTestAttributeKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const KELTestAttributeKind& kind = kinds[i];
    SCOPED_TRACE(kind.name);
    KELDrwAttributeComboHeader* h = Show(kind);
    // The value is set while only the first toolbar is up. The second one is shown afterwards, so
    // what it displays can come only from what the header kept, not from the call itself.
    kind.set(h, cases[i].value);
    EXPECT_EQ(kind.shown(First(h)), static_cast<long>(cases[i].value));
    EXPECT_EQ(kind.stored(h), cases[i].value);
    ShowInSecond(h);
    // For the line type the set value 3 stays visible in the first toolbar, while the second
    // starts at 1; the other kinds show the same value in both.
    EXPECT_EQ(kind.shown(Second(h)), cases[i].later);
    EXPECT_EQ(kind.shown(First(h)), static_cast<long>(cases[i].value));
    HideAll(h);
    // The second toolbar serves all turns of the loop, so this kind's header is taken out before
    // the next one is added.
    second->RemoveHeader(h);
  }
}

TEST_F(AttributeComboTest, APickInOneToolbarReachesTheHeaderAndEveryOtherToolbar) {
  // One value for each kind, in the order of KELTestAttributeKinds. The colour is packed into a
  // single number, so that all four kinds can be compared as unsigned values.
  const unsigned int picked[] = {KELTestPack(0, 0, 255), 5, 7, 6};
  auto kinds = KELTestAttributeKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const KELTestAttributeKind& kind = kinds[i];
    SCOPED_TRACE(kind.name);
    KELDrwAttributeComboHeader* h = Show(kind);
    ShowInSecond(h);
    KELComboAttribute* where = Second(h);
    // Values and positions are not the same thing, so the position is looked up in the very combo
    // that will be picked from. A negative answer means that the combo lacks the value.
    int line = kind.lineOf(where, picked[i]);
    EXPECT_GE(line, 0);
    // The owner hears the pick once the header holds the value.
    std::vector<unsigned int> heldWhenHeard;
    // The callback reads the header at the moment of the notice. One entry equal to the picked
    // value proves two things at once: the owner is told a single time, and the value is stored
    // before the owner hears of it.
    kind.onPick(h, [&] { heldWhenHeard.push_back(kind.stored(h)); });
    EXPECT_TRUE(where->GetCombo()->PickLine(line));
    EXPECT_EQ(kind.picks(h), 1u);
    EXPECT_EQ(heldWhenHeard, std::vector<unsigned int>{picked[i]});
    // The pick was made in the second toolbar, so the first one can show the value only if the
    // header passed it on.
    EXPECT_EQ(kind.shown(First(h)), static_cast<long>(picked[i]));
    EXPECT_EQ(kind.stored(h), picked[i]);
    // A disabled control takes no pick.
    h->SetSensitivity(KELSensDisabled);
    // The refused pick is seen twice: PickLine answers false, and the number of notices stays at
    // 1.
    EXPECT_FALSE(where->GetCombo()->PickLine(0));
    EXPECT_EQ(kind.picks(h), 1u);
    HideAll(h);
    second->RemoveHeader(h);
  }
}

TEST_F(AttributeComboTest, TheNotificationCarriesTheAttributeComboThatWasPicked) {
  auto* h = new KELTestAttributeCombo<KELDrwComboThicknessHeader>("DrwThickness");
  toolbar->AddHeader(h);
  toolbar->Show();
  ShowInSecond(h);
  ASSERT_TRUE(Second(h)->GetCombo()->PickLine(3));
  ASSERT_EQ(h->picks.size(), 1u);
  // With two toolbars up, the notice has to name the widget that was used, not the first one the
  // header knows.
  EXPECT_EQ(h->picks[0], static_cast<void*>(Second(h)));
  HideAll(h);
}

TEST_F(AttributeComboTest, AColourHeaderWithoutToolbarAnswersItsKeptColourAndNothingFromAWidget) {
  // This header lives on the stack, so it is not released; instead it must be out of the toolbar
  // before the test returns.
  KELTestAttributeCombo<KELDrwComboColorHeader> h("DrwColor");
  unsigned int r = 1, g = 2, b = 3;
  // The answer 0 says that no widget was asked. The outputs are still filled, here with white,
  // which is the colour the header keeps before one is set.
  EXPECT_EQ(h.GetSelectedColor(&r, &g, &b), 0);
  EXPECT_EQ(KELTestPack(r, g, b), KELTestPack(255, 255, 255));
  EXPECT_EQ(h.GetSelectedColor(nullptr, &g, nullptr), 0);  // null outputs are passed over
  r = 1, g = 2, b = 3;
  KELUnicodeString name("unchanged");
  // Asking for the name as well changes the outcome without a toolbar: the answer is 0 again, but
  // the colour outputs and the name are left as they were.
  EXPECT_EQ(h.GetSelectedColor(&r, &g, &b, &name), 0);
  EXPECT_EQ(KELTestPack(r, g, b), KELTestPack(1, 2, 3));
  EXPECT_EQ(name, KELUnicodeString("unchanged"));

  // Kept without a toolbar, then shown by the first one, with its name.
  h.SetSelectedColor(12, 34, 56);
  toolbar->AddHeader(&h);
  toolbar->Show();
  EXPECT_EQ(h.GetSelectedColor(&r, &g, &b, &name), 1);
  EXPECT_EQ(KELTestPack(r, g, b), KELTestPack(12, 34, 56));
  // A colour without a name of its own is described by its components, while 255, 0, 0 further
  // down has the name Red.
  EXPECT_EQ(name, KELUnicodeString("Other (12, 34, 56)"));
  h.SetSelectedColor(255, 0, 0);
  EXPECT_EQ(h.GetSelectedColor(&r, &g, &b, &name), 1);
  EXPECT_EQ(name, KELUnicodeString("Red"));
  toolbar->Hide();
  // The toolbar must forget the header here, since the object is destroyed at the end of the test.
  toolbar->RemoveHeader(&h);
}

TEST_F(AttributeComboTest, PointTypeAndThicknessAreKeptWithoutAnyToolbar) {
  KELTestAttributeCombo<KELDrwComboSymbolHeader> symbol("KELDrwPointTypeHdr");
  KELTestAttributeCombo<KELDrwComboThicknessHeader> thickness("DrwThickness");
  // The starting values are 255 for the point type and 2 for the thickness; both are read before
  // anything is set.
  EXPECT_EQ(symbol.GetSelectedSymbol(), 255u);
  EXPECT_EQ(thickness.GetSelectedThickness(), 2u);
  symbol.SetSelectedSymbol(4);
  thickness.SetSelectedThickness(4);
  EXPECT_EQ(symbol.GetSelectedSymbol(), 4u);
  EXPECT_EQ(thickness.GetSelectedThickness(), 4u);
}

TEST_F(AttributeComboTest, AValueTheComboLacksShowsNoLineRatherThanAnotherValue) {
  // The point-type header starts with 255, which no point type has.
  auto* h = new KELTestAttributeCombo<KELDrwComboSymbolHeader>("KELDrwPointTypeHdr");
  toolbar->AddHeader(h);
  toolbar->Show();
  auto* combo = static_cast<KELComboSymbol*>(First(h));
  // Both levels are asked, the attribute combo and the combo inside it, since one could report no
  // selection while the other still shows a line.
  EXPECT_EQ(combo->GetSelect(), -1);
  EXPECT_EQ(combo->GetCombo()->GetSelect(), -1);
  h->SetSelectedSymbol(8);
  EXPECT_EQ(combo->GetSelect(), 8);
  toolbar->Hide();
  h->Release();
}

TEST_F(AttributeComboTest, StoredGeometryReachesTheInnerCombosAndOnlyTheLineTypeTakesTheDropDownWidth) {
  // The first pair fixes the element type of the list and the braced ones after it convert to that
  // type. The values must be int, as WriteAttr is given their address.
  for (auto [key, value] : {std::pair{"_visibleTextWidth", 7}, {"_visibleTextHeight", 9}, {"_dropDownTextWidth", 30}})
    Preferences()->WriteAttr(key, &value, 1);
  // The preferences are saved and the host restarted before a header is made, so the headers below
  // start from stored values and not from a setter.
  Preferences()->SaveRepository();
  RestartHost();
  for (const KELTestAttributeKind& kind : KELTestAttributeKinds()) {
    SCOPED_TRACE(kind.name);
    KELDrwAttributeComboHeader* h = Show(kind);
    KELDlgCombo* inner = First(h)->GetCombo();
    EXPECT_EQ(inner->GetVisibleTextWidth(), 7);
    EXPECT_EQ(inner->GetVisibleTextHeight(), 9);
    EXPECT_EQ(h->GetDropDownTextWidth(), 30);  // read and kept by all four
    // The header of each kind answers 30, but only the line type hands it to its inner combo; in
    // the other three the inner width stays 0.
    EXPECT_EQ(inner->GetDropDownTextWidth(), kind.name == "KELDrwComboLineTypeHeader" ? 30 : 0);
    HideAll(h);
    toolbar->RemoveHeader(h);
  }
}

TEST_F(AttributeComboTest, TheLineTypeListIsWiderByDefault) {
  auto* h = new KELTestAttributeCombo<KELDrwComboLineTypeHeader>("DrwLineType");
  // The default of 12 is already there before any toolbar is shown, and the inner combo takes it
  // over once one is.
  EXPECT_EQ(h->GetDropDownTextWidth(), 12);
  toolbar->AddHeader(h);
  toolbar->Show();
  EXPECT_EQ(First(h)->GetCombo()->GetDropDownTextWidth(), 12);
  toolbar->Hide();
  h->Release();
}

TEST_F(AttributeComboTest, AWidthOrHeightSetIsAppliedToEveryToolbarAndSurvivesARestart) {
  for (const KELTestAttributeKind& kind : KELTestAttributeKinds()) {
    SCOPED_TRACE(kind.name);
    KELDrwAttributeComboHeader* h = Show(kind);
    ShowInSecond(h);
    // The setters are called on the header with both toolbars already up, so each existing inner
    // combo has to be updated in place.
    h->SetVisibleTextWidth(6);
    h->SetVisibleTextHeight(14);
    for (KELComboAttribute* c : {First(h), Second(h)}) {
      EXPECT_EQ(c->GetCombo()->GetVisibleTextWidth(), 6);
      EXPECT_EQ(c->GetCombo()->GetVisibleTextHeight(), 14);
    }
    HideAll(h);
    second->RemoveHeader(h);
    // Hidden representations are let go when the host is idle, so this turn's are finished before
    // the restart.
    KELHostIdle();
    RestartHost();
    // A new header of the same kind is given no size at all, so the 6 and 14 read from it must
    // come from what was stored before the restart.
    KELDrwAttributeComboHeader* again = Show(kind);
    EXPECT_EQ(First(again)->GetCombo()->GetVisibleTextWidth(), 6);
    EXPECT_EQ(First(again)->GetCombo()->GetVisibleTextHeight(), 14);
    HideAll(again);
    toolbar->RemoveHeader(again);
    toolbar->RemoveHeader(h);
  }
}

TEST_F(AttributeComboTest, HelpTextsAndTheLongHelpIdentifierComeFromTheCatalogOfTheComboClass) {
  for (const KELTestAttributeKind& kind : KELTestAttributeKinds()) {
    SCOPED_TRACE(kind.name);
    KELDrwAttributeComboHeader* h = Show(kind);
    KELComboAttribute* combo = First(h);
    std::string prefix = kind.id + ".";
    EXPECT_EQ(combo->GetCombo()->GetHelp(), KELMsgCatalog::BuildMessage(kind.name.c_str(), (prefix + "Help").c_str()));
    EXPECT_FALSE(combo->GetCombo()->GetHelp().IsEmpty());
    EXPECT_FALSE(combo->GetCombo()->GetShortHelp().IsEmpty());
    EXPECT_FALSE(combo->GetCombo()->GetLongHelp().IsEmpty());
    EXPECT_EQ(combo->GetLongHelpId(), KELUnicodeString((kind.name + "." + kind.id).c_str()));
    EXPECT_FALSE(h->GetTitle().IsEmpty());
    // A title equal to the bare identifier would be no text for the user, so being non-empty is
    // not enough.
    EXPECT_NE(h->GetTitle(), KELUnicodeString(kind.id.c_str()));
    HideAll(h);
    toolbar->RemoveHeader(h);
  }
}

TEST_F(AttributeComboTest, SensitivityGoesToEveryInnerComboAndIsAnsweredByTheFirstOrTheLastToolbar) {
  struct Case {
    const char* header;
    bool fromLast;
  };
  // The colour and the symbol header answer from the first toolbar, the line type and the
  // thickness header from the last one shown.
  const Case cases[] = {{"KELDrwComboColorHeader", false},
                        {"KELDrwComboLineTypeHeader", true},
                        {"KELDrwComboSymbolHeader", false},
                        {"KELDrwComboThicknessHeader", true}};
  auto kinds = KELTestAttributeKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(kinds[i].name);
    KELDrwAttributeComboHeader* h = kinds[i].make();
    EXPECT_EQ(h->GetSensitivity(), KELSensDisabled);  // no toolbar
    toolbar->AddHeader(h);
    toolbar->Show();
    ShowInSecond(h);
    // Both combos are brought to the same state first, so the single change made below is the only
    // difference between them.
    h->SetSensitivity(KELSensNeutral);
    EXPECT_EQ(First(h)->GetCombo()->GetSensitivity(), KELSensNeutral);
    EXPECT_EQ(Second(h)->GetCombo()->GetSensitivity(), KELSensNeutral);
    // The toolbars disagree: the answer tells which one the header reads.
    Second(h)->GetCombo()->SetSensitivity(KELSensDisabled);
    // The first combo is neutral and the last disabled. A header reading the last answers
    // disabled, one reading the first answers neutral.
    EXPECT_EQ(h->GetSensitivity(), cases[i].fromLast ? KELSensDisabled : KELSensNeutral);
    HideAll(h);
    second->RemoveHeader(h);
  }
}

TEST_F(AttributeComboTest, AToolbarShownLaterAgreesWithTheOthersOnTheSensitivity) {
  for (const KELTestAttributeKind& kind : KELTestAttributeKinds()) {
    SCOPED_TRACE(kind.name);
    KELDrwAttributeComboHeader* h = Show(kind);
    // The sensitivity is set before the second toolbar exists, so its combo has to take the state
    // over while it is being built.
    h->SetSensitivity(KELSensDisabled);
    ShowInSecond(h);
    EXPECT_EQ(Second(h)->GetCombo()->GetSensitivity(), KELSensDisabled);
    EXPECT_FALSE(Second(h)->GetCombo()->PickLine(1));
    HideAll(h);
    second->RemoveHeader(h);
  }
}

TEST_F(AttributeComboTest, AnUnavailableHeaderIsDisabledWhateverItIsGiven) {
  auto* h = new KELTestAttributeCombo<KELDrwComboColorHeader>("DrwColor");
  toolbar->AddHeader(h);
  toolbar->Show();
  h->BecomeUnavailable();
  // Enabling comes after the header became unavailable; the inner combo must stay disabled, so
  // unavailability outranks the value given.
  h->SetSensitivity(KELSensEnabled);
  EXPECT_EQ(First(h)->GetCombo()->GetSensitivity(), KELSensDisabled);
  toolbar->Hide();
  h->Release();
}

TEST_F(AttributeComboTest, AHiddenToolbarGivesItsAttributeComboBackAndAPickAfterwardsReachesNobody) {
  for (const KELTestAttributeKind& kind : KELTestAttributeKinds()) {
    SCOPED_TRACE(kind.name);
    KELDrwAttributeComboHeader* h = Show(kind);
    // This reference watches the widget without keeping it alive, so the last check can tell
    // whether the widget is really gone.
    KELBaseUnknown_WR combo(First(h));
    KELComboAttribute* widget = First(h);
    widget->AddRef();  // kept as a user might still hold the dropped list
    toolbar->Hide();
    // The header let its representation go: its texts no longer reach the attribute combo.
    h->SetHelp("after hiding");
    EXPECT_NE(widget->GetCombo()->GetHelp(), KELUnicodeString("after hiding"));
    KELHostIdle();  // the representation dies and lets its attribute combo go
    // After the idle the widget is detached and marked for destruction, but the extra reference
    // still keeps it usable for the pick below.
    EXPECT_EQ(widget->GetFather(), nullptr);
    EXPECT_TRUE(widget->IsDestructionRequested());
    widget->GetCombo()->PickLine(1);
    EXPECT_EQ(kind.picks(h), 0u);
    widget->Release();
    // Destruction is delayed, so the widget has to be released first and the host made idle once
    // more before it can be expected to be gone.
    KELHostIdle();
    EXPECT_FALSE(combo.IsAlive()) << "the attribute combo outlived its toolbar";
    h->Release();
    toolbar->RemoveHeader(h);
  }
}

TEST_F(AttributeComboTest, ARepresentationWithoutHeaderIsNamedAfterTheHeaderClass) {
  struct Case {
    const char* name;
    std::function<KELCmdStarterRep*(KELCmdStarter*, KELDialog*)> make;
  };
  const Case cases[] = {
      {"widgetKELDrwComboColorHeader",
       [](KELCmdStarter* s, KELDialog* p) { return new KELDrwComboColorRepTBar(s, p, nullptr, 0); }},
      {"widgetKELDrwComboLineTypeHeader",
       [](KELCmdStarter* s, KELDialog* p) { return new KELDrwComboLineTypeRepTBar(s, p, nullptr, 0); }},
      {"widgetKELDrwComboSymbolHeader",
       [](KELCmdStarter* s, KELDialog* p) { return new KELDrwComboSymbolRepTBar(s, p, nullptr, 0); }},
      {"widgetKELDrwComboThicknessHeader",
       [](KELCmdStarter* s, KELDialog* p) { return new KELDrwComboThicknessRepTBar(s, p, nullptr, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Neither a starter nor a header is passed. The widget name then has to come from the class of
    // the header alone, as widget followed by the class name.
    KELCmdStarterRep* rep = c.make(nullptr, toolbar);
    // The dialog is tested with an if and not an ASSERT, so that the representation is released
    // and the other rows run even when it is missing.
    if (KELDialog* dialog = rep->GetDialog()) {
      EXPECT_EQ(dialog->GetName(), c.name);
      EXPECT_TRUE(MenuItems(dialog).empty());  // no control header: no setup menu
      // A pick reaches no header and breaks nothing.
      static_cast<KELComboAttribute*>(dialog)->GetCombo()->PickLine(0);
    } else {
      ADD_FAILURE() << "the representation has no dialog";
    }
    rep->Release();
    KELHostIdle();
  }
  // The list is not cleared inside the loop, so this covers the making, picking and releasing of
  // all four representations.
  EXPECT_TRUE(KELDiagnostics::Assertions().empty());
}

TEST_F(AttributeComboTest, ARepresentationWhoseDialogIsNoFrameIsReportedByThePointTypeAndThicknessOnly) {
  struct Case {
    const char* report;  // null: nothing is said
    std::function<KELCmdStarterRep*(KELCmdStarter*, KELDialog*)> make;
  };
  const Case cases[] = {
      {nullptr, [](KELCmdStarter* s, KELDialog* p) { return new KELDrwComboColorRepTBar(s, p, nullptr, 0); }},
      {nullptr, [](KELCmdStarter* s, KELDialog* p) { return new KELDrwComboLineTypeRepTBar(s, p, nullptr, 0); }},
      {"It is not a KELComboSymbol???",
       [](KELCmdStarter* s, KELDialog* p) { return new KELDrwComboSymbolRepTBar(s, p, nullptr, 0); }},
      {"It is not a KELComboWeight???",
       [](KELCmdStarter* s, KELDialog* p) { return new KELDrwComboThicknessRepTBar(s, p, nullptr, 0); }},
  };
  for (const Case& c : cases) {
    // The rows without a report hold a null pointer, which is replaced by a word before it reaches
    // the trace message.
    SCOPED_TRACE(c.report ? c.report : "silent");
    KELDiagnostics::Clear();
    KELCmdStarterRep* rep = c.make(nullptr, toolbar);
    // The original frame is remembered before SetDialog puts the label in its place, since the
    // test has to dispose of it below.
    KELDialog* frame = rep->GetDialog();
    auto* label = new KELDialog(toolbar, "notAFrame", 0);
    // A plain dialog takes the place of the frame. By the time the representation is released, the
    // point type and the thickness must have reported this once, and the others not at all.
    rep->SetDialog(label);
    rep->Release();
    if (c.report) {
      EXPECT_EQ(KELDiagnostics::Assertions().size(), 1u);
      if (!KELDiagnostics::Assertions().empty()) {
        EXPECT_EQ(KELDiagnostics::Assertions()[0].kind, "");
        EXPECT_EQ(KELDiagnostics::Assertions()[0].text, c.report);
      }
    } else {
      EXPECT_TRUE(KELDiagnostics::Assertions().empty());
    }
    // The representation was separated from its own frame, so the test detaches both dialogs from
    // the toolbar and asks for their destruction itself; the idle that follows carries it out.
    frame->SetFather(nullptr);
    frame->RequestDelayedDestruction();
    label->SetFather(nullptr);
    label->RequestDelayedDestruction();
    KELHostIdle();
  }
}

TEST_F(AttributeComboTest, TheUserSetsTheWidthAndHeightThroughTheSetupMenu) {
  // The user sets one size; stopping early still lets the kind's other checks and clean-up run.
  const auto setThroughMenu = [&](KELDlgPushItem* push, KELDrwAttributeComboHeader* h, double typed) {
    // The steps depend on each other: activating the item opens the panel, the panel is then found
    // through the representation, and only its OK button applies the typed number.
    ASSERT_TRUE(push->Activate());
    KELDrwEditionPanel* panel = OpenPanel(Rep(toolbar, h));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetSpinner()->TypeValue(typed));
    ASSERT_TRUE(panel->PressOK());
  };
  for (const KELTestAttributeKind& kind : KELTestAttributeKinds()) {
    SCOPED_TRACE(kind.name);
    KELDrwAttributeComboHeader* h = Show(kind);
    // The setup menu of the colour combo has no height item, so for that kind the missing item is
    // the expected result and not a failure.
    bool hasHeight = kind.name != "KELDrwComboColorHeader";
    for (auto [item, typed] : {std::pair{"SetWidth", 7.9}, {"SetHeight", 15.0}}) {
      KELDlgPushItem* push = MenuItem(First(h), item);
      if (std::string(item) == "SetHeight" && !hasHeight) {
        EXPECT_EQ(push, nullptr);
        continue;
      }
      if (!push) {
        ADD_FAILURE() << "no menu item " << item;
        continue;
      }
      SCOPED_TRACE(item);
      setThroughMenu(push, h, typed);
    }
    KELDlgCombo* inner = First(h)->GetCombo();
    // The typed 7.9 ends as 7 and not 8, so the fraction is cut off and not rounded. The same 7
    // must be found in the inner combo, in the header and in the preferences.
    EXPECT_EQ(inner->GetVisibleTextWidth(), 7);
    EXPECT_EQ(h->GetVisibleTextWidth(), 7);
    if (hasHeight) {
      EXPECT_EQ(inner->GetVisibleTextHeight(), 15);
    }
    int stored = 0;
    Preferences()->ReadAttr("_visibleTextWidth", &stored, 1);
    EXPECT_EQ(stored, 7);
    HideAll(h);
    toolbar->RemoveHeader(h);
    KELHostIdle();
  }
}
