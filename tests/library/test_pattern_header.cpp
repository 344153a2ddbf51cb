// The pattern header: the picture of the selected shapes' and areas' common pattern, the chooser
// dialog its push button opens, the pattern chosen written into every object in one undo step
// (or remembered for the objects created next), and the style's pattern shown.
#include <memory>

#include "KEL2DViewer.h"
#include "KELCommandRegistry.h"
#include "KELDlgPushButton.h"
#include "KELDrwFaults.h"
#include "KELDrwGraphicChooserRepTBar.h"
#include "KELDrwHeaderPattern.h"
#include "KELDrwHeaderStylePatternProperties.h"
#include "KELDrwPattern.h"
#include "KELDrwPatternChooserCmd.h"
#include "KELDrwStandard.h"
#include "KELDrwStandardCatalog.h"
#include "KELDrwStyle.h"
#include "KELPatternFrameChooser.h"
#include "KELPatternTable.h"
#include "KELPatternVisu.h"
#include "KELTestTextToolbar.h"

namespace {
using K = KELDrwElementKind;
using Owned = std::unique_ptr<KELPatternVisu>;

// A text that does not parse fails the test but does not stop it. Callers mostly pass the result
// on with get() from a temporary, so the pattern lives only to the end of that statement and a
// receiver that needs it longer must have its own copy.
Owned Parse(const std::string& text) {
  Owned p;
  std::string error;
  EXPECT_TRUE(KELParsePattern(text, p, error)) << text << ": " << error;
  return p;
}

// Takes ownership of the pattern and deletes it after describing it. It is for patterns handed out
// to the caller; the entries of the chooser's table belong to the table and go to
// KELDescribePattern directly. Null is allowed and is expected to read as "none".
std::string Described(KELPatternVisu* p) {
  Owned own(p);
  return KELDescribePattern(p);
}
}  // namespace

// Patterns are compared here as text, such as "hatch 45° pitch 3", so two separate objects with
// equal content count as equal. Three places are read: PatternOf asks the model, Selected asks
// what the header shows for the selection, and Stored asks for the value the header keeps for
// itself.
class PatternHeaderTest : public KELTestTextToolbar {
 protected:
  KELDrwHeaderPattern* ShowPattern() { return Show<KELDrwHeaderPattern>("DrwPattern"); }
  // A null pattern leaves the shape unfilled, which is how the tests get an object without a
  // pattern.
  KELDrwElement* Shape(const char* name, const char* pattern, KELDrwElement* father = nullptr) {
    KELDrwElement* e = Make(K::Shape, name, father);
    if (pattern) e->FillWith(Parse(pattern).get());
    return e;
  }
  // An object without a pattern object answers "none" before anything is asked of it. Otherwise
  // the pattern is handed out through d, and Described frees it.
  static std::string PatternOf(KELDrwElement* e) {
    KELDrwPattern* object = e->GetPatternObject();
    if (!object) return "none";
    KELPatternVisu* d = nullptr;
    object->GetPatternVisu(&d);
    return Described(d);
  }
  // The pointer starts as null, so when the header hands out nothing, as for a mixed selection,
  // the answer is "none".
  static std::string Selected(KELDrwHeaderPattern* h) {
    KELPatternVisu* p = nullptr;
    h->GetSelectedValue(&p);
    return Described(p);
  }
  // The header's own value, which is also what it shows while nothing is selected.
  static std::string Stored(KELDrwHeaderPattern* h) {
    KELPatternVisu* p = nullptr;
    h->GetStoredValue(&p);
    return Described(p);
  }
  // Answers null when the header's representation is not the graphic chooser kind, so a test can
  // check it before use.
  KEL2DViewer* Viewer(KELDrwHeaderPattern* h) {
    auto* rep = dynamic_cast<KELDrwGraphicChooserRepTBar*>(Rep(toolbar, h));
    return rep ? rep->GetViewer() : nullptr;
  }
  KELDlgPushButton* Push(KELDrwHeaderPattern* h) {
    auto* rep = dynamic_cast<KELDrwGraphicChooserRepTBar*>(Rep(toolbar, h));
    return rep ? rep->GetPushButton() : nullptr;
  }
  // Presses the push button as the user does; the host starts the chooser when it is idle.
  KELPatternFrameChooser* Open(KELDrwHeaderPattern* h) {
    EXPECT_TRUE(Push(h)->Click());
    KELHostIdle();
    // Null has two meanings: no chooser was started, or one was started but has no dialog. The
    // test without a window tells them apart through GetChooser.
    return h->GetChooser() ? h->GetChooser()->GetDialog() : nullptr;
  }
  // The dialog's row showing that pattern, or -1.
  static int Row(KELPatternFrameChooser* dialog, KELDrwHeaderPattern* h, const std::string& text) {
    KELPatternTable* table = h->GetChooser() ? h->GetChooser()->GetTable() : nullptr;
    // Table entries and dialog rows share their index, so the result can be given to PickRow.
    // Without a chooser the table is null and the loop ends at once.
    for (int i = 0; table && i < table->GetSize(); ++i)
      if (KELDescribePattern(table->GetEntry(i)) == text) return i;
    (void)dialog;
    return -1;
  }
  // Opens the chooser, picks the row of that pattern and presses OK.
  void Choose(KELDrwHeaderPattern* h, const std::string& text) {
    KELPatternFrameChooser* dialog = Open(h);
    ASSERT_NE(dialog, nullptr);
    const int row = Row(dialog, h, text);
    ASSERT_GE(row, 0) << text;
    ASSERT_TRUE(dialog->PickRow(row));
    ASSERT_TRUE(dialog->PressOK());
    KELHostIdle();
  }
};

