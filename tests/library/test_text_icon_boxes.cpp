// The text toolbar's icon boxes as a user meets them: justification and anchor point push boxes,
// the under/overline and super/subscript check boxes, shown through the factory, following the
// selected texts, writing them in one undo step, and keeping the creation choice.
#include <algorithm>

#include "KELDlgIconBox.h"
#include "KELDrwFaults.h"
#include "KELDrwHeaderJustification.h"
#include "KELDrwHeaderStrikeThru.h"
#include "KELDrwHeaderTextAnchorPoint.h"
#include "KELDrwHeaderXLine.h"
#include "KELDrwHeaderXScript.h"
#include "KELTestHeaders.h"
#include "KELTestTextToolbar.h"

class TextIconBoxesTest : public KELTestTextToolbar {
 protected:
  KELDlgIconBox* Box(KELCommandHeader* h) { return Widget<KELDlgIconBox>(toolbar, h); }
  // The user clicks icon i of the header's box.
  void Choose(KELCommandHeader* h, int i) { ASSERT_TRUE(Box(h)->ClickIcon(i)); }
  KELIDrwTextProperties_var Creation() {
    KELIDrwPropTBManager_var automation(editor);
    KELIDrwTextProperties* text = nullptr;
    if (!automation || FAILED(automation->GetTextProperties(&text))) return nullptr;
    return KELIDrwTextProperties_var::Adopt(text);
  }
};

