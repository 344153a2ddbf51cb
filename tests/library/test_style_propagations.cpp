// The dimension, graphic and pattern propagations of a style, and the bridge to the host's own
// graphic-properties toolbar.
#include "KELDrwFaults.h"
#include "KELDrwGraphPropTbToolbox.h"
#include "KELDrwHeaderColorR11.h"
#include "KELDrwHeaderDimLine.h"
#include "KELDrwHeaderLineTypeR11.h"
#include "KELDrwHeaderPrecision.h"
#include "KELDrwHeaderStyleDimensionProperties.h"
#include "KELDrwHeaderStylePatternProperties.h"
#include "KELDrwHeaderStyleVisProperties.h"
#include "KELDrwHeaderSymbol.h"
#include "KELDrwHeaderThicknessR11.h"
#include "KELDrwHeaderToleranceDescription.h"
#include "KELDrwStyle.h"
#include "KELGraphicPropertiesToolbarManager.h"
#include "KELPathElement.h"
#include "KELTestHeaders.h"
#include "KELTestTextToolbar.h"

namespace {
// Checks how the values of a style reach the headers of a drafting toolbar, and how graphic values
// reach the host's own toolbar instead. A typical test writes a mode to the setting repository,
// builds a holder for a workshop context, shows headers, runs a propagation on a style and reads
// back what the headers or the host toolbar now hold. Later tests call the host toolbar bridge
// directly with document elements. The setting repository, the host toolbar manager and the
// diagnostics outlive a single step, so modes and toolbar are reset at teardown and reports are
// cleared before they are counted.
class StylePropagationTest : public KELTestTextToolbar {
 protected:
  void TearDown() override {
    // The repository is reached by name and not owned by the test, so a mode of 3 written by a
    // parameter row would otherwise still lock the header in a later test. 2 is the mode that
    // follows the style.
    KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbPrecisionSetting", 2);
    // Rows that expect an unwritten host toolbar look for state 16 and creation flag 0, which
    // holds only if values set by an earlier test are gone.
    KELGraphicPropertiesToolbarManager::GetManager()->Reset();
    KELTestTextToolbar::TearDown();
  }
  // The returned KELVar keeps the style for the length of the test, so no test releases a style by
  // hand, unlike the holders made with plain new.
  KELVar<KELDrwStyle> Style(const char* type) { return KELVar<KELDrwStyle>::Adopt(new KELDrwStyle("S", type)); }
  static KELGraphicPropertiesToolbarManager* HostToolbar() { return KELGraphicPropertiesToolbarManager::GetManager(); }
};

struct PrecisionCase {
  const char* name;
  // Zero asks for the sensitivity alone; nonzero also puts the style's value into the header.
  unsigned char apply;
  int mode;
  unsigned long sensitivity;
  // Compared only when apply is nonzero. With apply 0 the header must keep the value it had before
  // the call.
  double shown;
};
class DimensionPropagationTest : public StylePropagationTest, public ::testing::WithParamInterface<PrecisionCase> {};

TEST_P(DimensionPropagationTest, ThePrecisionHeaderFollowsItsModeAndShowsTheStylesValueWhenAsked) {
  const PrecisionCase& c = GetParam();
  // The mode has to be in the repository before the propagation runs, because the sensitivity
  // follows from it: 2 leaves the header enabled, 3 disables it.
  KELSettingRepository::GetRepository("DraftingOptions")->WriteAttr("KELDrwTbPrecisionSetting", c.mode);
  auto* holder = new KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext);
  auto* precision = Show<KELDrwHeaderPrecision>("DrwPrecision");
  ASSERT_TRUE(precision);
  // Remembers what the header shows on its own, which is the expected value for the row that
  // passes apply 0.
  double before = 0;
  precision->GetSelectedValue(before);
  auto style = Style("DistanceLengthDimension");
  style->SetPrecisionValue(0.1);
  KELDrwHeaderStyleDimensionProperties propagation;
  // The other dimension headers are not in this toolbar: reported, and the answer says so.
  EXPECT_EQ(propagation.PropagateDimensionProperties(KELIDrwDimensionProperties_var(style.get()), c.apply, holder),
            E_FAIL);
  EXPECT_FALSE(KELDiagnostics::Assertions().empty());
  // Checked after an E_FAIL answer on purpose: headers missing from the toolbar must not keep the
  // precision header from getting its sensitivity and value.
  EXPECT_EQ(precision->GetSensitivity(), c.sensitivity);
  double shown = 0;
  precision->GetSelectedValue(shown);
  EXPECT_DOUBLE_EQ(shown, c.apply ? c.shown : before);
  holder->Release();
}

