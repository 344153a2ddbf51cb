// The reference host's patterns: descriptions and their short text, the drawing of a pattern
// into a 2D representation, the model's pattern objects taken by shapes and areas (journaled, so
// that one undo step restores the old pattern), the standard's pattern files, and the structure
// the refresh of generated views walks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "KELApplicationFrame.h"
#include "KELDfsVisuEventsToolbox.h"
#include "KELDftEditorToolbox.h"
#include "KELDftModelToolbox.h"
#include "KELDftPatternToolBox.h"
#include "KELDiagnostics.h"
#include "KELDocument.h"
#include "KELDrwFaults.h"
#include "KELDrwModel.h"
#include "KELDrwStandardCatalog.h"
#include "KELFrmLayout.h"
#include "KELPathElement.h"
#include "KELPatternCell.h"
#include "KELPatternFrameChooser.h"
#include "KELPatternTable.h"
#include "KELPatternVisu.h"
#include "KELUndo.h"

namespace {

// A text that fails to parse is reported with the parser's message, but the helper still returns,
// so the result may be null. The caller owns the pattern; in Parse(text).get() it lives until the
// end of that full expression, which is long enough for the call it is passed to.
std::unique_ptr<KELPatternVisu> Parse(const std::string& text) {
  std::unique_ptr<KELPatternVisu> p;
  std::string error;
  EXPECT_TRUE(KELParsePattern(text, p, error)) << error;
  return p;
}

// ---- the short text ----

TEST(PatternTextTest, ReadsBackAsItIsWritten) {
  // The comparison is exact, so each text must already be in the form the writer uses: with the
  // degree sign, and without words whose value is the default. "hatch 45 pitch 3" parses as well,
  // but it would come back as "hatch 45° pitch 3".
  for (const char* text :
       {"none", "hatch 45° pitch 3", "hatch 45° pitch 3 + hatch 135° pitch 3", "hatch 0° pitch 2.5 offset 1",
        "hatch -30° pitch 3 thickness 4 linetype 2 colour 255,0,0", "solid 0,128,255", "solid 0,0,0",
        "hatch 12.345678° pitch 0.1 offset 1e+30"}) {  // every digit a float holds
    SCOPED_TRACE(text);
    EXPECT_EQ(KELDescribePattern(Parse(text).get()), text);
  }
}

TEST(PatternTextTest, TheHostsDefaultHatchingIsTheShortest) {
  KELHatchingPattern p(0);
  // InitHatch sets how many hatchings there are, and GetHatching counts them from 1.
  p.InitHatch(1);
  p.GetHatching(1).angle = 45;
  p.GetHatching(1).pitch = 3;
  // With these values the short text names only the angle and the pitch. Each one that differs
  // gets its own word, as in "thickness 4 linetype 2 colour 255,0,0" above.
  p.GetHatching(1).thickness = 1, p.GetHatching(1).lineType = 1, p.GetHatching(1).color = 112;
  EXPECT_EQ(KELDescribePattern(&p), "hatch 45° pitch 3");
  EXPECT_EQ(p.IsEqual(&p, Parse("hatch 45 pitch 3").get()), 1);  // the degree sign may be left out
  EXPECT_EQ(KELDescribePattern(nullptr), "none");
}

TEST(PatternTextTest, BadTextIsRefusedWithAReasonAndLeavesTheOutputAlone) {
  struct Case {
    const char* text;
    const char* reason;
  } cases[] = {
      {"", "no pattern"},
      {"dots 3", "unknown pattern \"dots\""},
      {"hatch 45° pitch 0", "pitch \"0\" must be a number above 0"},
      {"hatch 45° pitch -2", "must be a number above 0"},
      {"hatch 45° pitch inf", "must be a number above 0"},
      {"hatch 45° pitch nan", "must be a number above 0"},
      {"hatch nan° pitch 3", "angle \"nan°\""},
      {"hatch 1e40 pitch 3", "angle"},  // beyond a float
      {"hatch 45°", "needs its pitch"},
      {"hatch 45° pitch 3 pitch 4", "given twice"},
      {"hatch 45° pitch", "needs a value"},
      {"hatch 45° pitch 3 width 2", "unknown word \"width\""},
      {"hatch 45° pitch 3 thickness 64", "not 0 to 63"},
      {"hatch 45° pitch 3 +", "one side of \"+\""},
      {"solid 256,0,0", "solid R,G,B"},
      {"solid 1,2", "solid R,G,B"},
      {"none + hatch 45° pitch 3", "stands alone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The output starts out holding a pattern, so that a parser which cleared or replaced it
    // before finding the error would be noticed. Comparing the address, not the content, also
    // catches a replacement by an equal pattern.
    auto out = std::make_unique<KELSolidPattern>(1, 2, 3);
    std::unique_ptr<KELPatternVisu> kept(out.release());
    const KELPatternVisu* before = kept.get();
    std::string error;
    EXPECT_FALSE(KELParsePattern(c.text, kept, error));
    // The message has to quote the whole text as well as give the reason. For the empty text that
    // means a bare pair of quotes.
    EXPECT_NE(error.find("\"" + std::string(c.text) + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(kept.get(), before);
  }
}

// ---- drawing a pattern ----

class PatternCellTest : public ::testing::Test {
 protected:
  // RequestDelayedDestruction only queues a cell; the idle call carries the destruction out.
  // Draining the queue after each test keeps the count that BadArgumentsAreRefused expects from
  // including the cells of earlier tests.
  void TearDown() override { KELHostIdle(); }
  // Draws into a square of 22 units centred on the origin. The bag collects what each call adds,
  // so a test that draws twice and counts has to empty it in between.
  HRESULT Draw(const KELPatternVisu* p, int scale = 1) {
    auto* cell = new KELPatternCell();
    HRESULT s = cell->AddDraw(p, {-11, -11}, {11, 11}, &bag, scale);
    cell->RequestDelayedDestruction();
    return s;
  }
  // A point is on the edge when one coordinate is ±11 and the other lies within the square. The
  // small tolerance absorbs the rounding of clipping in floats.
  static bool OnEdge(const KELMathPoint2Df& p) {
    auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
    return (near(std::fabs(p.x), 11) && std::fabs(p.y) <= 11.0001f) ||
           (near(std::fabs(p.y), 11) && std::fabs(p.x) <= 11.0001f);
  }
  KEL2DBagRep bag;
};

TEST_F(PatternCellTest, AHatchingIsItsLinesClippedToTheSquareAtTheirPitch) {
  ASSERT_EQ(Draw(Parse("hatch 45° pitch 3 thickness 2 linetype 3 colour 10,20,30").get()), S_OK);
  // Lines x·(-sin) + y·cos = 3k across a square whose corners reach ±11·√2: k = -5 … 5.
  ASSERT_EQ(bag.GetLines().size(), 11u);
  for (const auto& l : bag.GetLines()) {
    EXPECT_TRUE(OnEdge(l.from) && OnEdge(l.to));
    EXPECT_NEAR(l.to.y - l.from.y, l.to.x - l.from.x, 1e-4);  // at 45°
    // c is the signed distance of the line from the origin, measured across the hatching. The line
    // through (0, 4.243) gives 4.243 / 1.414 = 3, which is one pitch, so c / 3 must come out as a
    // whole number for every line.
    const double c = (-l.from.x + l.from.y) / std::sqrt(2.0);
    EXPECT_NEAR(c / 3, std::round(c / 3), 1e-4);
    EXPECT_EQ(l.thickness, 2);
    EXPECT_EQ(l.lineType, 3);
    EXPECT_EQ(l.colour.r, 10);
    EXPECT_EQ(l.colour.g, 20);
    EXPECT_EQ(l.colour.b, 30);
  }
  EXPECT_TRUE(bag.GetPolygons().empty());
}

TEST_F(PatternCellTest, OffsetsScalesAndSeveralHatchings) {
  struct Case {
    const char* text;
    int scale;
    std::size_t lines;
  } cases[] = {
      {"hatch 0° pitch 3 offset 1", 1, 8},  // y = -11, -8, … 10
      {"hatch 90° pitch 3", 1, 7},          // x = -9 … 9
      {"hatch 90° pitch 3", 2, 3},          // x = -6, 0, 6
      {"hatch 0° pitch 3 + hatch 90° pitch 3", 1, 14},
      {"hatch 0° pitch 3 offset 1e30", 1, 7},  // a far offset is the same family of lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    bag.Empty();
    EXPECT_EQ(Draw(Parse(c.text).get(), c.scale), S_OK);
    EXPECT_EQ(bag.GetLines().size(), c.lines);
  }
}

TEST_F(PatternCellTest, ASolidFillIsOnePolygonAndNoPatternDrawsNothing) {
  ASSERT_EQ(Draw(Parse("solid 200,100,50").get()), S_OK);
  ASSERT_EQ(bag.GetPolygons().size(), 1u);
  EXPECT_EQ(bag.GetPolygons()[0].points.size(), 4u);
  EXPECT_EQ(bag.GetPolygons()[0].colour.r, 200);
  bag.Empty();
  // No pattern is not an error: the answer is S_FALSE, which still passes a SUCCEEDED check, and
  // the bag stays as it was.
  EXPECT_EQ(Draw(nullptr), S_FALSE);
  EXPECT_TRUE(bag.IsEmpty());
  // Lines too close to be told apart are drawn as a fill, not by the thousand.
  EXPECT_EQ(Draw(Parse("hatch 30° pitch 0.001").get()), S_OK);
  // Seen across lines at 30° the square is about 22 · (0.5 + 0.866) = 30 units wide, so a pitch of
  // 0.001 would mean some 30000 lines.
  EXPECT_TRUE(bag.GetLines().empty());
  EXPECT_EQ(bag.GetPolygons().size(), 1u);
}

TEST_F(PatternCellTest, BadArgumentsAreRefused) {
  auto good = Parse("hatch 45° pitch 3");
  auto* cell = new KELPatternCell();
  // The refused calls are, in turn, a missing bag, a scale of 0, a square without width and a
  // corner that is not a number. None of them may leave anything behind in the bag.
  EXPECT_EQ(cell->AddDraw(good.get(), {0, 0}, {1, 1}, nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(cell->AddDraw(good.get(), {0, 0}, {1, 1}, &bag, 0), E_INVALIDARG);
  EXPECT_EQ(cell->AddDraw(good.get(), {0, 0}, {0, 1}, &bag, 1), E_INVALIDARG);
  EXPECT_EQ(cell->AddDraw(good.get(), {0, 0}, {NAN, 1}, &bag, 1), E_INVALIDARG);
  EXPECT_TRUE(bag.IsEmpty());
  // A hatching without a usable pitch is skipped; the others are drawn.
  KELHatchingPattern two(0);
  two.InitHatch(2);
  two.GetHatching(1).pitch = 0;
  two.GetHatching(2).pitch = 3;
  // The answer reports the skipped hatching although the other one was drawn, so a failure here
  // does not mean that the bag is empty. The 7 lines are those of pitch 3 from -9 to 9.
  EXPECT_EQ(cell->AddDraw(&two, {-11, -11}, {11, 11}, &bag, 1), E_INVALIDARG);
  EXPECT_EQ(bag.GetLines().size(), 7u);
  cell->RequestDelayedDestruction();
  // The idle call answers how many queued objects it destroyed, here the one cell that all the
  // calls above shared.
  EXPECT_EQ(KELHostIdle(), 1);
}

// ---- model patterns ----

class ModelPatternTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The undo stack and the error log are shared by the whole process. Clearing them first lets a
    // test expect exact counts and an empty log.
    KELUndoStack::Get().Clear();
    KELDiagnostics::Clear();
    doc = KELVar<KELDocument>::Adopt(new KELDocument("KELTestPatterns"));
    shape = doc->CreateElement(KELDrwElementKind::Shape, "Shape.1");
    // The first filling leaves no undo step: tests whose changes are all refused still count 0
    // steps at their end.
    shape->FillWith(Parse("hatch 45° pitch 3").get());
  }
  void TearDown() override {
    // TearDown runs before the fixture's members go, so the undo steps, which hold paths into the
    // document, are dropped while the document still exists.
    KELUndoStack::Get().Clear();
    KELDiagnostics::Clear();
  }
  // Makes a pattern that belongs to no shape yet. It comes from the factory of the document's own
  // drawing unless a maker is given, which is how a test gets a pattern of another drawing.
  KELIDrwPattern_var NewPattern(const char* text, KELDrwElement* maker = nullptr) {
    KELIDrwFactory_var factory((maker ? maker : doc->GetDrawing())->AsUnknown());
    KELIDrwPattern_var out;
    EXPECT_EQ(KELDftPatternToolBox::CreatePatternFromPatternVisu(factory, Parse(text).get(), out), S_OK);
    return out;
  }
  // Reads the pattern through the interfaces, as a client would. GetPattern hands over a
  // reference, which Adopt takes without adding another, and GetPatternVisu hands over a new
  // description that the caller must delete. A shape without a pattern reads as "none".
  static std::string Text(KELDrwElement* e) {
    KELIDrawShape_var s(e->AsUnknown());
    KELIDrwPattern* p = nullptr;
    EXPECT_TRUE(SUCCEEDED(s->GetPattern(&p)));
    KELVar<KELIDrwPattern> held = KELVar<KELIDrwPattern>::Adopt(p);
    if (!held) return "none";
    KELPatternVisu* d = nullptr;
    held->GetPatternVisu(&d);
    std::unique_ptr<KELPatternVisu> owned(d);
    return KELDescribePattern(owned.get());
  }
  // What the pattern header does for a shape: give the holder the new pattern, then delete the
  // old one from the model, as one undo step naming the shape.
  HRESULT Replace(KELDrwElement* e, KELIDrwPattern* next) {
    KELIDrawShape_var s(e->AsUnknown());
    KELIDrwPattern* old = nullptr;
    s->GetPattern(&old);
    // oldSpec takes a reference of its own before the one from GetPattern is given back, so the
    // old pattern stays reachable while the holder switches to the new one.
    KELISpecObject_var oldSpec(old);
    if (old) old->Release();
    KELIDrwPatternHolder* holder = nullptr;
    EXPECT_EQ(s->GetPatternHolder(&holder), S_OK);
    // The switch comes first, because a pattern that its shape still holds is not given up. On a
    // read-only shape SetPattern fails, the old pattern stays where it is, and DeleteSpec fails in
    // turn.
    HRESULT given = holder->SetPattern(KELISpecObject_var(next));
    holder->Release();
    HRESULT deleted = oldSpec ? KELDftModelToolbox::DeleteSpec(oldSpec) : S_FALSE;
    auto* paths = new KELList<KELPathElement*>();
    paths->Append(static_cast<KELPathElement*>(doc->MakePath(e)));
    // The request is pushed even when the switch was refused. Nothing has changed by then, and the
    // stack still counts 0 steps, as the read-only test expects.
    KELUndoStack::Get().Push(
        KELVar<KELGPToolbarUndoRequest>::Adopt(new KELGPToolbarUndoRequest(paths, "Pattern", "Pattern")));
    // A refused switch outranks the result of the deletion. S_FALSE means that there was no old
    // pattern to delete.
    return FAILED(given) ? given : deleted;
  }
  KELVar<KELDocument> doc;
  // Belongs to doc and is not released here, so it must not be used once doc is gone.
  KELDrwElement* shape = nullptr;
};

TEST_F(ModelPatternTest, AFactoryMakesAFreePatternThatDescribesItselfAnew) {
  KELIDrwPattern_var made = NewPattern("solid 1,2,3");
  ASSERT_TRUE(made);
  KELPatternVisu* a = nullptr;
  KELPatternVisu* b = nullptr;
  made->GetPatternVisu(&a);
  made->GetPatternVisu(&b);
  // Each call made a separate description, and both are the caller's to delete.
  std::unique_ptr<KELPatternVisu> ownA(a), ownB(b);
  EXPECT_NE(a, b);
  EXPECT_EQ(KELDescribePattern(a), "solid 1,2,3");
  auto* model = dynamic_cast<KELDrwPattern*>(made.get());
  ASSERT_NE(model, nullptr);
  // A pattern enters the model only when a holder takes it. Until then the document does not list
  // it, so the count below stays at 1.
  EXPECT_FALSE(model->IsInModel());
  EXPECT_EQ(doc->GetPatterns().size(), 1u);  // the shape's only

  KELIDrwPattern_var none;
  KELIDrwFactory_var factory(doc->GetDrawing()->AsUnknown());
  EXPECT_EQ(KELDftPatternToolBox::CreatePatternFromPatternVisu(nullptr, a, none), E_INVALIDARG);
  EXPECT_EQ(KELDftPatternToolBox::CreatePatternFromPatternVisu(factory, nullptr, none), E_INVALIDARG);
  EXPECT_FALSE(none);
}

TEST_F(ModelPatternTest, OneUndoStepBringsTheOldPatternBackAndRedoTheNewOne) {
  KELIDrwPattern_var next = NewPattern("solid 9,9,9");
  // The raw pointer is still used after the deletion. Deleting takes the pattern out of the model
  // but does not destroy the object, which the undo step needs in order to put it back.
  KELDrwPattern* old = shape->GetPatternObject();
  ASSERT_EQ(Replace(shape, next), S_OK);
  EXPECT_EQ(Text(shape), "solid 9,9,9");
  EXPECT_FALSE(old->IsInModel());
  EXPECT_EQ(doc->GetPatterns(), std::vector<KELDrwPattern*>{dynamic_cast<KELDrwPattern*>(next.get())});
  EXPECT_EQ(KELUndoStack::Get().GetUndoCount(), 1);
  // The streamed part is evaluated only when the check fails. The log then has at least one entry,
  // so front() is valid.
  EXPECT_TRUE(KELDiagnostics::ErrorLog().empty()) << KELDiagnostics::ErrorLog().front();

  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(Text(shape), "hatch 45° pitch 3");
  // Undo brings back the very same object, not an equal copy, so pointers held from before the
  // change are right again.
  EXPECT_EQ(shape->GetPatternObject(), old);
  EXPECT_EQ(doc->GetPatterns(), std::vector<KELDrwPattern*>{old});
  ASSERT_TRUE(KELUndoStack::Get().Redo());
  EXPECT_EQ(Text(shape), "solid 9,9,9");
  EXPECT_FALSE(old->IsInModel());
  EXPECT_TRUE(KELDiagnostics::ErrorLog().empty());
  // A deleted pattern is gone for good: nothing takes it again.
  EXPECT_TRUE(old->IsDeleted());
  EXPECT_EQ(
      KELIDrwPatternHolder_var(shape->AsUnknown())->SetPattern(KELISpecObject_var(static_cast<KELIDrwPattern*>(old))),
      E_INVALIDARG);
  EXPECT_EQ(Text(shape), "solid 9,9,9");
}

TEST_F(ModelPatternTest, AReadOnlyShapeRefusesAndItsPatternCannotBeDeletedUnderIt) {
  // The answer is set on the shape itself and outlasts the temporary KELDrwFaults object.
  KELDrwFaults(shape).SetAnswer(KELDrwAnswer::ReadOnly);
  KELDrwPattern* old = shape->GetPatternObject();
  EXPECT_EQ(Replace(shape, NewPattern("solid 9,9,9")), E_ACCESSDENIED);
  EXPECT_EQ(shape->GetPatternObject(), old);
  EXPECT_TRUE(old->IsInModel());
  // Deleting the pattern directly, without offering the shape a new one, is refused too. Otherwise
  // the read-only shape would lose its filling by this way round.
  EXPECT_EQ(KELDftModelToolbox::DeleteSpec(KELISpecObject_var(static_cast<KELIDrwPattern*>(old))), E_FAIL);
  EXPECT_EQ(KELUndoStack::Get().GetUndoCount(), 0);
}

TEST_F(ModelPatternTest, APatternTakesANewDescriptionInTheUndoStepOfItsShape) {
  KELVar<KELIDrwPattern> held(static_cast<KELIDrwPattern*>(shape->GetPatternObject()));
  auto next = Parse("solid 9,9,9");
  // The index travels with the description: after SetPatternVisu the pattern itself answers 4.
  next->SetIndex(4);
  // This changes the pattern object in place, unlike Replace, which swaps one object for another.
  // The caller keeps next and passes it again further down.
  ASSERT_EQ(held->SetPatternVisu(next.get()), S_OK);
  EXPECT_EQ(Text(shape), "solid 9,9,9");
  unsigned int index = 0;
  EXPECT_EQ(held->GetIndex(index), S_OK);
  EXPECT_EQ(index, 4u);
  auto* paths = new KELList<KELPathElement*>();
  // The path names the shape although the change was made on its pattern, and the step still
  // undoes it.
  paths->Append(static_cast<KELPathElement*>(doc->MakePath(shape)));
  KELUndoStack::Get().Push(KELVar<KELGPToolbarUndoRequest>::Adopt(new KELGPToolbarUndoRequest(paths, "Fill", "Fill")));
  EXPECT_TRUE(KELDiagnostics::ErrorLog().empty()) << KELDiagnostics::ErrorLog().front();
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(Text(shape), "hatch 45° pitch 3");

  EXPECT_EQ(held->SetPatternVisu(nullptr), E_INVALIDARG);
  KELDrwFaults(shape).SetAnswer(KELDrwAnswer::ReadOnly);
  // The pattern asks its shape: a read-only shape also blocks a new description on the pattern it
  // holds.
  EXPECT_EQ(held->SetPatternVisu(next.get()), E_ACCESSDENIED);
  EXPECT_EQ(Text(shape), "hatch 45° pitch 3");
}

TEST_F(ModelPatternTest, WhatAHolderAndADeletionRefuse) {
  KELDocument* other = new KELDocument("KELTestOther");
  KELIDrwPattern_var foreign = NewPattern("solid 1,1,1", other->GetDrawing());
  KELIDrwPatternHolder_var holder(shape->AsUnknown());
  EXPECT_EQ(holder->SetPattern(KELISpecObject_var(foreign)), E_INVALIDARG);  // of another drawing
  EXPECT_EQ(holder->SetPattern(KELISpecObject_var(doc->GetDrawing()->AsUnknown())), E_INVALIDARG);  // no pattern
  KELDrwElement* second = doc->CreateElement(KELDrwElementKind::Shape, "Shape.2");
  KELIDrwPatternHolder_var secondHolder(second->AsUnknown());
  // The first shape already holds this pattern, so the second may not take it. If two shapes
  // shared one, replacing and deleting it for one shape would take it from the other.
  EXPECT_EQ(secondHolder->SetPattern(KELISpecObject_var(static_cast<KELIDrwPattern*>(shape->GetPatternObject()))),
            E_INVALIDARG);  // one pattern fills one shape
  EXPECT_EQ(KELDftModelToolbox::DeleteSpec(nullptr), E_INVALIDARG);
  // A shape is a model object but not a pattern, and gets a different answer from a pattern that
  // cannot be deleted, which fails with E_FAIL.
  EXPECT_EQ(KELDftModelToolbox::DeleteSpec(KELISpecObject_var(shape->AsUnknown())), E_NOTIMPL);
  EXPECT_EQ(KELDftModelToolbox::DeleteSpec(KELISpecObject_var(NewPattern("solid 2,2,2"))), E_FAIL);  // free
  // A shape whose holder is withdrawn has none.
  KELDrwFaults(second).Withdraw(KELDrwOffersPatternHolder);
  KELIDrawShape_var s(second->AsUnknown());
  // The output starts with a value that is not null and is never dereferenced, so finding null
  // afterwards proves that the failing call cleared it.
  KELIDrwPatternHolder* none = reinterpret_cast<KELIDrwPatternHolder*>(1);
  EXPECT_EQ(s->GetPatternHolder(&none), E_FAIL);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(KELUndoStack::Get().GetUndoCount(), 0);
  other->Release();
}

TEST_F(ModelPatternTest, PatternPropertiesReadWriteAndNameTheirFactory) {
  KELDrwElement* view = doc->CreateElement(KELDrwElementKind::View, "View.1");
  KELDrwElement* area = doc->CreateElement(KELDrwElementKind::Area, "Area.1", view);
  KELIDrwPatternProperties_var props(area->AsUnknown());
  KELBaseUnknown* factory = nullptr;
  ASSERT_EQ(props->GetFactory(&factory), S_OK);
  // Two interface pointers to one object may differ, so the comparison uses the object's identity.
  // KELGetIdentity returns a reference, which Adopt takes over and releases.
  EXPECT_EQ(KELBaseUnknown_var::Adopt(KELGetIdentity(factory)).get(), view->AsUnknown());  // its view makes them
  // f holds its own reference, so the one from GetFactory can be given back on the next line.
  KELIDrwFactory_var f(factory);
  factory->Release();
  KELIDrwPattern_var made;
  ASSERT_EQ(KELDftPatternToolBox::CreatePatternFromPatternVisu(f, Parse("hatch 0° pitch 2").get(), made), S_OK);
  ASSERT_EQ(props->SetPattern(made), S_OK);
  KELBaseUnknown* read = nullptr;
  ASSERT_EQ(props->GetPattern(&read), S_OK);
  EXPECT_EQ(KELIDrwPattern_var(read).get(), made.get());
  read->Release();
  // The index of the standard's list is another attribute: the automation interface keeps it.
  ASSERT_EQ(props->SetPatternIndex(4), S_OK);
  unsigned int index = 0;
  ASSERT_EQ(props->GetPatternIndex(index), S_OK);
  EXPECT_EQ(index, 4u);
  // The pattern and the index were set by separate calls, and closing the step puts both into one.
  // A single undo therefore leaves the area without a pattern, as it was created.
  KELUndoStack::Get().CloseStep("Area", "Area");
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(area->GetPatternObject(), nullptr);
  // The owners of model objects: an element's is its father, a pattern's its holder, else its drawing.
  KELBaseUnknown* owner = nullptr;
  ASSERT_EQ(KELISpecObject_var(area->AsUnknown())->GetOwner(&owner), S_OK);
  EXPECT_EQ(KELBaseUnknown_var::Adopt(KELGetIdentity(owner)).get(), view->AsUnknown());
  owner->Release();
  // The undo above has taken the pattern from the area. Without a holder its owner is the drawing,
  // not the view whose factory made it.
  ASSERT_EQ(KELISpecObject_var(made)->GetOwner(&owner), S_OK);
  EXPECT_EQ(KELBaseUnknown_var::Adopt(KELGetIdentity(owner)).get(), doc->GetDrawing()->AsUnknown());
  owner->Release();
}

TEST_F(ModelPatternTest, ApplyingAnAreaFillStyleGivesTheShapeTheStylesPatternInOneStep) {
  auto standard = KELVar<KELDrwStandard>::Adopt(KELDrwStandardCatalog::Get().CreateStandard("ISO"));
  KELIDftStyleManager_var styles(static_cast<KELBaseUnknown*>(standard.get()));
  ASSERT_TRUE(styles);
  KELIDftStyle* style = nullptr;
  ASSERT_EQ(styles->GetStyle("AreaFill.Hatch45", "AreaFill", &style), S_OK);
  KELDrwPattern* old = shape->GetPatternObject();
  EXPECT_EQ(KELIDftElementWithStyle_var(shape->AsUnknown())->ApplyStyle(style), S_OK);
  style->Release();
  EXPECT_EQ(Text(shape), "hatch 45° pitch 2.5");
  EXPECT_FALSE(old->IsInModel());
  // ApplyStyle records its changes but does not close the step. Both the new pattern and the
  // removal of the old one end up in this step, so one undo reverts them together.
  KELUndoStack::Get().CloseStep("Style", "Style");
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(shape->GetPatternObject(), old);
  EXPECT_TRUE(old->IsInModel());
}

// ---- the standard's patterns ----

TEST(StandardPatternsTest, EachStandardListsThePatternsOfItsFile) {
  // One standard's failure stops its own checks only.
  const auto check = [](const char* name) {
    auto standard = KELVar<KELDrwStandard>::Adopt(KELDrwStandardCatalog::Get().CreateStandard(name));
    auto doc = KELVar<KELDocument>::Adopt(new KELDocument("KELTestStdPatterns"));
    doc->SetStandard(standard);
    // A shape answers its drawing's standard.
    KELIDftElementWithStandard_var element(doc->CreateElement(KELDrwElementKind::Shape, "Shape.1")->AsUnknown());
    ASSERT_TRUE(element);
    std::vector<KELStdPattern> patterns;
    ASSERT_EQ(KELDftPatternToolBox::ReadStdPatterns(element, patterns), S_OK);
    ASSERT_GE(patterns.size(), 8u);
    // The flags gather over the whole list: the file must hold at least one solid fill and at
    // least one pattern of two hatchings, wherever they stand.
    bool solid = false, cross = false;
    for (const auto& p : patterns) {
      EXPECT_TRUE(p.pattern);
      solid = solid || dynamic_cast<KELSolidPattern*>(p.pattern.get());
      auto* h = dynamic_cast<KELHatchingPattern*>(p.pattern.get());
      cross = cross || (h && h->GetHatchCount() == 2);
    }
    EXPECT_TRUE(solid && cross);
    KELListValKELUnicodeString names;
    KELRawCollint indexes;
    ASSERT_EQ(KELDftPatternToolBox::GetStdPatternList(names, indexes, element), S_OK);
    ASSERT_EQ(names.Size(), static_cast<int>(patterns.size()));
    // The name list and the index array count from 1, the vector from 0, so names[1] belongs to
    // patterns[0]. The last index equals the size: a pattern's index is its place in the list.
    EXPECT_EQ(names[1].str(), patterns[0].name);
    EXPECT_EQ(indexes[names.Size()], names.Size());
  };
  for (const char* name : {"ISO", "ANSI"}) {
    SCOPED_TRACE(name);
    check(name);
  }
}

TEST(StandardPatternsTest, AStandardNameThatIsNoPlainFileNameIsRefused) {
  KELDiagnostics::Clear();
  // Each of these is empty, contains a path separator or means the parent directory, so none can
  // be the plain name of a pattern file.
  for (const char* name : {"../ISO", "a/b", "..", "x\\y", ""}) {
    SCOPED_TRACE(name);
    auto standard = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(name));
    KELDocument* doc = new KELDocument("KELTestStdPatterns");
    doc->SetStandard(standard);
    KELListValKELUnicodeString names;
    // The stale entry shows that the list is emptied even when the call fails, so a caller cannot
    // mistake old names for the standard's.
    names.Append("stale");
    KELRawCollint indexes;
    KELIDftElementWithStandard_var element(doc->CreateElement(KELDrwElementKind::Text, "Text.1")->AsUnknown());
    EXPECT_EQ(KELDftPatternToolBox::GetStdPatternList(names, indexes, element), E_FAIL);
    EXPECT_EQ(names.Size(), 0);
    doc->Release();
  }
  // This has to be an ASSERT, since back() on an empty log is undefined.
  ASSERT_FALSE(KELDiagnostics::ErrorLog().empty());
  EXPECT_NE(KELDiagnostics::ErrorLog().back().find("no plain file name"), std::string::npos);
  KELDiagnostics::Clear();
  // A standard without a pattern file has no patterns, and a null element is refused.
  KELListValKELUnicodeString names;
  KELRawCollint indexes;
  EXPECT_EQ(KELDftPatternToolBox::GetStdPatternList(names, indexes, nullptr), E_INVALIDARG);
}

// ---- the pattern dialog and its table ----

class PatternDialogTest : public ::testing::Test {
 protected:
  // The dialog is destroyed here, after the test's own locals are gone. The check for null is for
  // tests that open no dialog.
  void TearDown() override {
    if (dialog) dialog->RequestDelayedDestruction();
    KELHostIdle();
    KELDiagnostics::Clear();
  }
  // The fixture remembers one dialog and destroys only that one, so a test should open no more
  // than one. Build reads the table, which must therefore live until the last Build; rows already
  // built no longer need it.
  KELPatternFrameChooser* Open(KELPatternTable* table) {
    dialog = new KELPatternFrameChooser(table, KELApplicationFrame::GetFrame()->GetMainWindow(), "Patterns", 0x1640E00,
                                        200.0, 250.0, 4, 5, 1, 0, 1, 0);
    return dialog;
  }
  KELPatternFrameChooser* dialog = nullptr;
};

TEST_F(PatternDialogTest, ItsRowsAreTheTablesAndAUserPicksOneAndPressesOK) {
  auto table = std::make_unique<KELPatternTable>();
  ASSERT_EQ(table->InitDynamicPrjRGB(), S_OK);
  ASSERT_GE(table->GetSize(), 8);
  // Entries count from 0, so the size itself is already out of range. Both ends answer null
  // instead of failing.
  EXPECT_EQ(table->GetEntry(-1), nullptr);
  EXPECT_EQ(table->GetEntry(table->GetSize()), nullptr);
  Open(table.get());
  EXPECT_FALSE(dialog->PickRow(0));  // not shown before it is built
  dialog->Build();
  table.reset();  // the dialog keeps what it shows
  EXPECT_EQ(dialog->GetSelectedIndex(), -1);
  ASSERT_EQ(dialog->GetRowCount(), 16);
  EXPECT_EQ(dialog->GetRowName(0), "Black");
  ASSERT_NE(dialog->GetRowPicture(2), nullptr);
  ASSERT_EQ(dialog->GetRowPicture(2)->GetPolygons().size(), 1u);
  EXPECT_EQ(dialog->GetRowPicture(2)->GetPolygons()[0].colour.r, 255);  // red
  EXPECT_EQ(dialog->GetTitle().str(), "Patterns");
  EXPECT_EQ(dialog->GetStyle(), 0x1640E00ul);
  EXPECT_EQ(dialog->GetLayout().columns, 4);
  EXPECT_FALSE(dialog->PickRow(16));
  EXPECT_FALSE(dialog->PickRow(-1));
  EXPECT_TRUE(dialog->PickRow(3));
  // The later pick replaces the earlier one; the dialog has a single selected row.
  EXPECT_TRUE(dialog->PickRow(5));
  EXPECT_EQ(dialog->GetSelectedIndex(), 5);

  // The owner subscribes to the dialog's buttons as the pattern command does.
  std::vector<std::string> heard;
  // The callbacks capture heard by reference, while the dialog lives on until TearDown. The owner
  // is therefore released at the end of the test, while heard still exists.
  auto* owner = new KELCommand(nullptr, "Owner");
  owner->AddAnalyseNotificationCB(dialog, KELFrmDialog::GetDiaOKNotification(),
                                  [&](const KELCallbackEvent&) { heard.push_back("ok"); });
  owner->AddAnalyseNotificationCB(dialog, KELFrmDialog::GetDiaCANCELNotification(),
                                  [&](const KELCallbackEvent&) { heard.push_back("cancel"); });
  owner->AddAnalyseNotificationCB(dialog, KELFrmDialog::GetWindCloseNotification(),
                                  [&](const KELCallbackEvent&) { heard.push_back("close"); });
  // None of the three ends the dialog: it still answers the cancel and the close after the OK, and
  // only TearDown destroys it.
  EXPECT_TRUE(dialog->PressOK());
  EXPECT_TRUE(dialog->PressCancel());
  EXPECT_TRUE(dialog->CloseWindow());
  EXPECT_EQ(heard, (std::vector<std::string>{"ok", "cancel", "close"}));
  owner->Release();
}

TEST_F(PatternDialogTest, AStandardsTableDrawsEachPatternAndAnEmptyOneHasNoRows) {
  auto standard = KELVar<KELDrwStandard>::Adopt(KELDrwStandardCatalog::Get().CreateStandard("ISO"));
  auto doc = KELVar<KELDocument>::Adopt(new KELDocument("KELTestDialog"));
  doc->SetStandard(standard);
  KELIDftElementWithStandard_var element(doc->CreateElement(KELDrwElementKind::Text, "Text.1")->AsUnknown());
  KELPatternTable table;
  ASSERT_EQ(table.InitDynamicPrjFromStdr(element), S_OK);
  EXPECT_EQ(table.GetEntryName(0), "Steel");
  EXPECT_EQ(KELDescribePattern(table.GetEntry(0)), "hatch 45° pitch 3");
  // Each entry knows its number in the standard's list, and so do its copies.
  ASSERT_GT(table.GetSize(), 1);
  // The entry's position counts from 0 and its number in the standard's list from 1, so entry 1
  // carries number 2.
  EXPECT_EQ(table.GetEntry(1)->GetIndex(), 2u);
  std::unique_ptr<KELPatternVisu> copy(table.GetEntry(0)->Clone());
  EXPECT_EQ(copy->GetIndex(), 1u);
  EXPECT_NE(table.GetEntry(0)->IsEqual(copy.get(), Parse("hatch 45° pitch 3").get()), 0)
      << "the number is no part of the pattern";
  Open(&table)->Build();
  ASSERT_EQ(dialog->GetRowCount(), table.GetSize());
  // Steel has a pitch of 3 at 45°, and the picture shows as many lines as the ±11 square does in
  // PatternCellTest.
  EXPECT_EQ(dialog->GetRowPicture(0)->GetLines().size(), 11u);
  // Without a standard the table is empty, and so is a dialog built on it.
  EXPECT_EQ(table.InitDynamicPrjFromStdr(nullptr), E_INVALIDARG);
  // The failed call also empties the table, so the patterns of the previous standard do not
  // linger. The second Build reads the table again and drops the dialog's old rows.
  EXPECT_EQ(table.GetSize(), 0);
  dialog->Build();
  EXPECT_EQ(dialog->GetRowCount(), 0);
  EXPECT_EQ(dialog->GetSelectedIndex(), -1);
}

TEST_F(PatternDialogTest, TheLayoutGivesItsTopLevelWindowUnlessItHasNone) {
  KELFrmLayout* layout = KELFrmLayout::CreateLayout();
  EXPECT_EQ(layout->GetTopLevelWindow(), KELApplicationFrame::GetFrame()->GetMainWindow());
  layout->SetTopLevelWindowAvailable(false);
  EXPECT_EQ(layout->GetTopLevelWindow(), nullptr);
  // The layout is shared by the process, so a test that creates one has to destroy it before the
  // next test runs.
  KELFrmLayout::DestroyLayout();
}

// ---- drawing, sheets, views ----

TEST(GeneratedViewsTest, TheActiveFormLeadsToTheElementsOfEveryGeneratedView) {
  KELFrmLayout* layout = KELFrmLayout::CreateLayout();
  KELDocument* doc = new KELDocument("KELTestViews");
  // Opening an editor on the document is what makes its drawing the active form that
  // GetActiveWorkingForm finds.
  layout->OpenEditor(doc);
  KELDrwElement* sheet = doc->CreateElement(KELDrwElementKind::Sheet, "Sheet.1");
  KELDrwElement* generated = doc->CreateElement(KELDrwElementKind::View, "Front", sheet);
  KELDrwElement* sketched = doc->CreateElement(KELDrwElementKind::View, "Sketch", sheet);
  sketched->SetSketched(true);
  KELDrwElement* fill = doc->CreateElement(KELDrwElementKind::Area, "Section.Fill", generated);

  void* out = nullptr;
  ASSERT_EQ(KELDftEditorToolbox::GetActiveWorkingForm(IID_KELIDrawing, &out), S_OK);
  // The untyped output carries a reference, which Adopt takes over, so no Release follows.
  auto drawing = KELIDrawing_var::Adopt(static_cast<KELIDrawing*>(out));
  KELListValKELBaseUnknown_var sheets, views, elements;
  ASSERT_EQ(drawing->GetSheets(sheets), S_OK);
  ASSERT_EQ(sheets.Size(), 1);
  ASSERT_EQ(KELISheet_var(sheets[1].get())->GetViews(views), S_OK);
  ASSERT_EQ(views.Size(), 2);
  KELIView_var front(views[1].get()), sketch(views[2].get());
  EXPECT_EQ(front->IsSketched(), 0);
  EXPECT_EQ(sketch->IsSketched(), 1);
  KELBaseUnknown* result = nullptr;
  // A sketched view has no generation result: the call fails and leaves null. A walk over all
  // views has to test IsSketched or this answer before going on to the elements.
  EXPECT_EQ(sketch->GetGenerationResult(&result), E_FAIL);
  EXPECT_EQ(result, nullptr);
  ASSERT_EQ(front->GetGenerationResult(&result), S_OK);
  KELBaseUnknown* hlr = nullptr;
  ASSERT_EQ(KELIDrwResult_var(result)->GetHlrView(&hlr), S_OK);
  result->Release();
  ASSERT_EQ(KELIHlrView_var(hlr)->GetElements(elements), S_OK);
  hlr->Release();
  ASSERT_EQ(elements.Size(), 1);
  EXPECT_EQ(elements[1].get(), fill->AsUnknown());

  // The announcement tells what changed.
  int told = 0;
  KELIID kind{};
  auto* listener = new KELEventSubscriber();
  listener->AddCallback(layout->GetCallbackManager(), "KELDfsModifyNotification", [&](const KELCallbackEvent& e) {
    ++told;
    // The cast relies on the subscription: this callback is registered only for the notification
    // of that name.
    kind = static_cast<KELDfsModifyNotification*>(e.notification)->GetKind();
  });
  EXPECT_EQ(KELDfsVisuEventsToolbox::DispatchModify(fill->AsUnknown(), CLSID_KELBaseUnknown), S_OK);
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(kind == CLSID_KELBaseUnknown);
  // The listener's callback sits on the layout's callback manager and refers to locals of this
  // test, so it goes before the layout does.
  listener->Release();
  KELFrmLayout::DestroyLayout();
  // Without a layout there is no active form, although the document itself still exists.
  EXPECT_EQ(KELDftEditorToolbox::GetActiveWorkingForm(IID_KELIDrawing, &out), E_FAIL);
  doc->Release();
}

}  // namespace
