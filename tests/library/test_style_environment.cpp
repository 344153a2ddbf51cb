// The style propagation under the environment switch for dark drawing backgrounds (the suite runs
// with KEL_TOC_LA set, as the library reads it when it loads).
#include <gtest/gtest.h>

#include <array>

#include "KELDrwEnvironmentFlags.h"
#include "KELDrwHeaderStyleVisProperties.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwStyle.h"
#include "KELGraphicPropertiesToolbarManager.h"

TEST(StyleEnvironment, WithTheDarkBackgroundSwitchABlackStyleColourIsWhiteInTheHostToolbarWhateverTheStandard) {
  // The switch is read when the library loads, so the test cannot turn it on itself and stops here
  // if the suite was started without it.
  ASSERT_TRUE(KELDrwEnvironmentFlags::KelTocLa());
  KELGraphicPropertiesToolbarManager* host = KELGraphicPropertiesToolbarManager::GetManager();
  auto* holder = new KELDrwPropTbValues(KELDrwPropTbValues::EditorContext);
  struct Case {
    KELRgba color;
    std::array<unsigned int, 3> shown;
  } cases[] = {{{0, 0, 0, 255}, {255, 255, 255}}, {{10, 0, 0, 255}, {10, 0, 0}}};
  // Black turns into 255,255,255, while 10,0,0 stays as it is, so a merely dark colour is left
  // alone. The style belongs to no standard, so no standard's setting can account for the white.
  // The host is reset per case, or the first colour could answer for the second.
  for (const Case& c : cases) {
    host->Reset();
    auto style = KELVar<KELDrwStyle>::Adopt(new KELDrwStyle("S", "Curve"));
    style->Graphic().color = c.color;
    KELDrwHeaderStyleVisProperties propagation;
    EXPECT_EQ(propagation.PropagateVisProperties(KELIVisProperties_var(style.get()), 1, 100, holder), S_OK);
    unsigned int r = 0, g = 0, b = 0;
    int state = 0, flag = 0;
    host->GetColor(r, g, b, state, 1);
    EXPECT_EQ((std::array<unsigned int, 3>{r, g, b}), c.shown);
    host->GetDefaultCreationColor(r, g, b, flag);
    EXPECT_EQ((std::array<unsigned int, 3>{r, g, b}), c.shown);
  }
  host->Reset();
  holder->Release();
}
