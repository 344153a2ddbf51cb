// The style combo over a drawing whose standard holds styles: the list it shows for a selection
// and for creation, applying a style in one undo step, making a style current and pushing its
// text values, the drawing without styles, the drafting settings; and the text propagation.
#include <functional>
#include <memory>
#include <string>

#include "KELDrwDimTableCmdExt.h"
#include "KELDrwDraftingSettingCtrl.h"
#include "KELDrwFaults.h"
#include "KELDrwHeaderFontSize.h"
#include "KELDrwHeaderPrecision.h"
#include "KELDrwHeaderStyleR11.h"
#include "KELDrwHeaderStyleTextProperties.h"
#include "KELDrwStandard.h"
#include "KELDrwStandardFile.h"
#include "KELDrwStyle.h"
#include "KELGraphicPropertiesToolbarManager.h"
#include "KELTestTextToolbar.h"

namespace {
// Types out of the list's order first; sheets and bills of material never listed.
const char* kStandard = R"(standard "STYLED"
style "Dim.A"   type=DistanceLengthDimension current dimline=2 precision=0.1 font="SSS2" size=5
style "Odd.X"   type=Oddity
style "Text.A"  type=Text font="SSS1" size=5 bold=1 justify=2
style "Text.B"  type=Text current font="SSS2" size=2.5 italic=1
style "Sheet.A" type=Sheet
style "Bom.A"   type=BomStyle
style "Curve.A" type=Curve current color=255,0,0 thickness=3
style "Text.Mixed" type=Text font="SSS1" size=3.5 justify=1 part.justify=3
)";

// The function returns a value, so it can use EXPECT but not ASSERT. After a parse error the test
// is marked failed and still goes on with whatever the definition holds.
std::shared_ptr<KELDrwStandardDefinition> Definition(const char* text) {
  auto d = std::make_shared<KELDrwStandardDefinition>();
  std::string error;
  EXPECT_TRUE(KELDrwStandardFile::Parse(text, "styled.std", *d, error)) << error;
  return d;
}

class StyleHeaderTest : public KELTestTextToolbar {
 protected:
  void SetUp() override {
    KELTestTextToolbar::SetUp();
    // Adopt takes over the reference that new created, so the fixture releases nothing by hand. A
    // test may put another standard into this member, but must then pass it to the document again
    // with SetStandard.
    standard = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(Definition(kStandard)));
    document->SetStandard(standard.get());
  }
  void TearDown() override {
    // The repository outlives the fixture, so a setting left on would reach the next test. These
    // two are put back here; a test that writes one of the toolbar mode settings has to leave it
    // right itself.
    KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr(KELDrwUseStyleCreateObjectsSetting, 0);
    KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr(KELDrwLockUserDefaultSetting, 0);
    KELTestTextToolbar::TearDown();
  }
  KELDrwHeaderStyleR11* ShowStyle() { return Show<KELDrwHeaderStyleR11>("DrwStyle"); }
  std::vector<std::string> Lines(KELCommandHeader* h) { return LineTexts(Combo(h)); }
  KELUnicodeString Current(const char* type) {
    KELUnicodeString name;
    standard->GetCurrentStyleName(type, "", name);
    return name;
  }

  KELVar<KELDrwStandard> standard;
};

TEST_F(StyleHeaderTest, WithNothingSelectedEveryStyleIsListedInTheTypeOrderAndTheFirstTypesCurrentIsShown) {
  KELDrwHeaderStyleR11* style = ShowStyle();
  ASSERT_TRUE(style);
  // Odd.X leads the list although Dim.A is written first in the standard, and Text.B does not move
  // ahead of Text.A for being the current style. Sheet.A and Bom.A are left out.
  EXPECT_EQ(Lines(style), (std::vector<std::string>{"Odd.X", "Curve.A", "Dim.A", "Text.A", "Text.B", "Text.Mixed"}));
  // The first entry's type is "Oddity": it has a current style of its own, its only one.
  EXPECT_EQ(Shown(style), "Odd.X");
  EXPECT_TRUE(style->HasStyles());
  EXPECT_EQ(style->GetSensitivity(), KELSensEnabled);
}

