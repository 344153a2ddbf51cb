// The text toolbar read by a creation command through the text-properties interface of the
// manager.
#include "KELDrwFaults.h"
#include "KELDrwHeaderBold.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELTestTextToolbar.h"

namespace {
// The interface a creation command reads, through the automation interface of the editor.
KELIDrwTextProperties_var TextPropertiesOf(KELIDrwPropTBManager* automation) {
  KELIDrwTextProperties* text = nullptr;
  if (!automation || FAILED(automation->GetTextProperties(&text))) return nullptr;
  return KELIDrwTextProperties_var::Adopt(text);
}

// Every getter of the interface with its default, as a command sees it when nothing answers.
struct Answers {
  HRESULT fontName, fontSize, fontColor, bold, italic, underline, overline, strike, super, sub, justification, anchor,
      frameType, frameName, frameColor, frameThickness, frameLineType, symbol;
  KELUnicodeString name, frame, symbolName;
  double size = 0;
  unsigned int color[4] = {}, frameColorValue[4] = {}, thickness = 0, lineType = 0;
  unsigned char flags[7] = {};
  int justif = 0, anchorPoint = 0, type = 0;

  explicit Answers(KELIDrwTextProperties* t) {
    name = "x", frame = "x", symbolName = "x";
    fontName = t->GetFontName(name);
    fontSize = t->GetFontSize(size);
    fontColor = t->GetFontColor(color[0], color[1], color[2], color[3]);
    bold = t->GetBold(flags[0]);
    italic = t->GetItalic(flags[1]);
    underline = t->GetUnderline(flags[2]);
    overline = t->GetOverline(flags[3]);
    strike = t->GetStrikeThru(flags[4]);
    super = t->GetSuperscript(flags[5]);
    sub = t->GetSubscript(flags[6]);
    justification = t->GetJustification(justif);
    anchor = t->GetAnchorPoint(anchorPoint);
    frameType = t->GetFrameType(type);
    frameName = t->GetFrameName(frame);
    frameColor = t->GetFrameColor(frameColorValue[0], frameColorValue[1], frameColorValue[2], frameColorValue[3]);
    frameThickness = t->GetFrameThickness(thickness);
    frameLineType = t->GetFrameLineType(lineType);
    symbol = t->GetSymbol(symbolName);
  }
};
}  // namespace

class TextPropertiesExtTest : public KELTestTextToolbar {};

TEST_F(TextPropertiesExtTest, WithoutToolbarEveryGetterFailsWithItsDefault) {
  // The manager exists only while a toolbar shows a header: reach the extension through a
  // manager made for the query, then let it go before reading.
  KELDrwPropTbManagerImpl* manager = KELDrwPropTbManagerImpl::GetManager();
  ASSERT_NE(manager, nullptr);
  KELIDrwTextProperties_var text(manager);
  ASSERT_TRUE(text);
  KELDrwPropTbManagerImpl::ReleaseManager();
  ASSERT_EQ(KELDrwPropTbManagerImpl::PeekManager(), nullptr);
  Answers a(text);
  for (HRESULT r :
       {a.fontName, a.fontSize, a.fontColor, a.bold, a.italic, a.underline, a.overline, a.strike, a.super, a.sub,
        a.justification, a.anchor, a.frameType, a.frameName, a.frameColor, a.frameThickness, a.frameLineType, a.symbol})
    EXPECT_EQ(r, E_FAIL);
  EXPECT_EQ(a.name, KELUnicodeString(""));
  EXPECT_EQ(a.size, 3.5);
  for (unsigned int c : a.color) EXPECT_EQ(c, 255u);
  for (unsigned int c : a.frameColorValue) EXPECT_EQ(c, 255u);
  for (unsigned char f : a.flags) EXPECT_EQ(f, 0);
  EXPECT_EQ(a.justif, 1);
  EXPECT_EQ(a.anchorPoint, 1);
  EXPECT_EQ(a.type, 0);
  EXPECT_EQ(a.frame, KELUnicodeString(""));
  EXPECT_EQ(a.thickness, 1u);
  EXPECT_EQ(a.lineType, 1u);
  EXPECT_EQ(a.symbolName, KELUnicodeString("NoSymbol"));
  // The automation interface has no manager to ask either.
  KELIDrwTextProperties* none = nullptr;
  EXPECT_EQ(Automation()->GetTextProperties(&none), E_FAIL);
  EXPECT_EQ(none, nullptr);
}

TEST_F(TextPropertiesExtTest, ACreationCommandReadsWhatTheEnabledControlsShow) {
  auto* bold = Show<KELDrwHeaderBold>("DrwBold");
  auto* name = Show<KELDrwHeaderFontName>("DrwFontName");
  Show("DrwFontSize");
  Show("DrwItalic");
  Show("DrwStrikeThru");
  ASSERT_TRUE(Button(bold)->Click());
  name->SetValue("Arial", 0);
  KELIDrwTextProperties_var text = TextPropertiesOf(Automation());
  ASSERT_TRUE(text);
  Answers a(text);
  EXPECT_EQ(a.bold, S_OK);
  EXPECT_EQ(a.flags[0], 1);
  EXPECT_EQ(a.italic, S_OK);
  EXPECT_EQ(a.flags[1], 0);
  EXPECT_EQ(a.strike, S_OK);
  EXPECT_EQ(a.fontName, S_OK);
  EXPECT_EQ(a.name, KELUnicodeString("Arial"));
  EXPECT_EQ(a.fontSize, S_OK);
  EXPECT_DOUBLE_EQ(a.size, 3.5);
  // The choices shown by headers the toolbar does not have answer their defaults.
  EXPECT_EQ(a.underline, E_FAIL);
  EXPECT_EQ(a.justification, E_FAIL);
  EXPECT_EQ(a.justif, 1);
  // The setters are not the toolbar's.
  EXPECT_EQ(text->SetBold(0), E_NOTIMPL);
  EXPECT_EQ(text->Refresh(0), E_NOTIMPL);
}

TEST_F(TextPropertiesExtTest, ANeutralOrDisabledControlGivesNoValue) {
  auto* bold = Show<KELDrwHeaderBold>("DrwBold");
  Show("DrwFontSize");
  KELDrwElement* a = Text("a", true);
  KELDrwElement* b = Text("b", false);
  b->Text().fontSize = 7;
  Select({a, b});
  KELIDrwTextProperties_var text = TextPropertiesOf(Automation());
  ASSERT_TRUE(text);
  unsigned char on = 1;
  EXPECT_EQ(text->GetBold(on), E_FAIL);
  EXPECT_EQ(on, 0);
  double size = 0;
  EXPECT_EQ(text->GetFontSize(size), E_FAIL);
  EXPECT_EQ(size, 3.5);
  Deselect({b});
  EXPECT_EQ(text->GetBold(on), S_OK);
  EXPECT_EQ(on, 1);
  KELDrwFaults(a).SetAnswer(KELDrwAnswer::ReadOnly);
  bold->UpdateFromWorkList();
  EXPECT_EQ(text->GetBold(on), E_FAIL);
  // An enabled control whose accessor fails gives no value either.
  KELDrwFaults(a).SetAnswer(KELDrwAnswer::Normal);
  bold->UpdateFromWorkList();
  ASSERT_EQ(Button(bold)->GetSensitivity(), KELSensEnabled);
  bold->SetStatus(E_FAIL);
  EXPECT_EQ(text->GetBold(on), E_FAIL);
  EXPECT_EQ(on, 0);
}
