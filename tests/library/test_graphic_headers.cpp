// The colour, thickness, line-type and point-type headers of the graphic properties toolbar:
// the common value of lines, points and composites, picks written in one undo step that really
// reverts, the break line, the line-weight combo's first step, read-only selections, creation
// values and the default colour, and what a creation command reads from them.
#include <array>

#include "KELComboColor.h"
#include "KELComboDashed.h"
#include "KELComboSymbol.h"
#include "KELComboWeight.h"
#include "KELDfsVisuEventsToolbox.h"
#include "KELDrwFaults.h"
#include "KELDrwHeaderColorR11.h"
#include "KELDrwHeaderLineTypeR11.h"
#include "KELDrwHeaderSymbol.h"
#include "KELDrwHeaderThicknessR11.h"
#include "KELDrwStandard.h"
#include "KELDrwStandardFile.h"
#include "KELTestTextToolbar.h"

namespace {
using K = KELDrwElementKind;

// What a header shows: its value (as a model value), sensitivity and status.
struct Looks {
  unsigned long sensitivity;
  long status;
};
}  // namespace

class GraphicHeadersTest : public KELTestTextToolbar {
 protected:
  // The base class has to run first, as it provides the listener and the layout used here. From
  // then on each modify notification of the layout raises the counter, which a test sets back to 0
  // before the change it wants to observe.
  void SetUp() override {
    KELTestTextToolbar::SetUp();
    modifications = 0;
    listener->AddCallback(layout->GetCallbackManager(), "KELDfsModifyNotification",
                          [this](const KELCallbackEvent&) { ++modifications; });
  }

  // The order of the values is colour, width, line type, symbol. The symbol is fixed at 1, as the
  // curve tests do not look at it.
  KELDrwElement* Curve(const char* name, unsigned int width, unsigned int lineType, KELRgba color = {0, 0, 0, 255}) {
    KELDrwElement* e = Make(K::Curve, name);
    e->Graphic() = {color, width, lineType, 1};
    return e;
  }
  KELDrwElement* Point(const char* name, unsigned int symbol, KELRgba color = {0, 0, 0, 255}) {
    KELDrwElement* e = Make(K::Point, name);
    e->Graphic() = {color, 1, 1, symbol};
    return e;
  }
  // A composite whose lines and points have those colours.
  KELDrwElement* Composite(const char* name, KELRgba lines, KELRgba points) {
    KELDrwElement* e = Make(K::Composite, name);
    e->Part(1).color = lines;
    e->Part(2).color = points;
    return e;
  }
  // Fetches the control a header has in the first toolbar. The control numbers its values itself
  // and wraps an inner combo, reached with GetCombo, whose lines count from 0.
  template <class W>
  W* Attribute(KELCommandHeader* h) {
    return Widget<W>(toolbar, h);
  }
  static Looks Of(KELDrwPropertiesHeader* h) { return {h->GetSensitivity(), h->GetStatus()}; }
  // Asks the toolbar manager for the interface through which creation commands read their values.
  // It can come back null, so callers test it before use.
  static KELIDrwTextProperties_var TextProperties() {
    KELIDrwTextProperties_var t(KELDrwPropTbManagerImpl::PeekManager());
    return t;
  }

  int modifications = 0;
};