TEST_F(StyleHeaderTest, ASelectionListsTheStylesOfItsTypesAndAStyleChangesOnlyTheObjectsTakingIt) {
  KELDrwHeaderStyleR11* style = ShowStyle();
  KELCommandHeader* size = Show("DrwFontSize");
  KELDrwElement* text = Text("t");
  // The text starts at 7, unlike the 5 of Text.A, so that both the applied style and the undo can
  // be seen.
  text->Text().fontSize = 7;
  KELDrwElement* dim = Make(KELDrwElementKind::Dimension, "d");
  KELDrwElement* view = Make(KELDrwElementKind::View, "v");
  Select({text, dim, view});
  EXPECT_EQ(Lines(style), (std::vector<std::string>{"Text.A", "Text.B", "Text.Mixed", "Dim.A"}))
      << "the element types in selection order; a view lists no style";
  // The selected objects carry no style yet, so the combo shows none, not even the current style
  // of a listed type.
  EXPECT_EQ(Shown(style), "");
  // The undo count is taken just before the pick, because the test is about the one step the pick
  // adds and not about the steps that came before.
  const int steps = KELUndoStack::Get().GetUndoCount();
  Pick(style, "Text.A");
  EXPECT_EQ(text->Text().fontName.str(), "SSS1");
  EXPECT_EQ(text->Text().fontSize, 5);
  EXPECT_EQ(text->Text().bold, 1);
  EXPECT_EQ(text->Text().justification, 2);
  EXPECT_EQ(dim->Text().fontSize, 3.5) << "a dimension does not take a text style";
  KELUnicodeString applied;
  EXPECT_EQ(KELIDftElementWithStyle_var(text->AsUnknown())->GetStyleName(applied), S_OK);
  EXPECT_EQ(applied.str(), "Text.A");
  EXPECT_EQ(Combo(size)->GetField().str(), "5.0") << "the toolbars read the selection again";
  ASSERT_EQ(KELUndoStack::Get().GetUndoCount(), steps + 1);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(text->Text().fontSize, 7);
  EXPECT_EQ(text->Text().bold, 0);
  // Undo takes back the style's name on the object along with the attribute values.
  KELIDftElementWithStyle_var(text->AsUnknown())->GetStyleName(applied);
  EXPECT_EQ(applied.str(), "");
  EXPECT_EQ(Current("Text").str(), "Text.B") << "a selection does not change the current style";
}

