// The reference host's texts as the text headers reach them: the frames and symbols a text
// supports, its string, and the texts a view makes.
#include "KELDrwFaults.h"
#include "KELDrwStandard.h"
#include "KELTestStandards.h"

class HostTextModelTest : public KELTestStandardDrawing {};

TEST_F(HostTextModelTest, ATextSupportsTheVariableFramesAndItsStandardsFixedFrames) {
  KELDrwElement* t = Make(KELDrwElementKind::Text, "t");
  KELListValKELUnicodeString names;
  ASSERT_EQ(t->GetOrderedSupportedFrameNames(names), S_OK);
  // Without a standard the text offers just the variable frames, NoFrame being first. The list
  // counts from 1, so the last is names[22].
  ASSERT_EQ(names.Size(), 22);
  EXPECT_EQ(names[1], KELUnicodeString("NoFrame"));
  EXPECT_EQ(names[22], KELUnicodeString("Variable_Parallelogram"));

  UseStandard("ISO");
  ASSERT_EQ(t->GetOrderedSupportedFrameNames(names), S_OK);
  // The standard's frames that are variable ones are listed once.
  EXPECT_EQ(names.Size(), 22 + 9);
  EXPECT_EQ(names[23], KELUnicodeString("FIX_RECT_10X5"));

  // An explicit list replaces both the variable frames and the standard's.
  t->SetSupportedFrameNames({"NoFrame", "Variable_Circle"});
  ASSERT_EQ(t->GetOrderedSupportedFrameNames(names), S_OK);
  EXPECT_EQ(names, (KELListValKELUnicodeString{"NoFrame", "Variable_Circle"}));
  KELDrwFaults(t).SetAnswer(KELDrwAnswer::Fail);
  EXPECT_EQ(t->GetOrderedSupportedFrameNames(names), E_FAIL);
}

TEST_F(HostTextModelTest, ATextSupportsItsStandardsSymbols) {
  KELDrwElement* t = Make(KELDrwElementKind::Text, "t");
  // The stale entry shows that the call replaces the list's content; without a standard there are
  // no symbols.
  KELListValKELUnicodeString symbols{"stale"};
  ASSERT_EQ(t->GetSupportedSymbols(symbols), S_OK);
  EXPECT_TRUE(symbols.IsEmpty());
  UseStandard("ISO");
  ASSERT_EQ(t->GetSupportedSymbols(symbols), S_OK);
  ASSERT_EQ(symbols.Size(), 10);
  EXPECT_EQ(symbols[1], KELUnicodeString("<DIAMETER>"));
  t->SetSupportedSymbols({"<DEPTH>"});
  ASSERT_EQ(t->GetSupportedSymbols(symbols), S_OK);
  EXPECT_EQ(symbols, KELListValKELUnicodeString{"<DEPTH>"});
}

TEST_F(HostTextModelTest, AViewMakesTextsInItsDrawingAndAStringChangeCanBeUndone) {
  KELDrwElement* view = Make(KELDrwElementKind::View, "Front");
  KELIDrwAnnotationFactory_var factory(view->AsUnknown());
  ASSERT_TRUE(factory);
  // A text offers no annotation factory, so the query gives a null pointer.
  EXPECT_FALSE(KELIDrwAnnotationFactory_var(Make(KELDrwElementKind::Text, "plain")->AsUnknown()));
  EXPECT_EQ(factory->CreateText(0, 0, nullptr), E_INVALIDARG);
  // Elements count from 1 and a new one goes to the end, so the text just made is found at before
  // + 1.
  const int before = document->GetElementCount();
  KELIDrwText* made = nullptr;
  ASSERT_EQ(factory->CreateText(12, 34, &made), S_OK);
  // CreateText hands over a reference, which Adopt takes without adding one.
  auto text = KELIDrwText_var::Adopt(made);
  ASSERT_EQ(document->GetElementCount(), before + 1);
  KELDrwElement* element = document->GetElement(before + 1);
  EXPECT_EQ(element->GetFather(), view);
  double x = 0, y = 0;
  element->GetPosition(x, y);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 34);
  EXPECT_TRUE(KELOffersInterface(text, KELIDrwTextProperties::ClassId()));

  ASSERT_EQ(text->SetString("Default = SSS1"), S_OK);
  // The string change is recorded when it is made, but it can be undone as a step only once the
  // step is closed.
  KELUndoStack::Get().CloseStep("String", "String");
  KELUnicodeString read;
  ASSERT_EQ(text->GetString(read), S_OK);
  EXPECT_EQ(read, KELUnicodeString("Default = SSS1"));
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  // read still holds the new string, so it has to be fetched again to see the effect of the undo.
  text->GetString(read);
  EXPECT_EQ(read, KELUnicodeString(""));
}
