// The combo header: its lines, selection and field, kept in agreement in every toolbar showing it.
#include "KELDlgCombo.h"
#include "KELMgnMagnitude.h"
#include "KELTestToolbars.h"

class ComboHeaderTest : public KELTestToolbars {
 protected:
  // A header shown in both toolbars.
  KELTestCombo* ShowInTwo(KELTestCombo* combo) {
    toolbar->AddHeader(combo);
    SecondToolbar()->AddHeader(combo);
    toolbar->Show();
    second->Show();
    return combo;
  }
  void HideAll(KELTestCombo* combo) {
    toolbar->Hide();
    if (second) second->Hide();
    combo->Release();
  }
  KELDlgCombo* First(KELCommandHeader* h) { return Widget<KELDlgCombo>(toolbar, h); }
  KELDlgCombo* Second(KELCommandHeader* h) { return Widget<KELDlgCombo>(second, h); }
  static std::vector<std::string> Lines(KELDlgCombo* c) {
    std::vector<std::string> out;
    for (int i = 0; i < c->GetLineCount(); ++i) out.push_back(c->GetLineText(i).str());
    return out;
  }
};

TEST_F(ComboHeaderTest, EveryToolbarShowsTheHeadersLinesSelectionAndField) {
  KELTestCombo* h = ShowInTwo(new KELTestCombo("DrwFontName"));
  EXPECT_EQ(First(h)->GetName(), "widgetDrwFontName");
  h->SetLine("Mono", -1, 64);
  h->SetLine("Serif", -1, 64);
  h->SetLine("Sans", 1, 64);   // inserted before "Serif"
  h->SetLine("Script", 2, 0);  // replaces "Serif"
  EXPECT_EQ(h->GetLineCount(), 3);
  for (KELDlgCombo* c : {First(h), Second(h)})
    EXPECT_EQ(Lines(c), (std::vector<std::string>{"Mono", "Sans", "Script"}));
  EXPECT_EQ(h->SetSelect(KELUnicodeString("Script"), 0), 2);
  EXPECT_EQ(First(h)->GetSelect(), 2);
  EXPECT_EQ(Second(h)->GetField(), KELUnicodeString("Script"));
  KELUnicodeString text;
  h->GetField(text);
  EXPECT_EQ(text, KELUnicodeString("Script"));
  EXPECT_EQ(h->SetSelect(KELUnicodeString("Nothing"), 0), 2);
  HideAll(h);
}

TEST_F(ComboHeaderTest, AToolbarShownLaterStartsFromTheHeader) {
  auto* h = new KELTestCombo("DrwPrecision", 0x160000);
  toolbar->AddHeader(h);
  toolbar->Show();
  for (double v : {0.1, 0.01, 0.001}) h->SetLine(v, -1, 64);
  h->SetSelect(1, 0);
  h->SetPrecision(4);
  h->SetUnit(KELDrwComboHeaderUnit::LengthUnit);
  h->SetSensitivity(KELSensNeutral);
  SecondToolbar()->AddHeader(h);
  second->Show();
  KELDlgCombo* later = Second(h);
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->GetLineCount(), 3);
  EXPECT_TRUE(later->IsNumberLine(2));
  EXPECT_EQ(later->GetLineValue(2), 0.001);
  EXPECT_EQ(later->GetSelect(), 1);
  EXPECT_EQ(later->GetPrecision(), 4);
  EXPECT_EQ(later->GetLineText(1), KELUnicodeString("0.0100"));
  EXPECT_EQ(later->GetUnit(), KELDlgControl::KELDlgUnitMillimeter);  // the user's length unit
  EXPECT_EQ(later->GetSensitivity(), KELSensNeutral);
  EXPECT_EQ(later->GetVisibleTextWidth(), 10);
  EXPECT_EQ(later->GetVisibleTextHeight(), 5);
  HideAll(h);
}

TEST_F(ComboHeaderTest, LinesWithIconsOrImagesAreKeptAndShownLater) {
  auto* icons = new KELTestCombo("DrwTextFrame");
  icons->SetLine("None", "I_NoFrame", -1, 64);
  icons->SetLine("Circle", "I_Circle", -1, 64);
  icons->SetLine("Box", "I_Box", 1, 64);
  auto* images = new KELTestCombo("DrwStyle");
  char pictures[2] = {'a', 'b'};
  images->SetLine("First", &pictures[0], 1, 2, -1);
  images->SetLine("Zeroth", &pictures[1], 3, 4, 0);
  toolbar->AddHeader(icons);
  toolbar->AddHeader(images);
  toolbar->Show();
  KELDlgCombo* c = First(icons);
  EXPECT_EQ(Lines(c), (std::vector<std::string>{"None", "Box", "Circle"}));
  EXPECT_EQ(c->GetLineIconName(1), "I_Box");
  KELUnicodeString text;
  KELString icon;
  icons->GetLine(text, icon, 2);
  EXPECT_EQ(text, KELUnicodeString("Circle"));
  EXPECT_EQ(icon, "I_Circle");
  icons->GetLine(text, icon, 3);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_TRUE(icon.IsEmpty());
  KELDlgCombo* d = First(images);
  EXPECT_EQ(Lines(d), (std::vector<std::string>{"Zeroth", "First"}));
  EXPECT_EQ(d->GetLineImage(0), &pictures[1]);
  toolbar->Hide();
  icons->Release();
  images->Release();
}