// The identifier of the point-type header differs from the key it is made with, and its geometry
// is 2 by 9 instead of 4 by 12.
TEST_F(GraphicHeadersTest, FactoryKeysIdentifiersAndGeometry) {
  struct Case {
    const char* key;
    const char* id;
    const char* className;
    int width, height;
  };
  const Case cases[] = {
      {"DrwColor", "DrwColor", "KELDrwHeaderColorR11", 4, 12},
      {"DrwThickness", "DrwThickness", "KELDrwHeaderThicknessR11", 4, 12},
      {"DrwLineType", "DrwLineType", "KELDrwHeaderLineTypeR11", 4, 12},
      {"DrwPointType", "KELDrwPointTypeHdr", "KELDrwHeaderSymbol", 2, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto* h = Show<KELDrwControlHeader>(c.key);
    EXPECT_NE(h, nullptr);
    // A key that makes no header fails the check above, and the remaining keys are still tried.
    if (!h) continue;
    EXPECT_EQ(h->GetID(), KELString(c.id));
    EXPECT_TRUE(h->IsAKindOf(c.className));
    EXPECT_EQ(h->GetVisibleTextWidth(), c.width);
    EXPECT_EQ(h->GetVisibleTextHeight(), c.height);
  }
}

// All four curves have the width 3 and differ only in line type, so the thickness header stays at
// OK while the line type becomes mixed. The selection is then changed step by step to bring in the
// object that cannot be read.
TEST_F(GraphicHeadersTest, CommonValueMixedAndFailingObjects) {
  auto* thickness = Show<KELDrwHeaderThicknessR11>("DrwThickness");
  auto* lineType = Show<KELDrwHeaderLineTypeR11>("DrwLineType");
  KELDrwElement* a = Curve("a", 3, 2);
  KELDrwElement* b = Curve("b", 3, 4);
  KELDrwElement* c = Curve("c", 3, 2);
  KELDrwElement* failing = Curve("f", 3, 2);
  KELDrwFaults(failing).SetAnswer(KELDrwAnswer::Fail);

  Select({a, c});
  unsigned int v = 0;
  EXPECT_EQ(lineType->GetSelectedValue(&v), KELStatusOK);
  EXPECT_EQ(v, 2u);
  EXPECT_EQ(Attribute<KELComboWeight>(thickness)->GetSelect(), 3);

  // Line types 2 and 4: neutral, the first object's line type behind.
  Select({b});
  EXPECT_EQ(Of(lineType).status, KELStatusMixed);
  EXPECT_EQ(Of(lineType).sensitivity, KELSensNeutral);
  EXPECT_EQ(Attribute<KELComboDashed>(lineType)->GetSelect(), 2);
  EXPECT_EQ(Of(thickness).status, KELStatusOK);

  // An object whose read fails holds no value: the other's line type shows, in either order.
  Deselect({b, c});
  // Now a and the failing object are selected, with a in front; further down the order is turned
  // round.
  Select({failing});
  EXPECT_EQ(Of(lineType).status, KELStatusOK);
  EXPECT_EQ(Attribute<KELComboDashed>(lineType)->GetSelect(), 2);
  Deselect({a, failing});
  Select({failing, a});
  EXPECT_EQ(Of(lineType).status, KELStatusOK);
  EXPECT_EQ(Attribute<KELComboDashed>(lineType)->GetSelect(), 2);
  // Alone, it fails: the control is disabled.
  Deselect({a});
  // No object is left that holds a value, so the failure itself becomes the status.
  EXPECT_EQ(Of(lineType).status, E_FAIL);
  EXPECT_EQ(Of(lineType).sensitivity, KELSensDisabled);
}

// One composite alone can be mixed, because its lines and its points carry separate colours.
TEST_F(GraphicHeadersTest, CompositePartsThatDifferAreMixed) {
  auto* color = Show<KELDrwHeaderColorR11>("DrwColor");
  KELDrwElement* same = Composite("same", {0, 0, 255, 255}, {0, 0, 255, 255});
  KELDrwElement* differs = Composite("differs", {255, 0, 0, 255}, {0, 255, 0, 255});
  Select({same});
  unsigned int rgb[4] = {};
  EXPECT_EQ(color->GetSelectedValue(&rgb[0], &rgb[1], &rgb[2], &rgb[3]), KELStatusOK);
  EXPECT_EQ((std::array<unsigned int, 4>{rgb[0], rgb[1], rgb[2], rgb[3]}),
            (std::array<unsigned int, 4>{0, 0, 255, 255}));
  // Select adds to the selection, so the first composite has to go. Otherwise its blue would be a
  // second reason for the mixed status.
  editor->GetCSO()->Empty();
  Select({differs});
  EXPECT_EQ(Of(color).status, KELStatusMixed);
  EXPECT_EQ(Of(color).sensitivity, KELSensNeutral);

  // A pick gives both parts the colour in one step; undo gives each part its own again.
  ASSERT_TRUE(Attribute<KELComboColor>(color)->GetCombo()->PickLine(2));  // red
  EXPECT_EQ(differs->Part(1).color, (KELRgba{255, 0, 0, 255}));
  EXPECT_EQ(differs->Part(2).color, (KELRgba{255, 0, 0, 255}));
  EXPECT_EQ(UndoNames().size(), 1u);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  // The lines were red before the pick and stay red after the undo, while the points return to
  // green. A single remembered colour for the whole object could not give both.
  EXPECT_EQ(differs->Part(1).color, (KELRgba{255, 0, 0, 255}));
  EXPECT_EQ(differs->Part(2).color, (KELRgba{0, 255, 0, 255}));
}

// Runs the same course for the four headers: pick a line, check both objects, undo, redo. The
// check function knows the value expected with the change and the one expected without it.
TEST_F(GraphicHeadersTest, PicksWriteEverySelectedObjectAsOneUndoStep) {
  struct Case {
    const char* key;
    K kind;
    int line;  // the line picked in the inner combo
    void (*check)(KELDrwElement*, bool changed);
  };
  const Case cases[] = {
      {"DrwColor", K::Curve, 4,
       [](KELDrwElement* e, bool changed) {
         EXPECT_EQ(e->Graphic().color, (changed ? KELRgba{0, 0, 255, 255} : KELRgba{10, 20, 30, 255}));
       }},
      {"DrwThickness", K::Curve, 5,
       [](KELDrwElement* e, bool changed) { EXPECT_EQ(e->Graphic().width, changed ? 5u : 1u); }},
      {"DrwLineType", K::Shape, 2,
       [](KELDrwElement* e, bool changed) { EXPECT_EQ(e->Graphic().lineType, changed ? 3u : 1u); }},
      {"DrwPointType", K::Point, 10,
       [](KELDrwElement* e, bool changed) { EXPECT_EQ(e->Graphic().symbol, changed ? 11u : 1u); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    KELCommandHeader* h = Show(c.key);
    // Makes the names differ between the cases, for example DrwColor-1 and DrwThickness-1, as all
    // objects live in the same document.
    const std::string base = std::string(c.key) + "-";
    KELDrwElement* one = Make(c.kind, (base + "1").c_str());
    KELDrwElement* two = Make(c.kind, (base + "2").c_str());
    // A colour of its own, neither the default black nor the blue that is picked, so the undo of
    // the colour case is seen clearly.
    for (KELDrwElement* e : {one, two}) e->Graphic().color = {10, 20, 30, 255};
    editor->GetCSO()->Empty();
    Select({one, two});
    // Making and selecting the objects may have left traces, so the steps and the notifications
    // are counted from here.
    KELUndoStack::Get().Clear();
    modifications = 0;
    EXPECT_TRUE(Attribute<KELComboAttribute>(h)->GetCombo()->PickLine(c.line));
    c.check(one, true);
    c.check(two, true);
    EXPECT_EQ(UndoNames().size(), 1u);
    // At least one per object; more are allowed, since the test does not fix how often a change is
    // announced.
    EXPECT_GE(modifications, 2);  // each change announced
    EXPECT_TRUE(KELUndoStack::Get().Undo());
    c.check(one, false);
    c.check(two, false);
    EXPECT_TRUE(KELUndoStack::Get().Redo());
    c.check(one, true);
  }
}

// The break line is the line type 0 in the model and number 8 in the control, so it has to be
// translated in both directions.
TEST_F(GraphicHeadersTest, BreakLineAndTheFirstWeightStepRoundTrip) {
  auto* lineType = Show<KELDrwHeaderLineTypeR11>("DrwLineType");
  auto* thickness = Show<KELDrwHeaderThicknessR11>("DrwThickness");
  KELDrwElement* a = Curve("a", 2, 0);
  Select({a});
  EXPECT_EQ(Attribute<KELComboDashed>(lineType)->GetSelect(), 8);
  // Starts at a value no line type here has, so the 0 that is checked must have been written by
  // the call.
  unsigned int v = 99;
  lineType->GetSelectedValue(&v);
  EXPECT_EQ(v, 0u);

  // Every step of the line-weight combo can be written and read back as the same step.
  KELComboWeight* weight = Attribute<KELComboWeight>(thickness);
  for (int line = 0; line < weight->GetNumberCount(); ++line) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(weight->GetCombo()->PickLine(line));
    EXPECT_EQ(a->Graphic().width, weight->GetNumber(line));
    // Makes the header read the curve again. The selected line is then found from the width and is
    // not just what the pick left behind.
    thickness->UpdateFromWorkList();
    EXPECT_EQ(weight->GetCombo()->GetSelect(), line);
  }

  // Leaves the break line first, so that picking it again below is a real change from 2 to 0.
  ASSERT_TRUE(Attribute<KELComboDashed>(lineType)->GetCombo()->PickLine(1));
  EXPECT_EQ(a->Graphic().lineType, 2u);
  KELComboDashed* dashed = Attribute<KELComboDashed>(lineType);
  // Looks up the inner line of number 8 instead of assuming its position in the list.
  ASSERT_TRUE(dashed->GetCombo()->PickLine(dashed->FindLine(8)));
  EXPECT_EQ(a->Graphic().lineType, 0u);
}

// Two cases in which a write must not happen: the object is read-only, or the header has no common
// value to give. In the first the request comes even from SetValue with 1 as last argument.
TEST_F(GraphicHeadersTest, ReadOnlySelectionsAndNeutralHeadersWriteNothing) {
  auto* color = Show<KELDrwHeaderColorR11>("DrwColor");
  auto* symbol = Show<KELDrwHeaderSymbol>("DrwPointType");
  KELDrwElement* p = Point("p", 3, {1, 2, 3, 255});
  KELDrwFaults(p).SetAnswer(KELDrwAnswer::ReadOnly);
  Select({p});
  EXPECT_EQ(Of(color).status, KELStatusReadOnly);
  EXPECT_EQ(Of(color).sensitivity, KELSensDisabled);
  // The disabled combo does not take the pick at all, so nothing reaches the header.
  EXPECT_FALSE(Attribute<KELComboColor>(color)->GetCombo()->PickLine(2));
  // Even forced, the writes are refused and the controls show the objects again.
  symbol->SetValue(5, 1);
  color->SetValue(255, 0, 0, 255, 1);
  EXPECT_EQ(p->Graphic().symbol, 3u);
  EXPECT_EQ(p->Graphic().color, (KELRgba{1, 2, 3, 255}));
  EXPECT_TRUE(UndoNames().empty());
  EXPECT_EQ(Of(color).sensitivity, KELSensDisabled);

  // A neutral header applies nothing.
  KELDrwElement* q = Point("q", 4);
  // Makes the first point writable again. The neutral state that follows then comes from the
  // symbols 3 and 4 and not from the read-only answer.
  KELDrwFaults(p).SetAnswer(KELDrwAnswer::Normal);
  Select({q});
  // Stops here if the header is not neutral, because the apply below would then be a different
  // case.
  ASSERT_EQ(Of(symbol).sensitivity, KELSensNeutral);
  symbol->ApplyToWorkList(1);
  EXPECT_EQ(p->Graphic().symbol, 3u);
  EXPECT_EQ(q->Graphic().symbol, 4u);
}

// With nothing selected, the headers offer the width 2 and the symbol 8 for new objects. A pick
// replaces the stored value, makes no undo step and, with a values holder present, no report.
TEST_F(GraphicHeadersTest, CreationValuesWithNothingSelected) {
  auto* thickness = Show<KELDrwHeaderThicknessR11>("DrwThickness");
  auto* symbol = Show<KELDrwHeaderSymbol>("DrwPointType");
  unsigned int v = 0;
  EXPECT_EQ(thickness->GetStoredValue(&v), KELStatusOK);
  EXPECT_EQ(v, 2u);
  symbol->GetStoredValue(&v);
  EXPECT_EQ(v, 8u);
  ASSERT_TRUE(Attribute<KELComboWeight>(thickness)->GetCombo()->PickLine(4));
  thickness->GetStoredValue(&v);
  EXPECT_EQ(v, 4u);
  EXPECT_EQ(Reports("", "No values manager"), 0);
  EXPECT_TRUE(UndoNames().empty());

  // A header without a values holder still takes the value, with the report.
  auto* bare = new KELDrwHeaderLineTypeR11(nullptr);
  headers.push_back(bare);
  toolbar->AddHeader(bare);
  ASSERT_TRUE(Attribute<KELComboDashed>(bare)->GetCombo()->PickLine(3));
  bare->GetStoredValue(&v);
  EXPECT_EQ(v, 4u);
  EXPECT_EQ(Reports("", "No values manager"), 1);
}

// Sets the size, text height and symbol to something else first, then expects the reset to bring
// all three back.
TEST_F(GraphicHeadersTest, PointTypeResetRewritesItsGeometry) {
  auto* symbol = Show<KELDrwHeaderSymbol>("DrwPointType");
  symbol->SetVisibleTextWidth(7);
  symbol->SetVisibleTextHeight(20);
  symbol->SetValue(3, 0);
  symbol->ResetValue();
  EXPECT_EQ(symbol->GetVisibleTextWidth(), 2);
  EXPECT_EQ(symbol->GetVisibleTextHeight(), 9);
  // After the restart the width is read from the saved preferences. Finding 2 and not 7 shows that
  // the reset was saved and not just applied to the running header.
  RestartHost();
  int width = 0;
  Preferences()->ReadAttr("_visibleTextWidth", &width, 1);
  EXPECT_EQ(width, 2);
  unsigned int v = 0;
  symbol->GetStoredValue(&v);
  EXPECT_EQ(v, 8u);
}

// The default is black or white, depending on the colour the standard sets for the view sheet.
// Black gives black, while a single component of 1 is enough for white, so it does not depend on
// brightness: 40 40 40 is dark and still gives white. In context 0 the same setting gives black.
TEST_F(GraphicHeadersTest, DefaultColourFollowsTheViewSheetColour) {
  struct Case {
    const char* setting;  // empty: the standard has none
    int context;
    unsigned int expected;
  };
  const Case cases[] = {
      {"0 0 0", 1, 0}, {"", 1, 0}, {"0 0 1", 1, 255}, {"40 40 40", 1, 255}, {"40 40 40", 0, 0},
  };
  KELDrwElement* view = Make(K::View, "view");
  // The standard is attached to this view below, so the view has to be the active one for its
  // colour to count.
  document->SetActiveView(view);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " context " + std::to_string(c.context));
    std::string text = "standard \"TEST\"\n";
    // For the third case the text gains the line "setting General.SheetColors.View.Color integer 0
    // 0 1".
    if (*c.setting) text += std::string("setting General.SheetColors.View.Color integer ") + c.setting + "\n";
    KELDrwStandardDefinition definition;
    std::string error;
    EXPECT_TRUE(KELDrwStandardFile::Parse(text, "test.std", definition, error)) << error;
    auto standard =
        KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(std::make_shared<const KELDrwStandardDefinition>(definition)));
    view->SetStandard(standard.get());
    KELDrwPropTbServices wks(static_cast<KELDrwPropTbServices::WksType>(c.context));
    // A new header per case, made after the standard is in place. Its stored colour is read
    // without any other call, so it is the default it was created with.
    auto* color = dynamic_cast<KELDrwHeaderColorR11*>(wks.CreateWksPropHeader("DrwColor", 0));
    EXPECT_NE(color, nullptr);
    if (!color) continue;
    unsigned int rgba[4] = {};
    color->GetStoredValue(&rgba[0], &rgba[1], &rgba[2], &rgba[3]);
    EXPECT_EQ((std::array<unsigned int, 4>{rgba[0], rgba[1], rgba[2], rgba[3]}),
              (std::array<unsigned int, 4>{c.expected, c.expected, c.expected, 255}));
    color->Release();
    // Takes the standard off again, so the next case starts from a view without one.
    view->SetStandard(nullptr);
  }
}

