// The title and icon frames that property panels lay out with.
#include <gtest/gtest.h>

#include "KELDlgLabel.h"
#include "KELDlgSeparator.h"
#include "KELDrwPropertiesIcon.h"
#include "KELDrwPropertiesTitle.h"

namespace {
using Names = std::vector<KELString>;
// The parts of an attachment that the tests compare, copied out so that an expected layout can be
// written as a brace list.
struct Line {
  int line, kind;
  Names widgets;
  // Compares the widget names in order too, so two widgets swapped within a line make the lists
  // differ.
  bool operator==(const Line&) const = default;
};
// Keeps the order in which the frame holds its attachments; the same lines in another order fail
// the comparison.
std::vector<Line> Lines(const std::vector<KELDialog::Attachment>& attachments) {
  std::vector<Line> out;
  for (const auto& a : attachments) out.push_back({a.line, a.kind, a.widgets});
  return out;
}
Names Children(const KELDialog* d) {
  Names out;
  for (KELCommand* c : d->GetChildren()) out.push_back(c->GetName());
  return out;
}

// Gives each test a fatherless panel to build its frames in. The frames are never deleted by the
// tests: they go with the panel.
class PanelFramesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // This only asks for the destruction; it is carried out by the idle call that follows. Without
    // that call the panel would outlive its test.
    panel->RequestDelayedDestruction();
    KELHostIdle();
  }
  KELDialog* panel = new KELDialog(nullptr, "panel");
};
}  // namespace

TEST_F(PanelFramesTest, ATitleLaysItsTitleASpaceAndASeparatorOnOneLineAfterOptionalSpacers) {
  struct Case {
    int withSpacers;
    Names children;
    std::vector<Line> vertical, horizontal;
  };
  const Case cases[] = {
      {0,
       {"labelTitle", "labelSpace", "separatorTitle"},
       {{0, 1, {"labelTitle"}},
        {1, 3, {"labelTitle"}},
        {2, 1, {"labelSpace"}},
        {3, 3, {"labelSpace"}},
        {4, 1, {"separatorTitle"}},
        {5, 4, {"separatorTitle"}}},
       {{2, 5, {"labelTitle", "labelSpace", "separatorTitle"}}}},
      {1,
       {"spaceSep1", "spaceSep2", "labelTitle", "labelSpace", "separatorTitle"},
       {{0, 1, {"spaceSep1", "spaceSep2", "labelTitle"}},
        {1, 3, {"labelTitle"}},
        {2, 1, {"labelSpace"}},
        {3, 3, {"labelSpace"}},
        {4, 1, {"separatorTitle"}},
        {5, 4, {"separatorTitle"}}},
       {{0, 5, {"spaceSep1"}}, {1, 5, {"spaceSep2"}}, {2, 5, {"labelTitle", "labelSpace", "separatorTitle"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withSpacers);
    auto* title = new KELDrwPropertiesTitle(panel, "titleDimensions", c.withSpacers);
    EXPECT_EQ(title->GetName(), "titleDimensions");
    EXPECT_EQ(title->GetStyle(), 0x80000ul);
    EXPECT_EQ(title->GetDialogFather(), panel);
    EXPECT_TRUE(title->IsAKindOf("KELDlgFrame"));
    EXPECT_EQ(Children(title), c.children);
    EXPECT_EQ(Lines(title->GetVerticalAttachments()), c.vertical);
    EXPECT_EQ(Lines(title->GetAttachments()), c.horizontal);
    EXPECT_EQ(title->FindChild("labelSpace")->GetTitle(), KELUnicodeString(" "));
    EXPECT_TRUE(title->FindChild("separatorTitle")->IsAKindOf("KELDlgSeparator"));
    EXPECT_EQ(title->FindChild("separatorTitle")->GetStyle(), 0x40000ul);
    // Without spacers FindChild gives null and the checks are skipped; that they are absent then
    // is proved by the list of children above.
    for (const char* spacer : {"spaceSep1", "spaceSep2"})
      if (KELDialog* s = title->FindChild(spacer)) {
        EXPECT_EQ(s->GetVisibility(), KELDlgHide);
        EXPECT_EQ(s->GetStyle(), 0x40000ul);
      }
    EXPECT_EQ(title->GetTitleLabel(), title->FindChild("labelTitle"));
    // The qualified call reads the title the base class holds, which is not where SetTitle puts
    // the text below.
    EXPECT_EQ(title->GetTitleLabel()->GetTitle(), title->KELDialog::GetTitle());  // the frame's own
    // The text goes to the label alone, and the frame's own title stays empty.
    title->SetTitle(KELUnicodeString("Dimensions"));
    EXPECT_EQ(title->GetTitleLabel()->GetTitle(), KELUnicodeString("Dimensions"));
    EXPECT_TRUE(title->KELDialog::GetTitle().IsEmpty());
  }
}

// An empty icon name still builds all three labels, so the layout is the same with and without an
// icon.
TEST_F(PanelFramesTest, AnIconSitsBetweenTwoBlankLabelsEvenWithoutAnIconName) {
  for (const char* iconName : {"I_Bold", ""}) {
    SCOPED_TRACE(iconName);
    auto* icon = new KELDrwPropertiesIcon(panel, "iconBold", iconName);
    EXPECT_EQ(icon->GetStyle(), 0x80000ul);
    EXPECT_EQ(Children(icon), (Names{"labelBefore", "labelIcon", "labelAfter"}));
    for (const char* blank : {"labelBefore", "labelAfter"})
      EXPECT_EQ(icon->FindChild(blank)->GetTitle(), KELUnicodeString("   "));
    EXPECT_EQ(icon->FindChild("labelIcon")->GetIconName(), iconName);
    EXPECT_EQ(Lines(icon->GetVerticalAttachments()),
              (std::vector<Line>{{0, 1, {"labelBefore"}}, {1, 1, {"labelIcon"}}, {2, 1, {"labelAfter"}}}));
    EXPECT_EQ(Lines(icon->GetAttachments()), (std::vector<Line>{{0, 5, {"labelBefore", "labelIcon", "labelAfter"}}}));
  }
}

TEST_F(PanelFramesTest, FramesDieWithTheirPanel) {
  auto* title = new KELDrwPropertiesTitle(panel, "title", 1);
  auto* icon = new KELDrwPropertiesIcon(panel, "icon", "I_Bold");
  // Weak references are taken while the frames live, because the raw pointers may not be used once
  // the panel is gone.
  KELBaseUnknown_WR weakTitle(title), weakLabel(title->GetTitleLabel()), weakIcon(icon);
  panel->RequestDelayedDestruction();
  KELHostIdle();
  EXPECT_FALSE(weakTitle.IsAlive());
  EXPECT_FALSE(weakLabel.IsAlive());
  EXPECT_FALSE(weakIcon.IsAlive());
  // TearDown asks the panel for its destruction, so it needs a live one here.
  panel = new KELDialog(nullptr, "panel");
}