// Among many objects, a selection change reads the style types of the objects that came and went
// only; the list keeps the order in which the selection first gives each type, also when the
// first object of a type leaves, and follows what an object takes once the model changed. Many
// objects leaving at once while the first of each type stays change nothing; a first object
// leaving after that, or with most of the others, is found all the same.
TEST_F(StyleHeaderTest, TheListedTypesFollowObjectsComingAndGoingInTheSelectionsOrder) {
  KELDrwHeaderStyleR11* style = ShowStyle();
  KELDrwElement* first = Text("first");
  KELDrwElement* dim = Make(KELDrwElementKind::Dimension, "d");
  KELDrwElement* curve = Make(KELDrwElementKind::Curve, "c");
  Select({first, dim});
  std::vector<KELDrwElement*> texts;
  KELListValKELBaseUnknown_var paths;
  // With twelve more texts the selection is large enough for the case of many objects. They go in
  // through one AddElements call, so the header sees a single selection change, not twelve.
  for (int i = 0; i < 12; ++i) {
    texts.push_back(Text(("t" + std::to_string(i)).c_str()));
    paths.Append(KELBaseUnknown_var::Adopt(document->MakePath(texts.back())));
  }
  editor->GetCSO()->AddElements(paths);
  using Lines_ = std::vector<std::string>;
  const Lines_ text = {"Text.A", "Text.B", "Text.Mixed"};
  // Builds an expected list from blocks, one per type, so that a row shows the order of the types
  // at a glance. The order inside a block stays fixed.
  auto join = [](std::initializer_list<Lines_> parts) {
    Lines_ all;
    for (const Lines_& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  ASSERT_EQ(Lines(style), join({text, {"Dim.A"}}));
  struct Step {
    const char* name;
    std::function<void()> act;
    Lines_ lines;
  };
  // Select adds to the selection and Deselect takes away from it, so a row starts from what the
  // row before left. Moving or dropping a row changes the lists expected after it.
  const Step steps[] = {
      {"a curve comes", [&] { Select({curve}); }, join({text, {"Dim.A", "Curve.A"}})},
      {"the first text goes: the dimension now comes before every text", [&] { Deselect({first}); },
       join({{"Dim.A"}, text, {"Curve.A"}})},
      {"the curve goes", [&] { Deselect({curve}); }, join({{"Dim.A"}, text})},
      {"the first text comes back last", [&] { Select({first}); }, join({{"Dim.A"}, text})},
      {"the dimension takes the curve styles, then a text comes",
       [&] {
         // The dimension is already selected and keeps its place in front, but now gives Curve, so
         // Curve.A replaces Dim.A at the head. The list is compared after a further selection
         // change, not straight after the types change.
         dim->SetStyleTypes({"Curve"});
         Select({Text("late")});
       },
       join({{"Curve.A"}, text})},
      {"nine texts but not the first go in one change",
       [&] { Deselect(std::vector<KELDrwElement*>(texts.begin() + 1, texts.begin() + 10)); },
       join({{"Curve.A"}, text})},
      {"then the dimension goes: texts only", [&] { Deselect({dim}); }, text},
      {"the curve comes, then most texts go with the first",
       [&] {
         Select({curve});
         // Of the texts, only "late" remains after this. It was selected before the curve, so the
         // text styles still come first, although the object that used to give the type its place
         // has gone.
         Deselect({texts[0], texts[10], texts[11], first});
       },
       join({text, {"Curve.A"}})},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(Lines(style), step.lines);
  }
}

TEST_F(StyleHeaderTest, AStyleAppliedToSeveralObjectsIsOneUndoStepThatGivesEachItsOwnValuesBack) {
  KELDrwHeaderStyleR11* style = ShowStyle();
  KELDrwElement* thin = Make(KELDrwElementKind::Curve, "thin");
  KELDrwElement* blue = Make(KELDrwElementKind::Curve, "blue");
  KELDrwElement* text = Text("t");
  // The second curve gets a colour and a line type of its own, so an undo that gave both curves
  // the same old values would be noticed.
  blue->Graphic().color = {0, 0, 255, 255};
  blue->Graphic().lineType = 4;
  // These are copies, taken before the pick. References to the elements' attributes would change
  // along with them and make the comparisons after the undo meaningless.
  const KELDrwGraphicAttributes thinBefore = thin->Graphic(), blueBefore = blue->Graphic();
  const KELDrwTextAttributes textBefore = text->Text();
  Select({thin, text, blue});
  const int steps = KELUndoStack::Get().GetUndoCount();
  Pick(style, "Curve.A");
  for (KELDrwElement* curve : {thin, blue}) {
    EXPECT_EQ(curve->Graphic().color, (KELRgba{255, 0, 0, 255})) << curve->GetName().str();
    EXPECT_EQ(curve->Graphic().width, 3u) << curve->GetName().str();
  }
  // The statement of Curve.A names no line type, yet applying it turns 4 into 1: a style also
  // hands over values that its statement leaves out.
  EXPECT_EQ(blue->Graphic().lineType, 1u) << "the style's solid line";
  EXPECT_TRUE(text->Text() == textBefore) << "a text does not take a curve style";
  ASSERT_EQ(KELUndoStack::Get().GetUndoCount(), steps + 1);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_TRUE(thin->Graphic() == thinBefore);
  EXPECT_TRUE(blue->Graphic() == blueBefore);
  // The redo must bring back the style on both curves, so one is checked by its width and the
  // other by its colour.
  ASSERT_TRUE(KELUndoStack::Get().Redo());
  EXPECT_EQ(thin->Graphic().width, 3u);
  EXPECT_EQ(blue->Graphic().color, (KELRgba{255, 0, 0, 255}));
}

TEST_F(StyleHeaderTest, AStyleNoSelectedObjectCanTakeLeavesThemAndTheirStateShown) {
  KELDrwHeaderStyleR11* style = ShowStyle();
  KELDrwElement* text = Text("t");
  // The answer is set on the element through a temporary object and has to hold after that object
  // is gone. Text.A would make the text bold at size 5; as the element is read only, it keeps 0
  // and 3.5.
  KELDrwFaults(text).SetAnswer(KELDrwAnswer::ReadOnly);
  Select({text});
  Pick(style, "Text.A");
  EXPECT_EQ(text->Text().bold, 0);
  EXPECT_EQ(text->Text().fontSize, 3.5);
}

TEST_F(StyleHeaderTest, WithNothingSelectedAPickedStyleBecomesCurrentAndItsTextValuesAreShown) {
  KELDrwHeaderStyleR11* style = ShowStyle();
  KELCommandHeader* size = Show("DrwFontSize");
  KELCommandHeader* font = Show("DrwFontName");
  KELCommandHeader* bold = Show("DrwBold");
  Pick(style, "Text.A");
  // With no selection the pick works on the standard: the current text style moves from Text.B to
  // Text.A. The style's size, font and bold state then go to the other headers, with no object
  // involved.
  EXPECT_EQ(Current("Text").str(), "Text.A");
  EXPECT_EQ(style->GetValues()->GetCurrentObjectType().str(), "Text");
  EXPECT_EQ(Shown(size), "5.0");
  EXPECT_EQ(Shown(font), "SSS1");
  EXPECT_EQ(Button(bold)->GetState(), KELDlgChkOn);
  KELUnicodeString type, name;
  style->GetSelectedStyle(type, name);
  EXPECT_EQ(type.str() + "/" + name.str(), "Text/Text.A");
  EXPECT_EQ(KELUndoStack::Get().GetUndoCount(), 0) << "nothing was changed in the drawing";
}

TEST_F(StyleHeaderTest, WhenObjectsAreCreatedFromStylesTheManagedHeadersAreDisabledButStillShowTheStyle) {
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr(KELDrwUseStyleCreateObjectsSetting, 1);
  KELDrwHeaderStyleR11* style = ShowStyle();
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  // The refresh gives the headers their sensitivity for creation from styles, so it has to come
  // after both headers are shown.
  KELDrwPropTbManagerImpl::GetManager()->RefreshHeaders(0);
  EXPECT_FALSE(style->IsCreationWithoutStyle());
  EXPECT_EQ(size->GetSensitivity(), KELSensDisabled);
  Pick(style, "Text.A");
  // The pick sends the style's values to the size header, and this must not enable it again as a
  // side effect.
  EXPECT_EQ(size->GetSensitivity(), KELSensDisabled);
  double shown = 0;
  size->GetSelectedValue(shown);
  EXPECT_EQ(shown, 5) << "disabled, the header still takes the style's value";
  // Turned off again, the setting's change reaches the header at once.
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr(KELDrwUseStyleCreateObjectsSetting, 0);
  EXPECT_TRUE(style->IsCreationWithoutStyle());
}

TEST_F(StyleHeaderTest, ADrawingWithoutStylesOffersNormalAndUserDefaultAndWritesTheChoiceIntoItsDefaults) {
  // A standard made from a name alone holds no styles, which switches the combo to its two fixed
  // lines. The new standard has to be set on the document before the header is shown, as the list
  // is built from it.
  standard = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(KELString("BARE")));
  document->SetStandard(standard.get());
  KELDrwHeaderStyleR11* style = ShowStyle();
  EXPECT_FALSE(style->HasStyles());
  EXPECT_EQ(Lines(style), (std::vector<std::string>{"Normal", "User default"}));
  EXPECT_EQ(Shown(style), "User default");
  EXPECT_TRUE(style->IsUserDefaultMode());
  // The choice is checked in two places, in the header and in the standard's default container,
  // because the pick has to write through to the standard.
  Pick(style, "Normal");
  EXPECT_FALSE(style->IsUserDefaultMode());
  EXPECT_FALSE(standard->GetDefaultContainer()->GetUserDefault());
  Pick(style, "User default");
  EXPECT_TRUE(standard->GetDefaultContainer()->GetUserDefault());
  // Normal is picked again so that the lock below has something to change; with "User default"
  // already chosen the test would pass without it.
  Pick(style, "Normal");
  // Locking the user default in the settings selects it again and applies it.
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr(KELDrwLockUserDefaultSetting, 1);
  EXPECT_EQ(Shown(style), "User default");
  EXPECT_TRUE(standard->GetDefaultContainer()->GetUserDefault());
}

TEST_F(StyleHeaderTest, RestrictingToATypeListsItsStylesAndShowsItsCurrentOne) {
  KELDrwHeaderStyleR11* style = ShowStyle();
  EXPECT_EQ(style->RestrictStylesToType("Text", "", 0), S_OK);
  EXPECT_EQ(Lines(style), (std::vector<std::string>{"Text.A", "Text.B", "Text.Mixed"}));
  // Text.A is first in the list, but Text.B is marked current in the standard and is the one
  // shown.
  EXPECT_EQ(Shown(style), "Text.B");
  EXPECT_EQ(style->RestrictStylesToType("Nothing", "", 0), E_INVALIDARG);
  EXPECT_EQ(style->SelectStyle("", "Text"), E_INVALIDARG);
  // A style that exists under another type is a failure, not a bad argument: Text.A is a text
  // style, so asking for it as a curve gives E_FAIL, while the unknown type above gives
  // E_INVALIDARG.
  EXPECT_EQ(style->SelectStyle("Text.A", "Curve"), E_FAIL);
}

TEST_F(StyleHeaderTest, WhileATableIsDimensionedItsStyleShowsThePrecisionToTheHundredthAndEnabled) {
  auto tableStyle = KELVar<KELDrwStyle>::Adopt(new KELDrwStyle("Table.A", "Table"));
  tableStyle->SetPrecisionValue(0.1);
  standard->AddStyle(tableStyle.get());
  KELDrwHeaderStyleR11* style = ShowStyle();
  auto* precision = Show<KELDrwHeaderPrecision>("DrwPrecision");
  ASSERT_TRUE(style && precision);
  // Locked to the style, the precision header is disabled by the propagation.
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbPrecisionSetting", 3);
  KELDrwElement* table = Make(KELDrwElementKind::Table, "table");
  auto command = KELVar<KELDrwDimTableCmdExt>::Adopt(new KELDrwDimTableCmdExt(editor, table));
  auto notTable = KELVar<KELDrwDimTableCmdExt>::Adopt(new KELDrwDimTableCmdExt(editor, Text("t")));
  // The extension refuses to begin on an element that is not a table, so the special treatment of
  // the precision cannot be started by a text.
  EXPECT_EQ(notTable->Begin(), E_FAIL);
  struct Case {
    const char* name;
    bool dimensioningTable;
    double shown;
    unsigned long sensitivity;
  } cases[] = {{"AnyOtherCommand", false, 0.1, KELSensDisabled}, {"TheTableCommand", true, 0.01, KELSensEnabled}};
  for (const Case& c : cases) {
    if (c.dimensioningTable) {
      EXPECT_EQ(command->Begin(), S_OK) << c.name;
    }
    // Going to Curve.A first makes the pick of Table.A a real change in both passes; in the second
    // pass the combo would otherwise be on Table.A already.
    Pick(style, "Curve.A");
    Pick(style, "Table.A");
    double shown = 0;
    precision->GetSelectedValue(shown);
    // The style holds 0.1 in both passes. While the table command is active the header shows 0.01
    // instead and is enabled, although the setting locks it to the style.
    EXPECT_DOUBLE_EQ(shown, c.shown) << c.name;
    EXPECT_EQ(precision->GetSensitivity(), c.sensitivity) << c.name;
  }
  // Restricted to tables again, the header is enabled and keeps the value it shows.
  precision->SetValue(0.5, 0);
  // The header is given 0.5 and disabled by hand, so the two effects of the restriction can be
  // told apart: it enables the header, and it puts neither 0.1 nor 0.01 in place of the value.
  precision->SetSensitivity(KELSensDisabled);
  EXPECT_EQ(style->RestrictStylesToType("Table", "", 0), S_OK);
  double shown = 0;
  precision->GetSelectedValue(shown);
  EXPECT_DOUBLE_EQ(shown, 0.5);
  EXPECT_EQ(precision->GetSensitivity(), KELSensEnabled);
  command->End();
  EXPECT_FALSE(editor->GetCommandSelector()->GetActiveCommand()->IsAKindOf("KELDrwDimTableCmdExt"));
  // The fixture does not restore this setting, so the test does it here, or the precision would
  // stay locked for the tests that follow.
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbPrecisionSetting", 2);
}

TEST_F(StyleHeaderTest, APropertyLockedToTheStyleLeavesItsHeaderDisabledAfterEveryPropagation) {
  KELDrwHeaderStyleR11* style = ShowStyle();
  struct Case {
    const char* key;
    const char* setting;
    const char* style;  // whose propagation serves the header
  } cases[] = {
      {"DrwFontSize", "KELDrwTbFontSizeSetting", "Text.A"},    {"DrwBold", "KELDrwTbBoldSetting", "Text.A"},
      {"DrwDimLine", "KELDrwTbDimensionLineSetting", "Dim.A"}, {"DrwPrecision", "KELDrwTbPrecisionSetting", "Dim.A"},
      {"DrwColor", "KELDrwTbColorSetting", "Curve.A"},         {"DrwThickness", "KELDrwTbThicknessSetting", "Curve.A"},
  };
  std::vector<KELDrwPropertiesHeader*> shown;
  for (const Case& c : cases) shown.push_back(Show<KELDrwPropertiesHeader>(c.key));
  KELSettingRepository* options = KELSettingRepository::GetRepository("DraftingOptions");
  // A header that could not be shown is reported and skipped, so the remaining properties are
  // still tested.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_TRUE(shown[i]) << c.key;
    if (!shown[i]) continue;
    // The locked mode comes first, so the second round also proves that a disabled header is
    // enabled again. The loop ends in FollowStyle, which leaves no property locked for later
    // tests.
    for (int mode : {KELDrwPropTbValues::LockedToStyle, KELDrwPropTbValues::FollowStyle}) {
      options->WriteAttr(c.setting, mode);
      // Odd.X serves as neutral ground: picking it first makes the next pick a change, so the
      // propagation runs again under the mode just written.
      Pick(style, "Odd.X");
      Pick(style, c.style);
      EXPECT_EQ(shown[i]->GetSensitivity(),
                mode == KELDrwPropTbValues::LockedToStyle ? KELSensDisabled : KELSensEnabled)
          << c.key << " in mode " << mode;
    }
  }
  KELDiagnostics::Clear();  // the dimension headers missing from this toolbar are reported
}

