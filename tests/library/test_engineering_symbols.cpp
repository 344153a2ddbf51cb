// The engineering symbols control as a user meets it: the symbol box with the standard's
// pictures, the symbols the selected texts support, the shared symbol, a pick written in one undo
// step or kept for the texts created next, and the icons per row that survive a restart.
#include <functional>

#include "KELDlgMenu.h"
#include "KELDlgPushButton.h"
#include "KELDlgSpinner.h"
#include "KELDrwEngineeringSymbolsIconBox.h"
#include "KELDrwEngineeringSymbolsRepTBar.h"
#include "KELDrwEngineeringSymbolsUIServices.h"
#include "KELDrwFaults.h"
#include "KELDrwHeaderEngineeringSymbols.h"
#include "KELDrwStandardCatalog.h"
#include "KELTestTextToolbar.h"

namespace {
using Names = std::vector<std::string>;
// A plain vector lets EXPECT_EQ compare names and order in one go and print both sides when they
// differ.
Names Of(const KELListValKELUnicodeString& list) {
  Names out;
  for (const KELUnicodeString& n : list) out.push_back(n.str());
  return out;
}
KELListValKELUnicodeString List(std::initializer_list<const char*> names) {
  KELListValKELUnicodeString out;
  for (const char* n : names) out.Append(KELUnicodeString(n));
  return out;
}
}  // namespace

// Two ways to reach a box: ShowSymbols and Box give the one the header placed on a toolbar, while
// LooseBox gives one without a header, for tests that call the box directly.
class EngineeringSymbolsTest : public KELTestIsoTextToolbar {
 protected:
  KELDrwHeaderEngineeringSymbols* ShowSymbols() { return Show<KELDrwHeaderEngineeringSymbols>("DrwTextSymbol"); }
  KELDrwEngineeringSymbolsIconBox* Box(KELCommandHeader* h, KELFrmToolbar* bar = nullptr) {
    return Widget<KELDrwEngineeringSymbolsIconBox>(bar ? bar : toolbar, h);
  }
  // A fresh box in a scratch dialog, with the contextual menu in front when asked for.
  KELDrwEngineeringSymbolsIconBox* LooseBox(bool withMenu) {
    // The dialog is remembered in the fixture because the test has to request its destruction. A
    // second call overwrites the pointer, so destroy the first dialog before asking for another
    // box.
    parent = new KELDialog(nullptr, "parent");
    auto* box = new KELDrwEngineeringSymbolsIconBox(parent, "box", 0x81800000ull, 6);
    // The menu is made before any button, so it becomes the first child and shifts the buttons by
    // one.
    if (withMenu) new KELDlgContextualMenu(box, "menu");
    return box;
  }
  // Clicks the button of a symbol as a user would. It returns void because the ASSERT macros need
  // that, and a failed ASSERT leaves only this helper: the calling test continues. The symbol must
  // already be offered by the box.
  void Choose(KELCommandHeader* h, const char* symbol) {
    KELDrwEngineeringSymbolsIconBox* box = Box(h);
    const int position = box->GetSymbolNames().Locate(KELUnicodeString(symbol));
    ASSERT_GT(position, 0) << symbol;
    // Positions in the name list start at 1 and click indices at 0, and a menu in front takes
    // index 0. The third symbol is therefore clicked as 2 without a menu and as 3 behind one.
    const int child = position - 1 + (box->GetChildren()[1]->IsAKindOf("KELDlgContextualMenu") ? 1 : 0);
    ASSERT_TRUE(box->ClickIcon(child));
  }
  KELDialog* parent = nullptr;
};

// ---- the icon box ----

