/*
 * Selects two texts and a dimension on a drawing and checks which toolbar header gets which: the
 * bold header the texts, the thickness header the dimension. The manager has to be there after
 * Show and gone after Hide.
 */
#include "KELTestDrawing.h"
#include "KELTestHeaders.h"

class ManagerTest : public KELTestDrawing {};

TEST_F(ManagerTest, SelectedTextsReachTheTextHeadersInEditionMode) {
  auto* bold = new KELTestHeader("DrwBold");
  auto* thickness = new KELTestHeader("DrwThickness");
  toolbar->AddHeader(bold);
  toolbar->AddHeader(thickness);
  toolbar->Show();
  ASSERT_NE(KELDrwPropTbManagerImpl::PeekManager(), nullptr);
  KELDrwElement* a = Text("a", true);
  KELDrwElement* b = Text("b");
  KELDrwElement* d = Make(KELDrwElementKind::Dimension, "d");
  Select({a, b, d});
  EXPECT_EQ(Objects(bold->GetWorkList()), (std::vector<KELBaseUnknown*>{Id(a), Id(b)}));
  EXPECT_EQ(Objects(thickness->GetWorkList()), (std::vector<KELBaseUnknown*>{Id(d)}));
  EXPECT_EQ(bold->GetMode(), 0);
  EXPECT_EQ(bold->boldCount, 1);
  toolbar->Hide();
  EXPECT_EQ(KELDrwPropTbManagerImpl::PeekManager(), nullptr);
  bold->Release();
  thickness->Release();
}
