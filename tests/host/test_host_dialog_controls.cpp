// The reference host's editor and attribute combos as a user meets them: typing into a field,
// picking a colour or a line type, and what they refuse.
#include <gtest/gtest.h>

#include <cmath>

#include "KELComboColor.h"
#include "KELComboDashed.h"
#include "KELComboSymbol.h"
#include "KELDlgEditor.h"
#include "KELDlgFrame.h"

// Drives the host's dialog controls through the calls that stand for user input, TypeText and
// PickLine, and compares them with values set by the program. Controls are created as children of
// a panel that SetUp makes and TearDown releases, followed by an idle step that carries out queued
// destructions. A test that counts notifications calls Listen on the widget, acts, reads the
// shared counter, and ends with TearDownListener.
class HostDialogControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { panel = new KELDlgFrame(nullptr, "panel", 0); }
  void TearDown() override {
    panel->Release();
    KELHostIdle();
  }
  // Counts the notifications of that class the widget publishes.
  void Listen(KELEventSubscriber* widget, const char* notification) {
    // Overwrites the pointer without releasing an earlier listener, so TearDownListener has to run
    // between two calls.
    listener = new KELEventSubscriber();
    listener->AddCallback(widget, notification, [this](const KELCallbackEvent&) { ++heard; });
  }
  void TearDownListener() {
    if (listener) listener->Release();
    listener = nullptr;
  }
  KELDlgFrame* panel = nullptr;
  KELEventSubscriber* listener = nullptr;
  int heard = 0;
};