TEST_F(PatternHeaderTest, ItStartsWithOneHatchingAt45DegreesPitch3AndShowsItsPicture) {
  KELDrwHeaderPattern* h = ShowPattern();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->GetID(), "DrwPattern");
  EXPECT_EQ(Stored(h), "hatch 45° pitch 3");
  EXPECT_EQ(Selected(h), "hatch 45° pitch 3");
  // A missing output pointer is refused with a failure code.
  EXPECT_EQ(h->GetSelectedValue(nullptr), E_FAIL);
  EXPECT_EQ(h->GetTitle(), KELUnicodeString("Area fill"));
  ASSERT_NE(Viewer(h), nullptr);
  ASSERT_EQ(Viewer(h)->GetReps().size(), 1u);
  EXPECT_FALSE(Viewer(h)->GetReps()[0]->GetLines().empty());
  // A value of the header's own goes back to the default on reset.
  h->SetPattern(Parse("solid 255,0,0").get());
  EXPECT_EQ(Stored(h), "solid 255,0,0");
  h->ResetValue();
  EXPECT_EQ(Stored(h), "hatch 45° pitch 3");
}

// Each row of the table is a pair of objects and what the header must make of them: one common
// value is shown and enabled, while a disagreement is neutral, mixed and without a picture.
TEST_F(PatternHeaderTest, TheSelectionsCommonPatternIsShownAndDisagreementIsNeutral) {
  KELDrwHeaderPattern* h = ShowPattern();
  KELDrwElement* view = Make(K::View, "View.1");
  struct Case {
    const char* name;
    const char* first;  // null: no pattern
    const char* second;
    bool area;  // the second object is an area fill, not a shape
    unsigned long sensitivity;
    long status;
    const char* shown;
    bool picture;
  };
  const long mixed = KELStatusMixed;
  const Case cases[] = {
      {"equal", "hatch 0° pitch 2", "hatch 0° pitch 2", false, KELSensEnabled, 0, "hatch 0° pitch 2", true},
      {"equal shape and area", "solid 0,128,255", "solid 0,128,255", true, KELSensEnabled, 0, "solid 0,128,255", true},
      {"different", "hatch 0° pitch 2", "hatch 90° pitch 2", false, KELSensNeutral, mixed, "none", false},
      {"second without", "hatch 0° pitch 2", nullptr, false, KELSensNeutral, mixed, "none", false},
      // No pattern is a value too: the order of selection does not matter.
      {"first without", nullptr, "hatch 90° pitch 2", false, KELSensNeutral, mixed, "none", false},
      {"both without", nullptr, nullptr, false, KELSensEnabled, 0, "none", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first initialiser is finished before the second starts, so n goes up once per case: A1
    // with B1, then A2 with B2.
    const std::string a = "A" + std::to_string(++n), b = "B" + std::to_string(n);
    KELDrwElement* first = Shape(a.c_str(), c.first, view);
    // The second object is made unfilled whichever kind it is, and the next line fills it unless
    // the case wants it without a pattern.
    KELDrwElement* second = c.area ? Make(K::Area, b.c_str(), view) : Shape(b.c_str(), nullptr, view);
    if (c.second) second->FillWith(Parse(c.second).get());
    // Select adds to what is already selected, so the previous pair has to go first or it would
    // take part in this case.
    editor->GetCSO()->Empty();
    Select({first, second});
    EXPECT_EQ(h->GetSensitivity(), c.sensitivity);
    EXPECT_EQ(h->GetStatus(), c.status);
    EXPECT_EQ(Selected(h), c.shown);
    // The viewer keeps its one representation even when there is nothing to draw; only its content
    // is emptied.
    EXPECT_EQ(Viewer(h)->GetReps().size(), 1u);
    EXPECT_EQ(!Viewer(h)->GetReps()[0]->IsEmpty(), c.picture);
  }
  // The creation pattern is shown again once nothing is selected.
  editor->GetCSO()->Empty();
  EXPECT_EQ(Selected(h), "hatch 45° pitch 3");
}

TEST_F(PatternHeaderTest, APatternChosenFillsEverySelectedObjectInOneUndoStepThatRestoresTheOldOnes) {
  KELDrwHeaderPattern* h = ShowPattern();
  KELDrwElement* view = Make(K::View, "View.1");
  KELDrwElement* a = Shape("A", "hatch 0° pitch 2", view);
  KELDrwElement* b = Shape("B", "hatch 90° pitch 2", view);
  KELDrwElement* area = Make(K::Area, "C", view);
  Select({a, b, area});
  // Two different patterns and an unfilled area disagree, so the header starts out neutral.
  ASSERT_EQ(h->GetSensitivity(), KELSensNeutral);
  KELPatternFrameChooser* dialog = Open(h);
  ASSERT_NE(dialog, nullptr);
  // Pressing the push button opened it for every object, whatever they held.
  EXPECT_EQ(h->GetSensitivity(), KELSensEnabled);
  EXPECT_EQ(dialog->GetTitle(), KELUnicodeString("Area fill"));
  EXPECT_EQ(dialog->GetStyle(), 0x1640E00ul);
  const KELPatternFrameChooser::Layout& look = dialog->GetLayout();
  EXPECT_EQ(look.width, 200.0);
  EXPECT_EQ(look.height, 250.0);
  // In words: four columns, five rows, names shown, no entry for no pattern, buttons shown, and a
  // single choice.
  EXPECT_EQ((std::vector<int>{look.columns, look.rows, look.withNames, look.withNone, look.withButtons, look.multiple}),
            (std::vector<int>{4, 5, 1, 0, 1, 0}));
  // The drawing has no standard: plain colours.
  EXPECT_EQ(dialog->GetRowName(0), "Black");
  // A second press while it is open does nothing.
  KELDrwPatternChooserCmd* chooser = h->GetChooser();
  // The same chooser and the same dialog must still be there after the second press.
  ASSERT_TRUE(Push(h)->Click());
  KELHostIdle();
  EXPECT_EQ(h->GetChooser(), chooser);
  EXPECT_EQ(chooser->GetDialog(), dialog);
  const KELPatternVisu* entry = chooser->GetTable()->GetEntry(0);
  ASSERT_NE(entry, nullptr);
  // The description is taken before OK is pressed, because the chooser is gone afterwards and the
  // entry must not be read then.
  const std::string chosen = KELDescribePattern(entry);
  const std::size_t patternsBefore = document->GetPatterns().size();
  ASSERT_TRUE(dialog->PickRow(0));
  ASSERT_TRUE(dialog->PressOK());
  KELHostIdle();
  EXPECT_EQ(h->GetChooser(), nullptr);
  // The area had no pattern before and gets one just like the two shapes.
  for (KELDrwElement* e : {a, b, area}) EXPECT_EQ(PatternOf(e), chosen) << e->GetName();
  // The shapes' old patterns left the model; each object holds one of the new ones.
  EXPECT_EQ(document->GetPatterns().size(), patternsBefore + 1);
  EXPECT_EQ(UndoNames(), std::vector<std::string>{"Area fill"});
  // No entry of the error log may say that something "was changed" in the course of this write.
  for (const std::string& e : KELDiagnostics::ErrorLog()) EXPECT_EQ(e.find("was changed"), std::string::npos) << e;
  // One undo brings back three different states, including the area's lack of a pattern, and also
  // the number of patterns in the document.
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(PatternOf(a), "hatch 0° pitch 2");
  EXPECT_EQ(PatternOf(b), "hatch 90° pitch 2");
  EXPECT_EQ(PatternOf(area), "none");
  EXPECT_EQ(document->GetPatterns().size(), patternsBefore);
  ASSERT_TRUE(KELUndoStack::Get().Redo());
  for (KELDrwElement* e : {a, b, area}) EXPECT_EQ(PatternOf(e), chosen);
}

TEST_F(PatternHeaderTest, TheSelectedObjectsStandardGivesTheDialogsRows) {
  // The local variable owns the standard, so the drawing lets go of it at the end of the test,
  // before the variable goes out of scope.
  auto standard = KELVar<KELDrwStandard>::Adopt(KELDrwStandardCatalog::Get().CreateStandard("ISO"));
  document->SetStandard(standard.get());
  KELDrwHeaderPattern* h = ShowPattern();
  Select({Shape("A", "hatch 0° pitch 2")});
  KELPatternFrameChooser* dialog = Open(h);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetRowName(0), "Steel");
  // Rows count from 0, so the crossed hatching is the seventh pattern. Its text joins the two
  // hatchings with a plus sign.
  EXPECT_EQ(Row(dialog, h, "hatch 45° pitch 3 + hatch 135° pitch 3"), 6);
  ASSERT_TRUE(dialog->PressCancel());
  KELHostIdle();
  document->SetStandard(nullptr);
}

