// The font name and font size combos as a user meets them: lists from the standard, the common
// value of the selected texts, picked and typed values written in one undo step, units.
#include <cmath>
#include <string>

#include "KELDrwFaults.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELMgnMagnitude.h"
#include "KELTestTextToolbar.h"

namespace {
// The fonts of the host without a drawing standard, in the host's order.
const std::vector<std::string> kFonts = {
    "SSS1", "SSS2", "SSS3", "SSS4", "GDT", "Arial", "Times New Roman", "Courier New", "Helvetica", "Source Sans"};
}  // namespace

// The two tools of these tests are the line lookup below and the toolbar fixture it derives from.
// The combos are picked by line index while the expectations speak of font names, so nearly every
// pick goes through the lookup first.
class FontNameTest : public KELTestTextToolbar {
 protected:
  // Walks the lines from the top and gives the index of the first one with this text, or -1.
  // Callers pass the result straight on to the combo, so a font missing from the list shows up as
  // a failed pick or a wrong icon there, not here.
  int LineOf(KELDlgCombo* c, const char* text) {
    for (int i = 0; i < c->GetLineCount(); ++i)
      if (c->GetLineText(i) == KELUnicodeString(text)) return i;
    return -1;
  }
};

// Follows one combo through closed, dropped and closed again. Dropping adds the technology icons
// and closing takes them off, and each time the lines are replaced the selected index has to
// survive.
TEST_F(FontNameTest, TheClosedListIsPlainAndTheDroppedListTellsTheFontTechnology) {
  auto* name = Show<KELDrwHeaderFontName>("DrwFontName");
  KELDlgCombo* combo = Combo(name);
  EXPECT_EQ(LineTexts(combo), kFonts);
  EXPECT_EQ(combo->GetField(), KELUnicodeString("SSS1"));  // the host's default font
  EXPECT_EQ(combo->GetLineIconName(5), "");
  name->SetSelect(2, 0);
  ASSERT_TRUE(combo->DropDown());
  struct Icon {
    const char* font;
    const char* icon;
  };
  // One font per technology, plus SSS2, for which no icon is expected. The lines are looked up by
  // name again because dropping may have rebuilt them.
  for (const Icon& i : {Icon{"SSS2", ""}, Icon{"Arial", "S_DrwFontTrueType"}, Icon{"Helvetica", "S_DrwFontPostScript"},
                        Icon{"Source Sans", "S_DrwFontOpenType"}})
    EXPECT_EQ(combo->GetLineIconName(LineOf(combo, i.font)), i.icon) << i.font;
  EXPECT_EQ(combo->GetSelect(), 2);
  ASSERT_TRUE(combo->CloseUp());
  EXPECT_EQ(combo->GetLineIconName(LineOf(combo, "Arial")), "");
  EXPECT_EQ(combo->GetSelect(), 2);
  EXPECT_EQ(LineTexts(combo), kFonts);
  // With the icon display on, the closed list keeps its icons.
  name->SetIconDisplay(1);
  // Rebuilds the list while it stays closed. The icon found next therefore comes from the display
  // setting and not from a drop.
  name->SetComboList(0);
  EXPECT_EQ(combo->GetLineIconName(LineOf(combo, "Helvetica")), "S_DrwFontPostScript");
  EXPECT_EQ(combo->GetSelect(), 2);
}