TEST_F(EngineeringSymbolsTest, ABoxIsRebuiltOnlyWhenItsListOrItsNoSymbolButtonChanges) {
  KELDrwEngineeringSymbolsIconBox* box = LooseBox(true);
  // The no-symbol button needs no picture from a standard, so a null standard is accepted as long
  // as the list is empty.
  EXPECT_EQ(box->UpdateWithSymbolList(nullptr, {}, 1, 0), S_OK);
  EXPECT_EQ(Of(box->GetSymbolNames()), Names{"NoSymbol"});
  ASSERT_EQ(box->GetChildren().Size(), 2);
  EXPECT_EQ(box->GetChildren()[2]->GetName(), "push0");
  EXPECT_EQ(static_cast<KELDialog*>(box->GetChildren()[2])->GetIconName(), "I_InsertSymbol");

  const auto symbols = List({"<DIAMETER>", "<COUNTERBORE>"});
  EXPECT_EQ(box->UpdateWithSymbolList(standard, symbols, 1, 0), S_OK);
  // Behind the menu and the no-symbol button, the third child is the button of <DIAMETER>. Its
  // pointer staying the same after an identical call shows that the buttons were kept.
  KELCommand* first = box->GetChildren()[3];
  EXPECT_EQ(box->UpdateWithSymbolList(standard, symbols, 1, 0), S_OK);
  EXPECT_EQ(box->GetChildren()[3], first);
  EXPECT_EQ(box->GetChildren()[1]->GetName(), "menu");
  // The list is unchanged here; dropping the no-symbol button alone has to trigger the rebuild,
  // and the menu must survive it in first place.
  EXPECT_EQ(box->UpdateWithSymbolList(standard, symbols, 0, 0), S_OK);
  EXPECT_EQ(Of(box->GetSymbolNames()), (Names{"<DIAMETER>", "<COUNTERBORE>"}));
  EXPECT_TRUE(box->GetChildren()[1]->IsAKindOf("KELDlgContextualMenu"));
  parent->RequestDelayedDestruction();
}

TEST_F(EngineeringSymbolsTest, WithoutStandardOnlyTheNoSymbolButtonIsMade) {
  KELDrwEngineeringSymbolsIconBox* box = LooseBox(false);
  KELDiagnostics::Clear();
  // A list with symbols needs the standard for its pictures. The call fails, yet the no-symbol
  // button is still made, so the box is not left empty.
  EXPECT_EQ(box->UpdateWithSymbolList(nullptr, List({"<DIAMETER>"}), 1, 0), E_UNEXPECTED);
  EXPECT_EQ(Reports("ON POINTER "), 1);
  EXPECT_EQ(Of(box->GetSymbolNames()), Names{"NoSymbol"});
  parent->RequestDelayedDestruction();
}

