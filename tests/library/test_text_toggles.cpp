// The text style toggles as a user meets them: shown through the factory, following the
// selected texts, writing them in one undo step, and keeping the creation value.
#include "KELDrwFaults.h"
#include "KELDrwHeaderBold.h"
#include "KELDrwHeaderJustifLeft.h"
#include "KELDrwTextToggleHeader.h"
#include "KELSettingRepository.h"
#include "KELTestHeaders.h"
#include "KELTestTextToolbar.h"

namespace {
// The attributes of the model as ints (flags are single bytes).
struct Attr {
  // A key that is none of the seven flags falls through to justification. The three justification
  // keys rely on this, as they share one field: left is 1, center 2 and right 3.
  static int Get(KELDrwTextAttributes& t, const char* key) {
    std::string k = key;
    if (k == "DrwBold") return t.bold;
    if (k == "DrwItalic") return t.italic;
    if (k == "DrwUnderline") return t.underline;
    if (k == "DrwOverline") return t.overline;
    if (k == "DrwStrikeThru") return t.strikeThru;
    if (k == "DrwSubScript") return t.subscript;
    if (k == "DrwSuperScript") return t.superscript;
    return t.justification;
  }
  // Follows the same key order and the same fall-through as Get, so the two must change together.
  // The flags receive v narrowed to one byte, while justification takes the whole int.
  static void Set(KELDrwTextAttributes& t, const char* key, int v) {
    std::string k = key;
    auto b = static_cast<unsigned char>(v);
    if (k == "DrwBold") t.bold = b;
    else if (k == "DrwItalic") t.italic = b;
    else if (k == "DrwUnderline") t.underline = b;
    else if (k == "DrwOverline") t.overline = b;
    else if (k == "DrwStrikeThru") t.strikeThru = b;
    else if (k == "DrwSubScript") t.subscript = b;
    else if (k == "DrwSuperScript") t.superscript = b;
    else t.justification = v;
  }
};

// One row for each toggle. The before value must leave the button off and after is what one click
// writes. The events field tells whether a write raises a text event for each text.
struct Toggle {
  const char* key;
  const char* title;
  int before, after;
  bool events;
};
// Left justification starts from 3 because a text holding 1 would show its button on before the
// click. Center and right can start from 1, the value a new text has.
const Toggle kToggles[] = {
    {"DrwBold", "Bold", 0, 1, false},
    {"DrwItalic", "Italic", 0, 1, false},
    {"DrwStrikeThru", "Strike Through", 0, 1, false},
    {"DrwUnderline", "Underline", 0, 1, true},
    {"DrwOverline", "Overline", 0, 1, true},
    {"DrwSubScript", "Subscript", 0, 1, true},
    {"DrwSuperScript", "Superscript", 0, 1, true},
    {"DrwJustifLeft", "Left Justification", 3, 1, true},
    {"DrwJustifCenter", "Center Justification", 1, 2, true},
    {"DrwJustifRight", "Right Justification", 1, 3, true},
};
}  // namespace

class TextTogglesTest : public KELTestTextToolbar {};

// The same steps run for each row, with two selected texts, so a row's counts tell one action on
// both texts from one action per text.
TEST_F(TextTogglesTest, AClickWritesEverySelectedTextInOneNamedUndoStepThatUndoRestores) {
  for (const Toggle& c : kToggles) {
    SCOPED_TRACE(c.key);
    // UndoNames is compared with a list of exactly one title, so steps left by the previous row
    // must not be on the stack.
    KELUndoStack::Get().Clear();
    auto* header = Show<KELDrwTextToggleHeader>(c.key);
    EXPECT_NE(header, nullptr);
    // Goes on to the next row instead of ending the test, so one header that cannot be made does
    // not hide the results of the others.
    if (!header) continue;
    KELDrwElement* a = Text((std::string(c.key) + "a").c_str());
    KELDrwElement* b = Text((std::string(c.key) + "b").c_str());
    Attr::Set(a->Text(), c.key, c.before);
    Attr::Set(b->Text(), c.key, c.before);
    Select({a, b});
    EXPECT_EQ(Button(header)->GetState(), KELDlgChkOff);
    EXPECT_EQ(Button(header)->GetSensitivity(), KELSensEnabled);
    // Both counters are read after the selection is made, so only the effects of the click are
    // measured.
    textEvents = 0;
    int refreshes = KELDrwFaults(a).GetRefreshCount();

    EXPECT_TRUE(Button(header)->Click());
    EXPECT_EQ(Attr::Get(a->Text(), c.key), c.after);
    EXPECT_EQ(Attr::Get(b->Text(), c.key), c.after);
    EXPECT_EQ(KELDrwFaults(a).GetRefreshCount(), refreshes + 1);
    // Two texts are written, so a toggle with events raises 2. Bold, italic and strike-through
    // raise 0.
    EXPECT_EQ(textEvents, c.events ? 2 : 0);
    EXPECT_EQ(UndoNames(), std::vector<std::string>{c.title});
    unsigned char shown = 0;
    // The header answers whether the toggle is on, not the attribute's value: right justification
    // writes 3 into the texts and still answers 1 here.
    EXPECT_EQ(header->GetSelectedValue(shown), 0);
    EXPECT_EQ(shown, 1);

    EXPECT_TRUE(KELUndoStack::Get().Undo());
    EXPECT_EQ(Attr::Get(a->Text(), c.key), c.before);
    EXPECT_EQ(Attr::Get(b->Text(), c.key), c.before);
    // The next row shows its header and makes its texts with nothing selected.
    editor->GetCSO()->Empty();
  }
}