// Each case makes its own texts, selects them and compares three things the header derives from
// them: its status, the combo's sensitivity and the field. Agreement gives status 0 and an enabled
// combo, disagreement a neutral one.
TEST_F(FontNameTest, TheSelectedTextsCommonFontIsShownNeutralWhenTheyDisagree) {
  struct Case {
    const char* name;
    std::vector<const char*> fonts;  // nullptr: an object without text properties
    std::vector<KELDrwAnswer> answers;
    long status;
    unsigned long sensitivity;
    const char* field;
  };
  using A = KELDrwAnswer;
  const Case cases[] = {
      {"one font", {"Arial", "Arial"}, {A::Normal, A::Normal}, 0, KELSensEnabled, "Arial"},
      {"two fonts", {"Arial", "GDT"}, {A::Normal, A::Normal}, KELStatusMixed, KELSensNeutral, ""},
      {"read-only", {"SSS3"}, {A::ReadOnly}, KELStatusReadOnly, KELSensDisabled, "SSS3"},
      // The reference of an object without text properties is the standard's default font.
  };
  auto* name = Show<KELDrwHeaderFontName>("DrwFontName");
  // Runs on across the cases so that no two texts share a name: the first case makes t0 and t1,
  // the second t2 and t3, the third t4.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KELListValKELBaseUnknown_var paths;
    for (std::size_t i = 0; i < c.fonts.size(); ++i) {
      KELDrwElement* e = Text(std::string("t").append(std::to_string(n++)).c_str());
      if (c.fonts[i]) e->Text().fontName = c.fonts[i];
      else KELDrwFaults(e).Withdraw(KELDrwOffersText);
      // The answer is arranged before the selection is set. The status is checked right after that
      // without an explicit update, so a later answer would come too late to be seen.
      KELDrwFaults(e).SetAnswer(c.answers[i]);
      paths.Append(KELBaseUnknown_var::Adopt(document->MakePath(e)));
    }
    // Hands over the whole selection at once, in place of the previous case's. If the earlier
    // texts stayed selected, SSS3 would stand beside Arial and GDT and the read-only case could
    // not show it.
    editor->GetCSO()->SetElements(paths);
    EXPECT_EQ(name->GetStatus(), c.status);
    EXPECT_EQ(Combo(name)->GetSensitivity(), c.sensitivity);
    // A disabled combo shows the value it holds; only a mixed one shows none.
    EXPECT_EQ(Combo(name)->GetField(), KELUnicodeString(c.field));
    // Being disabled must not cut off the value: a caller can still ask for the font of texts it
    // may not change.
    if (c.status == KELStatusReadOnly) {
      KELUnicodeString shown;
      name->GetSelectedValue(shown);
      EXPECT_EQ(shown, KELUnicodeString("SSS3"));
    }
  }
}