TEST_F(EngineeringSymbolsTest, PicturesFollowTheHostIconSizeUnlessSmallIconsAreAsked) {
  struct Case {
    const char* iconSize;
    unsigned char smallIcons;
    bool settingsThere;
    int size;
    const char* icon;
  };
  // The last row sets the host to normal icons and makes the setting unavailable, so its size of
  // 16 can come only from the small icons argument.
  const Case cases[] = {
      {"normal", 0, true, 22, "I_DrwSymCounterbore22"},
      {"small", 0, true, 16, "I_DrwSymCounterbore16"},
      {"normal", 1, false, 16, "I_DrwSymCounterbore16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.iconSize) + (c.smallIcons ? " small icons" : ""));
    KELSettingRepository::GetRepository("FrameGeneral")->WriteAttr("IconSize", KELString(c.iconSize));
    KELSettingRepository::SetAvailable("FrameGeneral", c.settingsThere);
    KELDrwEngineeringSymbolsIconBox* box = LooseBox(false);
    EXPECT_EQ(box->UpdateWithSymbolList(standard, List({"<DIAMETER>", "<COUNTERBORE>"}), 0, c.smallIcons), S_OK);
    // The two symbols cover both kinds of picture: <DIAMETER> is drawn from a bitmap and
    // <COUNTERBORE> from a named icon. With neither menu nor no-symbol button they sit at indices
    // 0 and 1.
    auto* bitmap = dynamic_cast<KELDlgPushButton*>(box->GetIcon(0));
    auto* icon = dynamic_cast<KELDlgPushButton*>(box->GetIcon(1));
    // EXPECT with an if, not ASSERT, so that a missing button still lets the clean-up at the end
    // of the row run.
    EXPECT_TRUE(bitmap && icon);
    if (bitmap && icon) {
      EXPECT_EQ(bitmap->GetBitmap().width, c.size);
      EXPECT_EQ(bitmap->GetBitmap().height, c.size);
      // One bit per pixel, with each row filled up to whole bytes: a width of 22 takes 3 bytes, so
      // 66 in all, and a width of 16 takes 2, so 32.
      EXPECT_EQ(bitmap->GetBitmap().bits.size(), static_cast<std::size_t>((c.size + 7) / 8 * c.size));
      EXPECT_EQ(icon->GetIconName(), c.icon);
      EXPECT_EQ(bitmap->GetShortHelp().str(), "Diameter");
    }
    // The setting must be available again before the next row, or a later test, relies on it.
    KELSettingRepository::SetAvailable("FrameGeneral", true);
    parent->RequestDelayedDestruction();
    // The destruction was only requested; the idle turn lets it happen before the next row makes a
    // new dialog.
    KELHostIdle();
  }
  KELSettingRepository::GetRepository("FrameGeneral")->WriteAttr("IconSize", KELString("normal"));
}

// A button's name carries the symbol's place in the requested list, counted from 1 because push0
// is the no-symbol button. Leaving out the second symbol gives push1 and push3, while the children
// themselves stay without a gap. One missing picture is reported but does not fail the call.
TEST_F(EngineeringSymbolsTest, ASymbolWithoutPictureIsLeftOutAndTheButtonsKeepTheirIndex) {
  KELDrwEngineeringSymbolsIconBox* box = LooseBox(false);
  KELDiagnostics::Clear();
  EXPECT_EQ(box->UpdateWithSymbolList(standard, List({"<DIAMETER>", "<NONE_SUCH>", "<DEGREE>"}), 0, 0), S_OK);
  EXPECT_EQ(Reports("", "Failed to GetEngineeringSymbolImage"), 1);
  EXPECT_EQ(Of(box->GetSymbolNames()), (Names{"<DIAMETER>", "<DEGREE>"}));
  EXPECT_EQ(box->GetChildren()[1]->GetName(), "push1");
  EXPECT_EQ(box->GetChildren()[2]->GetName(), "push3");
  parent->RequestDelayedDestruction();
}

TEST_F(EngineeringSymbolsTest, ButtonsAreFoundByNameBehindTheMenu) {
  KELDrwEngineeringSymbolsIconBox* box = LooseBox(true);
  box->UpdateWithSymbolList(standard, List({"<DIAMETER>", "<SQUARE>"}), 1, 0);
  // The qualified call reaches the base class's selection by index, which counts all children from
  // 0, the menu included.
  box->KELDlgIconBox::SetSelect(1, 0);  // the second child: the first button
  EXPECT_EQ(box->GetSelect().str(), "NoSymbol");
  box->SetSelect(KELUnicodeString("<SQUARE>"), 0);
  // Index 3 follows from the menu at 0, NoSymbol at 1, <DIAMETER> at 2 and <SQUARE> at 3.
  // GetChildren counts from 1, so <DIAMETER> is child 3 below.
  EXPECT_EQ(box->KELDlgIconBox::GetSelect(), 3);
  EXPECT_EQ(box->GetSelect().str(), "<SQUARE>");
  box->SetVisibility(KELUnicodeString("<DIAMETER>"), KELDlgHide);
  EXPECT_EQ(static_cast<KELDialog*>(box->GetChildren()[3])->GetVisibility(), KELDlgHide);
  // With no button selected the name is empty, which is different from "NoSymbol", the name of a
  // real button.
  box->KELDlgIconBox::SetSelect(-1, 0);
  EXPECT_TRUE(box->GetSelect().IsEmpty());
  parent->RequestDelayedDestruction();
}

// The return value tells how to read the bytes: KELDrwSymbolIsIcon means an icon name, S_OK a
// decoded bitmap. The caller owns the array and frees it with delete[]. The name is built from its
// length, so no terminating zero is relied on.
TEST_F(EngineeringSymbolsTest, TheServiceAnswersAnIconNameOrTheDecodedBitmap) {
  unsigned char* data = nullptr;
  unsigned int length = 0;
  unsigned char large = 0;
  EXPECT_EQ(KELDrwEngineeringSymbolsUIServices::GetEngineeringSymbolImage(standard, "<DEPTH>", data, length, large, 0),
            KELDrwSymbolIsIcon);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), "I_DrwSymDepth16");
  delete[] data;
  large = 1;
  EXPECT_EQ(KELDrwEngineeringSymbolsUIServices::GetEngineeringSymbolImage(standard, "<SLOPE>", data, length, large, 0),
            S_OK);
  // The large bitmap is 22 by 22: 3 bytes a row for 22 rows.
  EXPECT_EQ(length, 66u);
  delete[] data;
  KELDiagnostics::Clear();
  EXPECT_EQ(KELDrwEngineeringSymbolsUIServices::GetEngineeringSymbolImage(nullptr, "<SLOPE>", data, length, large, 0),
            E_UNEXPECTED);
  EXPECT_EQ(Reports("ON POINTER ", "NULL handler"), 1);
}