TEST_F(TextIconBoxesTest, EachKeyMakesItsBoxUnderItsIdentifierWithItsIconsAndMode) {
  struct Case {
    const char* key;
    const char* id;
    const char* className;
    std::vector<std::string> icons;
    int perRow;
    bool push;
    bool values;
  };
  const Case cases[] = {
      {"DrwJustification",
       "KELDrwJustificationHdr",
       "KELDrwHeaderJustification",
       {"I_LeftJustification", "I_CenterJustification", "I_RightJustification"},
       3,
       true,
       true},
      {"DrwTextAnchor",
       "DrwTextAnchor",
       "KELDrwHeaderTextAnchorPoint",
       {"I_TopLeftAnchor", "I_TopCenterAnchor", "I_TopRightAnchor", "I_MiddleLeftAnchor", "I_MiddleCenterAnchor",
        "I_MiddleRightAnchor", "I_BottomLeftAnchor", "I_BottomCenterAnchor", "I_BottomRightAnchor"},
       3,
       true,
       true},
      {"DrwXLine", "KELDrwXLineHdr", "KELDrwHeaderXLine", {"I_UnderScore", "I_OverScore"}, 2, false, true},
      {"DrwXScript", "KELDrwXScriptHdr", "KELDrwHeaderXScript", {"I_Superscript", "I_Subscript"}, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto* h = Show<KELDrwIconBoxHeader>(c.key);
    EXPECT_NE(h, nullptr);
    if (!h) continue;
    EXPECT_EQ(h->GetID(), c.id);
    EXPECT_TRUE(h->IsAKindOf(c.className));
    EXPECT_TRUE(h->IsAKindOf("KELDrwIconBoxHeader"));
    EXPECT_EQ(h->GetResourceFile(0), "KELDrwIconBoxHeader");
    EXPECT_EQ(h->GetPushMode(), c.push ? 1 : 0);
    EXPECT_EQ(h->GetNumIconPerRow(), c.perRow);
    EXPECT_EQ(h->GetValues() != nullptr, c.values);
    KELDlgIconBox* box = Box(h);
    EXPECT_NE(box, nullptr);
    if (!box) continue;
    EXPECT_EQ(box->GetIconCount(), static_cast<int>(c.icons.size()));
    const int compared = std::min(box->GetIconCount(), static_cast<int>(c.icons.size()));
    for (int i = 0; i < compared; ++i) EXPECT_EQ(box->GetIcon(i)->GetIconName().str(), c.icons[i]);
    EXPECT_EQ(box->GetSelect(), 0);
  }
}

TEST_F(TextIconBoxesTest, JustificationShowsTheSharedCodeAndWritesAPickInOneUndoStep) {
  auto* h = Show<KELDrwHeaderJustification>("DrwJustification");
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->Text().justification = 1;
  b->Text().justification = 3;
  Select({a, b});
  EXPECT_EQ(h->GetStatus(), KELStatusMixed);
  EXPECT_EQ(Box(h)->GetSensitivity(), KELSensNeutral);

  Choose(h, 1);
  EXPECT_EQ(a->Text().justification, 2);
  EXPECT_EQ(b->Text().justification, 2);
  EXPECT_EQ(UndoNames().size(), 1u);
  EXPECT_EQ(Box(h)->GetSensitivity(), KELSensEnabled);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(a->Text().justification, 1);
  EXPECT_EQ(b->Text().justification, 3);
}

TEST_F(TextIconBoxesTest, AnAnchorShowsWithoutItsTensAndEachTextKeepsItsOwnTens) {
  auto* h = Show<KELDrwHeaderTextAnchorPoint>("DrwTextAnchor");
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->Text().anchorPoint = 25;
  Select({a});
  EXPECT_EQ(Box(h)->GetSelect(), 4);  // middle centre
  int code = 0;
  EXPECT_EQ(h->GetSelectedValue(code), KELStatusOK);
  EXPECT_EQ(code, 5);

  b->Text().anchorPoint = 5;
  Select({b});
  Choose(h, 2);  // top right
  EXPECT_EQ(a->Text().anchorPoint, 27);
  EXPECT_EQ(b->Text().anchorPoint, 7);
  EXPECT_EQ(UndoNames().size(), 1u);
  // Both show the top right icon: their own tens are no disagreement.
  EXPECT_EQ(h->GetStatus(), KELStatusOK);
  EXPECT_EQ(h->GetSensitivity(), KELSensEnabled);
  EXPECT_EQ(Box(h)->GetSelect(), 2);
}

TEST_F(TextIconBoxesTest, AnchorCodesRunDownTheColumnsOfTheGrid) {
  auto* h = Show<KELDrwHeaderTextAnchorPoint>("DrwTextAnchor");
  KELDrwElement* a = Text("a");
  Select({a});
  const int codeOfIcon[] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
  for (int i = 0; i < 9; ++i) {
    Choose(h, i);
    EXPECT_EQ(a->Text().anchorPoint, codeOfIcon[i]) << "icon " << i;
  }
}

TEST_F(TextIconBoxesTest, ASingleLinkedTableRefreshesTheOtherHalfOfItsAlignment) {
  auto* justification = Show<KELDrwHeaderJustification>("DrwJustification");
  auto* anchor = Show<KELDrwHeaderTextAnchorPoint>("DrwTextAnchor");
  KELDrwElement* table = Make(KELDrwElementKind::Table, "table");
  Select({table});
  EXPECT_EQ(Box(justification)->GetSelect(), 0);

  Choose(anchor, 5);  // middle right: the table justifies its cells right
  EXPECT_EQ(table->Text().anchorPoint, 8);
  EXPECT_EQ(table->Text().justification, 3);
  EXPECT_EQ(Box(justification)->GetSelect(), 2);
  EXPECT_EQ(UndoNames().size(), 1u);

  Choose(justification, 1);  // centre: the anchor moves to the centre column, same row
  EXPECT_EQ(table->Text().anchorPoint, 5);
  EXPECT_EQ(Box(anchor)->GetSelect(), 4);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(table->Text().anchorPoint, 8);
  EXPECT_EQ(table->Text().justification, 3);
}

TEST_F(TextIconBoxesTest, ThePartnerIsRefreshedWhenALinkedTableIsAmongTheWrittenObjects) {
  struct Case {
    const char* name;
    bool linked;
    bool withText;
    int shownJustification;  // the partner's icon after the top centre anchor was chosen
  };
  const Case cases[] = {{"unlinked table", false, false, 0},
                        {"linked table", true, false, 1},
                        {"linked table and a text", true, true, 1}};
  auto* justification = Show<KELDrwHeaderJustification>("DrwJustification");
  auto* anchor = Show<KELDrwHeaderTextAnchorPoint>("DrwTextAnchor");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor->GetCSO()->Empty();
    KELDrwElement* table = Make(KELDrwElementKind::Table, c.name);
    table->SetAlignmentLinked(c.linked);
    KELDrwElement* text = Text((std::string(c.name) + " text").c_str());
    text->Text().justification = 3;
    if (c.withText) Select({table, text});
    else Select({table});
    // A change the toolbar was not told of: only a refresh shows it.
    table->Text().justification = 2;
    text->Text().justification = 2;
    Choose(anchor, 1);
    EXPECT_EQ(Box(justification)->GetSelect(), c.shownJustification);
  }
}