// Puts the objects into the header's work list directly instead of selecting them in the editor,
// which fixes their order. The curve must neither win when it comes first nor cause a mixed status
// when it comes second.
TEST_F(FontNameTest, AnObjectWithoutTextPropertiesTakesNoPartInTheCommonFontWhereverItStands) {
  auto* name = Show<KELDrwHeaderFontName>("DrwFontName");
  KELDrwElement* curve = Make(KELDrwElementKind::Curve, "curve");
  KELDrwElement* text = Text("t");
  text->Text().fontName = "Arial";
  struct Case {
    const char* what;
    std::vector<KELDrwElement*> objects;
    const char* shown;
  } cases[] = {
      {"curve first", {curve, text}, "Arial"},
      {"text first", {text, curve}, "Arial"},
      // The curve alone is no answer against the default.
      {"curve alone", {curve}, "SSS1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list is built from the identifiers of the elements, in the order the case gives them,
    // since that order is what is being varied.
    KELRawCollPV list;
    for (KELDrwElement* e : c.objects) list.Append(Id(e));
    name->SetWorkList(list);
    name->UpdateFromWorkList();
    EXPECT_EQ(name->GetStatus(), 0);
    EXPECT_EQ(Combo(name)->GetField(), KELUnicodeString(c.shown));
  }
  // Leaves the header with an empty work list, so that it does not go on referring to this test's
  // elements.
  name->SetWorkList(KELRawCollPV());
}

// The two texts start with different fonts, SSS1 and GDT. Undo therefore has to bring back a value
// per text; restoring one common font to both would fail the last two checks.
TEST_F(FontNameTest, APickedFontIsWrittenInOneUndoStepAndUndoRestoresEveryText) {
  auto* name = Show<KELDrwHeaderFontName>("DrwFontName");
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  b->Text().fontName = "GDT";
  Select({a, b});
  ASSERT_TRUE(Combo(name)->PickLine(LineOf(Combo(name), "Arial")));
  EXPECT_EQ(a->Text().fontName, KELUnicodeString("Arial"));
  EXPECT_EQ(b->Text().fontName, KELUnicodeString("Arial"));
  // The comparison is with the whole list of step names. Two texts written as two steps would give
  // two entries and fail.
  EXPECT_EQ(UndoNames(), std::vector<std::string>{"Font Name"});
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(a->Text().fontName, KELUnicodeString("SSS1"));
  EXPECT_EQ(b->Text().fontName, KELUnicodeString("GDT"));
}

// With no text to write to, a pick changes the value kept for new texts. The existing text stays
// as it was and no undo step appears, because no object changed.
TEST_F(FontNameTest, WithNothingSelectedAPickedFontBecomesTheCreationFont) {
  auto* name = Show<KELDrwHeaderFontName>("DrwFontName");
  KELDrwElement* t = Text("unselected");
  ASSERT_TRUE(Combo(name)->PickLine(LineOf(Combo(name), "Helvetica")));
  EXPECT_EQ(t->Text().fontName, KELUnicodeString("SSS1"));
  EXPECT_TRUE(UndoNames().empty());
  KELUnicodeString stored;
  EXPECT_EQ(name->GetStoredValue(stored), 0);
  EXPECT_EQ(stored, KELUnicodeString("Helvetica"));
  // Clears the combo's own selection first. Helvetica can then reappear only because the update
  // reads the stored creation font, not because the picked line was still selected.
  name->ClearSelect();
  name->UpdateFromWorkList();
  EXPECT_EQ(Combo(name)->GetField(), KELUnicodeString("Helvetica"));
  EXPECT_EQ(name->GetStatus(), 0);
}

// Selects a text with an unlisted font, then one with a listed font, and drops and closes the list
// each time. The field and the selected value must name the text's font throughout.
TEST_F(FontNameTest, AFontTheStandardDoesNotListStaysShownWhenTheListIsRebuilt) {
  auto* name = Show<KELDrwHeaderFontName>("DrwFontName");
  KELDlgCombo* combo = Combo(name);
  KELDrwElement* odd = Text("odd");
  odd->Text().fontName = "Comic";
  KELDrwElement* gdt = Text("gdt");
  gdt->Text().fontName = "GDT";
  // The unknown font gets a line of its own; then a listed font is shown after it.
  for (KELDrwElement* t : {odd, gdt}) {
    SCOPED_TRACE(t->Text().fontName.str());
    Select({t});
    EXPECT_EQ(combo->GetField(), t->Text().fontName);
    // Dropping and closing replaces the lines, which is the moment when a font unknown to the
    // standard could be lost.
    EXPECT_TRUE(combo->DropDown());
    EXPECT_TRUE(combo->CloseUp());
    EXPECT_EQ(combo->GetField(), t->Text().fontName);
    KELUnicodeString shown;
    name->GetSelectedValue(shown);
    EXPECT_EQ(shown, t->Text().fontName);
    // Select adds to what is already selected. Without emptying it here, the Comic and the GDT
    // text would be selected together in the second round and the field would be that of a mixed
    // selection.
    editor->GetCSO()->Empty();
  }
  // The extra line stands before the standard's fonts and is still there after GDT was shown.
  EXPECT_EQ(LineOf(combo, "Comic"), 0);
}

// Goes the way a user does: the combo's menu item opens a panel, its check button turns the icons
// on and OK stores the choice. The host is then restarted and a new header has to start with that
// setting.
TEST_F(FontNameTest, ASavedIconDisplayShowsInTheFirstClosedList) {
  auto* name = Show<KELDrwHeaderFontName>("DrwFontName");
  KELDlgPushItem* item = MenuItem(Combo(name), "SetIconDisplay");
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->Activate());
  KELDrwEditionPanel* panel = OpenPanel(Rep(toolbar, name));
  ASSERT_NE(panel, nullptr);
  panel->GetCheckButton()->Click();
  panel->PressOK();
  // The next session builds the toolbar from the saved setting.
  toolbar->Hide();
  RestartHost();
  // The widgets of a hidden toolbar live on until the host is idle, so the old combo is let go
  // before the next header is shown.
  KELHostIdle();
  auto* again = Show<KELDrwHeaderFontName>("DrwFontName");
  ASSERT_NE(Combo(again), nullptr);
  EXPECT_EQ(again->GetIconDisplay(), 1);
  // The list has not been dropped in this session, so the icon can come only from the setting that
  // was read back.
  EXPECT_EQ(Combo(again)->GetLineIconName(LineOf(Combo(again), "Arial")), "S_DrwFontTrueType");
  EXPECT_EQ(Combo(again)->GetField(), KELUnicodeString("SSS1"));
}