INSTANTIATE_TEST_SUITE_P(Modes, DimensionPropagationTest,
                         ::testing::Values(PrecisionCase{"SensitivityOnly", 0, 2, KELSensEnabled, 0.1},
                                           PrecisionCase{"FollowingTheStyle", 1, 2, KELSensEnabled, 0.1},
                                           PrecisionCase{"LockedToTheStyle", 1, 3, KELSensDisabled, 0.1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StylePropagationTest, AStyleWithoutToleranceShowsNoToleranceAndAFailedNameLeavesBothHeaders) {
  auto* holder = new KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext);
  auto* description = Show<KELDrwHeaderToleranceDescription>("DrwTolDescrip");
  Show("DrwTolerance");
  auto style = Style("DistanceLengthDimension");
  // Gives the style tolerance values but no tolerance name, so the description header has no name
  // to take from it.
  style->SetToleranceValues(-0.1, 0.2);
  KELDrwHeaderStyleDimensionProperties propagation;
  propagation.PropagateDimensionProperties(KELIDrwDimensionProperties_var(style.get()), 1, holder);
  KELUnicodeString name("unchanged");
  description->GetSelectedValue(name);
  EXPECT_TRUE(name.IsEmpty() || name.str().find("TOL") == std::string::npos) << name.str();
  // An empty facet is answered with E_INVALIDARG here, while the pattern propagation answers a
  // null one with E_UNEXPECTED.
  EXPECT_EQ(propagation.PropagateDimensionProperties(KELIDrwDimensionProperties_var(), 1, holder), E_INVALIDARG);
  // The first call ran without all dimension headers and may have left reports. They are dropped
  // so that the last check of this test sees just the calls made without a manager.
  KELDiagnostics::Clear();
  // No toolbar manager: nothing is touched; the answer tells the values were read.
  toolbar->Hide();
  KELDrwPropTbManagerImpl::ReleaseManager();
  EXPECT_EQ(propagation.PropagateDimensionProperties(KELIDrwDimensionProperties_var(style.get()), 1, holder), S_OK);
  // With both tolerance reads failing the answer turns from S_OK to E_FAIL although there is still
  // no toolbar, so the result reflects reading the style and not showing it. Neither call may add
  // a report.
  KELDrwFaults(style.get()).SetAttributeAnswer("ToleranceDescription", KELDrwAnswer::Fail);
  KELDrwFaults(style.get()).SetAttributeAnswer("ToleranceValues", KELDrwAnswer::Fail);
  EXPECT_EQ(propagation.PropagateDimensionProperties(KELIDrwDimensionProperties_var(style.get()), 1, holder), E_FAIL);
  EXPECT_TRUE(KELDiagnostics::Assertions().empty());
  holder->Release();
}

// The four graphic headers of a drafting workshop take a style's values row by row.
struct GraphicRowCase {
  const char* name;
  int context;  // the holder's workshop context: 0 drawings, 1 sheets
  int mode;
  unsigned char apply;
  bool mixed;
  // Makes the style's graphic read fail. The headers then keep the neutral sensitivity set
  // beforehand, and status is not compared, so the value in that row's last column has no effect.
  bool readFails;
  unsigned long sensitivity;
  long status;
};
// The four graphic modes of a workshop context's repository, following the style again afterwards.
template <class Case>
class GraphicModesTest : public StylePropagationTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Restores the modes in the repository of the current row's context, the same one the test wrote
  // to, before the base class resets the rest.
  void TearDown() override {
    SetGraphicModes(KELDrwPropTbValues::FollowStyle);
    StylePropagationTest::TearDown();
  }
  // Case must have an int member context from 0 to 3, since it indexes the table without a check.
  // Context 1 writes to KEL2DLToolsOptions, while 0 and 3 share DraftingOptions. GetParam needs
  // this-> because its base class depends on the template parameter.
  void SetGraphicModes(int mode) {
    static const char* const repositories[] = {"DraftingOptions", "KEL2DLToolsOptions", "KELTPSEditor",
                                               "DraftingOptions"};
    for (const char* name :
         {"KELDrwTbColorSetting", "KELDrwTbThicknessSetting", "KELDrwTbLineTypeSetting", "KELDrwTbPointTypeSetting"})
      KELSettingRepository::GetRepository(repositories[this->GetParam().context])->WriteAttr(name, mode);
  }
};
using GraphicRowsTest = GraphicModesTest<GraphicRowCase>;

