// The text frame combo as a user meets it: the frames of the drawing's standard, only those every
// selected text supports, the frame the texts share, a pick written in one undo step.
#include <functional>

#include "KELDrwFaults.h"
#include "KELDrwHeaderTextFrameName.h"
#include "KELDrwStandardCatalog.h"
#include "KELTestTextToolbar.h"

class TextFrameTest : public KELTestIsoTextToolbar {
 protected:
  KELDrwHeaderTextFrameName* ShowFrame() { return Show<KELDrwHeaderTextFrameName>("DrwTextFrame"); }
  static std::vector<std::string> Names(KELDrwHeaderTextFrameName* h) {
    std::vector<std::string> out;
    for (const KELUnicodeString& n : h->GetFrameNames()) out.push_back(n.str());
    return out;
  }
};

TEST_F(TextFrameTest, WithNothingSelectedEveryFrameIsOfferedAndNoFrameIsSelected) {
  auto* h = ShowFrame();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->GetID(), "DrwTextFrame");
  EXPECT_EQ(h->GetResourceFile(0), "KELDrwComboHeader");
  const std::vector<std::string> texts = LineTexts(Combo(h));
  const std::vector<std::string> variable = {
      "No Frame",       "Rectangle",     "Square",           "Circle",       "Scored Circle", "Diamond",
      "Triangle",       "Right Flag",    "Left Flag",        "Both Flags",   "Right Oblong",  "Left Oblong",
      "Oblong",         "Ellipse",       "Sticking",         "Set",          "Fixed Support", "Nota",
      "Symmetric Part", "Symmetric Set", "Scored Rectangle", "Parallelogram"};
  ASSERT_GT(texts.size(), variable.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 22), variable);
  EXPECT_EQ(Names(h)[10], "Variable_RightOblong");
  EXPECT_EQ(Names(h)[12], "Variable_Oblong");
  // The standard's fixed frames follow, named after their shape.
  EXPECT_EQ(Names(h)[22], "FIX_RECT_10X5");
  EXPECT_EQ(texts[22].rfind("Rectangle ", 0), 0u) << texts[22];
  EXPECT_NE(texts[22].find(" (FIX_RECT_10X5)"), std::string::npos) << texts[22];
  KELUnicodeString text;
  KELString icon;
  h->GetLine(text, icon, 22);
  EXPECT_EQ(icon, "I_DrwFixFrameRectangle");
  h->GetLine(text, icon, 0);
  EXPECT_EQ(icon, "I_FrameText");
  EXPECT_EQ(Combo(h)->GetSelect(), 0);
  EXPECT_EQ(Names(h).size(), texts.size());
}

TEST_F(TextFrameTest, OnlyTheFramesEverySelectedTextSupportsAreOffered) {
  auto* h = ShowFrame();
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->SetSupportedFrameNames({"NoFrame", "Variable_Circle", "Variable_Square", "FIX_CIRCLE_D8"});
  b->SetSupportedFrameNames({"NoFrame", "Variable_Circle", "FIX_CIRCLE_D8"});
  Select({a});
  EXPECT_EQ(Names(h), (std::vector<std::string>{"NoFrame", "Variable_Square", "Variable_Circle", "FIX_CIRCLE_D8"}));
  Select({b});
  EXPECT_EQ(Names(h), (std::vector<std::string>{"NoFrame", "Variable_Circle", "FIX_CIRCLE_D8"}));
  EXPECT_EQ(LineTexts(Combo(h)).size(), 3u);
  EXPECT_EQ(Combo(h)->GetSelect(), 0);
  editor->GetCSO()->Empty();
  EXPECT_GT(Names(h).size(), 22u);
}