TEST_F(StyleHeaderTest, OutsideDraftingWorkshopsTheStandardsGenerationDecidesWhetherABlackStyleShowsWhite) {
  struct Case {
    const char* setting;
    unsigned int shownRed;
  } cases[] = {{"", 255},
               {"setting General.StandardValue integer 50\n", 255},
               {"setting General.StandardValue integer 100\n", 0}};
  delete services;
  // The fixture's services are replaced before a header is made, because the outcome under test
  // depends on the kind of services that build the headers.
  services = new KELDrwPropTbServices(2);
  for (const Case& c : cases) {
    // The setting and the black style are added behind the common text, which ends with a line
    // break, so they start on a line of their own. With no setting or with 50, black shows as 255;
    // with 100 it stays 0.
    standard = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(
        Definition((std::string(kStandard) + c.setting + "style \"Curve.Black\" type=Curve color=0,0,0\n").c_str())));
    document->SetStandard(standard.get());
    KELGraphicPropertiesToolbarManager::GetManager()->Reset();
    KELDrwHeaderStyleR11* style = ShowStyle();
    EXPECT_TRUE(style) << c.setting;
    if (!style) continue;
    Pick(style, "Curve.Black");
    // The channels start at 7, which is neither of the expected values, so a call that writes
    // nothing cannot pass as white or as black.
    unsigned int r = 7, g = 7, b = 7;
    int state = 0;
    KELGraphicPropertiesToolbarManager::GetManager()->GetColor(r, g, b, state, 1);
    EXPECT_EQ(r, c.shownRed) << c.setting;
    EXPECT_EQ(state, 8) << c.setting;
    // The next standard's header is a new one, as a workbench would build it.
    toolbar->RemoveHeader(style);
    // The header is taken out of the fixture's list before the release, so that the list does not
    // keep a pointer to a header this test has given up.
    std::erase(headers, style);
    style->Release();
    KELHostIdle();
  }
}