// ---- the header ----

TEST_F(EngineeringSymbolsTest, NothingSelectedAPickIsTheCreationSymbolWithoutUndoStep) {
  auto* h = ShowSymbols();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->GetID(), "DrwDimSymbol");
  EXPECT_EQ(h->GetResourceFile(0), "KELDrwHeaderEngineeringSymbols");
  EXPECT_EQ(h->GetTitle().str(), "Engineering Symbol");
  EXPECT_EQ(Box(h)->GetHelp().str(), "Puts an engineering symbol on the selected texts, or on the texts created next.");
  // Before any selection the box has just this button, so a test must select a text before it can
  // choose a real symbol.
  EXPECT_EQ(Of(Box(h)->GetSymbolNames()), Names{"NoSymbol"});
  EXPECT_EQ(Box(h)->GetSelect().str(), "NoSymbol");
  EXPECT_EQ(h->GetSensitivity(), KELSensEnabled);
  // A selection fills the box; it keeps its buttons when the selection goes.
  KELDrwElement* a = Text("a");
  Select({a});
  editor->GetCSO()->Empty();
  Choose(h, "<SLOPE>");
  KELUnicodeString symbol;
  EXPECT_EQ(h->GetStoredValue(symbol), KELStatusOK);
  EXPECT_EQ(symbol.str(), "<SLOPE>");
  // No text was modified, so there is nothing to undo; the symbol is only kept for the texts
  // created next.
  EXPECT_TRUE(UndoNames().empty());
  KELIDrwPropTBManager_var automation(editor);
  KELIDrwTextProperties* raw = nullptr;
  ASSERT_EQ(automation->GetTextProperties(&raw), S_OK);
  // Adopt takes over the reference that GetTextProperties handed out, so the test does not release
  // it itself.
  auto creation = KELIDrwTextProperties_var::Adopt(raw);
  EXPECT_EQ(creation->GetSymbol(symbol), S_OK);
  EXPECT_EQ(symbol.str(), "<SLOPE>");
  h->ResetValue();
  EXPECT_EQ(Box(h)->GetSelect().str(), "NoSymbol");
  EXPECT_EQ(h->GetStoredValue(symbol), KELStatusOK);
  EXPECT_EQ(symbol.str(), "NoSymbol");
}