// Runs through four ways to leave the dialog. Three of them have row 0 picked or no row at all,
// and none may reach the shape, the header or the undo stack.
TEST_F(PatternHeaderTest, ADialogLeftWithoutAPatternChangesNothing) {
  KELDrwHeaderPattern* h = ShowPattern();
  KELDrwElement* a = Shape("A", "hatch 0° pitch 2");
  Select({a});
  enum class End { OkWithoutRow, Cancel, Close, EditorChange };
  for (End end : {End::OkWithoutRow, End::Cancel, End::Close, End::EditorChange}) {
    SCOPED_TRACE(static_cast<int>(end));
    KELPatternFrameChooser* dialog = Open(h);
    EXPECT_NE(dialog, nullptr);
    if (!dialog) continue;
    // A new dialog has no row picked, even when row 0 was picked in the one before it. OK pressed
    // now therefore has no pattern to write.
    EXPECT_EQ(dialog->GetSelectedIndex(), -1);
    switch (end) {
      case End::OkWithoutRow: EXPECT_TRUE(dialog->PressOK()); break;
      case End::Cancel:
        EXPECT_TRUE(dialog->PickRow(0));
        EXPECT_TRUE(dialog->PressCancel());
        break;
      case End::Close: EXPECT_TRUE(dialog->CloseWindow()); break;
      case End::EditorChange: {
        EXPECT_TRUE(dialog->PickRow(0));
        // Another drawing's window comes to the front.
        auto other = KELVar<KELDocument>::Adopt(new KELDocument("Drawing2"));
        KELFrmEditor* otherEditor = layout->OpenEditor(other.get());
        // The test's own editor is made active again before the other one closes, so the next
        // round starts from the same window.
        layout->ActivateEditor(editor);
        layout->CloseEditor(otherEditor);
        break;
      }
    }
    // Checked before the host is idle: the header has let go of the chooser as soon as the dialog
    // ended.
    EXPECT_EQ(h->GetChooser(), nullptr);
    KELHostIdle();
    EXPECT_EQ(PatternOf(a), "hatch 0° pitch 2");
    EXPECT_EQ(Selected(h), "hatch 0° pitch 2");
    EXPECT_TRUE(UndoNames().empty());
  }
  // A chooser closed by an editor change is gone: the next press opens a new one.
  EXPECT_NE(Open(h), nullptr);
}

