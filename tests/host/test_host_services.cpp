/*
 * Checks that a replayed record answers the levels stored during its capture, and that a modify
 * announcement reaches subscribers through the layout's callback manager. The current record and
 * the layout are shared by the process, so each test ends what it started.
 */
#include <gtest/gtest.h>

#include "KELDfsVisuEventsToolbox.h"
#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELFrmLayout.h"
#include "KELRecord.h"

TEST(RecordTest, ReplayAnswersTheCapturedLevelAndKeepsIt) {
  EXPECT_EQ(KELRecord::GetMain(), nullptr);
  KELRecord* capture = KELRecord::StartCapture();
  capture->SetSoftwareRecordLevel("DrwTbFontSizeUnit", 0);
  KELRecord recorded(KELRecord::Stop());
  EXPECT_EQ(KELRecord::GetMain(), nullptr);

  KELRecord* replay = KELRecord::StartReplay(recorded);
  ASSERT_TRUE(replay->IsReplaying());
  replay->SetSoftwareRecordLevel("DrwTbFontSizeUnit", 1);  // a replay does not rewrite history
  // 7 is neither the captured nor the rejected value, so it shows whether the call wrote to the
  // output. An unknown name leaves it alone.
  int level = 7;
  EXPECT_TRUE(replay->GetSoftwareRecordLevel("DrwTbFontSizeUnit", level));
  EXPECT_EQ(level, 0);
  level = 7;
  EXPECT_FALSE(replay->GetSoftwareRecordLevel("Other", level));
  EXPECT_EQ(level, 7);
  KELRecord::Stop();
}

TEST(VisuEventsTest, ModifyReachesTheLayoutsSubscribersWithTheObject) {
  auto* document = new KELDocument();
  KELDrwElement* text = document->CreateElement(KELDrwElementKind::Text, "t");
  // Not an error: no layout exists yet.
  EXPECT_EQ(KELDfsVisuEventsToolbox::DispatchModify(text->AsUnknown()), S_FALSE);  // nobody listens

  KELFrmLayout* layout = KELFrmLayout::CreateLayout();
  KELEventSubscriber viewer;
  std::vector<KELBaseUnknown*> seen;
  viewer.AddCallback(layout->GetCallbackManager(), "KELDfsModifyNotification", [&](const KELCallbackEvent& e) {
    seen.push_back(static_cast<KELDfsModifyNotification*>(e.notification)->GetObject());
  });
  EXPECT_EQ(KELDfsVisuEventsToolbox::DispatchModify(text->AsUnknown()), S_OK);
  EXPECT_EQ(KELDfsVisuEventsToolbox::DispatchModify(nullptr), E_INVALIDARG);
  EXPECT_EQ(seen, std::vector<KELBaseUnknown*>{text->AsUnknown()});
  // The viewer outlives the layout, so it unsubscribes while the callback manager still exists.
  viewer.RemoveCallbacksOn(layout->GetCallbackManager(), nullptr);
  KELFrmLayout::DestroyLayout();
  document->Release();
}