// ---- the text propagation ----

struct TextCase {
  const char* name;
  // With 0 the propagation sets sensitivities and leaves the values alone, so the first row still
  // shows 3.5 although the style's size is 10. With 1 the style's values are written as well.
  unsigned char update;
  // Mode 2 leaves the size header enabled and mode 3 locks it to the style. A locked header is
  // disabled but still takes the value, which is why the third row shows "10.0".
  int fontSizeMode;
  bool mixedJustification;
  unsigned long fontSizeSensitivity, justificationSensitivity;
  const char* shownSize;
};

class TextPropagationTest : public StyleHeaderTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextPropagationTest, EachTextHeaderGetsItsSensitivityAndWhenAskedTheStylesValue) {
  const TextCase& c = GetParam();
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbFontSizeSetting", c.fontSizeMode);
  // The holder is created with one reference that belongs to the test, so it is released at the
  // end and not deleted.
  auto* holder = new KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext);
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  KELCommandHeader* justification = Show("DrwJustification");
  auto style = KELVar<KELDrwStyle>::Adopt(new KELDrwStyle("S", "Text"));
  style->Text().fontSize = 10;
  style->Text().justification = 3;
  // When the style's parts disagree on the justification there is no single value to show. That
  // header turns neutral while the size header is served as usual.
  if (c.mixedJustification) style->SetPartsDisagree("Justification");
  KELDrwHeaderStyleTextProperties propagation;
  // No frame or symbol header in this toolbar: the answer says so.
  EXPECT_EQ(propagation.PropagateTextProperties(KELIDrwTextProperties_var(style.get()), c.update, holder), E_FAIL);
  EXPECT_EQ(size->GetSensitivity(), c.fontSizeSensitivity);
  EXPECT_EQ(dynamic_cast<KELDrwPropertiesHeader*>(justification)->GetSensitivity(), c.justificationSensitivity);
  EXPECT_EQ(Shown(size), c.shownSize);
  holder->Release();
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbFontSizeSetting", 2);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextPropagationTest,
    ::testing::Values(TextCase{"SensitivitiesOnly", 0, 2, false, KELSensEnabled, KELSensEnabled, "3.5"},
                      TextCase{"Values", 1, 2, false, KELSensEnabled, KELSensEnabled, "10.0"},
                      TextCase{"LockedSizeStillShowsTheStyle", 1, 3, false, KELSensDisabled, KELSensEnabled, "10.0"},
                      TextCase{"MixedJustificationIsNeutral", 1, 2, true, KELSensEnabled, KELSensNeutral, "10.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StyleHeaderTest, TheTextPropagationsEarlyStopsAndItsReportsWithoutAStyleManager) {
  auto* holder = new KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext);
  KELDrwHeaderStyleTextProperties propagation;
  auto style = KELVar<KELDrwStyle>::Adopt(new KELDrwStyle("S", "Text"));
  // A missing style is an ordinary refusal and leaves no report, while the missing holder below is
  // reported once. The diagnostics are cleared between the calls, so a count belongs to one call.
  EXPECT_EQ(propagation.PropagateTextProperties(KELIDrwTextProperties_var(), 1, holder), E_INVALIDARG);
  EXPECT_TRUE(KELDiagnostics::Assertions().empty());
  EXPECT_EQ(propagation.PropagateTextProperties(KELIDrwTextProperties_var(style.get()), 1, nullptr), E_UNEXPECTED);
  ASSERT_EQ(KELDiagnostics::Assertions().size(), 1u);
  KELDiagnostics::Clear();
  // No toolbar manager: no header is touched, and every value could be read.
  EXPECT_EQ(propagation.PropagateTextProperties(KELIDrwTextProperties_var(style.get()), 1, holder), S_OK);
  ASSERT_EQ(KELDiagnostics::Assertions().size(), 1u) << "a style of no manager has no standard";
  EXPECT_EQ(KELDiagnostics::Assertions()[0].text, "Failed to GetStyleManager");
  KELDiagnostics::Clear();
  // A style that cannot list its symbols fails the propagation.
  KELDrwFaults(style.get()).SetAttributeAnswer("Symbol", KELDrwAnswer::Fail);
  // The one attribute that cannot be read decides the result, although the same style was
  // propagated with S_OK just before.
  EXPECT_EQ(propagation.PropagateTextProperties(KELIDrwTextProperties_var(style.get()), 1, holder), E_FAIL);
  KELDiagnostics::Clear();
  holder->Release();
}