TEST_F(TextTogglesTest, AClickLeavesADeletedTextAsItIsAndOutOfTheUndoStep) {
  auto* bold = Show<KELDrwTextToggleHeader>("DrwBold");
  KELDrwElement* live = Text("live");
  KELDrwElement* deleted = Text("deleted");
  // The text stays in the selection but reports itself as null, and the toggle must then skip it
  // when it reads, writes and records.
  KELDrwFaults(deleted).SetReportsNull(true);
  deleted->Text().bold = 1;  // would make the selection mixed if it were read
  // The deleted text comes first, so the toggle has to pass over it to reach the one that counts.
  Select({deleted, live});
  EXPECT_EQ(Button(bold)->GetSensitivity(), KELSensEnabled);
  EXPECT_EQ(Button(bold)->GetState(), KELDlgChkOff);
  // Set back to 0 so that a write by the click would show as 1.
  deleted->Text().bold = 0;
  const int refreshes = KELDrwFaults(deleted).GetRefreshCount();
  ASSERT_TRUE(Button(bold)->Click());
  EXPECT_EQ(live->Text().bold, 1);
  EXPECT_EQ(deleted->Text().bold, 0);
  EXPECT_EQ(KELDrwFaults(deleted).GetRefreshCount(), refreshes);
  // The flag was 0 at the click. Had the step recorded this text, undo would put 0 back, so a 1
  // that survives the undo shows it was left out.
  deleted->Text().bold = 1;
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(live->Text().bold, 0);
  EXPECT_EQ(deleted->Text().bold, 1);  // the step did not hold it
}

TEST_F(TextTogglesTest, TheButtonShowsTheCommonValueNeutralWhenMixedAndDisabledWhenReadOnly) {
  struct Case {
    const char* name;
    std::vector<bool> bold;
    std::vector<KELDrwAnswer> answers;
    long status;
    unsigned long sensitivity;
    unsigned long state;  // after the update; the neutral cases keep the earlier on state
  };
  using A = KELDrwAnswer;
  // A text that cannot be changed or read counts only when no other text answers normally: one
  // read-only beside a normal one gives status 0 and an enabled button. A single mixed answer is
  // enough for neutral, even if the flags agree.
  const Case cases[] = {
      {"all bold", {true, true, true}, {A::Normal, A::Normal, A::Normal}, 0, KELSensEnabled, KELDlgChkOn},
      {"none bold", {false, false}, {A::Normal, A::Normal}, 0, KELSensEnabled, KELDlgChkOff},
      {"two of three",
       {true, true, false},
       {A::Normal, A::Normal, A::Normal},
       KELStatusMixed,
       KELSensNeutral,
       KELDlgChkOn},
      {"read-only bold",
       {true, true, true},
       {A::ReadOnly, A::ReadOnly, A::ReadOnly},
       KELStatusReadOnly,
       KELSensDisabled,
       KELDlgChkOn},
      {"one read-only", {false, false}, {A::ReadOnly, A::Normal}, 0, KELSensEnabled, KELDlgChkOff},
      {"one mixed answer", {false, false}, {A::Normal, A::Mixed}, KELStatusMixed, KELSensNeutral, KELDlgChkOn},
      {"all failing", {false, false}, {A::Fail, A::Fail}, E_FAIL, KELSensDisabled, KELDlgChkOn},
  };
  auto* bold = Show<KELDrwHeaderBold>("DrwBold");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with the button on. The neutral and disabled cases must leave it so, while
    // "none bold" must turn it off, which shows that the update really ran.
    bold->SetState(KELDlgChkOn, 0);
    std::vector<KELDrwElement*> texts;
    for (std::size_t i = 0; i < c.bold.size(); ++i) {
      // The counter runs on across the cases, so each text in the shared document gets a name of
      // its own.
      KELDrwElement* t = Text(std::string("t").append(std::to_string(n++)).c_str(), c.bold[i]);
      KELDrwFaults(t).SetAnswer(c.answers[i]);
      texts.push_back(t);
    }
    KELListValKELBaseUnknown_var paths;
    for (KELDrwElement* t : texts) paths.Append(KELBaseUnknown_var::Adopt(document->MakePath(t)));
    // The list replaces the selection of the previous case. If the texts of "all bold" stayed
    // selected, "none bold" would come out mixed.
    editor->GetCSO()->SetElements(paths);
    EXPECT_EQ(bold->GetStatus(), c.status);
    EXPECT_EQ(Button(bold)->GetSensitivity(), c.sensitivity);
    EXPECT_EQ(Button(bold)->GetState(), c.state);
  }
}