TEST_F(ComboHeaderTest, SelectionByIndexIsBoundedByTheLines) {
  auto* h = new KELTestCombo();
  for (const char* t : {"A", "B", "C", "D", "E"}) h->SetLine(t, -1, 64);
  EXPECT_EQ(h->SetSelect(3, 0), 3);
  EXPECT_EQ(h->SetSelect(5, 0), 3);
  EXPECT_EQ(h->SetSelect(-2, 0), 3);
  EXPECT_EQ(h->SetSelect(-1, 0), -1);
  h->Release();
}

TEST_F(ComboHeaderTest, AFieldTextNoLineHasIsInsertedInOrderAndSelected) {
  struct Case {
    const char* text;
    int index;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"A", 0, {"A", "B", "D", "F"}},
      {"C", 1, {"B", "C", "D", "F"}},
      {"G", 3, {"B", "D", "F", "G"}},
      {"D", 1, {"B", "D", "F"}},  // already a line: selected, nothing added
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto* h = new KELTestCombo();
    for (const char* t : {"B", "D", "F"}) h->SetLine(t, -1, 64);
    toolbar->AddHeader(h);
    toolbar->Show();
    h->SetField(KELUnicodeString(c.text));
    EXPECT_EQ(h->GetSelect(), c.index);
    EXPECT_EQ(Lines(First(h)), c.lines);
    EXPECT_EQ(First(h)->GetSelect(), c.index);
    toolbar->Hide();
    toolbar->RemoveHeader(h);
    h->Release();
  }
}

TEST_F(ComboHeaderTest, AnEmptyFieldTextShowsNoCommonValue) {
  KELTestCombo* h = ShowInTwo(new KELTestCombo());
  h->SetLine("Mono", -1, 64);
  h->SetSelect(0, 0);
  h->SetField(KELUnicodeString());
  EXPECT_EQ(h->GetSelect(), -1);
  for (KELDlgCombo* c : {First(h), Second(h)}) {
    EXPECT_EQ(c->GetSelect(), -1);
    EXPECT_TRUE(c->GetField().IsEmpty());
  }
  EXPECT_EQ(h->GetLineCount(), 1);
  HideAll(h);
}