TEST_F(PatternHeaderTest, WithNothingSelectedTheChoiceIsRememberedForTheObjectsCreatedNext) {
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbPatternSetting", 0);
  KELDrwHeaderPattern* h = ShowPattern();
  KELDrwPropTbValues* holder = h->GetValues();
  ASSERT_NE(holder, nullptr);
  // The setting written above counts only once the holder has read its modes again.
  holder->ReadModes();
  holder->SetStylesInUse(true);
  // The holder keeps the value shared by the styles once one was resolved.
  auto style = KELVar<KELDrwStyle>::Adopt(new KELDrwStyle("S", "Area"));
  style->SetPattern(Parse("hatch 30° pitch 3").get());
  KELPatternVisu* out = nullptr;
  // This first call makes the holder keep a value shared by the styles. The result belongs to the
  // caller, hence the delete.
  ASSERT_EQ(holder->ResolvePattern(style.get(), &out), S_OK);
  delete out;
  // Exists but is not selected, so that a write to the model by mistake would show.
  KELDrwElement* untouched = Shape("A", "hatch 0° pitch 2");
  const std::size_t patterns = document->GetPatterns().size();
  KELPatternFrameChooser* dialog = Open(h);
  ASSERT_NE(dialog, nullptr);
  const std::string chosen = KELDescribePattern(h->GetChooser()->GetTable()->GetEntry(1));
  ASSERT_TRUE(dialog->PickRow(1));
  ASSERT_TRUE(dialog->PressOK());
  KELHostIdle();
  EXPECT_EQ(Stored(h), chosen);
  EXPECT_EQ(Selected(h), chosen);
  style->SetPattern(Parse("hatch 60° pitch 3").get());
  // The style now says 60°, yet the holder answers with the pattern chosen in the dialog: the
  // choice replaced the value kept from the first call. Described frees the result.
  ASSERT_EQ(holder->ResolvePattern(style.get(), &out), S_OK);
  EXPECT_EQ(Described(out), chosen);
  // Nothing was written to the model.
  EXPECT_EQ(PatternOf(untouched), "hatch 0° pitch 2");
  EXPECT_EQ(document->GetPatterns().size(), patterns);
  EXPECT_TRUE(UndoNames().empty());
  EXPECT_EQ(Reports("ON POINTER ", "No values manager"), 0);
}