// ---- the standard's style statements ----

TEST(StyleStatements, ABadStyleStatementRefusesTheFileNamingTheLine) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"style \"A\" font=\"SSS1\"", "has no type="},
      {"style \"A\" type=Text size=0", "is not a font size"},
      {"style \"A\" type=Text color=1,2", "is written R,G,B"},
      {"style \"A\" type=Text thickness=64", "from 0 to 63"},
      {"style \"A\" type=Text font=SSS1", "quoted"},
      {"style \"A\" type=Text colour=1,2,3", "unknown style field"},
      {"style \"A\" type=Text bold=1 bold=0", "given twice"},
  };
  for (const Case& c : cases) {
    // A fresh definition is used for each statement, so nothing read from one bad file can
    // influence the next.
    KELDrwStandardDefinition d;
    std::string error;
    EXPECT_FALSE(KELDrwStandardFile::Parse(std::string("standard \"S\"\n") + c.line + "\n", "s.std", d, error))
        << c.line;
    // The bad statement is the second line of the text, after the standard's own line, so the
    // message must name s.std:2. The reason is checked separately, as a refusal on other grounds
    // would name the same line.
    EXPECT_NE(error.find("s.std:2:"), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  KELDrwStandardDefinition d;
  std::string error;
  // Here both statements are valid in themselves; the file is refused because the second repeats
  // the name A for the type Text.
  EXPECT_FALSE(
      KELDrwStandardFile::Parse("standard \"S\"\nstyle \"A\" type=Text\nstyle \"A\" type=Text\n", "s.std", d, error));
}

TEST(StyleStatements, AStyleReadsAsTheFileWritesItAndItsDisagreeingPartsAnswerMixed) {
  auto standard = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(Definition(kStandard)));
  KELIDftStyle* found = nullptr;
  ASSERT_EQ(standard->GetStyle("Text.Mixed", "Text", &found), S_OK);
  // GetStyle hands out a reference through the pointer, and Adopt takes it over, so it must not be
  // released again by hand.
  auto style = KELIDftStyle_var::Adopt(found);
  KELIDrwTextProperties_var text(style.get());
  int justification = 0;
  EXPECT_EQ(text->GetJustification(justification), KELStatusMixed);
  // Even when the answer is mixed a value comes with it: the style's own justify=1, not the 3 of
  // its part.
  EXPECT_EQ(justification, 1);
  double size = 0;
  EXPECT_EQ(text->GetFontSize(size), S_OK);
  EXPECT_EQ(standard->GetStyle("Text.Mixed", "Curve", &found), E_FAIL);
  // The pointer still held the style found earlier, so this shows that a failed search resets it
  // and leaves no old address behind.
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(standard->SetCurrentStyle("Nope", "Text"), E_FAIL);
  KELUnicodeString name;
  EXPECT_EQ(standard->GetCurrentStyleName("Text", "Text.A", name), S_OK);
  // Text.B is the current text style, but a style name given as the second argument takes
  // precedence over it, so the answer is Text.A.
  EXPECT_EQ(name.str(), "Text.A");
  EXPECT_EQ(standard->GetCurrentStyleName("Nothing", "", name), E_FAIL);
  // The variable held "Text.A" from the call before; a failure clears it, so a caller cannot take
  // an old name for an answer.
  EXPECT_EQ(name.str(), "");
}