TEST_F(ComboHeaderTest, AFieldNumberWithinTheDraftingToleranceSelectsItsLine) {
  struct Case {
    double value;
    int index;
    int lines;
  };
  const Case cases[] = {{0.01 + 1e-7, 1, 3}, {0.005, 1, 4}, {0.5, 3, 4}, {0.0001, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto* h = new KELTestCombo("DrwPrecision", 0x160000);
    for (double v : {0.001, 0.01, 0.1}) h->SetLine(v, -1, 64);
    h->SetField(c.value);
    EXPECT_EQ(h->GetSelect(), c.index);
    EXPECT_EQ(h->GetLineCount(), c.lines);
    EXPECT_NEAR(h->GetLine(c.index), c.value, 1e-6);
    h->Release();
  }
}

TEST_F(ComboHeaderTest, FieldsReadBackGiveTheLastValueTheToolbarsAgreedOn) {
  KELTestCombo* h = ShowInTwo(new KELTestCombo("DrwFontSize", 0x160000));
  First(h)->TypeText("3.5");
  Second(h)->TypeText("3.5");
  EXPECT_EQ(h->GetField(), 3.5);
  Second(h)->TypeText("5");
  EXPECT_EQ(h->GetField(), 3.5);
  First(h)->TypeText("5");
  EXPECT_EQ(h->GetField(), 5);
  First(h)->TypeText("not a number");
  EXPECT_EQ(h->GetField(), 5);
  KELUnicodeString text;
  Second(h)->TypeText("not a number");
  h->GetField(text);
  EXPECT_EQ(text, KELUnicodeString("not a number"));
  Second(h)->TypeText("other");
  h->GetField(text);
  EXPECT_EQ(text, KELUnicodeString("not a number"));
  HideAll(h);
}

TEST_F(ComboHeaderTest, SensitivityTakesOnlyTheThreeStatesAndKeepsTheSelection) {
  KELTestCombo* h = ShowInTwo(new KELTestCombo());
  h->SetLine("A", -1, 64);
  h->SetLine("B", -1, 64);
  h->SetSelect(1, 0);
  for (unsigned long refused : {24ul, 4ul}) {
    h->DoSetSensitivity(refused);
    EXPECT_EQ(h->DoGetSensitivity(), KELSensEnabled);
    EXPECT_EQ(First(h)->GetSensitivity(), KELSensEnabled);
  }
  // A disabled combo still shows its value, but takes no pick.
  h->DoSetSensitivity(KELSensDisabled);
  EXPECT_EQ(h->GetSelect(), 1);
  for (KELDlgCombo* c : {First(h), Second(h)}) {
    EXPECT_EQ(c->GetSelect(), 1);
    EXPECT_EQ(c->GetSensitivity(), KELSensDisabled);
  }
  EXPECT_FALSE(First(h)->PickLine(0));
  h->DoSetSensitivity(KELSensEnabled);
  for (KELDlgCombo* c : {First(h), Second(h)}) EXPECT_EQ(c->GetSelect(), 1);
  HideAll(h);
}

TEST_F(ComboHeaderTest, IconDisplayNeedsItsStyleBit) {
  struct Case {
    unsigned long long style;
    int display;
    bool stored;
  };
  const Case cases[] = {{0x40000, 0, false}, {0x1040000, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    auto* h = new KELTestCombo("DrwTolDescrip", c.style);
    h->SetIconDisplay(1);
    EXPECT_EQ(h->GetIconDisplay(), c.display);
    RestartHost();
    int stored = -1;
    EXPECT_EQ(Preferences()->ReadAttr("_iconDisplay", &stored, 1), c.stored ? 1 : 0);
    h->Release();
  }
}

TEST_F(ComboHeaderTest, TheUsersActionsInOneToolbarReachTheHeaderAndTheOthers) {
  KELTestCombo* h = ShowInTwo(new KELTestCombo("DrwTolerance", 0x140000));
  for (const char* t : {"+-0.1", "+0.2/-0.1"}) h->SetLine(t, -1, 64);
  ASSERT_TRUE(Second(h)->PickLine(1));
  EXPECT_EQ(h->calls, (std::vector<std::string>{"list 1", "drop", "select 1", "list 0"}));
  EXPECT_EQ(h->lastCombo, Second(h));
  EXPECT_EQ(h->GetSelect(), 1);
  EXPECT_EQ(First(h)->GetSelect(), 1);
  h->calls.clear();
  ASSERT_TRUE(First(h)->TypeText("+0.3/-0.3"));
  EXPECT_EQ(h->calls, (std::vector<std::string>{"edit", "modify"}));
  EXPECT_EQ(h->lastCombo, First(h));
  HideAll(h);
}

TEST_F(ComboHeaderTest, ClearedLinesKeepTheIndexWhichALaterToolbarCannotShow) {
  auto* h = new KELTestCombo();
  for (const char* t : {"A", "B", "C"}) h->SetLine(t, -1, 64);
  h->SetSelect(2, 0);
  h->ClearLine();
  EXPECT_EQ(h->GetSelect(), 2);
  EXPECT_EQ(h->GetLineCount(), 0);
  toolbar->AddHeader(h);
  toolbar->Show();
  EXPECT_EQ(First(h)->GetSelect(), -1);
  EXPECT_EQ(First(h)->GetLineCount(), 0);
  toolbar->Hide();
  h->Release();
}

TEST_F(ComboHeaderTest, TheFirstOptionsChangeCountsAsAUnitChange) {
  auto* h = new KELTestCombo("DrwFontSize", 0x160000);
  h->SetUnit(KELDrwComboHeaderUnit::NoUnit);
  h->SetUnit(KELDrwComboHeaderUnit::NoUnit);  // one subscription only
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbBoldSetting", 0);
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbBoldSetting", 1);
  EXPECT_EQ(h->resetUnits, std::vector<int>{255});
  h->Release();
  // Once the header is gone the repository reaches nobody.
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbBoldSetting", 2);
}

TEST_F(ComboHeaderTest, TextsComeFromTheComboCatalog) {
  auto* h = new KELTestCombo("DrwFontName");
  toolbar->AddHeader(h);
  toolbar->Show();
  EXPECT_EQ(h->GetTitle(), KELUnicodeString("Font Name"));
  EXPECT_EQ(First(h)->GetShortHelp(), KELUnicodeString("Font Name"));
  EXPECT_EQ(First(h)->GetLongHelpId(), KELUnicodeString("KELDrwComboHeader.DrwFontName"));
  toolbar->Hide();
  h->Release();
}

TEST_F(ComboHeaderTest, AChangeOfTheUsersLengthUnitReachesTheCombos) {
  auto* h = new KELTestCombo("DrwFontSize", 0x160000);
  toolbar->AddHeader(h);
  toolbar->Show();
  h->SetUnit(KELDrwComboHeaderUnit::LengthUnit);
  EXPECT_EQ(First(h)->GetUnit(), KELDlgControl::KELDlgUnitMillimeter);
  KELMgnMagnitude::Length()->SetCurrentUnit("INCH");
  EXPECT_EQ(First(h)->GetUnit(), KELDlgControl::KELDlgUnitInch);
  KELMgnMagnitude::Length()->SetCurrentUnit("CM");
  EXPECT_EQ(First(h)->GetUnit(), KELDlgControl::KELDlgUnitCentimeter);
  KELMgnMagnitude::Angle()->SetCurrentUnit("GRADE");  // no length change
  EXPECT_EQ(h->resetUnits, (std::vector<int>{255, 1}));
  KELMgnMagnitude::Length()->SetCurrentUnit("MM");
  KELMgnMagnitude::Angle()->SetCurrentUnit("DEGREE");
  toolbar->Hide();
  h->Release();
}