TEST_F(TextIconBoxesTest, APushChoiceWithNothingSelectedIsTheCreationValueAndNoUndoStep) {
  auto* justification = Show<KELDrwHeaderJustification>("DrwJustification");
  auto* anchor = Show<KELDrwHeaderTextAnchorPoint>("DrwTextAnchor");
  Choose(justification, 2);
  Choose(anchor, 8);
  EXPECT_EQ(justification->GetCurrentCode(), 3);
  EXPECT_EQ(anchor->GetCurrentCode(), 9);
  EXPECT_TRUE(UndoNames().empty());
  auto creation = Creation();
  ASSERT_TRUE(creation);
  int j = 0, a = 0;
  EXPECT_EQ(creation->GetJustification(j), S_OK);
  EXPECT_EQ(creation->GetAnchorPoint(a), S_OK);
  EXPECT_EQ(j, 3);
  EXPECT_EQ(a, 9);
  // A reset goes back to code 1.
  anchor->ResetValue();
  EXPECT_EQ(anchor->GetCurrentCode(), 1);
  EXPECT_EQ(Box(anchor)->GetSelect(), 0);
}

TEST_F(TextIconBoxesTest, SetValueOfACodeWithoutIconSelectsCodeOne) {
  auto* h = Show<KELDrwHeaderJustification>("DrwJustification");
  KELDrwElement* a = Text("a");
  a->Text().justification = 3;
  h->SetValue(3, 0);
  EXPECT_EQ(h->GetCurrentCode(), 3);
  h->SetValue(4, 0);
  EXPECT_EQ(h->GetCurrentCode(), 1);
  EXPECT_EQ(Box(h)->GetSelect(), 0);
  Select({a});
  h->SetValue(2, 1);
  EXPECT_EQ(a->Text().justification, 2);
  EXPECT_EQ(UndoNames().size(), 1u);
}

TEST_F(TextIconBoxesTest, WithoutValuesHolderACreationChoiceIsReportedAndStillShown) {
  auto* h = new KELDrwHeaderJustification(nullptr);
  headers.push_back(h);
  toolbar->AddHeader(h);
  toolbar->Show();
  KELDiagnostics::Clear();
  Choose(h, 2);
  EXPECT_EQ(Reports("", "No values manager"), 1);
  EXPECT_EQ(Box(h)->GetSelect(), 2);
}

TEST_F(TextIconBoxesTest, AnXLineBoxShowsTheFlagsTheTextsShare) {
  struct Case {
    const char* name;
    int underA, overA, underB, overB;
    long status;
    int icon;
    unsigned long state;
  };
  const Case cases[] = {
      {"both underlined", 1, 0, 1, 0, KELStatusOK, 0, KELDlgChkOn},
      {"both on shows the overline", 1, 1, 1, 1, KELStatusOK, 1, KELDlgChkOn},
      {"one underlined", 1, 0, 0, 0, KELStatusMixed, 0, KELDlgChkOff},
      {"both off", 0, 0, 0, 0, KELStatusOK, 0, KELDlgChkOff},
  };
  auto* h = Show<KELDrwHeaderXLine>("DrwXLine");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor->GetCSO()->Empty();
    KELDrwElement* a = Text((std::string(c.name) + "a").c_str());
    KELDrwElement* b = Text((std::string(c.name) + "b").c_str());
    a->Text().underline = c.underA, a->Text().overline = c.overA;
    b->Text().underline = c.underB, b->Text().overline = c.overB;
    Select({a, b});
    EXPECT_EQ(h->GetStatus(), c.status);
    EXPECT_EQ(Box(h)->GetSensitivity(), c.status == KELStatusMixed ? KELSensNeutral : KELSensEnabled);
    if (c.status == KELStatusMixed) continue;
    EXPECT_EQ(Box(h)->GetSelect(), c.icon);
    EXPECT_EQ(h->GetState(), c.state);
    auto* button = static_cast<KELDlgCheckButton*>(Box(h)->GetIcon(c.icon));
    EXPECT_EQ(button->GetState(), c.state);
  }
}

