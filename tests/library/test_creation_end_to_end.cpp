// A user sets the toolbars with nothing selected and runs the creation commands: the new objects
// carry exactly those values, or, where objects are made from styles, those of the current styles;
// each creation is one undo step that takes the object away again.
#include "KELDrwCreationCommands.h"
#include "KELDrwDraftingSettingCtrl.h"
#include "KELDrwHeaderBold.h"
#include "KELDrwHeaderColorR11.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELDrwHeaderPattern.h"
#include "KELDrwHeaderStyleR11.h"
#include "KELPatternVisu.h"
#include "KELSessionDimensions.h"
#include "KELTestDimensionToolbar.h"

namespace {

class CreationEndToEndTest : public KELTestDimensionToolbar {
 protected:
  void TearDown() override {
    KELSettingRepository::GetRepository(KELDrwDraftingOptions)->WriteAttr(KELDrwUseStyleCreateObjectsSetting, 0);
    KELTestDimensionToolbar::TearDown();
  }
  // The whole toolbar a drafting workbench shows, set as a user sets it with nothing selected.
  void SetToolbars() {
    ASSERT_TRUE(Show("DrwStyle"));
    auto* bold = Show<KELDrwHeaderBold>("DrwBold");
    auto* font = Show<KELDrwHeaderFontName>("DrwFontName");
    auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
    auto* colour = Show<KELDrwHeaderColorR11>("DrwColor");
    ShowTolerancePair();
    auto* precision = Show<KELDrwHeaderPrecision>("DrwPrecision");
    auto* fill = Show<KELDrwHeaderPattern>("DrwPattern");
    ASSERT_TRUE(bold && font && size && colour && description && tolerance && precision && fill);
    std::unique_ptr<KELPatternVisu> chosen;
    std::string error;
    ASSERT_TRUE(KELParsePattern("hatch 135° pitch 2", chosen, error)) << error;
    fill->OnPatternChosen(chosen.get());
    Button(bold)->Click();
    font->SetValue(KELUnicodeString("SSS2"), 0);
    size->SetValue(6.35, 0);
    colour->SetValue(200, 10, 20, 255, 0);
    ASSERT_GE(description->SetValue(KELUnicodeString("TOL_NUM2"), 0), 0);
    ASSERT_GE(tolerance->SetValue(KELUnicodeString("+0.2/-0.1"), 0), 0);
    precision->SetValue(0.001, 0);
  }
  // What fills a shape, as its pattern describes itself.
  static std::string Fill(KELDrwElement* shape) {
    KELIDrawShape_var s(shape->AsUnknown());
    KELIDrwPattern* held = nullptr;
    if (!s || FAILED(s->GetPattern(&held)) || !held) return "none";
    auto pattern = KELIDrwPattern_var::Adopt(held);
    KELPatternVisu* d = nullptr;
    pattern->GetPatternVisu(&d);
    std::unique_ptr<KELPatternVisu> owned(d);
    return KELDescribePattern(owned.get());
  }
  KELDrwElement* Create(KELDrwElementKind kind, const char* name) {
    auto r = KELDrwCreationCommands::Create(editor, kind, name);
    EXPECT_NE(r.element, nullptr) << name;
    return r.element;
  }
};

// A drawing without styles: every header is the user's to set.
TEST_F(CreationEndToEndTest, NewObjectsCarryTheValuesSetWithNothingSelected) {
  UseStandard("ANSI");
  SetToolbars();
  const KELRgba picked{200, 10, 20, 255};
  KELDrwElement* text = Create(KELDrwElementKind::Text, "T");
  KELDrwElement* dimension = Create(KELDrwElementKind::Dimension, "D");
  KELDrwElement* curve = Create(KELDrwElementKind::Curve, "C");
  KELDrwElement* shape = Create(KELDrwElementKind::Shape, "S");
  ASSERT_TRUE(text && dimension && curve && shape);

  EXPECT_EQ(Fill(shape), "hatch 135° pitch 2");
  EXPECT_EQ(shape->Graphic().color, picked);
  EXPECT_EQ(text->Text().bold, 1);
  EXPECT_EQ(text->Text().fontName.str(), "SSS2");
  EXPECT_DOUBLE_EQ(text->Text().fontSize, 6.35);
  EXPECT_EQ(text->Text().color, picked);
  // The deviations as typed, in the inches of the standard's display: 0.2 in is 5.08 mm.
  EXPECT_NE(KELSessionInspect(dimension).find("tolerance TOL_NUM2 upper 5.08 lower -2.54, precision 0.001"),
            std::string::npos)
      << KELSessionInspect(dimension);
  EXPECT_EQ(dimension->Graphic().color, picked);
  EXPECT_EQ(curve->Graphic().color, picked);

  EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Create Text", "Create Dimension", "Create Curve", "Create Shape"}));
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_FALSE(document->Holds(shape));
  EXPECT_TRUE(document->Holds(curve));
}

TEST_F(CreationEndToEndTest, WhereObjectsAreMadeFromStylesTheyCarryTheCurrentStylesValues) {
  SetToolbars();
  KELSettingRepository::GetRepository(KELDrwDraftingOptions)->WriteAttr(KELDrwUseStyleCreateObjectsSetting, 1);
  ASSERT_EQ(Automation()->UsesStyleForCreation(), 1);
  KELDrwElement* text = Create(KELDrwElementKind::Text, "T");
  KELDrwElement* dimension = Create(KELDrwElementKind::Dimension, "D");
  KELDrwElement* curve = Create(KELDrwElementKind::Curve, "C");
  KELDrwElement* shape = Create(KELDrwElementKind::Shape, "S");
  ASSERT_TRUE(text && dimension && curve && shape);
  EXPECT_EQ(Fill(shape), "hatch 45° pitch 2.5");  // "AreaFill.Hatch45"

  // "Text.Standard", "Dimension.Standard" and "Curve.Visible" of the ISO standard.
  KELUnicodeString applied;
  KELIDftElementWithStyle_var(text->AsUnknown())->GetStyleName(applied);
  EXPECT_EQ(applied.str(), "Text.Standard");
  EXPECT_EQ(text->Text().bold, 0);
  EXPECT_EQ(text->Text().fontName.str(), "SSS3");
  EXPECT_DOUBLE_EQ(text->Text().fontSize, 3.5);
  EXPECT_NE(KELSessionInspect(dimension).find("precision 0.01 "), std::string::npos) << KELSessionInspect(dimension);
  EXPECT_EQ(curve->Graphic().color, (KELRgba{0, 0, 0, 255}));
  EXPECT_EQ(curve->Graphic().width, 3u);

  EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Create Text", "Create Dimension", "Create Curve", "Create Shape"}));
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_FALSE(document->Holds(shape));
}

}  // namespace
