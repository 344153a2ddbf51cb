// The drawing takes another drafting standard: the shown toolbars reload the current style of the
// new standard, and headers that no toolbar shows go back to their defaults.
#include "KELDrwHeaderBold.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELDrwHeaderStyleR11.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwStandardCatalog.h"
#include "KELTestTextToolbar.h"

namespace {

class StandardChangeTest : public KELTestTextToolbar {
 protected:
  void TearDown() override {
    KELTestTextToolbar::TearDown();
    for (KELDrwStandard* s : standards) s->Release();
  }
  void ChangeTo(const char* name) {
    KELDrwStandard* s = KELDrwStandardCatalog::Get().CreateStandard(name);
    ASSERT_TRUE(s) << name;
    standards.push_back(s);
    document->ChangeStandard(s);
  }

  std::vector<KELDrwStandard*> standards;
};

TEST_F(StandardChangeTest, TheToolbarsReloadTheCurrentStyleOfEachNewStandard) {
  ChangeTo("ISO");
  auto* style = Show<KELDrwHeaderStyleR11>("DrwStyle");
  auto* font = Show<KELDrwHeaderFontName>("DrwFontName");
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  auto* bold = Show<KELDrwHeaderBold>("DrwBold");
  ASSERT_TRUE(style && font && size && bold);
  Pick(style, "Text.Title");
  ASSERT_EQ(Shown(size), "7.0");
  ASSERT_EQ(Button(bold)->GetState(), KELDlgChkOn);

  ChangeTo("ANSI");  // no styles: the standard's own defaults
  EXPECT_FALSE(style->HasStyles());
  EXPECT_EQ(LineTexts(Combo(style)), (std::vector<std::string>{"Normal", "User default"}));
  EXPECT_EQ(Shown(style), "Normal");
  EXPECT_EQ(Shown(font), "SSS1");
  EXPECT_EQ(Shown(size), "3.2");  // 3.175 mm
  EXPECT_EQ(Button(bold)->GetState(), KELDlgChkOff);

  // A new standard of its own current styles: the combo shows that of the type picked before (it
  // serves the text headers), and the text headers no longer show the style picked under the
  // first standard.
  ChangeTo("ISO");
  EXPECT_TRUE(style->HasStyles());
  KELUnicodeString type, name;
  style->GetSelectedStyle(type, name);
  EXPECT_EQ(type.str() + "/" + name.str(), "Text/Text.Standard");
  EXPECT_EQ(Shown(font), "SSS3");
  EXPECT_EQ(Shown(size), "3.5");
  EXPECT_EQ(Button(bold)->GetState(), KELDlgChkOff);
}

TEST_F(StandardChangeTest, WithoutAShownToolbarEveryHeaderGoesBackToItsDefault) {
  ChangeTo("ISO");
  // The workbench has made its toolbar, style combo included, but does not show it.
  headers.push_back(services->CreateWksPropHeader("DrwStyle", 0));
  auto* bold = dynamic_cast<KELDrwHeaderBold*>(services->CreateWksPropHeader("DrwBold", 0));
  auto* size = dynamic_cast<KELDrwHeaderFontSize*>(services->CreateWksPropHeader("DrwFontSize", 0));
  ASSERT_TRUE(bold && size);
  headers.push_back(bold);
  headers.push_back(size);
  bold->SetValue(1, 0);
  size->SetValue(9.0, 0);
  ASSERT_EQ(KELDrwPropTbManagerImpl::PeekManager(), nullptr);

  ChangeTo("ANSI");
  unsigned char on = 1;
  double shown = 0;
  EXPECT_GE(bold->GetStoredValue(on), 0);
  EXPECT_EQ(on, 0);
  EXPECT_GE(size->GetStoredValue(shown), 0);
  EXPECT_NE(shown, 9.0);
}

// The lists read from a standard are kept while the drawing has that standard; a standard whose
// content changes in place is announced, and its lists are read again.
TEST_F(StandardChangeTest, AStandardAnnouncedAsModifiedIsReadAgain) {
  KELDrwStandard* iso = KELDrwStandardCatalog::Get().CreateStandard("ISO");
  ASSERT_TRUE(iso);
  auto definition = std::make_shared<KELDrwStandardDefinition>(iso->GetDefinition());
  iso->Release();
  auto* standard = new KELDrwStandard(definition);
  standards.push_back(standard);
  document->ChangeStandard(standard);
  headers.push_back(services->CreateWksPropHeader("DrwNumDisp", 0));  // the toolbars listen
  using Std = KELDrwInitFromStdServices;
  auto lengths = [] {
    std::vector<std::string> names;
    for (const KELUnicodeString& n : Std::GetStdNumDispDescrList(Std::Length)) names.push_back(n.str());
    return names;
  };
  ASSERT_EQ(lengths().size(), 5u);

  definition->settings["General.AllowedNumericalFormats"].texts = {"NUM.CM"};
  document->NotifyStandardModified(standard);
  EXPECT_EQ(lengths(), (std::vector<std::string>{"NUM.CM          "}));
}

}  // namespace