// Among many texts, a change of the selection counts only the texts that came and went; what they
// support is read again from every text once the model changed.
TEST_F(TextFrameTest, TheOfferedFramesFollowTextsComingAndGoingAndChangesOfWhatTheySupport) {
  auto* h = ShowFrame();
  std::vector<KELDrwElement*> others;
  for (int i = 0; i < 12; ++i) others.push_back(Text(("t" + std::to_string(i)).c_str()));
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->SetSupportedFrameNames({"NoFrame", "Variable_Circle", "Variable_Square", "FIX_CIRCLE_D8"});
  b->SetSupportedFrameNames({"NoFrame", "Variable_Circle", "FIX_CIRCLE_D8"});
  KELListValKELBaseUnknown_var paths;
  for (KELDrwElement* t : others) paths.Append(KELBaseUnknown_var::Adopt(document->MakePath(t)));
  editor->GetCSO()->AddElements(paths);
  const std::size_t every = Names(h).size();
  ASSERT_GT(every, 22u);
  const std::vector<std::string> ofA = {"NoFrame", "Variable_Square", "Variable_Circle", "FIX_CIRCLE_D8"};
  const std::vector<std::string> ofB = {"NoFrame", "Variable_Circle", "FIX_CIRCLE_D8"};
  struct Step {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> offered;  // empty: every frame
  };
  const Step steps[] = {
      {"a and b come",
       [&] {
         Select({a, b});
       },
       ofB},
      {"b goes", [&] { Deselect({b}); }, ofA},
      {"a goes", [&] { Deselect({a}); }, {}},
      {"a comes back", [&] { Select({a}); }, ofA},
      {"a supports less, then another text comes",
       [&] {
         a->SetSupportedFrameNames({"NoFrame", "Variable_Circle"});
         Select({Text("late")});
       },
       {"NoFrame", "Variable_Circle"}},
      {"a goes again", [&] { Deselect({a}); }, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    if (step.offered.empty()) EXPECT_EQ(Names(h).size(), every);
    else EXPECT_EQ(Names(h), step.offered);
    EXPECT_EQ(LineTexts(Combo(h)).size(), Names(h).size());
  }
}

TEST_F(TextFrameTest, TheSharedFrameIsShownAndDisagreementsMakeItNeutral) {
  struct Case {
    const char* name;
    const char* frameA;
    int typeA;
    const char* frameB;
    int typeB;
    long status;
    const char* shown;
  };
  const Case cases[] = {
      {"both circles", "Variable_Circle", 3, "Variable_Circle", 3, KELStatusOK, "Circle"},
      {"rectangle and circle", "Variable_Rectangle", 1, "Variable_Circle", 3, KELStatusMixed, nullptr},
      {"a name its standard types otherwise", "Variable_Circle", 1, "Variable_Circle", 1, KELStatusMixed, nullptr},
      {"a fixed frame", "FIX_SQUARE_8", 52, "FIX_SQUARE_8", 52, KELStatusOK, nullptr},
  };
  auto* h = ShowFrame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor->GetCSO()->Empty();
    KELDrwElement* a = Text((std::string(c.name) + "a").c_str());
    KELDrwElement* b = Text((std::string(c.name) + "b").c_str());
    a->Text().frameName = c.frameA, a->Text().frameType = c.typeA;
    b->Text().frameName = c.frameB, b->Text().frameType = c.typeB;
    Select({a, b});
    EXPECT_EQ(h->GetStatus(), c.status);
    EXPECT_EQ(Combo(h)->GetSensitivity(), c.status == KELStatusMixed ? KELSensNeutral : KELSensEnabled);
    KELUnicodeString name;
    if (c.status == KELStatusOK) {
      EXPECT_EQ(h->GetSelectedValue(name), KELStatusOK);
      EXPECT_EQ(name.str(), c.frameA);
      if (c.shown) {
        EXPECT_EQ(Combo(h)->GetLineText(Combo(h)->GetSelect()).str(), c.shown);
      }
    } else {
      EXPECT_EQ(h->GetSelectedValue(name), E_FAIL);
    }
  }
}