TEST_P(GraphicRowsTest, EachGraphicHeaderTakesTheStylesValueSensitivityAndStatus) {
  const GraphicRowCase& c = GetParam();
  SetGraphicModes(c.mode);
  // The holder carries the same context whose repository was just written. A sheet row can
  // therefore come out disabled only if the propagation reads the modes of that context.
  auto* holder = new KELDrwPropTbValues(c.context);
  auto* color = Show<KELDrwHeaderColorR11>("DrwColor");
  auto* thickness = Show<KELDrwHeaderThicknessR11>("DrwThickness");
  auto* line = Show<KELDrwHeaderLineTypeR11>("DrwLineType");
  auto* point = Show<KELDrwHeaderSymbol>("DrwPointType");
  ASSERT_TRUE(color && thickness && line && point);
  KELDrwPropertiesHeader* all[] = {color, thickness, line, point};
  // A known starting point: in the failed read row, a sensitivity that is still neutral shows that
  // the headers were not touched.
  for (KELDrwPropertiesHeader* h : all) h->SetSensitivity(KELSensNeutral);
  // Slots 0 to 2 hold the colour, 3 the thickness, 4 the line type and 5 the symbol. The arrays
  // shown and expected below use the same order.
  unsigned int before[6];
  color->GetStoredValue(&before[0], &before[1], &before[2], nullptr);
  thickness->GetStoredValue(&before[3]);
  line->GetStoredValue(&before[4]);
  point->GetStoredValue(&before[5]);
  // The host toolbar belongs to other workshops: a drafting propagation leaves it alone.
  HostToolbar()->SetColor(1, 2, 3, 8, -1);

  auto style = Style("Curve");
  style->Graphic().color = {10, 20, 30, 255};
  style->Graphic().width = 5;
  style->Graphic().lineType = 4;
  // The symbol is set on a part of the style, while colour, width and line type are set on the
  // style's own graphic.
  style->Part(2).symbol = 3;
  if (c.mixed) style->SetPartsDisagree("Graphic");
  if (c.readFails) KELDrwFaults(style.get()).SetAttributeAnswer("Graphic", KELDrwAnswer::Fail);
  KELDrwHeaderStyleVisProperties propagation;
  // The answer is S_OK in every row, including the one whose graphic read fails, so a caller
  // cannot learn of that failure from the result.
  EXPECT_EQ(propagation.PropagateVisProperties(KELIVisProperties_var(style.get()), c.apply, 100, holder), S_OK);

  for (KELDrwPropertiesHeader* h : all) {
    EXPECT_EQ(h->GetSensitivity(), c.sensitivity) << h->GetID().str();
    if (!c.readFails) {
      EXPECT_EQ(h->GetStatus(), c.status) << h->GetID().str();
    }
  }
  // Mixed parts do not matter here: a mixed row with apply 1 still shows the style's values and
  // differs only in sensitivity and status.
  const bool shows = c.apply && !c.readFails;
  unsigned int shown[6];
  color->GetStoredValue(&shown[0], &shown[1], &shown[2], nullptr);
  thickness->GetStoredValue(&shown[3]);
  line->GetStoredValue(&shown[4]);
  point->GetStoredValue(&shown[5]);
  const unsigned int expected[6] = {10, 20, 30, 5, 4, 3};
  // In FollowingTheStyle slot 0 must read 10. In SensitivityOnly it must equal whatever the colour
  // header held before the call.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[i], shows ? expected[i] : before[i]) << i;
  unsigned int r = 0, g = 0, b = 0;
  int state = 0;
  HostToolbar()->GetColor(r, g, b, state, 1);
  // Red was set to 1 above; 10 here would mean the style's colour had leaked into the host
  // toolbar.
  EXPECT_EQ(r, 1u);
  holder->Release();
}

