// With "QRV_ODT_IN" and "DRW_TST_TB" set when the library loads (CTest sets them for this suite):
// the font headers write their lists into the active view, and the font size's unit switching
// follows the session record.
#include <map>

#include "KELDrwEnvironmentFlags.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELRecord.h"
#include "KELTestTextToolbar.h"

class TextDiagnosticsTest : public KELTestTextToolbar {
 protected:
  void SetUp() override {
    KELTestTextToolbar::SetUp();
    if (!KELDrwEnvironmentFlags::QrvOdtIn() || !KELDrwEnvironmentFlags::DrwTstTb())
      GTEST_SKIP() << "run through CTest, which sets QRV_ODT_IN and DRW_TST_TB";
    view = Make(KELDrwElementKind::View, "Front");
    document->SetActiveView(view);
  }
  void TearDown() override {
    KELRecord::Stop();
    KELTestTextToolbar::TearDown();
  }
  struct Written {
    std::string text;
    double x, y;
  };
  // The texts made under the view, in the order they were made.
  std::vector<Written> TextsInView() {
    std::vector<Written> out;
    for (int i = 1; i <= document->GetElementCount(); ++i) {
      KELDrwElement* e = document->GetElement(i);
      if (e->GetFather() != view || e->GetKind() != KELDrwElementKind::Text) continue;
      Written w{e->Text().string.str(), 0, 0};
      e->GetPosition(w.x, w.y);
      out.push_back(w);
    }
    return out;
  }
  KELDrwElement* view = nullptr;
};

TEST_F(TextDiagnosticsTest, TheFontHeadersWriteTheirListsFromTheLastEntryUpAndCloseWithTheDefault) {
  struct Case {
    const char* key;
    double x;
    std::vector<std::string> entries;  // as the list holds them, first to last
    std::string closing;
  };
  const Case cases[] = {
      {"DrwFontName",
       0,
       {"SSS1", "SSS2", "SSS3", "SSS4", "GDT", "Arial", "Times New Roman", "Courier New", "Helvetica", "Source Sans"},
       "Default = SSS1"},
      {"DrwFontSize",
       130,
       {"0.25", "0.35", "0.5", "0.7", "1", "1.4", "2", "2.24", "2.5", "3.15", "3.5", "4.5", "5", "6.3", "7", "9", "10",
        "14", "20"},
       "Default = 3.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    int before = static_cast<int>(TextsInView().size());
    EXPECT_NE(Show(c.key), nullptr);
    std::vector<Written> texts = TextsInView();
    texts.erase(texts.begin(), texts.begin() + before);
    const std::size_t n = c.entries.size();
    EXPECT_EQ(texts.size(), n + 1);
    if (texts.size() != n + 1) continue;
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(texts[i].text, c.entries[n - 1 - i]);
      EXPECT_EQ(texts[i].x, c.x);
      EXPECT_EQ(texts[i].y, 10 + 5.0 * static_cast<double>(i));
    }
    EXPECT_EQ(texts[n].text, c.closing);
    EXPECT_EQ(texts[n].y, 10 + 5.0 * static_cast<double>(n + 1));
  }
}

TEST_F(TextDiagnosticsTest, WithoutActiveViewNothingIsWritten) {
  document->SetActiveView(nullptr);
  int elements = document->GetElementCount();
  ASSERT_NE(Show("DrwFontName"), nullptr);
  EXPECT_EQ(document->GetElementCount(), elements);
}

TEST_F(TextDiagnosticsTest, TheFontSizeUnitSwitchingIsRecordedAndAReplayOfLevelZeroKeepsTheList) {
  KELRecord::StartCapture();
  auto* size = Show<KELDrwHeaderFontSize>("DrwFontSize");
  KELDlgCombo* combo = Combo(size);
  ASSERT_TRUE(combo->DropDown());
  EXPECT_EQ(size->GetUnit(), KELDrwComboHeaderUnit::LengthUnit);
  ASSERT_TRUE(combo->CloseUp());
  std::map<std::string, int> captured = KELRecord::Stop();
  EXPECT_EQ(captured["DrwTbFontSizeUnit"], 1);

  KELRecord::StartReplay(KELRecord({{"DrwTbFontSizeUnit", 0}}));
  const double first = size->GetLine(0);
  ASSERT_TRUE(combo->DropDown());
  EXPECT_EQ(size->GetUnit(), KELDrwComboHeaderUnit::NoUnit);
  EXPECT_EQ(size->GetLine(0), first);
  ASSERT_TRUE(combo->CloseUp());
  EXPECT_EQ(size->GetLine(0), first);

  // A replay of a level 1 switches as a live session does.
  KELRecord::StartReplay(KELRecord({{"DrwTbFontSizeUnit", 1}}));
  ASSERT_TRUE(combo->DropDown());
  EXPECT_EQ(size->GetUnit(), KELDrwComboHeaderUnit::LengthUnit);
  ASSERT_TRUE(combo->CloseUp());
}
