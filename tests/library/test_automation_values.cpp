// The values a command takes from the toolbars through the editor's automation interface: a
// text's colour, thickness and line type, a dimension's lines, what an object holds taking its
// colour, a symbol over a dimension's prefix, and the area-fill pattern.
#include "KELDrwCreationCommands.h"
#include "KELDrwDraftingSettingCtrl.h"
#include "KELDrwFaults.h"
#include "KELDrwHeaderColorR11.h"
#include "KELDrwHeaderEngineeringSymbols.h"
#include "KELDrwHeaderLineTypeR11.h"
#include "KELDrwHeaderPattern.h"
#include "KELDrwHeaderThicknessR11.h"
#include "KELDrwStandardCatalog.h"
#include "KELPatternTable.h"
#include "KELPatternVisu.h"
#include "KELSettingRepository.h"
#include "KELTestTextToolbar.h"

namespace {

// Fixture for values that go from toolbar headers to drawing objects through the automation
// interface. Tests show the headers they need, give them values by selecting an object or calling
// SetValue, let Automation apply them, and compare the attributes of the object.
class AutomationValuesTest : public KELTestTextToolbar {
 protected:
  // Every header a text's values come from, so that only the graphic rows decide the answer.
  void ShowTextHeaders() {
    for (const char* key : {"DrwFontName", "DrwFontSize", "DrwBold", "DrwItalic", "DrwStrikeThru", "DrwXLine",
                            "DrwJustification", "DrwXScript", "DrwTextAnchor", "DrwTextFrame"})
      EXPECT_TRUE(Show(key)) << key;
  }
  void ShowGraphicHeaders() {
    // The headers are kept in members, so the tests can set values on them directly. All three
    // must have been shown before a test uses them.
    colour = Show<KELDrwHeaderColorR11>("DrwColor");
    thickness = Show<KELDrwHeaderThicknessR11>("DrwThickness");
    lineType = Show<KELDrwHeaderLineTypeR11>("DrwLineType");
    ASSERT_TRUE(colour && thickness && lineType);
  }
  KELDrwElement* Curve(const char* name, KELDrwElement* father = nullptr) {
    KELDrwElement* c = Make(KELDrwElementKind::Curve, name, father);
    // These numbers are what the tests look for later: the colour 10, 20, 30, thickness 4 and line
    // type 2 must turn up in whatever takes its values from this curve.
    c->Graphic() = KELDrwGraphicAttributes{{10, 20, 30, 255}, 4, 2, 1};
    return c;
  }

  KELDrwHeaderColorR11* colour = nullptr;
  KELDrwHeaderThicknessR11* thickness = nullptr;
  KELDrwHeaderLineTypeR11* lineType = nullptr;
};

TEST_F(AutomationValuesTest, ATextTakesTheShownColourThicknessAndLineTypeOnlyWhenTheyCanBeChanged) {
  struct Case {
    const char* what;
    KELDrwAnswer curve;  // how the selected curve answers, and so what the graphic headers show
    HRESULT result;
    bool written;
  };
  const Case cases[] = {
      {"common value", KELDrwAnswer::Normal, S_OK, true},
      {"read-only", KELDrwAnswer::ReadOnly, E_FAIL, false},
      {"mixed", KELDrwAnswer::Mixed, E_FAIL, false},
  };
  ShowTextHeaders();
  ShowGraphicHeaders();
  Show("DrwStyle");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets names of its own, C1 and TC1, then C2 and TC2, as the objects of earlier rows
    // stay in the document.
    const std::string name = "C" + std::to_string(++n);
    KELDrwElement* curve = Curve(name.c_str());
    // The answer is set before the curve is selected, because the headers take their state from
    // the selection.
    KELDrwFaults(curve).SetAnswer(c.curve);
    Select({curve});
    KELDrwElement* text = Text(("T" + name).c_str());
    // Both states are copied before anything is applied, so a refused row can be compared with
    // what the text held earlier.
    const KELDrwTextAttributes before = text->Text();
    const KELDrwTextShapes shapesBefore = text->Shapes();
    KELIDrwTextProperties_var t(text->AsUnknown());
    EXPECT_EQ(Automation()->ApplyTextPropertiesTo(t.get(), 0, 0), c.result);
    const KELDrwTextAttributes& a = text->Text();
    const KELRgba picked{10, 20, 30, 255};
    if (c.written) {
      // The one shown colour goes to three places: the text, its frame and its shapes. Thickness
      // and line type go to the frame and the shapes only.
      EXPECT_EQ(a.color, picked);
      EXPECT_EQ(a.frameColor, picked);
      EXPECT_EQ(text->Shapes().color, picked);
      EXPECT_EQ(a.frameThickness, 4u);
      EXPECT_EQ(text->Shapes().thickness, 4u);
      EXPECT_EQ(a.frameLineType, 2u);
      EXPECT_EQ(text->Shapes().lineType, 2u);
    } else {
      // A read-only or mixed value gives E_FAIL, and the text must not be left half written.
      EXPECT_EQ(a.color, before.color);
      EXPECT_EQ(a.frameColor, before.frameColor);
      EXPECT_EQ(text->Shapes().thickness, shapesBefore.thickness);
      EXPECT_EQ(a.frameLineType, before.frameLineType);
    }
    // The curve leaves the selection again; otherwise the next row would show the combined answer
    // of two curves.
    Deselect({curve});
  }
}

