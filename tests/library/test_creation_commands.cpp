// Creation commands as a workbench runs them: the values set on the toolbar with nothing selected
// reach the new object through the automation interface of the editor, in one undo step.
#include "KELDlgIconBox.h"
#include "KELDrwCreationCommands.h"
#include "KELDrwHeaderBold.h"
#include "KELDrwHeaderColorR11.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELDrwHeaderTextAnchorPoint.h"
#include "KELDrwHeaderThicknessR11.h"
#include "KELDrwHeaderXScript.h"
#include "KELTestTextToolbar.h"

namespace {

// Sets text and graphic headers while nothing is selected, creates a text or a curve through
// KELDrwCreationCommands::Create, and compares the new object's attributes with what was set.
// Headers must be shown before they are set, and set before the object is created. Create answers
// two things apart: the element, and in applied how the transfer of values went, so an object can
// exist although applied holds a failure. Further tests cover undo, macro playback and a selection
// that is already there.
class CreationTest : public KELTestTextToolbar {
 protected:
  KELDrwCreationCommands::Result CreateText(
      const char* name, KELDrwCreationCommands::Toolbars t = KELDrwCreationCommands::Toolbars::FollowSelection) {
    return KELDrwCreationCommands::Create(editor, KELDrwElementKind::Text, name, t);
  }
};

TEST_F(CreationTest, ANewTextCarriesTheToolbarsCreationValuesAndUndoTakesItAway) {
  auto* bold = Show<KELDrwHeaderBold>("DrwBold");
  auto* font = Show<KELDrwHeaderFontName>("DrwFontName");
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  auto* script = Show<KELDrwHeaderXScript>("DrwXScript");
  ASSERT_TRUE(Show("DrwTextFrame") && Show("DrwTextSymbol"));
  ASSERT_TRUE(bold && font && size && script);
  Button(bold)->Click();
  font->SetValue(KELUnicodeString("SSS2"), 0);
  size->SetValue(5.0, 0);
  ASSERT_TRUE(Widget<KELDlgIconBox>(toolbar, script)->ClickIcon(1));  // subscript

  auto r = CreateText("T1");
  ASSERT_NE(r.element, nullptr);
  // S_OK needs the frame and symbol headers on show too, although they are given no value; with
  // most text headers hidden the transfer answers E_FAIL, as the anchor test expects.
  EXPECT_EQ(r.applied, S_OK);
  const KELDrwTextAttributes& t = r.element->Text();
  EXPECT_EQ(t.bold, 1);
  EXPECT_EQ(t.fontName.str(), "SSS2");
  EXPECT_DOUBLE_EQ(t.fontSize, 5.0);
  EXPECT_EQ(t.subscript, 1);
  EXPECT_EQ(t.superscript, 0);
  EXPECT_EQ(UndoNames(), std::vector<std::string>{"Create Text"});

  ASSERT_TRUE(KELUndoStack::Get().Undo());
  // Undo takes the object out of the document, but r.element stays readable, and redo brings back
  // the same object with its attributes.
  EXPECT_FALSE(document->Holds(r.element));
  EXPECT_EQ(r.element->IsNull(), 1);
  EXPECT_EQ(document->FindElement("T1"), nullptr);
  ASSERT_TRUE(KELUndoStack::Get().Redo());
  EXPECT_TRUE(document->Holds(r.element));
  EXPECT_EQ(r.element->Text().bold, 1);
}

TEST_F(CreationTest, TheAnchorKeepsTheTensOfTheNewText) {
  auto* anchor = Show<KELDrwHeaderTextAnchorPoint>("DrwTextAnchor");
  ASSERT_TRUE(anchor);
  anchor->SetValue(9, 0);
  KELDrwElement* t = Text("T0");
  t->Text().anchorPoint = 21;
  KELIDrwTextProperties_var text(t->AsUnknown());
  EXPECT_EQ(Automation()->ApplyStoredTextPropertiesTo(text.get(), 0, 0), E_FAIL);  // most headers are not shown
  // The tens stay and the toolbar gives the units: 21 keeps its 20, 9 is added, 29. The value
  // arrives although the call itself answered E_FAIL.
  EXPECT_EQ(t->Text().anchorPoint, 29);
}

TEST_F(CreationTest, WithoutToolbarsOrFromAScriptNothingIsApplied) {
  // No toolbar shown: no manager, nothing applied, the object is made all the same.
  auto r = CreateText("T1");
  ASSERT_NE(r.element, nullptr);
  EXPECT_EQ(r.applied, E_FAIL);
  EXPECT_EQ(r.element->Text().bold, 0);

  Show<KELDrwHeaderBold>("DrwBold");
  // The bold header is on show by now, so the refusal comes from the macro player and not from a
  // missing toolbar, which gave E_FAIL above.
  KELFrmAutomation::SetMacroPlayerOn(true);
  r = CreateText("T2");
  EXPECT_EQ(r.applied, E_ACCESSDENIED);
  KELFrmAutomation::SetMacroRecorderOn(true);  // recording: the replay may drive the toolbars
  r = CreateText("T3");
  EXPECT_NE(r.applied, E_ACCESSDENIED);
  EXPECT_EQ(Automation()->ApplyTextProperties(nullptr, 0, 0), E_INVALIDARG);
}

TEST_F(CreationTest, ACommandMayDriveTheToolbarsWithItsOwnObject) {
  auto* bold = Show<KELDrwHeaderBold>("DrwBold");
  KELDrwElement* selected = Text("S1", true);
  Select({selected});
  auto r = CreateText("T1", KELDrwCreationCommands::Toolbars::OwnObject);
  ASSERT_NE(r.element, nullptr);
  int following = 0;
  ASSERT_EQ(Automation()->GetFollowingSelection(following), S_OK);
  EXPECT_EQ(following, 1);  // given back to the selection
  // The header's work list holds the earlier selection alone: the new text has not stayed in it.
  EXPECT_EQ(bold->GetWorkListSize(), 1);
  EXPECT_EQ(Objects(bold->GetWorkList()), Ids({selected}));
}

}  // namespace

namespace {
TEST_F(CreationTest, ANewCurveTakesTheGraphicToolbarsValues) {
  auto* colour = Show<KELDrwHeaderColorR11>("DrwColor");
  auto* thickness = Show<KELDrwHeaderThicknessR11>("DrwThickness");
  ASSERT_TRUE(colour && thickness);
  colour->SetValue(200, 10, 20, 255, 0);
  thickness->SetValue(3, 0);
  auto r = KELDrwCreationCommands::Create(editor, KELDrwElementKind::Curve, "C1");
  ASSERT_NE(r.element, nullptr);
  EXPECT_EQ(r.element->Graphic().color, (KELRgba{200, 10, 20, 255}));
  EXPECT_EQ(r.element->Graphic().width, 3u);
  KELVisPropertiesValues values;
  // The stored values are read back after the creation: giving them to the curve has not used them
  // up.
  EXPECT_EQ(Automation()->FillStoredVisPropertiesValues(values, 11), S_OK);
  unsigned int width = 0;
  values.GetWidth(width);
  EXPECT_EQ(width, 3u);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_FALSE(document->Holds(r.element));
}
}  // namespace