TEST_F(TextIconBoxesTest, TogglingUnderlineOffWritesEveryTextThenRefreshesStrikeThrough) {
  auto* strike = Show<KELDrwHeaderStrikeThru>("DrwStrikeThru");
  auto* h = Show<KELDrwHeaderXLine>("DrwXLine");
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->Text().underline = b->Text().underline = 1;
  Select({a, b});
  ASSERT_EQ(h->GetShownFlag(), 0);
  // A change the toolbar was not told of: the strike-through toggle shows it only when refreshed.
  a->Text().strikeThru = b->Text().strikeThru = 1;
  Choose(h, 0);
  EXPECT_EQ(a->Text().underline, 0);
  EXPECT_EQ(b->Text().underline, 0);
  EXPECT_EQ(h->GetState(), KELDlgChkOff);
  EXPECT_EQ(Button(strike)->GetState(), KELDlgChkOn);
  EXPECT_EQ(UndoNames().size(), 1u);

  Choose(h, 1);  // the other icon, set on: overline
  EXPECT_EQ(a->Text().overline, 1);
  EXPECT_EQ(b->Text().overline, 1);
  EXPECT_EQ(a->Text().underline, 0);
  EXPECT_EQ(UndoNames().size(), 2u);
}

TEST_F(TextIconBoxesTest, WhenEveryTextRefusesTheBoxShowsWhatTheTextsHold) {
  auto* h = Show<KELDrwHeaderXLine>("DrwXLine");
  KELDrwElement* a = Text("a");
  KELDrwFaults(a).SetAttributeAnswer("Overline", KELDrwAnswer::Fail);
  Select({a});
  Choose(h, 1);
  EXPECT_EQ(a->Text().overline, 0);
  EXPECT_EQ(h->GetStatus(), KELStatusMixed);  // overline fails to read, underline does not
}

TEST_F(TextIconBoxesTest, CheckChoicesWithNothingSelectedStayInTheBox) {
  auto* xline = Show<KELDrwHeaderXLine>("DrwXLine");
  auto* xscript = Show<KELDrwHeaderXScript>("DrwXScript");
  Choose(xline, 1);
  Choose(xscript, 1);
  EXPECT_TRUE(UndoNames().empty());
  unsigned char under = 9, over = 9;
  EXPECT_EQ(xline->GetStoredValue(under, over), KELStatusOK);
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1);
  int code = 9;
  EXPECT_EQ(xscript->GetStoredValue(code), KELStatusOK);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(xscript->GetValues(), nullptr);
  EXPECT_EQ(Reports("", "No values manager"), 0);

  auto creation = Creation();
  ASSERT_TRUE(creation);
  unsigned char sup = 9, sub = 9, u = 9, o = 9;
  EXPECT_EQ(creation->GetSuperscript(sup), S_OK);
  EXPECT_EQ(creation->GetSubscript(sub), S_OK);
  EXPECT_EQ(creation->GetUnderline(u), S_OK);
  EXPECT_EQ(creation->GetOverline(o), S_OK);
  EXPECT_EQ(sup, 0);
  EXPECT_EQ(sub, 1);
  EXPECT_EQ(u, 0);
  EXPECT_EQ(o, 1);

  Choose(xscript, 1);  // toggled off
  EXPECT_EQ(xscript->GetStoredValue(code), KELStatusOK);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(creation->GetSubscript(sub), S_OK);
  EXPECT_EQ(sub, 0);
}

TEST_F(TextIconBoxesTest, ANeutralBoxGivesNoCreationValue) {
  Show("DrwXLine");
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->Text().underline = 1;
  Select({a, b});
  auto creation = Creation();
  ASSERT_TRUE(creation);
  unsigned char on = 9;
  EXPECT_EQ(creation->GetUnderline(on), E_FAIL);
  EXPECT_EQ(on, 0);
}

TEST_F(TextIconBoxesTest, XLineSetValuePutsUnderlineFirstAndAppliesOnRequest) {
  auto* h = Show<KELDrwHeaderXLine>("DrwXLine");
  h->SetValue(1, 1, 0);
  EXPECT_EQ(h->GetShownFlag(), 0);
  h->SetValue(0, 1, 0);
  EXPECT_EQ(h->GetShownFlag(), 1);
  h->SetValue(0, 0, 0);
  EXPECT_EQ(h->GetShownFlag(), -1);
  EXPECT_EQ(Box(h)->GetSelect(), 1);  // off keeps the selected icon
  KELDrwElement* a = Text("a");
  Select({a});
  h->SetValue(1, 0, 1);
  EXPECT_EQ(a->Text().underline, 1);
  EXPECT_EQ(UndoNames().size(), 1u);
}