// GDT is set first because it is not the default. When the unknown name follows, keeping the line
// shows GDT while a fall back to the default would show SSS1, so the two outcomes can be told
// apart.
TEST_F(FontNameTest, SetValueSelectsTheNamedFontOrTheDefaultAndKeepsTheLineForAnUnknownOne) {
  auto* name = Show<KELDrwHeaderFontName>("DrwFontName");
  name->SetValue("GDT", 0);
  EXPECT_EQ(Combo(name)->GetField(), KELUnicodeString("GDT"));
  name->SetValue("No such font", 0);
  EXPECT_EQ(Combo(name)->GetField(), KELUnicodeString("GDT"));
  name->SetValue("", 0);
  KELUnicodeString stored;
  name->GetStoredValue(stored);
  EXPECT_EQ(stored, KELUnicodeString("SSS1"));
  EXPECT_EQ(Combo(name)->GetField(), KELUnicodeString("SSS1"));
}

class FontSizeTest : public KELTestTextToolbar {
 protected:
  // Compares in the unit the list currently shows, not in millimetres: with inches set, the 10 mm
  // line is found as 10 / 25.4, about 0.3937. The tolerance of 1e-9 absorbs the rounding of that
  // conversion. Gives -1 when no line matches.
  static int LineOf(KELDrwHeaderFontSize* h, double shown) {
    for (int i = 0; i < h->GetLineCount(); ++i)
      if (std::fabs(h->GetLine(i) - shown) < 1e-9) return i;
    return -1;
  }
};

// A picked line and a typed text follow different rules. The pick of 0.25 is written to both texts
// as it stands, while typed sizes are checked first and a refused one leaves the texts at what
// they held.
TEST_F(FontSizeTest, APickedSizeIsAppliedUnchangedAndATypedSizeBelowTheMinimumIsRefused) {
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  Select({a, b});
  // The host's built-in sizes start below the minimum a user may type.
  ASSERT_TRUE(Combo(size)->PickLine(LineOf(size, 0.25)));
  EXPECT_DOUBLE_EQ(a->Text().fontSize, 0.25);
  EXPECT_DOUBLE_EQ(b->Text().fontSize, 0.25);
  EXPECT_EQ(UndoNames(), std::vector<std::string>{"Font Size"});

  struct Typed {
    const char* text;
    double held;  // by both texts after the typing
  };
  // The two refused sizes come while the texts hold 0.25, so a wrong write would be visible. The
  // accepted 6.5 comes last. TypeText returns true even for a refused size, hence the checks on
  // the texts themselves.
  for (const Typed& t : {Typed{"0.01", 0.25}, Typed{"-4", 0.25}, Typed{"6.5", 6.5}}) {
    SCOPED_TRACE(t.text);
    EXPECT_TRUE(Combo(size)->TypeText(t.text));
    EXPECT_DOUBLE_EQ(a->Text().fontSize, t.held);
    EXPECT_DOUBLE_EQ(b->Text().fontSize, t.held);
    double shown = 0;
    // Rounded to one decimal, 0.25 becomes 0.2 or 0.3 and is off by 0.05 either way. The extra
    // 1e-9 leaves room for floating-point error at that edge.
    EXPECT_TRUE(Combo(size)->GetFieldValue(shown));
    // The field shows one decimal.
    EXPECT_NEAR(shown, t.held, 0.05 + 1e-9);
  }
  // The refused sizes made no step.
  EXPECT_EQ(KELUndoStack::Get().GetUndoCount(), 2);
}