TEST_F(TextTogglesTest, AToggleShownInTwoToolbarsFollowsTheSelectionInTheOneLeftShown) {
  auto* bold = Show<KELDrwHeaderBold>("DrwBold");
  KELFrmToolbar* other = SecondToolbar();
  // The second toolbar is shown before the first is hidden, so the header is on display throughout
  // and the manager is not let go in between.
  other->AddHeader(bold);
  other->Show();
  toolbar->Hide();
  Select({Text("t", true)});
  KELDlgCheckButton* button = Widget<KELDlgCheckButton>(other, bold);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetState(), KELDlgChkOn);
  other->Hide();
  // Hiding the last toolbar that shows a header releases the manager.
  EXPECT_EQ(KELDrwPropTbManagerImpl::PeekManager(), nullptr);
}

TEST_F(TextTogglesTest, ATextThatRefusesIsCountedAndTheOthersAreStillWritten) {
  auto* bold = Show<KELDrwHeaderBold>("DrwBold");
  KELDrwElement* locked = Text("locked");
  KELDrwElement* free = Text("free");
  // Only the bold attribute of this text refuses, not the text as a whole.
  KELDrwFaults(locked).SetAttributeAnswer("Bold", KELDrwAnswer::ReadOnly);
  Select({locked, free});
  ASSERT_TRUE(Button(bold)->Click());
  EXPECT_EQ(free->Text().bold, 1);
  EXPECT_EQ(locked->Text().bold, 0);
  // Only one text refused: the button keeps what the user asked for.
  EXPECT_EQ(Button(bold)->GetState(), KELDlgChkOn);
  // One refusal does not cancel the step: the text that was written is still covered by a single
  // "Bold" entry.
  EXPECT_EQ(UndoNames(), std::vector<std::string>{"Bold"});
}

TEST_F(TextTogglesTest, ExclusiveSiblingsGoOffAndTheTextsKeepTheirAttribute) {
  auto* under = Show<KELDrwTextToggleHeader>("DrwUnderline");
  auto* over = Show<KELDrwTextToggleHeader>("DrwOverline");
  KELDrwElement* t = Text("t");
  Select({t});
  ASSERT_TRUE(Button(under)->Click());
  ASSERT_TRUE(Button(over)->Click());
  // The exclusion works between buttons only. Underline's button goes off, yet the text ends up
  // with both attributes at 1, because clicking overline writes overline alone.
  EXPECT_EQ(Button(under)->GetState(), KELDlgChkOff);
  EXPECT_EQ(Button(over)->GetState(), KELDlgChkOn);
  EXPECT_EQ(t->Text().underline, 1);
  EXPECT_EQ(t->Text().overline, 1);
  // Turning overline off switches underline's button off too; nothing is written to underline.
  under->SetState(KELDlgChkOn, 0);
  // Underline's button was put back on just before, since the earlier click on overline had
  // already turned it off. Without that, the check that it goes off here would pass whatever the
  // click did.
  ASSERT_TRUE(Button(over)->Click());
  EXPECT_EQ(Button(over)->GetState(), KELDlgChkOff);
  EXPECT_EQ(Button(under)->GetState(), KELDlgChkOff);
  EXPECT_EQ(t->Text().overline, 0);
  EXPECT_EQ(t->Text().underline, 1);
}