// Modes 0 and 2 give enabled headers and 3 gives disabled ones. Mixed parts turn enabled into
// neutral, but a lock wins: mode 3 with mixed parts stays disabled. A failed read comes before the
// mode, so even mode 3 leaves the headers neutral.
INSTANTIATE_TEST_SUITE_P(
    Rows, GraphicRowsTest,
    ::testing::Values(GraphicRowCase{"FollowingTheStyle", 0, 2, 1, false, false, KELSensEnabled, KELStatusOK},
                      GraphicRowCase{"SensitivityOnly", 0, 2, 0, false, false, KELSensEnabled, KELStatusOK},
                      GraphicRowCase{"OneValueForEveryStyle", 0, 0, 1, false, false, KELSensEnabled, KELStatusOK},
                      GraphicRowCase{"LockedToTheStyle", 0, 3, 1, false, false, KELSensDisabled, KELStatusOK},
                      GraphicRowCase{"LockedWithoutValues", 0, 3, 0, false, false, KELSensDisabled, KELStatusOK},
                      GraphicRowCase{"MixedPartsAreNeutral", 0, 2, 1, true, false, KELSensNeutral, KELStatusMixed},
                      GraphicRowCase{"MixedAndLocked", 0, 3, 1, true, false, KELSensDisabled, KELStatusMixed},
                      GraphicRowCase{"SheetWorkshop", 1, 2, 1, false, false, KELSensEnabled, KELStatusOK},
                      GraphicRowCase{"SheetWorkshopLocked", 1, 3, 1, true, false, KELSensDisabled, KELStatusMixed},
                      GraphicRowCase{"AFailedReadLeavesTheHeaders", 0, 3, 1, false, true, KELSensNeutral, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Workshops of contexts 2 and 3 have no drafting graphic toolbar: the host's takes the values.
struct HostToolbarCase {
  const char* name;
  int context;
  int mode;  // of every graphic property
  unsigned char apply;
  // Passed on to the propagation, where it decides how black is shown: with 50 a black style
  // reaches the toolbar with red 255, with 100 it stays 0.
  int standardValue;
  bool mixed;
  // False means the toolbar must be left as it was: state 16 and creation flag 0. The columns
  // shownRed and state are then not used.
  bool written;
  unsigned int shownRed;
  // 8 when the toolbar holds one value, 32 when the style's parts disagree.
  int state;
};
using HostToolbarPropagationTest = GraphicModesTest<HostToolbarCase>;

TEST_P(HostToolbarPropagationTest, OutsideDraftingWorkshopsTheStylesGraphicValuesGoToTheHostToolbar) {
  const HostToolbarCase& c = GetParam();
  SetGraphicModes(c.mode);
  auto* holder = new KELDrwPropTbValues(c.context);
  auto style = Style("Curve");
  style->Graphic().color = {0, 0, 0, 255};
  style->Graphic().width = 5;
  style->Graphic().lineType = 4;
  style->Part(2).symbol = 3;
  if (c.mixed) style->SetPartsDisagree("Graphic");
  KELDrwHeaderStyleVisProperties propagation;
  EXPECT_EQ(propagation.PropagateVisProperties(KELIVisProperties_var(style.get()), c.apply, c.standardValue, holder),
            S_OK);
  // Starts at 7, which no row expects, so a query that leaves the colour unset cannot pass as 0 or
  // 255.
  unsigned int r = 7, g = 7, b = 7, value = 0;
  int state = 0, flag = 0;
  HostToolbar()->GetColor(r, g, b, state, 1);
  EXPECT_EQ(state, c.written ? c.state : 16);
  if (c.written) {
    EXPECT_EQ(r, c.shownRed);
  }
  // A written value also becomes the default for new objects, even in the mixed row, where the
  // shown state is 32 but the flag is still 1.
  HostToolbar()->GetDefaultCreationColor(r, g, b, flag);
  EXPECT_EQ(flag, c.written ? 1 : 0);
  if (c.written) {
    EXPECT_EQ(r, c.shownRed);
  }
  // The other three go the same way, in their own places.
  const unsigned int expected[] = {4, 5, 3};
  int i = 0;
  // The three getters share one signature, so a member pointer lets one loop body check them all.
  // A getter added here needs its value at the same position in expected.
  for (auto query : {&KELGraphicPropertiesToolbarManager::GetLineType, &KELGraphicPropertiesToolbarManager::GetWidth,
                     &KELGraphicPropertiesToolbarManager::GetSymbolType}) {
    (HostToolbar()->*query)(value, state, 1);
    EXPECT_EQ(state, c.written ? c.state : 16) << i;
    if (c.written) {
      EXPECT_EQ(value, expected[i]) << i;
    }
    ++i;
  }
  holder->Release();
}

// Mode 0 leaves the host toolbar unwritten, although the same mode still fills the drafting
// headers in the rows above. Mode 3 writes just like mode 2, with state 8.
INSTANTIATE_TEST_SUITE_P(Workshops, HostToolbarPropagationTest,
                         ::testing::Values(HostToolbarCase{"OldStandardBlackIsWhite", 2, 2, 1, 50, false, true, 255, 8},
                                           HostToolbarCase{"NewStandardBlackStays", 2, 2, 1, 100, false, true, 0, 8},
                                           HostToolbarCase{"MixedValuesAreNeutral", 2, 2, 1, 100, true, true, 0, 32},
                                           HostToolbarCase{"ContextThree", 3, 2, 1, 100, false, true, 0, 8},
                                           HostToolbarCase{"LockedToTheStyle", 3, 3, 1, 100, false, true, 0, 8},
                                           HostToolbarCase{"OneValueForEveryStyleLeavesTheToolbar", 2, 0, 1, 100, false,
                                                           false, 0, 0},
                                           HostToolbarCase{"WithoutValues", 3, 2, 0, 100, false, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StylePropagationTest, WithTheDraftingColourHeaderShownTheHostToolbarIsLeftAlone) {
  // A bare header with this name is enough to make the bridge give up the host toolbar, and the
  // effect lasts until the header is released below.
  auto* color = new KELTestHeader("DrwColor");
  EXPECT_EQ(KELDrwGraphPropTbToolbox::GetManager(), nullptr);
  EXPECT_EQ(KELDrwGraphPropTbToolbox::Empty(), E_FAIL);
  KELVisPropertiesValues values;
  EXPECT_EQ(KELDrwGraphPropTbToolbox::GetToolbarValues(values, 11), E_FAIL);
  KELDrwElement* curve = Make(KELDrwElementKind::Curve, "c");
  EXPECT_EQ(KELDrwGraphPropTbToolbox::AddElement(editor, curve->AsUnknown(), true), E_FAIL);
  // Removing answers S_FALSE, which is a success code, where adding fails with E_FAIL. A caller
  // that tests with SUCCEEDED sees the two differently.
  EXPECT_EQ(KELDrwGraphPropTbToolbox::RemoveElement(editor, curve->AsUnknown(), true), S_FALSE);
  EXPECT_EQ(HostToolbar()->GetElementCount(), 0);
  color->Release();
  EXPECT_NE(KELDrwGraphPropTbToolbox::GetManager(), nullptr);
}

TEST_F(StylePropagationTest, TheHostToolbarShowsTheObjectsHandedToItByTheirPathFromTheEditor) {
  KELDrwElement* view = Make(KELDrwElementKind::View, "v");
  KELDrwElement* red = Make(KELDrwElementKind::Curve, "red", view);
  KELDrwElement* blue = Make(KELDrwElementKind::Curve, "blue", view);
  red->Graphic().color = {255, 0, 0, 255};
  blue->Graphic().color = {0, 0, 255, 255};
  // Taken before the first add, so the later checks measure just the references the toolbar takes
  // and gives back.
  const unsigned long base = red->GetRefCount();
  ASSERT_EQ(KELDrwGraphPropTbToolbox::AddElement(editor, red->AsUnknown(), true), S_OK);
  unsigned int r = 0, g = 0, b = 0;
  int state = 0;
  HostToolbar()->GetColor(r, g, b, state, 1);
  EXPECT_EQ(r, 255u);
  EXPECT_EQ(state, 8);
  EXPECT_EQ(red->GetRefCount(), base + 1);  // held by the toolbar's path
  ASSERT_EQ(KELDrwGraphPropTbToolbox::AddElement(editor, blue->AsUnknown(), true), S_OK);
  HostToolbar()->GetColor(r, g, b, state, 1);
  // Red and blue disagree, so the state goes from 8 to 32. Once blue is removed a single colour is
  // left and it returns to 8.
  EXPECT_EQ(state, 32);
  // Taken back by the object alone: the toolbar's path was built anew from the editor.
  EXPECT_EQ(KELDrwGraphPropTbToolbox::RemoveElement(editor, blue->AsUnknown(), true), S_OK);
  HostToolbar()->GetColor(r, g, b, state, 1);
  EXPECT_EQ(state, 8);
  // Blue is already gone: a second removal still answers S_OK and must not take red out instead.
  EXPECT_EQ(KELDrwGraphPropTbToolbox::RemoveElement(editor, blue->AsUnknown(), true), S_OK);
  EXPECT_EQ(HostToolbar()->GetElementCount(), 1);
  EXPECT_EQ(KELDrwGraphPropTbToolbox::Empty(), S_OK);
  EXPECT_EQ(HostToolbar()->GetElementCount(), 0);
  // Emptying the toolbar also lets go of the path that held the curve, so the count is back at its
  // starting value.
  EXPECT_EQ(red->GetRefCount(), base);
  EXPECT_TRUE(KELDiagnostics::Assertions().empty());
}

TEST_F(StylePropagationTest, AnObjectWithoutAPathFromTheEditorIsReportedAndNotShown) {
  auto* other = new KELDocument("Other");
  KELDrwElement* elsewhere = other->CreateElement(KELDrwElementKind::Curve, "elsewhere");
  // Created as a user step so that the undo stack has something to take back. The pointer is then
  // used for an object that no longer has its place in the document.
  KELDrwElement* undone = document->CreateElementAsUser(KELDrwElementKind::Curve, "undone");
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  auto plain = KELVar<KELPathElement>::Adopt(new KELPathElement(nullptr));
  KELDrwElement* curve = Make(KELDrwElementKind::Curve, "c");
  struct Case {
    const char* name;
    KELFrmEditor* editor;
    KELBaseUnknown* object;
    const char* text;
  } cases[] = {
      {"NoEditor", nullptr, curve->AsUnknown(), ""},           {"NoObject", editor, nullptr, ""},
      {"NoPathBuilding", editor, plain.get(), "NULL handler"}, {"AnotherDocument", editor, elsewhere->AsUnknown(), ""},
      {"CreationUndone", editor, undone->AsUnknown(), ""},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the count of 2 below stands for one report from the add and one
    // from the remove.
    KELDiagnostics::Clear();
    EXPECT_EQ(KELDrwGraphPropTbToolbox::AddElement(c.editor, c.object, true), E_UNEXPECTED) << c.name;
    EXPECT_EQ(KELDrwGraphPropTbToolbox::RemoveElement(c.editor, c.object, true), E_UNEXPECTED) << c.name;
    EXPECT_EQ(Reports("ON POINTER ", c.text), 2) << c.name;
    EXPECT_EQ(HostToolbar()->GetElementCount(), 0) << c.name;
  }
  // These reports were provoked on purpose and are dropped before the test ends.
  KELDiagnostics::Clear();
  other->Release();
}

TEST_F(StylePropagationTest, TheHostToolbarsFlaggedValidValuesGoIntoNewObjects) {
  KELGraphicPropertiesToolbarManager* host = HostToolbar();
  // Colour meets both conditions for new objects, state 8 and a creation default. Width lacks the
  // default and line type has state 32, so the curve gets red 255 but keeps width 1 and line type
  // 1 rather than 5 and 3.
  host->SetColor(255, 0, 0, 8, -1);
  host->SetDefaultCreationColor(255, 0, 0, 1, 1);
  host->SetWidth(5, 8, -1);  // shown, but no creation default
  host->SetLineType(3, 32, -1);
  host->SetDefaultCreationLineType(3, 1, 1);  // a default, but the toolbar is neutral
  KELDrwElement* curve = Make(KELDrwElementKind::Curve, "c");
  EXPECT_EQ(KELDrwGraphPropTbToolbox::ApplyToolbarValues(KELIVisProperties_var(curve->AsUnknown()), KELVisGeomLine, 11,
                                                         false),
            S_OK);
  EXPECT_EQ(curve->Graphic().color[0], 255u);
  EXPECT_EQ(curve->Graphic().color[1], 0u);
  EXPECT_EQ(curve->Graphic().width, 1u);
  EXPECT_EQ(curve->Graphic().lineType, 1u);
  KELUndoStack::Get().Clear();
  // The toolbar's line type 0 reads as the solid line.
  KELVisPropertiesValues values;
  // Seeded with 7 so that the 1 read below must have been written by GetToolbarValues.
  values.SetLineType(7);
  EXPECT_EQ(host->SetLineType(0, 8, -1), S_OK);
  EXPECT_EQ(KELDrwGraphPropTbToolbox::GetToolbarValues(values, 3), S_OK);
  unsigned int line = 0;
  values.GetLineType(line);
  EXPECT_EQ(line, 1u);
}

TEST_F(StylePropagationTest, APatternPropagationWithoutItsHeaderAnswersZeroAndANullFacetIsReported) {
  auto* holder = new KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext);
  auto style = Style("AreaFill");
  KELHatchingPattern hatch(0);
  hatch.InitHatch(1);
  style->SetPattern(&hatch, 1);
  KELDrwHeaderStylePatternProperties propagation;
  // No pattern header is shown, yet the answer is S_OK. A dimension propagation with headers
  // missing answers E_FAIL instead.
  EXPECT_EQ(propagation.PropagatePatternProperties(style.get(), 1, holder), S_OK);
  EXPECT_EQ(propagation.PropagatePatternProperties(nullptr, 1, holder), E_UNEXPECTED);
  // The one report belongs to the null call; the call without a header must add none.
  EXPECT_EQ(KELDiagnostics::Assertions().size(), 1u);
  KELDiagnostics::Clear();
  holder->Release();
}

TEST_F(StylePropagationTest, AFullDimensionToolbarTakesEveryValueOfTheStyleWithoutAReport) {
  auto* holder = new KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext);
  // Together with the four shown next, this completes the set of headers the dimension propagation
  // looks for. With the precision header alone the same call answers E_FAIL and leaves a report.
  auto* line = Show<KELDrwHeaderDimLine>("DrwDimLine");
  Show("DrwNumDisp");
  Show("DrwTolerance");
  Show("DrwTolDescrip");
  auto* precision = Show<KELDrwHeaderPrecision>("DrwPrecision");
  ASSERT_TRUE(line && precision);
  auto style = Style("DistanceLengthDimension");
  style->SetDimLine(2);
  style->SetPrecisionValue(0.1);
  // Drops anything reported while the headers and the style were set up, so the check below covers
  // the propagation alone.
  KELDiagnostics::Clear();
  KELDrwHeaderStyleDimensionProperties propagation;
  EXPECT_EQ(propagation.PropagateDimensionProperties(KELIDrwDimensionProperties_var(style.get()), 1, holder), S_OK);
  EXPECT_TRUE(KELDiagnostics::Assertions().empty());
  int shape = 0;
  line->GetSelectedValue(shape);
  EXPECT_EQ(shape, 2);
  double shown = 0;
  precision->GetSelectedValue(shown);
  EXPECT_DOUBLE_EQ(shown, 0.1);
  holder->Release();
}
}  // namespace