TEST_F(HostDialogControlsTest, AnEditorTakesWhatTheUserTypesAndANumericOneOnlyNumbers) {
  struct Case {
    unsigned long style;
    const char* typed;
    bool taken;
    const char* text;  // the field afterwards
    double value;
  };
  // A plain field keeps the typed text and has the value 0. A numeric one shows three decimals, so
  // "2.5" reads back as "2.500", and a refused text leaves the 1.0 set beforehand.
  const Case cases[] = {
      {0, "Front view", true, "Front view", 0.0},
      {KELDlgNumericStyle, "2.5", true, "2.500", 2.5},
      {KELDlgNumericStyle, "two", false, "1.000", 1.0},  // refused: the old number stays
      {KELDlgNumericStyle, "", false, "1.000", 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto* editor = new KELDlgEditor(panel, "editor", c.style);
    // Gives a numeric field a known number before Listen, so this change cannot be counted as a
    // notification.
    if (c.style) editor->SetValue(1.0, 0);
    heard = 0;
    Listen(editor, KELDlgEditor::GetEditModifyNotification());
    EXPECT_EQ(editor->TypeText(KELUnicodeString(c.typed)), c.taken);
    EXPECT_EQ(editor->GetText().str(), c.text);
    EXPECT_EQ(editor->GetValue(), c.value);
    EXPECT_EQ(heard, c.taken ? 1 : 0);
    TearDownListener();
    // Taken out of the panel before its reference is released, so the panel has no such child when
    // TearDown releases it.
    editor->SetFather(nullptr);
    editor->Release();
  }
}

TEST_F(HostDialogControlsTest, ADisabledOrHiddenEditorTakesNothingAndANumberThatIsNotFiniteIsRefused) {
  auto* editor = new KELDlgEditor(panel, "editor", KELDlgNumericStyle);
  editor->SetValue(3.0, 0);
  // SetValue reports nothing back, so the refusal shows in the value staying 3.0.
  editor->SetValue(std::nan(""), 0);
  EXPECT_EQ(editor->GetValue(), 3.0);
  editor->SetSensitivity(KELSensDisabled);
  EXPECT_FALSE(editor->TypeText(KELUnicodeString("4")));
  // Enabled again first, so that the second refusal can come from the visibility alone.
  editor->SetSensitivity(KELSensEnabled);
  editor->SetVisibility(KELDlgHide);
  EXPECT_FALSE(editor->TypeText(KELUnicodeString("4")));
  EXPECT_EQ(editor->GetValue(), 3.0);
}

TEST_F(HostDialogControlsTest, PickingALineTypeNotifiesAndTheComboAnswersItsNumber) {
  auto* dashed = new KELComboDashed(panel, "dashed", 0, 1, 0);
  EXPECT_EQ(dashed->GetSelect(), 1);
  Listen(dashed->GetCombo(), KELDlgCombo::GetComboSelectNotification());
  // FindLine turns the line type's number into the combo's line index, which PickLine expects;
  // GetSelect on the outer control answers the number again.
  ASSERT_TRUE(dashed->GetCombo()->PickLine(dashed->FindLine(4)));
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(dashed->GetSelect(), 4);
  dashed->SetSelect(2);  // set by the program: no notification
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(dashed->GetSelect(), 2);
  TearDownListener();
}

// Passing 0 asks for the next free number, and an answer of 0 means refused. Number 3 is taken and
// an empty name is not accepted, so neither adds a line.
TEST_F(HostDialogControlsTest, ExtraLineTypesTakeTheNextFreeNumberOrTheOneGivenWhenFree) {
  auto* dashed = new KELComboDashed(panel, "dashed", 0, 1, 0);
  EXPECT_EQ(dashed->AddOtherType("S_DrwBreakLine", 0), 8u);
  EXPECT_EQ(dashed->AddOtherType("S_Other", 0), 9u);
  EXPECT_EQ(dashed->AddOtherType("S_Taken", 3), 0u);
  EXPECT_EQ(dashed->AddOtherType("", 0), 0u);
  EXPECT_EQ(dashed->AddOtherType("S_Far", 20), 20u);
  // Seven built-in types plus 8, 9 and 20 make ten. The gap between 9 and 20 counts for nothing,
  // so a number is not a line index.
  EXPECT_EQ(dashed->GetNumberCount(), 10);
  EXPECT_EQ(dashed->GetCombo()->GetLineCount(), 10);
  dashed->SetSelect(9);
  // The inner combo's GetSelect answers a line index, which is what GetLineIconName takes.
  EXPECT_EQ(dashed->GetCombo()->GetLineIconName(dashed->GetCombo()->GetSelect()), "S_Other");
}

TEST_F(HostDialogControlsTest, AColourOutsideThePaletteHasOneLineOfItsOwn) {
  auto* color = new KELComboColor(panel, "color", 0, 255, 255, 255, 0, 0, 0);
  const int palette = KELComboColor::PaletteSize();
  EXPECT_EQ(color->GetCombo()->GetLineCount(), palette);
  color->SetSelectedColor(10, 20, 30);
  // The second colour outside the palette takes over the extra line of the first, so the count
  // grows by one and not by two.
  color->SetSelectedColor(40, 50, 60);
  EXPECT_EQ(color->GetCombo()->GetLineCount(), palette + 1);
  unsigned int r = 0, g = 0, b = 0;
  KELUnicodeString name;
  EXPECT_EQ(color->GetSelectedColor(&r, &g, &b, &name), 1);
  EXPECT_EQ((std::vector<unsigned int>{r, g, b}), (std::vector<unsigned int>{40, 50, 60}));
  EXPECT_EQ(name, KELUnicodeString("Other (40, 50, 60)"));
  // No colour: nothing changes.
  color->SetSelectedColor(256, 0, 0);
  // 256 is beyond the largest component, 255, so the call is ignored and 40, 50, 60 stays
  // selected.
  EXPECT_EQ(color->GetSelectedColor(&r, &g, &b), 1);
  EXPECT_EQ(r, 40u);
  // The user picks a palette colour.
  ASSERT_TRUE(color->GetCombo()->PickLine(color->FindColor(0, 0, 0)));
  EXPECT_EQ(color->GetSelectedColor(&r, &g, &b, &name), 1);
  EXPECT_EQ(name, KELUnicodeString("Black"));
}

TEST_F(HostDialogControlsTest, TheFramesSensitivityReachesItsInnerComboWhichCanHaveItsOwn) {
  auto* symbol = new KELComboSymbol(panel, "symbol", 0, 3, 0);
  symbol->SetSensitivity(KELSensDisabled);
  EXPECT_EQ(symbol->GetCombo()->GetSensitivity(), KELSensDisabled);
  EXPECT_FALSE(symbol->GetCombo()->PickLine(0));
  // The inner combo is enabled on its own; the setting does not travel back up, so the outer
  // control still answers disabled.
  symbol->GetCombo()->SetSensitivity(KELSensEnabled);
  EXPECT_EQ(symbol->GetSensitivity(), KELSensDisabled);
  EXPECT_TRUE(symbol->GetCombo()->PickLine(0));
  EXPECT_EQ(symbol->GetSelect(), 1);
  // The inner combo is a pick list: nothing can be typed into it.
  EXPECT_FALSE(symbol->GetCombo()->TypeText(KELUnicodeString("5")));
}