TEST_F(TextTogglesTest, TheJustificationsAreOneGroupAndAJustificationCannotBeSwitchedOff) {
  auto* left = Show<KELDrwTextToggleHeader>("DrwJustifLeft");
  auto* center = Show<KELDrwTextToggleHeader>("DrwJustifCenter");
  auto* right = Show<KELDrwTextToggleHeader>("DrwJustifRight");
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  Select({a, b});
  // New texts hold justification 1, so left is on before any click and the click on center has a
  // button to turn off.
  EXPECT_EQ(Button(left)->GetState(), KELDlgChkOn);
  textEvents = 0;
  ASSERT_TRUE(Button(center)->Click());
  EXPECT_EQ(a->Text().justification, 2);
  EXPECT_EQ(b->Text().justification, 2);
  EXPECT_EQ(textEvents, 2);
  EXPECT_EQ(Button(left)->GetState(), KELDlgChkOff);
  EXPECT_EQ(Button(right)->GetState(), KELDlgChkOff);

  // Clicking the active one keeps it on and writes it again.
  int refreshes = KELDrwFaults(a).GetRefreshCount();
  // The value is 2 before and after, so the refresh count is the only trace of the second write.
  ASSERT_TRUE(Button(center)->Click());
  EXPECT_EQ(Button(center)->GetState(), KELDlgChkOn);
  EXPECT_EQ(KELDrwFaults(a).GetRefreshCount(), refreshes + 1);
  EXPECT_EQ(a->Text().justification, 2);
}

TEST_F(TextTogglesTest, WithNothingSelectedAClickSetsOnlyTheCreationValue) {
  auto* bold = Show<KELDrwHeaderBold>("DrwBold");
  auto* right = Show<KELDrwTextToggleHeader>("DrwJustifRight");
  auto* left = Show<KELDrwTextToggleHeader>("DrwJustifLeft");
  KELDrwElement* t = Text("unselected");
  ASSERT_TRUE(Button(bold)->Click());
  ASSERT_TRUE(Button(right)->Click());
  EXPECT_EQ(t->Text().bold, 0);
  EXPECT_EQ(t->Text().justification, 1);
  // No text was written, so there is nothing to undo. The creation values do not go through the
  // undo stack.
  EXPECT_TRUE(UndoNames().empty());
  unsigned char stored = 0;
  bold->GetStoredValue(stored);
  EXPECT_EQ(stored, 1);
  // The creation value of the justifications is shared by the group: choosing right takes the flag
  // away from left, which has it by default.
  EXPECT_TRUE(right->GetCreationFlag());
  EXPECT_FALSE(left->GetCreationFlag());
  // A refresh with nothing selected shows the creation values.
  bold->SetState(KELDlgChkOff, 0);
  // Bold's button was switched off by hand first, so it can come back on only through the stored
  // creation value.
  bold->UpdateFromWorkList();
  left->UpdateFromWorkList();
  EXPECT_EQ(Button(bold)->GetState(), KELDlgChkOn);
  EXPECT_EQ(Button(left)->GetState(), KELDlgChkOff);
  // A reset brings the defaults back.
  bold->ResetValue();
  // Left is the default of its group, so a reset turns its flag on, whereas a reset of bold turns
  // bold off.
  left->ResetValue();
  EXPECT_EQ(Button(bold)->GetState(), KELDlgChkOff);
  EXPECT_TRUE(left->GetCreationFlag());
}

TEST_F(TextTogglesTest, WithoutValuesHolderACreationClickIsReported) {
  // Built directly with a null pointer, because this case needs a header that has no values holder
  // behind it.
  auto* bold = new KELDrwHeaderBold(nullptr);
  headers.push_back(bold);
  toolbar->AddHeader(bold);
  toolbar->Show();
  // Cleared after the toolbar is shown, so the single report counted below comes from the click.
  KELDiagnostics::Clear();
  ASSERT_TRUE(Button(bold)->Click());
  EXPECT_EQ(Reports("", "No values manager"), 1);
  // The missing holder is reported, but the header still keeps the choice itself.
  EXPECT_TRUE(bold->GetCreationFlag());
}