// Three objects meet one write: one refuses the attribute, one has nowhere to get a pattern from,
// and one is in order. The first two must not stop the third.
TEST_F(PatternHeaderTest, ObjectsThatCannotTakeTheNewPatternKeepTheirsAndTheOthersAreWritten) {
  KELDrwHeaderPattern* h = ShowPattern();
  // Only the sheet makes patterns: the view's objects have no factory.
  KELDrwElement* sheet = Make(K::Sheet, "Sheet.1");
  KELDrwElement* view = Make(K::View, "View.1");
  KELDrwFaults(view).Withdraw(KELDrwOffersFactory);
  // The drawing loses its factory as well, so the area under the view finds none there either.
  KELDrwFaults(document->GetDrawing()).Withdraw(KELDrwOffersFactory);
  KELDrwElement* readOnly = Shape("ReadOnly", "hatch 0° pitch 2", sheet);
  KELDrwElement* noFactory = Make(K::Area, "NoFactory", view);
  KELDrwElement* fine = Shape("Fine", "hatch 0° pitch 2", sheet);
  // Only the Pattern attribute is refused; the rest of the shape answers as usual.
  KELDrwFaults(readOnly).SetAttributeAnswer("Pattern", KELDrwAnswer::ReadOnly);
  Select({readOnly, noFactory, fine});
  const std::size_t patterns = document->GetPatterns().size();
  KELPatternFrameChooser* dialog = Open(h);
  ASSERT_NE(dialog, nullptr);
  const std::string chosen = KELDescribePattern(h->GetChooser()->GetTable()->GetEntry(2));
  // Cleared after the dialog is open, so that the reports counted below come from the write alone.
  KELDiagnostics::Clear();
  ASSERT_TRUE(dialog->PickRow(2));
  ASSERT_TRUE(dialog->PressOK());
  EXPECT_EQ(PatternOf(fine), chosen);
  EXPECT_EQ(PatternOf(readOnly), "hatch 0° pitch 2");
  EXPECT_EQ(PatternOf(noFactory), "none");
  // The read-only shape's old pattern stays in the model, and no new one is left over for it.
  EXPECT_EQ(document->GetPatterns().size(), patterns);
  // Each of the two reports comes once for the whole write, not once for each of the three
  // objects.
  EXPECT_EQ(Reports("BOOL IS FALSE"), 1);
  EXPECT_EQ(Reports("ON POINTER ", "NULL handler"), 1);
  EXPECT_EQ(UndoNames(), std::vector<std::string>{"Area fill"});
}

