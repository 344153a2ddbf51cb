// A dimension created with the dimension toolbar's creation values: precision, tolerance
// description and tolerance value reach the new dimension through the editor's automation
// interface, in one undo step.
#include "KELDrwCreationCommands.h"
#include "KELSessionDimensions.h"
#include "KELTestDimensionToolbar.h"

namespace {

class CreationDimensionTest : public KELTestDimensionToolbar {};

TEST_F(CreationDimensionTest, ANewDimensionCarriesPrecisionDescriptionAndTolerance) {
  struct Case {
    const char* description;
    const char* typed;
    const char* expected;  // what the new dimension holds
  };
  const Case cases[] = {
      {"TOL_ALP1", "f7", "tolerance TOL_ALP1 upper -0.013 lower -0.028 fits f7, precision 0.001 decimal"},
      {"TOL_NUM2", "+0.2/-0.1", "tolerance TOL_NUM2 upper 0.2 lower -0.1, precision 0.001 decimal"},
  };
  ShowTolerancePair();
  auto* precision = Show<KELDrwHeaderPrecision>("DrwPrecision");
  ASSERT_TRUE(description && tolerance && precision);
  precision->SetValue(0.001, 0);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_GE(description->SetValue(KELUnicodeString(c.description), 0), 0);
    EXPECT_GE(tolerance->SetValue(KELUnicodeString(c.typed), 0), 0);
    const std::string name = "new" + std::to_string(++n);
    auto r = KELDrwCreationCommands::Create(editor, KELDrwElementKind::Dimension, name.c_str());
    EXPECT_NE(r.element, nullptr);
    EXPECT_EQ(r.applied, S_OK);
    if (!r.element) continue;
    EXPECT_NE(KELSessionInspect(r.element).find(c.expected), std::string::npos) << KELSessionInspect(r.element);
  }
  EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Create Dimension", "Create Dimension"}));
  double shown = 0;
  EXPECT_EQ(Automation()->GetPrecision(shown), S_OK);
  EXPECT_DOUBLE_EQ(shown, 0.001);
}

}  // namespace