TEST_F(TextTogglesTest, AFreshLeftJustificationIsOnAndTheOtherNineAreOff) {
  for (const Toggle& c : kToggles) {
    SCOPED_TRACE(c.key);
    auto* header = Show<KELDrwTextToggleHeader>(c.key);
    EXPECT_NE(header, nullptr);
    if (!header) continue;
    EXPECT_EQ(header->GetID(), c.key);
    bool on = std::string(c.key) == "DrwJustifLeft";
    // Nothing is selected, so the buttons show the creation values.
    EXPECT_EQ(Button(header)->GetState(), on ? KELDlgChkOn : KELDlgChkOff);
    EXPECT_EQ(header->GetCreationFlag(), on);
    EXPECT_TRUE(header->IsAKindOf("KELDrwCheckButtonHeader"));
  }
}

namespace {
// Stands in for the under/overline choice, which strike-through refreshes.
class TestXLineChoice : public KELTestHeader {
  // The class name given here is what strike-through goes by, together with the identifier passed
  // to the constructor. Both must match for the header to be refreshed.
  KEL_TEST_META(TestXLineChoice, "KELDrwHeaderXLine", "KELDrwPropertiesHeader")
 public:
  TestXLineChoice() : KELTestHeader("KELDrwXLineHdr") {}
};
}  // namespace

TEST_F(TextTogglesTest, StrikeThroughRefreshesTheUnderOverlineChoiceUnlessEveryTextRefused) {
  auto* strike = Show<KELDrwTextToggleHeader>("DrwStrikeThru");
  // The choice is not added to a toolbar. It is found by its identifier all the same.
  auto* choice = new TestXLineChoice();
  KELDrwElement* t = Text("t");
  Select({t});
  ASSERT_TRUE(Button(strike)->Click());
  EXPECT_EQ(t->Text().strikeThru, 1);
  EXPECT_EQ(choice->updates, 1);

  // The only selected text now fails, so nothing is written and the count of updates stays at 1.
  KELDrwFaults(t).SetAttributeAnswer("StrikeThru", KELDrwAnswer::Fail);
  strike->SetValue(0, 1);
  EXPECT_EQ(t->Text().strikeThru, 1);
  EXPECT_EQ(choice->updates, 1);
  // Released before the next header is made, so that only one header carries the identifier at a
  // time.
  choice->Release();

  // A header of that identifier but of another class is left alone.
  auto* other = new KELTestHeader("KELDrwXLineHdr");
  KELDrwFaults(t).SetAttributeAnswer("StrikeThru", KELDrwAnswer::Normal);
  // This write succeeds, as the text goes to 0, so the missing update comes from the class of the
  // header and not from a refusal.
  strike->SetValue(0, 1);
  EXPECT_EQ(t->Text().strikeThru, 0);
  EXPECT_EQ(other->updates, 0);
  other->Release();
}

TEST_F(TextTogglesTest, ACreationClickIsRememberedByTheValuesHolderWhenItsModeKeepsValues) {
  // A workshop whose options keep one bold value for every style.
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbBoldSetting", 0);
  // Created after the option is written, so that its values holder starts in the shared mode
  // checked below.
  KELDrwPropTbServices shared(0);
  KELDrwPropTbValues* values = shared.GetValues();
  ASSERT_EQ(values->GetBoldMode(), KELDrwPropTbValues::SharedValue);
  values->SetStylesInUse(true);
  KELDrwElement* facet = Text("style facet", false);
  // Starts at 1 so that the 0 read below can only come from the resolve call.
  unsigned char bold = 1;
  ASSERT_EQ(values->ResolveBold(facet, bold), 0);  // the style's value, remembered the first time
  EXPECT_EQ(bold, 0);

  // Made by the same services object, so the click reaches the values holder that the test asks.
  KELCommandHeader* header = shared.CreateWksPropHeader("DrwBold", 0);
  headers.push_back(header);
  toolbar->AddHeader(header);
  toolbar->Show();
  ASSERT_TRUE(Button(header)->Click());
  // The style's own text still has bold off. The 1 comes from the click, which replaced the 0
  // remembered by the first call.
  ASSERT_EQ(values->ResolveBold(facet, bold), 0);
  EXPECT_EQ(bold, 1);
}