TEST_F(PatternHeaderTest, ANeutralHeaderWritesNothing) {
  KELDrwHeaderPattern* h = ShowPattern();
  KELDrwElement* a = Shape("A", "hatch 0° pitch 2");
  KELDrwElement* b = Shape("B", "hatch 90° pitch 2");
  Select({a, b});
  ASSERT_EQ(h->GetSensitivity(), KELSensNeutral);
  // The header takes the value while neutral; it is the sensitivity that keeps ApplyToWorkList
  // from writing it.
  h->SetPattern(Parse("solid 1,2,3").get());
  KELDiagnostics::Clear();
  h->ApplyToWorkList(1);
  EXPECT_EQ(Reports("BOOL IS FALSE"), 1);
  EXPECT_EQ(PatternOf(a), "hatch 0° pitch 2");
  EXPECT_EQ(PatternOf(b), "hatch 90° pitch 2");
  EXPECT_TRUE(UndoNames().empty());
  // No pattern to write: reported, nothing written.
  h->SetSensitivity(KELSensEnabled);
  h->SetPattern(nullptr);
  KELDiagnostics::Clear();
  h->ApplyToWorkList(1);
  EXPECT_EQ(Reports("ON POINTER ", ""), 1);
  EXPECT_TRUE(UndoNames().empty());
}

TEST_F(PatternHeaderTest, TheCommandMadeByNameBuildsNoDialog) {
  // Made through the registry, the command is given no header to work for. It stays without dialog
  // and table even after the idle call that would start a chooser.
  KELCommand* command = KELCommandRegistry::Create("KELDrwPatternChooserCmd");
  ASSERT_NE(command, nullptr);
  auto* chooser = dynamic_cast<KELDrwPatternChooserCmd*>(command);
  ASSERT_NE(chooser, nullptr);
  KELHostIdle();
  EXPECT_EQ(chooser->GetDialog(), nullptr);
  EXPECT_EQ(chooser->GetTable(), nullptr);
  // The test made the command itself and so has to ask for its end.
  command->RequestDelayedDestruction();
  KELHostIdle();
}

// The style's pattern is shown when apply is 1, whatever the mode. Only mode 3 together with apply
// 1 disables the header; the other three cases leave it enabled with the value that goes with
// apply.
TEST_F(PatternHeaderTest, AStylesPatternIsShownAndLockedToTheStyleTheHeaderIsDisabled) {
  KELDrwHeaderPattern* h = ShowPattern();
  KELDrwPropTbValues* holder = h->GetValues();
  auto style = KELVar<KELDrwStyle>::Adopt(new KELDrwStyle("S", "Area"));
  style->SetPattern(Parse("hatch 30° pitch 5").get());
  struct Case {
    int mode;
    unsigned char apply;
    const char* shown;
    unsigned long sensitivity;
  };
  for (const Case& c :
       {Case{2, 0, "hatch 45° pitch 3", KELSensEnabled}, Case{2, 1, "hatch 30° pitch 5", KELSensEnabled},
        Case{3, 0, "hatch 45° pitch 3", KELSensEnabled}, Case{3, 1, "hatch 30° pitch 5", KELSensDisabled}}) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.apply));
    h->ResetValue();
    // Starts from neutral, which no case expects, so the sensitivity checked below must have been
    // set by the propagation and cannot be left over from the case before.
    h->SetSensitivity(KELSensNeutral);
    KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbPatternSetting", c.mode);
    holder->ReadModes();
    KELDrwHeaderStylePatternProperties propagation;
    EXPECT_EQ(propagation.PropagatePatternProperties(style.get(), c.apply, holder), S_OK);
    EXPECT_EQ(Selected(h), c.shown);
    EXPECT_EQ(h->GetSensitivity(), c.sensitivity);
  }
}

TEST_F(PatternHeaderTest, WithoutAWindowToOpenItInTheChooserWaitsForAnotherEditor) {
  KELDrwHeaderPattern* h = ShowPattern();
  // The chooser is started all the same but gets no dialog, and it stays registered with the
  // header.
  layout->SetTopLevelWindowAvailable(false);
  EXPECT_EQ(Open(h), nullptr);
  ASSERT_NE(h->GetChooser(), nullptr);
  layout->SetTopLevelWindowAvailable(true);
  KELDrwPatternChooserCmd* waiting = h->GetChooser();
  ASSERT_TRUE(Push(h)->Click());  // still open: nothing happens
  KELHostIdle();
  EXPECT_EQ(h->GetChooser(), waiting);
  auto other = KELVar<KELDocument>::Adopt(new KELDocument("Drawing2"));
  // Opening and closing another editor ends the waiting chooser, and after that a press can start
  // a new one that gets its dialog.
  layout->CloseEditor(layout->OpenEditor(other.get()));
  EXPECT_EQ(h->GetChooser(), nullptr);
  KELHostIdle();
  EXPECT_NE(Open(h), nullptr);
}