// Sets values in the headers and reads them through the interface of the creation commands. Font
// and frame share the colour of the one colour header, and the alpha 7 given there is read back as
// 255.
TEST_F(GraphicHeadersTest, CreationCommandsReadTheGraphicValues) {
  auto* color = Show<KELDrwHeaderColorR11>("DrwColor");
  auto* thickness = Show<KELDrwHeaderThicknessR11>("DrwThickness");
  auto* lineType = Show<KELDrwHeaderLineTypeR11>("DrwLineType");
  color->SetValue(255, 128, 0, 7, 0);
  thickness->SetValue(0, 0);
  lineType->SetValue(0, 0);
  KELIDrwTextProperties_var text = TextProperties();
  ASSERT_TRUE(text);
  // Width and type start at 9, because the expected 0 is a valid value and must be told apart from
  // a variable nobody wrote.
  unsigned int c[4] = {}, f[4] = {}, width = 9, type = 9;
  EXPECT_EQ(text->GetFontColor(c[0], c[1], c[2], c[3]), S_OK);
  EXPECT_EQ(text->GetFrameColor(f[0], f[1], f[2], f[3]), S_OK);
  EXPECT_EQ(text->GetFrameThickness(width), S_OK);
  EXPECT_EQ(text->GetFrameLineType(type), S_OK);
  EXPECT_EQ((std::array<unsigned int, 4>{c[0], c[1], c[2], c[3]}), (std::array<unsigned int, 4>{255, 128, 0, 255}));
  EXPECT_EQ((std::array<unsigned int, 4>{f[0], f[1], f[2], f[3]}), (std::array<unsigned int, 4>{255, 128, 0, 255}));
  EXPECT_EQ(width, 0u);
  EXPECT_EQ(type, 0u);

  // Mixed objects give no value, and the defaults.
  Select({Curve("a", 1, 2), Curve("b", 3, 4)});
  // A failed read still fills in its result: the caller gets E_FAIL together with 1, so it can go
  // on with that default.
  EXPECT_EQ(text->GetFrameThickness(width), E_FAIL);
  EXPECT_EQ(width, 1u);
  EXPECT_EQ(text->GetFrameLineType(type), E_FAIL);
  EXPECT_EQ(type, 1u);
  // The two curves differ in width and line type but not in colour, so this read succeeds on the
  // same selection.
  EXPECT_EQ(text->GetFontColor(c[0], c[1], c[2], c[3]), S_OK);  // both black
}