// Types texts one by one into a combo whose text holds 5. A refused text must leave 5 in the
// element and in the field, show exactly one error of the right kind and make no undo step. The
// limits themselves, 0.1 and 1000, are accepted.
TEST_F(FontSizeTest, TypingSomethingThatIsNoDrawableSizeIsShownAsAnErrorAndWritesNothing) {
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  KELDrwElement* a = Text("a");
  a->Text().fontSize = 5;
  Select({a});
  const char* notANumber = "The font size must be a number, for example 3.5.";
  const char* tooLarge = "The font size can be at most 1000 mm.";
  const char* tooSmall = "The font size must be at least 0.1 mm.";
  // A number of a million digits is a number all the same, only far too large.
  const std::string huge(1'000'000, '9');
  struct Case {
    std::string typed;
    const char* error;  // null: the size is written
    double written = 0;
  };
  // Numbers outside the range of a double still count as numbers: 1e400 is too large and 1e-400
  // too small, neither is "not a number". A million nines followed by e-999997 come to 999.999...,
  // which a double holds as 1000, so that text is accepted even though its digits alone would
  // overflow.
  for (const Case& c :
       {Case{"big", notANumber}, Case{"nan", notANumber}, Case{"inf", notANumber}, Case{"-inf", notANumber},
        Case{"1e30", tooLarge}, Case{"1e308", tooLarge}, Case{"1000.5", tooLarge}, Case{"1e400", tooLarge},
        Case{huge, tooLarge}, Case{huge + "e-999997", nullptr, 1000}, Case{"-2", tooSmall}, Case{"0.05", tooSmall},
        Case{"0", tooSmall}, Case{"1e-400", tooSmall}, Case{"-1e400", tooSmall},
        Case{"0." + std::string(500, '0') + "1", tooSmall}, Case{"1000", nullptr, 1000}, Case{"0.1", nullptr, 0.1}}) {
    // Cuts the trace text to 20 characters, as some of the typed texts are a million characters
    // long.
    SCOPED_TRACE(c.typed.substr(0, 20));
    // Errors and undo steps are cleared for each case, so the counts below belong to this one
    // typing.
    KELDrwError::ClearShownErrors();
    KELUndoStack::Get().Clear();
    EXPECT_TRUE(Combo(size)->TypeText(c.typed.c_str()));
    const double expected = c.error ? 5 : c.written;
    EXPECT_NEAR(a->Text().fontSize, expected, 1e-9);
    EXPECT_EQ(UndoNames().empty(), c.error != nullptr);
    EXPECT_EQ(KELDrwError::GetShownErrors().size(), c.error ? 1u : 0u);
    // The size check above does not stop the test when it fails, so the list is tested again
    // before its first entry is read.
    if (c.error && !KELDrwError::GetShownErrors().empty()) {
      EXPECT_EQ(KELDrwError::GetShownErrors()[0].message, KELUnicodeString(c.error));
    }
    double shown = 0;
    EXPECT_TRUE(Combo(size)->GetFieldValue(shown));
    EXPECT_NEAR(shown, expected, 1e-9);
    // Puts the text back to 5 for the next case. The element is written directly, so the header is
    // told to read it again.
    a->Text().fontSize = 5;
    size->UpdateFromWorkList();
  }
  // A size no typing can give (read from elsewhere) is shown to the digits a double holds.
  a->Text().fontSize = 1e30;
  // The limit of 1000 mm holds for typing, not for display: a text that already has a larger size
  // is still shown with it.
  size->UpdateFromWorkList();
  EXPECT_EQ(Combo(size)->GetField(), KELUnicodeString("1.0e+30"));
}