TEST(StyleStatements, AGraphicStyleGivesItsValuesToLinesAndPointsAndOnlyTheDisagreeingValueIsMixed) {
  auto standard = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(Definition(R"(standard "G"
style "Curve.TwoTone" type=Curve color=255,0,0 part.color=0,0,0 thickness=3
style "Point.Green"   type=Point color=0,255,0 point=5
style "Curve.Fine"    type=Curve thickness=0 linetype=0
)")));
  // Finds a style and reads one property for one geometry into values. The status of that read is
  // returned, because S_OK and the mixed answer are what the cases tell apart.
  auto read = [&](const char* name, const char* type, int property, int geometry, KELVisPropertiesValues& values) {
    KELIDftStyle* found = nullptr;
    EXPECT_EQ(standard->GetStyle(name, type, &found), S_OK);
    auto style = KELIDftStyle_var::Adopt(found);
    return KELIVisProperties_var(style.get())->GetPropertiesAtt(values, property, geometry);
  };
  struct Case {
    const char* name;
    const char* type;
    int property, geometry;
    HRESULT status;
    // The channel matters in the colour rows alone. TwoTone is red with a black part, so its
    // status is mixed and the value given is the style's own red, 255; its width agrees and stays
    // S_OK.
    int channel;  // of a colour: 0 red, 1 green, 2 blue
    unsigned int value;
  };
  const Case cases[] = {
      {"Curve.TwoTone", "Curve", KELVisPropertyColor, KELVisGeomLine, KELStatusMixed, 0, 255},
      {"Curve.TwoTone", "Curve", KELVisPropertyWidth, KELVisGeomLine, S_OK, 0, 3},
      {"Point.Green", "Point", KELVisPropertySymbol, KELVisGeomPoint, S_OK, 0, 5},
      {"Point.Green", "Point", KELVisPropertyColor, KELVisGeomPoint, S_OK, 1, 255},
      // The first weight step and the break line are values a style can give.
      {"Curve.Fine", "Curve", KELVisPropertyWidth, KELVisGeomLine, S_OK, 0, 0},
      {"Curve.Fine", "Curve", KELVisPropertyLineType, KELVisGeomLine, S_OK, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " property " + std::to_string(c.property));
    KELVisPropertiesValues values;
    EXPECT_EQ(read(c.name, c.type, c.property, c.geometry, values), c.status);
    unsigned int rgb[3] = {0, 0, 0}, n = 0;
    values.GetColor(rgb[0], rgb[1], rgb[2]);
    if (c.property == KELVisPropertyWidth) values.GetWidth(n);
    if (c.property == KELVisPropertySymbol) values.GetSymbol(n);
    if (c.property == KELVisPropertyLineType) values.GetLineType(n);
    // A colour row is compared by its channel, the others by the number that one of the three
    // reads above has put into n.
    EXPECT_EQ(c.property == KELVisPropertyColor ? rgb[c.channel] : n, c.value);
  }
}

}  // namespace