TEST_F(AutomationValuesTest, ANewTextTakesTheGraphicCreationValues) {
  ShowTextHeaders();
  ShowGraphicHeaders();
  // Nothing is selected here, so the values set on the headers are those that new objects take.
  colour->SetValue(200, 10, 20, 255, 0);
  thickness->SetValue(0, 0);  // the first weight step is a value like any other
  lineType->SetValue(3, 0);
  KELDrwElement* text = Text("T");
  EXPECT_EQ(Automation()->ApplyStoredTextProperties(text->AsUnknown(), 1, 0), S_OK);
  EXPECT_EQ(text->Text().color, (KELRgba{200, 10, 20, 255}));
  EXPECT_EQ(text->Text().frameThickness, 0u);
  EXPECT_EQ(text->Shapes().lineType, 3u);
}

TEST_F(AutomationValuesTest, TheColourGivenToAnObjectReachesTheLinesItHoldsAndOnlyThem) {
  ShowGraphicHeaders();
  colour->SetValue(0, 128, 255, 255, 0);
  thickness->SetValue(6, 0);
  // The outer curve holds the inner curve and the point, and the point holds the deeper curve. The
  // last curve stands alone, to show that the colour does not spread beyond what the outer one
  // holds.
  KELDrwElement* outer = Curve("outer");
  KELDrwElement* inner = Curve("inner", outer);
  KELDrwElement* point = Make(KELDrwElementKind::Point, "point", outer);
  KELDrwElement* deeper = Curve("deeper", point);  // held through a point, which carries no lines
  KELDrwElement* apart = Curve("apart");
  const KELRgba picked{0, 128, 255, 255};
  KELIVisProperties_var vis(outer->AsUnknown());
  EXPECT_EQ(Automation()->ApplyStoredVisPropertiesTo(vis.get(), KELVisGeomLine, 11, 0), S_OK);
  EXPECT_EQ(outer->Graphic().color, picked);
  EXPECT_EQ(inner->Graphic().color, picked);
  EXPECT_EQ(deeper->Graphic().color, picked);
  // The point keeps its black although the deeper curve below it is reached, so an object without
  // lines is passed through and not written.
  EXPECT_EQ(point->Graphic().color, (KELRgba{0, 0, 0, 255}));
  EXPECT_EQ(apart->Graphic().color, (KELRgba{10, 20, 30, 255}));
  EXPECT_EQ(outer->Graphic().width, 6u);
  EXPECT_EQ(inner->Graphic().width, 4u) << "only the colour goes to what the object holds";

  // A held line that refuses the colour makes the write fail; the object keeps its own.
  colour->SetValue(1, 2, 3, 255, 0);
  KELDrwFaults(inner).SetAnswer(KELDrwAnswer::ReadOnly);
  // The failure does not undo what was already written: the outer curve has the new colour 1, 2,
  // 3, while the inner one still has the colour of the first call.
  EXPECT_EQ(Automation()->ApplyStoredVisPropertiesTo(vis.get(), KELVisGeomLine, KELVisPropertyColor, 0), E_FAIL);
  EXPECT_EQ(outer->Graphic().color, (KELRgba{1, 2, 3, 255}));
  EXPECT_EQ(inner->Graphic().color, picked);
}