// Changes the unit to inches, centimetres and back to millimetres and expects the same sizes bit
// for bit. Converting already converted numbers again and again would collect rounding errors and
// fail.
TEST_F(FontSizeTest, ARoundTripOfLengthUnitsChangesNoSize) {
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->Text().fontSize = b->Text().fontSize = 1;
  Select({a});  // the size 1 gets a line of its own
  std::vector<double> lines;
  for (int i = 0; i < size->GetLineCount(); ++i) lines.push_back(size->GetLine(i));
  const int one = LineOf(size, 1.0);
  ASSERT_GE(one, 0);
  // The order matters in that it ends with MM, the unit the lines were noted in. Otherwise the two
  // lists could not be compared.
  for (const char* unit : {"INCH", "CM", "MM"}) KELMgnMagnitude::Length()->SetCurrentUnit(unit);
  ASSERT_TRUE(Combo(size)->DropDown());
  ASSERT_TRUE(Combo(size)->CloseUp());
  std::vector<double> after;
  for (int i = 0; i < size->GetLineCount(); ++i) after.push_back(size->GetLine(i));
  // Compares the doubles exactly, without a tolerance, so even a change in the last digit counts.
  EXPECT_EQ(after, lines);
  // With the selection cleared, SetValue has to find the line for 1.0 by its size, and it must be
  // the same line as before the unit changes.
  size->ClearSelect();
  size->SetValue(1.0, 0);
  EXPECT_EQ(size->GetSelect(), one);
  // Picking the line writes exactly its size: both texts agree.
  Select({a, b});
  // Moves one text away from 1 so that the pick has something to write. The other keeps its 1, and
  // the status 0 at the end shows that the written size equals it; a drifted value would make the
  // two texts mixed.
  a->Text().fontSize = 3.5;
  ASSERT_TRUE(Combo(size)->PickLine(one));
  EXPECT_EQ(a->Text().fontSize, 1.0);
  size->UpdateFromWorkList();
  EXPECT_EQ(size->GetStatus(), 0);
}

// The combo is closed to input but keeps its value, so the size can be read both by the user and
// through the field.
TEST_F(FontSizeTest, ReadOnlyTextsShowTheirSizeInTheDisabledCombo) {
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  KELDrwElement* a = Text("a");
  a->Text().fontSize = 5;
  KELDrwFaults(a).SetAnswer(KELDrwAnswer::ReadOnly);
  Select({a});
  EXPECT_EQ(size->GetStatus(), KELStatusReadOnly);
  EXPECT_EQ(Combo(size)->GetSensitivity(), KELSensDisabled);
  double shown = 0;
  ASSERT_TRUE(Combo(size)->GetFieldValue(shown));
  EXPECT_DOUBLE_EQ(shown, 5);
}

// A new text has the size 3.5, so giving 5 to the second is enough to make them disagree.
TEST_F(FontSizeTest, TextsOfTwoSizesMakeTheComboNeutralAndThenNothingIsApplied) {
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  b->Text().fontSize = 5;
  Select({a, b});
  EXPECT_EQ(size->GetStatus(), KELStatusMixed);
  EXPECT_EQ(Combo(size)->GetSensitivity(), KELSensNeutral);
  EXPECT_EQ(Combo(size)->GetField(), KELUnicodeString(""));
  // Asks for the write directly, as no user action could be meant by a combo without a value. The
  // header has no size to give, so both texts must keep their own.
  size->ApplyToWorkList(1);
  EXPECT_DOUBLE_EQ(a->Text().fontSize, 3.5);
  EXPECT_DOUBLE_EQ(b->Text().fontSize, 5);
  EXPECT_FALSE(KELUndoStack::Get().GetPendingCount());
}

// One line seen in two units. Closed, the 10 mm line is the bare number 10 / 25.4, about 0.3937;
// dropped, it is a length, which the combo holds in metres as 0.010. The unit switches with each
// drop and close, and the line stays selected.
TEST_F(FontSizeTest, InInchesTheClosedListHasNumbersAndTheDroppedListLengths) {
  // Set before the header is shown, so its list is built in inches from the start.
  KELMgnMagnitude::Length()->SetCurrentUnit("INCH");
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  KELDlgCombo* combo = Combo(size);
  const int ten = LineOf(size, 10.0 / 25.4);
  ASSERT_GE(ten, 0);
  EXPECT_EQ(size->GetUnit(), KELDrwComboHeaderUnit::NoUnit);
  size->SetSelect(ten, 0);
  ASSERT_TRUE(combo->DropDown());
  EXPECT_EQ(size->GetUnit(), KELDrwComboHeaderUnit::LengthUnit);
  EXPECT_EQ(combo->GetUnit(), KELDlgControl::KELDlgUnitInch);
  EXPECT_NEAR(combo->GetLineValue(ten), 0.010, 1e-12);  // metres
  EXPECT_EQ(combo->GetSelect(), ten);
  ASSERT_TRUE(combo->CloseUp());
  EXPECT_EQ(combo->GetUnit(), KELDlgControl::KELDlgUnitNoUnit);
  EXPECT_NEAR(combo->GetLineValue(ten), 10.0 / 25.4, 1e-12);
  EXPECT_EQ(combo->GetSelect(), ten);
  // The selected size is given in millimetres whatever the list shows, so the caller has nothing
  // to convert.
  double mm = 0;
  size->GetSelectedValue(mm);
  EXPECT_NEAR(mm, 10, 1e-9);
}