TEST_F(TextFrameTest, APickFramesEveryTextWithItsTypeInOneUndoStep) {
  auto* h = ShowFrame();
  KELDrwElement* a = Text("a");
  KELDrwElement* b = Text("b");
  a->Text().frameName = "Variable_Rectangle", a->Text().frameType = 1;
  Select({a, b});
  ASSERT_EQ(h->GetStatus(), KELStatusMixed);
  const int line = h->GetFrameNames().Locate("FIX_CIRCLE_D12") - 1;
  ASSERT_GE(line, 0);
  ASSERT_TRUE(Combo(h)->PickLine(line));
  for (KELDrwElement* e : {a, b}) {
    EXPECT_EQ(e->Text().frameName.str(), "FIX_CIRCLE_D12");
    EXPECT_EQ(e->Text().frameType, 53);
  }
  EXPECT_EQ(h->GetStatus(), KELStatusOK);
  EXPECT_EQ(UndoNames().size(), 1u);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(a->Text().frameName.str(), "Variable_Rectangle");
  EXPECT_EQ(a->Text().frameType, 1);
  EXPECT_EQ(b->Text().frameName.str(), "NoFrame");
  EXPECT_EQ(b->Text().frameType, 0);
}

TEST_F(TextFrameTest, WhenEveryTextRefusesTheComboShowsWhatTheTextsHold) {
  auto* h = ShowFrame();
  KELDrwElement* a = Text("a");
  KELDrwFaults(a).SetAttributeAnswer("FrameName", KELDrwAnswer::ReadOnly);
  Select({a});
  EXPECT_EQ(h->GetStatus(), KELStatusReadOnly);
  h->SetStatus(KELStatusOK);
  h->SetValue("Variable_Circle", 1);
  EXPECT_EQ(a->Text().frameName.str(), "NoFrame");
  EXPECT_EQ(h->GetStatus(), KELStatusReadOnly);
  EXPECT_EQ(Combo(h)->GetSensitivity(), KELSensDisabled);
}

TEST_F(TextFrameTest, WithNothingSelectedAPickIsTheCreationFrame) {
  auto* h = ShowFrame();
  const int line = h->GetFrameNames().Locate("Variable_Diamond") - 1;
  ASSERT_TRUE(Combo(h)->PickLine(line));
  KELUnicodeString name;
  EXPECT_EQ(h->GetStoredValue(name), KELStatusOK);
  EXPECT_EQ(name.str(), "Variable_Diamond");
  EXPECT_TRUE(UndoNames().empty());
  KELIDrwPropTBManager_var automation(editor);
  KELIDrwTextProperties* raw = nullptr;
  ASSERT_EQ(automation->GetTextProperties(&raw), S_OK);
  auto creation = KELIDrwTextProperties_var::Adopt(raw);
  int type = -1;
  EXPECT_EQ(creation->GetFrameName(name), S_OK);
  EXPECT_EQ(creation->GetFrameType(type), S_OK);
  EXPECT_EQ(name.str(), "Variable_Diamond");
  EXPECT_EQ(type, 5);
  h->ResetValue();
  EXPECT_EQ(h->GetStoredValue(name), KELStatusOK);
  EXPECT_EQ(name.str(), "NoFrame");
}

TEST_F(TextFrameTest, SetValueOfAFrameNotOfferedClearsTheSelectionButKeepsTheName) {
  auto* h = ShowFrame();
  EXPECT_EQ(h->SetValue("NoSuchFrame", 0), 0);
  EXPECT_EQ(Combo(h)->GetSelect(), -1);
  KELUnicodeString name;
  h->GetStoredValue(name);
  EXPECT_EQ(name.str(), "NoSuchFrame");
  EXPECT_EQ(h->GetSelectedValue(name), E_FAIL);
}

TEST_F(TextFrameTest, TheModelRefusesAFrameTheTextDoesNotSupport) {
  KELDrwElement* a = Text("a");
  a->SetSupportedFrameNames({"NoFrame", "Variable_Circle"});
  EXPECT_EQ(a->SetFrameName("Variable_Square"), E_INVALIDARG);
  EXPECT_EQ(a->SetFrameName("Variable_Circle"), S_OK);
  EXPECT_EQ(a->Text().frameType, 3);
}