TEST_F(EngineeringSymbolsTest, TheBoxOffersWhatSomeTextSupportsInTheStandardsOrder) {
  auto* h = ShowSymbols();
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  // The result is the union of both lists without duplicates. <DEGREE> comes first in each text
  // but last in the box, because the standard gives the order, and a symbol the standard does not
  // know is dropped.
  a->SetSupportedSymbols(List({"<DEGREE>", "<DIAMETER>"}));
  b->SetSupportedSymbols(List({"<DEGREE>", "<SQUARE>", "<NOT_IN_STANDARD>"}));
  Select({a, b});
  EXPECT_EQ(Of(Box(h)->GetSymbolNames()), (Names{"NoSymbol", "<DIAMETER>", "<SQUARE>", "<DEGREE>"}));
}

// Among many texts, a selection change reads what the texts that came and went support; a text
// that cannot tell is read, and reported, at every change.
TEST_F(EngineeringSymbolsTest, TheOfferedSymbolsFollowTextsComingAndGoingAndAFailingTextReportsEachTime) {
  auto* h = ShowSymbols();
  KELListValKELBaseUnknown_var paths;
  // These texts stay selected throughout, which is why <DEGREE> is offered at every step.
  for (int i = 0; i < 12; ++i) {
    KELDrwElement* t = Text(("t" + std::to_string(i)).c_str());
    t->SetSupportedSymbols(List({"<DEGREE>"}));
    paths.Append(KELBaseUnknown_var::Adopt(document->MakePath(t)));
  }
  editor->GetCSO()->AddElements(paths);
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->SetSupportedSymbols(List({"<DEGREE>", "<DIAMETER>"}));
  b->SetSupportedSymbols(List({"<SQUARE>"}));
  struct Step {
    const char* name;
    std::function<void()> act;
    Names offered;
    int reports;  // of a failed read of what a text supports
  };
  // The steps build on each other and must run in this order. Once b fails, its <SQUARE> is no
  // longer offered, and each change costs one report while b is selected. After b has gone it is
  // not read any more, so the last step reports nothing.
  const Step steps[] = {
      {"a comes", [&] { Select({a}); }, {"NoSymbol", "<DIAMETER>", "<DEGREE>"}, 0},
      {"b comes", [&] { Select({b}); }, {"NoSymbol", "<DIAMETER>", "<SQUARE>", "<DEGREE>"}, 0},
      {"a goes", [&] { Deselect({a}); }, {"NoSymbol", "<SQUARE>", "<DEGREE>"}, 0},
      {"b cannot tell any more, and a comes back",
       [&] {
         KELDrwFaults(b).SetAttributeAnswer("Symbol", KELDrwAnswer::Fail);
         Select({a});
       },
       {"NoSymbol", "<DIAMETER>", "<DEGREE>"},
       1},
      {"a goes again", [&] { Deselect({a}); }, {"NoSymbol", "<DEGREE>"}, 1},
      {"b goes", [&] { Deselect({b}); }, {"NoSymbol", "<DEGREE>"}, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    KELDiagnostics::Clear();
    step.act();
    EXPECT_EQ(Of(Box(h)->GetSymbolNames()), step.offered);
    EXPECT_EQ(Reports("", "Failed to GetSupportedSymbols"), step.reports);
  }
}

TEST_F(EngineeringSymbolsTest, AFirstObjectWithoutTextPropertiesLeavesTheButtonsAndTakesNoPartInTheValue) {
  auto* h = ShowSymbols();
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->SetSupportedSymbols(List({"<DIAMETER>"}));
  Select({a});
  ASSERT_EQ(Of(Box(h)->GetSymbolNames()), (Names{"NoSymbol", "<DIAMETER>"}));
  // Withdrawn only after a's selection has filled the box, so that there are buttons to be left
  // alone.
  KELDrwFaults(a).Withdraw(KELDrwOffersText);
  b->Text().symbol = "<DIAMETER>";
  KELDiagnostics::Clear();
  // The manager gives a header only objects of its interface; another module may give any.
  KELRawCollPV list;
  list.Append(Id(a));
  list.Append(Id(b));
  h->SetWorkList(list);
  h->UpdateFromWorkList();
  EXPECT_EQ(Reports("", "Failed to KELIDrwTextProperties"), 2);
  EXPECT_EQ(Of(Box(h)->GetSymbolNames()), (Names{"NoSymbol", "<DIAMETER>"}));
  // The first object holds no symbol to compare: b's symbol is the selection's, as it would be in
  // any other order.
  EXPECT_EQ(h->GetStatus(), KELStatusOK);
  EXPECT_EQ(Box(h)->GetSelect().str(), "<DIAMETER>");
}

TEST_F(EngineeringSymbolsTest, TheSharedSymbolAndItsStatus) {
  struct Case {
    const char* name;
    const char* symbolA;
    KELDrwAnswer answerA;
    const char* symbolB;
    KELDrwAnswer answerB;
    long status;
    unsigned long sensitivity;
    const char* shown;  // null: the selection stays as it was
  };
  // Equal symbols are not enough: one text that itself answers mixed makes the whole selection
  // mixed. Texts that are all read-only still show their shared symbol on a disabled control,
  // whereas texts that all fail show nothing new and pass on E_FAIL.
  const Case cases[] = {
      {"both the same", "<DEGREE>", KELDrwAnswer::Normal, "<DEGREE>", KELDrwAnswer::Normal, KELStatusOK, KELSensEnabled,
       "<DEGREE>"},
      {"two symbols", "<DEGREE>", KELDrwAnswer::Normal, "<SQUARE>", KELDrwAnswer::Normal, KELStatusMixed,
       KELSensNeutral, nullptr},
      {"a mixed read counts as no symbol", "<DEGREE>", KELDrwAnswer::Normal, "<DEGREE>", KELDrwAnswer::Mixed,
       KELStatusMixed, KELSensNeutral, nullptr},
      {"all read-only", "<SQUARE>", KELDrwAnswer::ReadOnly, "<SQUARE>", KELDrwAnswer::ReadOnly, KELStatusReadOnly,
       KELSensDisabled, "<SQUARE>"},
      {"all failing", "<SQUARE>", KELDrwAnswer::Fail, "<SQUARE>", KELDrwAnswer::Fail, E_FAIL, KELSensDisabled, nullptr},
  };
  auto* h = ShowSymbols();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous row's texts must leave the selection, or their symbols would take part in this
    // row's status.
    editor->GetCSO()->Empty();
    KELDrwElement* a = Text((std::string(c.name) + "a").c_str());
    KELDrwElement* b = Text((std::string(c.name) + "b").c_str());
    a->Text().symbol = c.symbolA;
    b->Text().symbol = c.symbolB;
    KELDrwFaults(a).SetAttributeAnswer("Symbol", c.answerA);
    KELDrwFaults(b).SetAttributeAnswer("Symbol", c.answerB);
    Box(h)->SetSelect(KELUnicodeString("<DIAMETER>"), 0);
    // The selection is read back instead of assuming <DIAMETER>, because before the first
    // selection the box has no such button to select.
    const std::string before = Box(h)->GetSelect().str();
    Select({a, b});
    EXPECT_EQ(h->GetStatus(), c.status);
    EXPECT_EQ(h->GetSensitivity(), c.sensitivity);
    EXPECT_EQ(Box(h)->GetSelect().str(), c.shown ? std::string(c.shown) : before);
  }
}