TEST_F(FontSizeTest, ALengthUnitChangeConvertsTheClosedListAndKeepsTheSelectedLine) {
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  const int five = LineOf(size, 5.0);
  ASSERT_GE(five, 0);
  size->SetSelect(five, 0);
  // The user changes the length unit in the options; the units announce it.
  KELMgnMagnitude::Length()->SetCurrentUnit("CM");
  // The line that read 5 now reads 0.5, with neither a drop nor an update call in between. The
  // selection stays on the same index and still means 5 mm.
  EXPECT_NEAR(size->GetLine(five), 0.5, 1e-12);
  EXPECT_EQ(Combo(size)->GetSelect(), five);
  double mm = 0;
  size->GetSelectedValue(mm);
  EXPECT_NEAR(mm, 5, 1e-9);
}

// Covers both ways to a creation size when nothing is selected, typing and SetValue. Neither makes
// an undo step, as no object is written.
TEST_F(FontSizeTest, WithNothingSelectedASizeBecomesTheCreationSize) {
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  ASSERT_TRUE(Combo(size)->TypeText("4.2"));
  double stored = 0;
  EXPECT_EQ(size->GetStoredValue(stored), 0);
  EXPECT_DOUBLE_EQ(stored, 4.2);
  EXPECT_TRUE(UndoNames().empty());
  // Empties the combo so that the 4.2 shown after the update has to come from the stored size.
  size->ClearSelect();
  size->UpdateFromWorkList();
  double shown = 0;
  ASSERT_TRUE(Combo(size)->GetFieldValue(shown));
  EXPECT_DOUBLE_EQ(shown, 4.2);
  size->SetValue(7, 0);
  size->GetStoredValue(stored);
  EXPECT_DOUBLE_EQ(stored, 7);
}

// A style or the automation interface gives a size the list may not hold: the combo shows it,
// new texts get it and an applied one is written as shown.
TEST_F(FontSizeTest, ASizeSetFromElsewhereIsShownStoredAndWrittenAsGiven) {
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  struct Case {
    double given;
    double kept;  // the current size and the shown one afterwards
  } cases[] = {{4.2, 4.2}, {5, 5}, {2000, 5}, {0.01, 5}};
  // The cases share one header and build on each other: 2000 and 0.01 lie outside the accepted
  // range and must leave the 5 of the case before them, both stored and shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    size->SetValue(c.given, 0);
    double stored = 0;
    size->GetStoredValue(stored);
    EXPECT_DOUBLE_EQ(stored, c.kept);
    double shown = 0;
    EXPECT_TRUE(Combo(size)->GetFieldValue(shown));
    EXPECT_DOUBLE_EQ(shown, c.kept);
  }
  KELDrwElement* a = Text("a");
  Select({a});
  // With 1 as second argument the size goes on to the selected text; the calls above passed 0.
  size->SetValue(6.3, 1);
  EXPECT_DOUBLE_EQ(a->Text().fontSize, 6.3);
}

TEST_F(FontSizeTest, AModifyNotificationFromSomethingElseThanAComboIsReported) {
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  // Drops earlier reports, so the one counted below comes from this call. A null sender must end
  // in a report and not in a crash.
  KELDiagnostics::Clear();
  size->GetComboModifyNotification(nullptr);
  EXPECT_EQ(Reports("ON POINTER "), 1);
}