TEST_F(AutomationValuesTest, ADimensionsLinesTakeTheColourAndTheThicknessOnlyWhileStylesDecide) {
  ShowGraphicHeaders();
  colour->SetValue(255, 0, 0, 255, 0);
  thickness->SetValue(5, 0);
  KELDrwElement* dimension = Make(KELDrwElementKind::Dimension, "D");
  KELIDrwDimDimension_var d(dimension->AsUnknown());
  // The dimension headers are not shown: the answer is E_FAIL, but the lines are written.
  EXPECT_EQ(Automation()->ApplyStoredDimPropertiesTo(d.get(), 0, 0), E_FAIL);
  EXPECT_EQ(dimension->Graphic().color, (KELRgba{255, 0, 0, 255}));
  // The colour was written by the same call, but the thickness of 5 was not: the width still reads
  // 1.
  EXPECT_EQ(dimension->Graphic().width, 1u) << "no style mode without a style header";

  // A dimension without graphic attributes is not applicable; its refresh still decides.
  KELDrwFaults(dimension).Withdraw(KELDrwOffersVis);
  EXPECT_EQ(Automation()->ApplyStoredDimPropertiesTo(d.get(), 1, 0), S_OK);
}

TEST_F(AutomationValuesTest, WithoutToolbarsTheDraftingOptionTellsWhetherObjectsAreMadeWithoutStyle) {
  struct Case {
    const char* what;
    int fromStyles;     // the option "DrwStyleCreation"
    bool repository;    // "DraftingOptions" can be had
    bool colourHeader;  // a drafting colour header exists: the host's graphic toolbar stands aside
    unsigned char answer;
    int reports;
  };
  // An answer of 1 means creation without style. Option 0 gives 1 and option 1 gives 0. Without
  // the repository the answer is 1 with one pointer report, and a colour header turns the answer
  // for option 0 into 0.
  const Case cases[] = {
      {"option off", 0, true, false, 1, 0},
      {"objects from styles", 1, true, false, 0, 0},
      {"no repository", 1, false, false, 1, 1},
      {"colour header made", 0, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The option is written while the repository can still be had, which is why its availability
    // is changed only afterwards and restored at the end of each row.
    KELSettingRepository::GetRepository(KELDrwDraftingOptions)
        ->WriteAttr(KELDrwUseStyleCreateObjectsSetting, c.fromStyles);
    KELSettingRepository::SetAvailable(KELDrwDraftingOptions, c.repository);
    // The header only has to exist while the question is asked; it is shown in no toolbar, and it
    // is released at the end of the row.
    KELCommandHeader* header = c.colourHeader ? services->CreateWksPropHeader("DrwColor", 0) : nullptr;
    // Clearing comes after the row is set up, so only reports made by the question itself are
    // counted.
    KELDiagnostics::Clear();
    EXPECT_EQ(Automation()->IsCreationWithoutStyle(), c.answer);
    EXPECT_EQ(Reports("ON POINTER "), c.reports);
    KELSettingRepository::SetAvailable(KELDrwDraftingOptions, true);
    if (header) header->Release();
  }
  // The answers must have been reached without a toolbar manager being made, or the test would not
  // cover the case without toolbars.
  ASSERT_EQ(KELDrwPropTbManagerImpl::PeekManager(), nullptr);
}

TEST_F(AutomationValuesTest, ASymbolKeepsTheDimensionPrefixesThatSayWhatIsMeasured) {
  struct Case {
    const char* prefix;
    const char* after;
  };
  // The first five prefixes say what is measured and survive the symbol. An ordinary prefix such
  // as 2x gives way to it and ends empty.
  const Case cases[] = {
      {"R", "R"},
      {"M", "M"},
      {"<DIAMETER>", "<DIAMETER>"},
      {"<THREADPREFIX>", "<THREADPREFIX>"},
      {"<LINEPROFILE>", "<LINEPROFILE>"},
      {"2x", ""},
      {"", ""},
  };
  // This variable holds the standard for the whole test, so the document is made to let go of it
  // at the end, before the variable is destroyed.
  auto iso = KELVar<KELDrwStandard>::Adopt(KELDrwStandardCatalog::Get().CreateStandard("ISO"));
  document->SetStandard(iso.get());  // its symbols
  auto* symbols = Show<KELDrwHeaderEngineeringSymbols>("DrwTextSymbol");
  ASSERT_TRUE(symbols);
  Select({Text("selected")});  // a selection fills the box with the symbols
  // The selection was needed only to fill the box. It is emptied before the symbol is set, so the
  // value is not meant for the selected text.
  editor->GetCSO()->Empty();
  symbols->SetValue(KELUnicodeString("<SLOPE>"), 0);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    KELDrwElement* dimension = Make(KELDrwElementKind::Dimension, ("D" + std::to_string(++n)).c_str());
    // The dimension has to offer text properties, since the symbol is applied through that
    // interface.
    dimension->Offer(KELDrwOffersText);
    dimension->Dimension().main.prefix = c.prefix;
    // The suffix shows that only the prefix is touched: it must still read max in every row, even
    // where the prefix is erased.
    dimension->Dimension().main.suffix = "max";
    KELIDrwTextProperties_var text(dimension->AsUnknown());
    Automation()->ApplyStoredTextPropertiesTo(text.get(), 0, 1);
    EXPECT_EQ(dimension->Text().symbol.str(), "<SLOPE>");
    EXPECT_EQ(dimension->Dimension().main.prefix.str(), c.after);
    EXPECT_EQ(dimension->Dimension().main.suffix.str(), "max");
  }
  // A text that is no dimension just takes the symbol.
  KELDrwElement* text = Text("T");
  Automation()->ApplyStoredTextProperties(text->AsUnknown(), 0, 1);
  EXPECT_EQ(text->Text().symbol.str(), "<SLOPE>");
  // The toolbar is hidden before the document loses its standard, as the symbols on show came from
  // that standard.
  toolbar->Hide();
  document->SetStandard(nullptr);
}

}  // namespace