// The texts start with different symbols, so the single Undo has to bring back each text's own
// value and not one common value.
TEST_F(EngineeringSymbolsTest, APickPutsTheSymbolOnEveryTextInOneUndoStep) {
  auto* h = ShowSymbols();
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->Text().symbol = "<DEGREE>";
  Select({a, b});
  Choose(h, "<SQUARE>");
  EXPECT_EQ(a->Text().symbol.str(), "<SQUARE>");
  EXPECT_EQ(b->Text().symbol.str(), "<SQUARE>");
  EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Engineering Symbol"}));
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(a->Text().symbol.str(), "<DEGREE>");
  EXPECT_EQ(b->Text().symbol.str(), "NoSymbol");
}

TEST_F(EngineeringSymbolsTest, IconsPerRowComeFromThePanelAndSurviveARestart) {
  auto* h = ShowSymbols();
  EXPECT_EQ(h->GetIconsPerRow(), 6);
  EXPECT_EQ(Box(h)->GetNumIconPerRow(), 6);
  auto* menu = dynamic_cast<KELDlgContextualMenu*>(Box(h)->FindChild("EngineeringSymbolsCtxMenu"));
  ASSERT_NE(menu, nullptr);
  auto* item = dynamic_cast<KELDlgPushItem*>(menu->FindChild("IconsPerRow"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetTitle().str(), "Icons per row...");
  ASSERT_TRUE(item->Activate());
  KELDrwEditionPanel* panel = OpenPanel(Rep(toolbar, h));
  ASSERT_NE(panel, nullptr);
  double min = 0, max = 0, step = 0;
  panel->GetSpinner()->GetMinMaxStep(min, max, step);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 40);
  // 5.7 tells cutting off from rounding: the header must keep 5, where rounding would give 6.
  ASSERT_TRUE(panel->GetSpinner()->TypeValue(5.7));
  ASSERT_TRUE(panel->PressOK());
  EXPECT_EQ(h->GetIconsPerRow(), 5);
  EXPECT_EQ(Box(h)->GetNumIconPerRow(), 5);

  RestartHost();
  // A new header that is not on any toolbar must find the 5 in what was stored, as nothing in this
  // test hands it over.
  auto* later = new KELDrwHeaderEngineeringSymbols(nullptr);
  EXPECT_EQ(later->GetIconsPerRow(), 5);
  later->Release();
}

