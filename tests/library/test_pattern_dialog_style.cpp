// The pattern dialog's look when the library was loaded with the diagnostic environment
// (QRV_ODT_IN set, DRW_RUNTIME_WKB not): the suite runs with that environment.
#include "KELDlgPushButton.h"
#include "KELDrwEnvironmentFlags.h"
#include "KELDrwGraphicChooserRepTBar.h"
#include "KELDrwHeaderPattern.h"
#include "KELDrwPatternChooserCmd.h"
#include "KELPatternFrameChooser.h"
#include "KELTestTextToolbar.h"

class PatternDialogStyleTest : public KELTestTextToolbar {};

TEST_F(PatternDialogStyleTest, TheDiagnosticEnvironmentBuildsTheDialogWithoutItsFrameBit) {
  ASSERT_TRUE(KELDrwEnvironmentFlags::QrvOdtIn());
  ASSERT_FALSE(KELDrwEnvironmentFlags::DrwRuntimeWkb());
  auto* h = Show<KELDrwHeaderPattern>("DrwPattern");
  ASSERT_NE(h, nullptr);
  auto* rep = dynamic_cast<KELDrwGraphicChooserRepTBar*>(Rep(toolbar, h));
  ASSERT_TRUE(rep && rep->GetPushButton()->Click());
  KELHostIdle();
  ASSERT_TRUE(h->GetChooser() && h->GetChooser()->GetDialog());
  EXPECT_EQ(h->GetChooser()->GetDialog()->GetStyle(), 0x1440E00ul);
  ASSERT_TRUE(h->GetChooser()->GetDialog()->PressCancel());
  KELHostIdle();
}