namespace {

// The area-fill pattern a command takes from the pattern control.
class AutomationPatternTest : public AutomationValuesTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, as the document it provides is needed for the standard;
    // TearDown goes through the steps in the opposite order.
    AutomationValuesTest::SetUp();
    iso = KELVar<KELDrwStandard>::Adopt(KELDrwStandardCatalog::Get().CreateStandard("ISO"));
    document->SetStandard(iso.get());
  }
  void TearDown() override {
    toolbar->Hide();
    document->SetStandard(nullptr);
    AutomationValuesTest::TearDown();
  }
  // A pattern of the drawing, not yet held by anything.
  KELIDrwPattern_var NewPattern() {
    KELIDrwFactory_var factory(document->GetDrawing()->AsUnknown());
    KELIDrwPattern* made = nullptr;
    const KELSolidPattern white(255, 255, 255);
    EXPECT_EQ(factory->CreatePattern(&white, &made), S_OK);
    // The factory hands back a reference through the out pointer, and Adopt takes it over, so the
    // smart pointer gives it up later.
    return KELIDrwPattern_var::Adopt(made);
  }
  static std::string Described(KELIDrwPattern* pattern) {
    KELPatternVisu* d = nullptr;
    pattern->GetPatternVisu(&d);
    // The description handed out belongs to the caller, so it is put into a unique_ptr before use
    // and freed on return.
    std::unique_ptr<KELPatternVisu> owned(d);
    return KELDescribePattern(owned.get());
  }
  static std::unique_ptr<KELPatternVisu> Parsed(const char* text) {
    std::unique_ptr<KELPatternVisu> out;
    std::string error;
    // A text that cannot be parsed marks the test as failed with the parser's message, but does
    // not stop it.
    EXPECT_TRUE(KELParsePattern(text, out, error)) << error;
    return out;
  }

  KELVar<KELDrwStandard> iso;
};