// The starter is made by hand and never received a representation from the header. The failed
// destruction must be reported without lowering the manager's header count, since h is still shown
// on its toolbar.
TEST_F(EngineeringSymbolsTest, DestroyingARepresentationTheStarterLacksIsReportedAndKeepsTheHeaderRegistered) {
  auto* h = ShowSymbols();
  KELDrwPropTbManagerImpl* manager = KELDrwPropTbManagerImpl::PeekManager();
  ASSERT_NE(manager, nullptr);
  const int registered = manager->GetHeaderCount();
  auto* starter = new KELCmdStarter(nullptr, h);
  KELDiagnostics::Clear();
  h->DestroyToolbarRep(starter);
  EXPECT_EQ(Reports("ON POINTER "), 1);
  EXPECT_EQ(manager->GetHeaderCount(), registered);
  starter->Release();
}

TEST_F(EngineeringSymbolsTest, TheSelectAfterAModifyIsIgnoredOnce) {
  auto* h = ShowSymbols();
  KELDrwElement* a = Text("a");
  Select({a});
  KELDrwEngineeringSymbolsIconBox* box = Box(h);
  // The box already holds <SQUARE> before the notifications are sent, so a text left unchanged
  // means the select was ignored, not that there was nothing to write.
  box->SetSelect(KELUnicodeString("<SQUARE>"), 0);
  KELDlgIBoxModifyNotification modify;
  KELDlgIBoxSelectNotification select;
  box->DispatchCallbacks(&modify);
  box->DispatchCallbacks(&select);
  EXPECT_EQ(a->Text().symbol.str(), "NoSymbol");
  EXPECT_TRUE(UndoNames().empty());
  // The modify swallows exactly one select. The same notification sent again is handled, writes
  // the symbol and makes the one undo step.
  box->DispatchCallbacks(&select);
  EXPECT_EQ(a->Text().symbol.str(), "<SQUARE>");
  EXPECT_EQ(UndoNames().size(), 1u);
}