TEST_F(AutomationPatternTest, APatternObjectTakesThePatternOfTheEnabledControl) {
  KELIDrwPattern_var pattern = NewPattern();
  // Without the control there is no pattern to give.
  Show("DrwBold");
  EXPECT_EQ(Automation()->ApplyStoredPatternTo(pattern.get(), 0), E_FAIL);
  // A null pattern is told apart from a missing value: it answers E_INVALIDARG where the call
  // above gives E_FAIL.
  EXPECT_EQ(Automation()->ApplyStoredPatternTo(nullptr, 0), E_INVALIDARG);
  EXPECT_EQ(Automation()->ApplyStoredPattern(document->GetDrawing()->AsUnknown(), 0), E_FAIL) << "no pattern object";

  auto* fill = Show<KELDrwHeaderPattern>("DrwPattern");
  ASSERT_TRUE(fill);
  // The parsed pattern is a temporary that dies at the end of this statement, so the control
  // cannot go on using the pointer it is given; the next call must still find the pattern.
  fill->OnPatternChosen(Parsed("solid 10,20,30").get());
  EXPECT_EQ(Automation()->ApplyStoredPatternTo(pattern.get(), 0), S_OK);
  EXPECT_EQ(Described(pattern.get()), "solid 10,20,30");
  // The refresh asked for answers: a pattern object has none of its own.
  EXPECT_EQ(Automation()->ApplyStoredPattern(pattern.get(), 1), E_FAIL);

  // Neutral over shapes that disagree, the control gives nothing.
  KELDrwElement* a = Make(KELDrwElementKind::Shape, "A");
  KELDrwElement* b = Make(KELDrwElementKind::Shape, "B");
  a->FillWith(Parsed("solid 1,1,1").get());
  b->FillWith(Parsed("solid 2,2,2").get());
  // The two shapes have different fills, so the control becomes neutral and the pattern keeps
  // 10,20,30 from before. With B deselected the fill of A is the only one left, and it is given.
  Select({a, b});
  ASSERT_EQ(fill->GetSensitivity(), KELSensNeutral);
  EXPECT_EQ(Automation()->ApplyPatternTo(pattern.get(), 0), E_FAIL);
  EXPECT_EQ(Described(pattern.get()), "solid 10,20,30");
  Deselect({b});
  EXPECT_EQ(Automation()->ApplyPatternTo(pattern.get(), 0), S_OK);
  EXPECT_EQ(Described(pattern.get()), "solid 1,1,1");
}

TEST_F(AutomationPatternTest, ThePatternIndexIsTheNumberOfTheShownPatternInTheStandardsList) {
  // The index starts at 7, so the check after the failed call proves that it is reset to 0 and not
  // just left alone.
  unsigned int index = 7;
  EXPECT_EQ(Automation()->GetPatternIndex(index), E_FAIL);  // no toolbar
  EXPECT_EQ(index, 0u);
  auto* fill = Show<KELDrwHeaderPattern>("DrwPattern");
  ASSERT_TRUE(fill);
  KELPatternTable table;
  KELIDftElementWithStandard_var element(Text("T")->AsUnknown());
  ASSERT_EQ(table.InitDynamicPrjFromStdr(element.get()), S_OK);
  // Entry 2 is read below, so the table must hold at least three patterns.
  ASSERT_GT(table.GetSize(), 2);
  fill->OnPatternChosen(table.GetEntry(2));
  EXPECT_EQ(Automation()->GetPatternIndex(index), S_OK);
  // Entries are counted from 0 but the index from 1, so entry 2 answers 3. That leaves 0 free for
  // a pattern that is not in the list, which still answers S_OK.
  EXPECT_EQ(index, 3u);
  fill->OnPatternChosen(Parsed("solid 1,2,3").get());  // made otherwise than from the list
  EXPECT_EQ(Automation()->GetPatternIndex(index), S_OK);
  EXPECT_EQ(index, 0u);
}

TEST_F(AutomationPatternTest, ANewShapeIsFilledWithThePatternChosenWithNothingSelected) {
  auto* fill = Show<KELDrwHeaderPattern>("DrwPattern");
  ASSERT_TRUE(fill);
  fill->OnPatternChosen(Parsed("hatch 135° pitch 2").get());
  auto r = KELDrwCreationCommands::Create(editor, KELDrwElementKind::Shape, "S");
  ASSERT_NE(r.element, nullptr);
  // Creating the shape and applying the toolbar values are separate results: the element tells of
  // the first, this value of the second.
  EXPECT_EQ(r.applied, S_OK);
  KELIDrawShape_var shape(r.element->AsUnknown());
  KELIDrwPattern* held = nullptr;
  ASSERT_EQ(shape->GetPattern(&held), S_OK);
  ASSERT_NE(held, nullptr);
  // GetPattern hands out a reference as well, so it is adopted only after the call is known to
  // have succeeded with a pointer.
  auto pattern = KELIDrwPattern_var::Adopt(held);
  EXPECT_EQ(Described(pattern.get()), "hatch 135° pitch 2");
  // The fill belongs to the same undo step as the shape. There is a single entry, so one Undo is
  // enough to take the new shape out of the document.
  EXPECT_EQ(UndoNames(), std::vector<std::string>{"Create Shape"});
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_FALSE(document->Holds(r.element));
}

}  // namespace
