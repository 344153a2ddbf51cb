// The values holder: modes read from the workshop's settings, and what resolve and remember do
// with a style's values in each mode.
#include <memory>

#include "KELDrwFaults.h"
#include "KELDrwStyle.h"
#include "KELTestToolbars.h"

namespace {
using P = KELDrwPropTbValues;

struct HolderDeleter {
  void operator()(KELDrwPropTbValues* v) const { v->Release(); }
};
using Holder = std::unique_ptr<KELDrwPropTbValues, HolderDeleter>;
struct StyleDeleter {
  void operator()(KELDrwStyle* s) const { s->Release(); }
};
using Style = std::unique_ptr<KELDrwStyle, StyleDeleter>;

Style MakeStyle(const char* name, const char* type) { return Style(new KELDrwStyle(name, type)); }

void SetMode(const char* repository, const char* setting, int mode) {
  KELSettingRepository::GetRepository(repository)->WriteAttr(setting, mode);
}

int ReportsWithKind(const char* kind) {
  int n = 0;
  for (const auto& a : KELDiagnostics::Assertions()) n += a.kind == kind;
  return n;
}

KELHatchingPattern Hatching(float angle) {
  KELHatchingPattern p(0);
  p.InitHatch(1);
  p.GetHatching(1).angle = angle;
  p.GetHatching(1).pitch = 3.0f;
  return p;
}
}  // namespace

class ValuesHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELTestResetHostState();
    KELDiagnostics::Clear();
  }
  void TearDown() override {
    KELTestResetHostState();
    KELUndoStack::Get().Clear();
    KELDiagnostics::Clear();
  }
  static Holder Make(int context) { return Holder(new KELDrwPropTbValues(context)); }
};

TEST_F(ValuesHolderTest, ModesComeFromTheRepositoryOfTheWorkshopContext) {
  struct Case {
    const char* what;
    int context;
    const char* repository;
    const char* setting;
    int written;
    P::Property property;
    int expected;
    bool reported;
  };
  const Case cases[] = {
      {"drafting context", 0, "DraftingOptions", "KELDrwTbBoldSetting", 0, P::Bold, 0, false},
      {"2D layout context reads its own", 1, "KEL2DLToolsOptions", "KELDrwTbFontSizeSetting", 1, P::FontSize, 1, false},
      {"2D layout context ignores drafting", 1, "DraftingOptions", "KELDrwTbFontSizeSetting", 1, P::FontSize, 2, false},
      {"context 3 reads drafting", 3, "DraftingOptions", "KELDrwTbItalicSetting", 3, P::Italic, 3, false},
      {"per type colour in context 3", 3, "DraftingOptions", "KELDrwTbColorSetting", 1, P::Color, 2, true},
      {"per type thickness in context 2", 2, "KELTPSEditor", "KELDrwTbThicknessSetting", 1, P::Thickness, 2, true},
      {"per type colour in context 0", 0, "DraftingOptions", "KELDrwTbColorSetting", 1, P::Color, 1, false},
      {"no pattern in context 2", 2, "KELTPSEditor", "KELDrwTbPatternSetting", 0, P::Pattern, 2, false},
      {"pattern in context 0", 0, "DraftingOptions", "KELDrwTbPatternSetting", 0, P::Pattern, 0, false},
      {"a value that is no mode", 0, "DraftingOptions", "KELDrwTbAnchorPointSetting", 7, P::AnchorPoint, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELTestResetHostState();
    KELDiagnostics::Clear();
    SetMode(c.repository, c.setting, c.written);
    Holder h = Make(c.context);
    EXPECT_EQ(h->GetMode(c.property), c.expected);
    EXPECT_EQ(h->GetWksContext(), c.context);
    EXPECT_EQ(!KELDiagnostics::Assertions().empty(), c.reported);
  }
}

TEST_F(ValuesHolderTest, WithoutItsRepositoryEveryModeFollowsTheStyle) {
  SetMode("DraftingOptions", "KELDrwTbBoldSetting", 0);
  for (int context : {0, 9}) {
    KELDiagnostics::Clear();
    KELSettingRepository::SetAvailable("DraftingOptions", context == 0 ? false : true);
    Holder h = Make(context);
    for (int i = 0; i < P::PropertyCount; ++i) EXPECT_EQ(h->GetMode(static_cast<P::Property>(i)), 2) << i;
    EXPECT_EQ(ReportsWithKind("ON POINTER "), 1) << context;
  }
}

TEST_F(ValuesHolderTest, ToleranceNameAndTextShareOneMode) {
  SetMode("DraftingOptions", "KELDrwTbTolerancesSetting", 1);
  Holder h = Make(0);
  EXPECT_EQ(h->GetToleranceNameMode(), 1);
  EXPECT_EQ(h->GetToleranceTextMode(), 1);
}

// Two styles for two object types; the justification shows which value each mode keeps.
TEST_F(ValuesHolderTest, ResolveAndRememberKeepOneValuePerKeyOfTheMode) {
  struct Case {
    int mode;
    int firstA, firstB;  // resolves of style A, then style B
    int afterA, afterB;  // after remembering 2 while B's type is current
  };
  const Case cases[] = {
      {0, 1, 1, 2, 2},  // one value for every style: the first style's, then the remembered one
      {1, 1, 3, 1, 2},  // one value per object type
      {2, 1, 3, 1, 3},  // the style's value; nothing remembered
      {3, 1, 3, 1, 3},
  };
  Style a = MakeStyle("A", "Text"), b = MakeStyle("B", "Note");
  a->Text().justification = 1;
  b->Text().justification = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SetMode("DraftingOptions", "KELDrwTbJustificationSetting", c.mode);
    Holder h = Make(0);
    h->SetStylesInUse(true);
    auto resolve = [&](KELDrwStyle* s, const char* type) {
      h->SetCurrentObjectType(type);
      int j = 0;
      EXPECT_EQ(h->ResolveJustification(s, j), S_OK);
      return j;
    };
    EXPECT_EQ(resolve(a.get(), "Text"), c.firstA);
    EXPECT_EQ(resolve(b.get(), "Note"), c.firstB);
    EXPECT_EQ(h->RememberJustification(2), S_OK);
    EXPECT_EQ(resolve(a.get(), "Text"), c.afterA);
    EXPECT_EQ(resolve(b.get(), "Note"), c.afterB);
  }
}

TEST_F(ValuesHolderTest, RememberNeedsAResolvedKeyAndStylesInUse) {
  SetMode("DraftingOptions", "KELDrwTbBoldSetting", 0);
  Holder h = Make(0);
  EXPECT_EQ(h->RememberBold(1), S_OK);  // styles not in use: nothing to do
  h->SetStylesInUse(true);
  KELDiagnostics::Clear();
  EXPECT_EQ(h->RememberBold(1), E_UNEXPECTED);
  EXPECT_EQ(ReportsWithKind("ON POINTER "), 1);
  Style s = MakeStyle("S", "Text");
  unsigned char bold = 0;
  s->Text().bold = 0;
  h->ResolveBold(s.get(), bold);
  EXPECT_EQ(h->RememberBold(1), S_OK);
  EXPECT_EQ(h->ResolveBold(s.get(), bold), S_OK);
  EXPECT_EQ(bold, 1);
}

TEST_F(ValuesHolderTest, ResolveFailuresAndTheStylesStatus) {
  SetMode("DraftingOptions", "KELDrwTbFontNameSetting", 0);
  Holder h = Make(0);
  KELUnicodeString name = "kept";
  KELDiagnostics::Clear();
  EXPECT_EQ(h->ResolveFontName(nullptr, name), E_UNEXPECTED);
  ASSERT_EQ(KELDiagnostics::Assertions().size(), 1u);
  EXPECT_EQ(KELDiagnostics::Assertions()[0].text, "NULL handler");

  Style failing = MakeStyle("F", "Text");
  KELDrwFaults(failing.get()).SetAttributeAnswer("FontName", KELDrwAnswer::Fail);
  EXPECT_EQ(h->ResolveFontName(failing.get(), name), E_FAIL);
  EXPECT_EQ(name, KELUnicodeString("kept"));
  // A failed read seeds nothing: the next style's value is the one remembered.
  Style good = MakeStyle("G", "Text");
  good->Text().fontName = "Serif";
  EXPECT_EQ(h->ResolveFontName(good.get(), name), S_OK);
  EXPECT_EQ(name, KELUnicodeString("Serif"));

  // Following the style, the style's own status comes back.
  SetMode("DraftingOptions", "KELDrwTbColorSetting", 2);
  Holder follow = Make(0);
  Style mixed = MakeStyle("M", "Text");
  KELDrwFaults(mixed.get()).SetAttributeAnswer("Graphic", KELDrwAnswer::Mixed);
  unsigned int r = 0, g = 0, b = 0;
  EXPECT_EQ(follow->ResolveColor(mixed.get(), r, g, b), KELStatusMixed);
}

TEST_F(ValuesHolderTest, ColourOfAFacetWithoutLinesComesFromItsPoints) {
  KELDocument* doc = new KELDocument("D");
  KELDrwElement* point = doc->CreateElement(KELDrwElementKind::Point, "p");
  point->Graphic().color = {10, 20, 30, 255};
  Holder h = Make(0);
  unsigned int r = 255, g = 255, b = 255;
  EXPECT_EQ(h->ResolveColor(point, r, g, b), S_OK);
  EXPECT_EQ(r, 10u);
  EXPECT_EQ(g, 20u);
  EXPECT_EQ(b, 30u);
  unsigned int thickness = 9;
  EXPECT_EQ(h->ResolveThickness(point, thickness), E_FAIL);  // points have no line width
  EXPECT_EQ(thickness, 9u);
  doc->Release();
}

TEST_F(ValuesHolderTest, UnderAndOverlineAreKeptAsOneValue) {
  SetMode("DraftingOptions", "KELDrwTbUnderOverLineSetting", 0);
  Holder h = Make(0);
  h->SetStylesInUse(true);
  Style s = MakeStyle("S", "Text");
  s->Text().underline = 1;
  unsigned char under = 0, over = 0;
  EXPECT_EQ(h->ResolveXLine(s.get(), under, over), S_OK);
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 0);
  EXPECT_EQ(h->RememberXLine(0, 2), S_OK);
  EXPECT_EQ(h->ResolveXLine(s.get(), under, over), S_OK);
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1);
}

TEST_F(ValuesHolderTest, ToleranceTextFollowsTheSignRule) {
  struct Case {
    double a, b;
    const char* text;
  };
  const Case cases[] = {
      {-0.1, 0.1, "+-0.1"}, {-0.05, 0.1, "+0.1/-0.05"},    {0.1, 0.1, "+0.1/+0.1"}, {0.2, -0.2, "-0.2/+0.2"},
      {0, 0, "+-0"},        {-0.02, -0.01, "-0.01/-0.02"},
  };
  Holder h = Make(0);
  for (const Case& c : cases) {
    Style s = MakeStyle("T", "ToleranceStyle");
    s->SetToleranceDescription("TOL_NUM2");
    s->SetToleranceValues(c.a, c.b);
    KELUnicodeString text;
    EXPECT_EQ(h->ResolveToleranceText(KELIDrwDimensionProperties_var(s.get()), text), S_OK);
    EXPECT_EQ(text, KELUnicodeString(c.text)) << c.a << " " << c.b;
  }
}

TEST_F(ValuesHolderTest, ToleranceTextWithoutValuesIsTheDescription) {
  struct Case {
    const char* second;
    bool describedFails;
    HRESULT result;
    const char* text;
  };
  const Case cases[] = {
      {"h7", false, S_OK, "ISOALPHA/h7"},
      {"", false, S_OK, "ISOALPHA"},
      {"", true, E_FAIL, "unchanged"},
  };
  Holder h = Make(0);
  for (const Case& c : cases) {
    Style s = MakeStyle("T", "ToleranceStyle");
    s->SetToleranceDescription("ISOALPHA", c.second);
    KELDrwFaults(s.get()).SetAttributeAnswer("ToleranceValues", KELDrwAnswer::Fail);
    if (c.describedFails) KELDrwFaults(s.get()).SetAttributeAnswer("ToleranceDescription", KELDrwAnswer::Fail);
    KELUnicodeString text = "unchanged";
    EXPECT_EQ(h->ResolveToleranceText(KELIDrwDimensionProperties_var(s.get()), text), c.result);
    EXPECT_EQ(text, KELUnicodeString(c.text));
  }
}

TEST_F(ValuesHolderTest, ASharedToleranceTextIsRememberedLikeTheOtherValues) {
  SetMode("DraftingOptions", "KELDrwTbTolerancesSetting", 0);
  Holder h = Make(0);
  h->SetStylesInUse(true);
  Style first = MakeStyle("A", "ToleranceStyle"), second = MakeStyle("B", "ToleranceStyle");
  first->SetToleranceValues(-0.1, 0.1);
  second->SetToleranceValues(-0.2, 0.3);
  KELUnicodeString text;
  h->ResolveToleranceText(KELIDrwDimensionProperties_var(first.get()), text);
  h->ResolveToleranceText(KELIDrwDimensionProperties_var(second.get()), text);
  EXPECT_EQ(text, KELUnicodeString("+-0.1"));
  EXPECT_EQ(h->RememberToleranceText("+0.5/-0.5"), S_OK);
  h->ResolveToleranceText(KELIDrwDimensionProperties_var(second.get()), text);
  EXPECT_EQ(text, KELUnicodeString("+0.5/-0.5"));
}

TEST_F(ValuesHolderTest, ReadModesDropsOnlyTheValuesOfChangedModes) {
  SetMode("DraftingOptions", "KELDrwTbBoldSetting", 0);
  SetMode("DraftingOptions", "KELDrwTbItalicSetting", 0);
  Holder h = Make(0);
  h->SetStylesInUse(true);
  Style s = MakeStyle("S", "Text");
  unsigned char v = 0;
  h->ResolveBold(s.get(), v);
  h->ResolveItalic(s.get(), v);
  EXPECT_FALSE(h->ReadModes());
  SetMode("DraftingOptions", "KELDrwTbBoldSetting", 1);
  EXPECT_TRUE(h->ReadModes());
  EXPECT_EQ(h->GetBoldMode(), 1);
  KELDiagnostics::Clear();
  EXPECT_EQ(h->RememberItalic(1), S_OK);        // still seeded
  EXPECT_EQ(h->RememberBold(1), E_UNEXPECTED);  // dropped with its mode
  h->ForgetValues();
  EXPECT_TRUE(h->GetCurrentObjectType().IsEmpty());
  EXPECT_EQ(h->RememberItalic(1), E_UNEXPECTED);
}

TEST_F(ValuesHolderTest, ThePatternIsSharedOrFollowsTheStyle) {
  struct Case {
    int mode;
    HRESULT result;
    float firstAngle, secondAngle, afterRemember;  // 0: no pattern given back
  };
  const Case cases[] = {
      {0, S_OK, 45, 45, 30},  // the first style's pattern, then the remembered one
      {2, S_OK, 45, 60, 60},
      {1, E_UNEXPECTED, 45, 60, 60},  // the pattern has no value per type
  };
  KELHatchingPattern p45 = Hatching(45), p60 = Hatching(60), p30 = Hatching(30);
  Style first = MakeStyle("A", "Area"), second = MakeStyle("B", "Area");
  first->SetPattern(&p45);
  second->SetPattern(&p60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SetMode("DraftingOptions", "KELDrwTbPatternSetting", c.mode);
    Holder h = Make(0);
    h->SetStylesInUse(true);
    auto resolve = [&](KELDrwStyle* s) {
      KELPatternVisu* out = nullptr;
      EXPECT_EQ(h->ResolvePattern(s, &out), c.result);
      std::unique_ptr<KELPatternVisu> owned(out);
      auto* hatch = dynamic_cast<KELHatchingPattern*>(out);
      return hatch ? hatch->GetHatching(1).angle : 0.0f;
    };
    EXPECT_EQ(resolve(first.get()), c.firstAngle);
    EXPECT_EQ(resolve(second.get()), c.secondAngle);
    h->RememberPattern(&p30);
    EXPECT_EQ(resolve(second.get()), c.afterRemember);
  }
  Holder h = Make(0);
  Style none = MakeStyle("N", "Area");
  KELPatternVisu* out = &p30;
  EXPECT_EQ(h->ResolvePattern(none.get(), &out), S_OK);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(h->ResolvePattern(none.get(), nullptr), E_UNEXPECTED);
}

TEST_F(ValuesHolderTest, EveryValueResolvesFromItsFacet) {
  SetMode("DraftingOptions", "KELDrwTbFontSizeSetting", 0);
  Holder h = Make(0);
  Style s = MakeStyle("S", "Text");
  s->Text().fontSize = 5;
  s->Text().strikeThru = 1;
  s->Text().italic = 1;
  s->Text().anchorPoint = 22;
  s->Text().frameName = "Circle";
  s->Text().symbol = "Diameter";
  s->Graphic().width = 4;
  s->Graphic().lineType = 3;
  s->Part(2).symbol = 7;  // a style carries its point type on its points
  s->SetNumericalDisplayName("NUM.DISP.1");
  s->SetToleranceDescription("TOL_1.0");
  s->SetDimLine(2);
  double size = 0, precision = 0;
  unsigned char italic = 0, strike = 0;
  int anchor = 0, line = 0;
  KELUnicodeString frame, symbol, numDisp, tolerance;
  unsigned int width = 0, lineType = 0, point = 0;
  EXPECT_EQ(h->ResolveFontSize(s.get(), size), S_OK);
  EXPECT_EQ(h->ResolveItalic(s.get(), italic), S_OK);
  EXPECT_EQ(h->ResolveStrikeThru(s.get(), strike), S_OK);
  EXPECT_EQ(h->ResolveAnchorPoint(s.get(), anchor), S_OK);
  EXPECT_EQ(h->ResolveFrameName(s.get(), frame), S_OK);
  EXPECT_EQ(h->ResolveSymbol(s.get(), symbol), S_OK);
  EXPECT_EQ(h->ResolveThickness(s.get(), width), S_OK);
  EXPECT_EQ(h->ResolveLineType(s.get(), lineType), S_OK);
  EXPECT_EQ(h->ResolvePointType(s.get(), point), S_OK);
  EXPECT_EQ(h->ResolveNumDispName(KELIDrwDimensionProperties_var(s.get()), numDisp), S_OK);
  EXPECT_EQ(h->ResolveToleranceName(KELIDrwDimensionProperties_var(s.get()), tolerance), S_OK);
  EXPECT_EQ(h->ResolveDimLine(KELIDrwDimensionProperties_var(s.get()), line), S_OK);
  EXPECT_EQ(h->ResolvePrecision(KELIDrwDimensionProperties_var(s.get()), precision), S_OK);
  EXPECT_EQ(size, 5);
  EXPECT_EQ(italic, 1);
  EXPECT_EQ(strike, 1);
  EXPECT_EQ(anchor, 22);
  EXPECT_EQ(frame, KELUnicodeString("Circle"));
  EXPECT_EQ(symbol, KELUnicodeString("Diameter"));
  EXPECT_EQ(width, 4u);
  EXPECT_EQ(lineType, 3u);
  EXPECT_EQ(point, 7u);
  EXPECT_EQ(numDisp, KELUnicodeString("NUM.DISP.1"));
  EXPECT_EQ(tolerance, KELUnicodeString("TOL_1.0"));
  EXPECT_EQ(line, 2);
  EXPECT_EQ(precision, 0.01);
}

// The tolerance values of a style are shown as its numerical display writes them, or, without
// one in the drawing's standard, in the user's unit of the style's kind.
#include "KELTestStandards.h"

class ToleranceTextUnitsTest : public KELTestStandardDrawing {
 protected:
  void SetUp() override {
    KELTestStandardDrawing::SetUp();
    KELTestResetHostState();
    UseStandard("ISO");
  }
  void TearDown() override {
    KELTestResetHostState();
    KELTestStandardDrawing::TearDown();
  }
};

TEST_F(ToleranceTextUnitsTest, ValuesAreConvertedForDisplay) {
  struct Case {
    const char* what;
    const char* numericalDisplay;
    const char* type;
    const char* lengthUnit;
    const char* angleUnit;
    double a, b;
    const char* text;
  };
  const Case cases[] = {
      {"by the description (centimetres)", "NUM.CM", "DistanceLengthDimension", "INCH", "DEGREE", -0.1, 0.1, "+-0.01"},
      {"length in the user's unit", "", "DiameterDimension", "INCH", "DEGREE", -0.254, 0.508, "+0.02/-0.01"},
      {"unknown description, length", "NO_SUCH", "RadiusDimension", "CM", "DEGREE", -1, 1, "+-0.1"},
      {"angle in the user's unit", "", "AngleDimension", "MM", "GRADE", -0.9, 0.9, "+-1"},
      {"other kind left as it is", "", "Text", "INCH", "GRADE", -0.9, 0.9, "+-0.9"},
  };
  Holder h(new KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KELMgnMagnitude::Length()->SetCurrentUnit(c.lengthUnit) >= 0, true);
    EXPECT_EQ(KELMgnMagnitude::Angle()->SetCurrentUnit(c.angleUnit) >= 0, true);
    Style s = MakeStyle("T", c.type);
    s->SetNumericalDisplayName(c.numericalDisplay);
    s->SetToleranceValues(c.a, c.b);
    KELUnicodeString text;
    EXPECT_EQ(h->ResolveToleranceText(KELIDrwDimensionProperties_var(s.get()), text), S_OK);
    EXPECT_EQ(text, KELUnicodeString(c.text));
  }
}

TEST_F(ToleranceTextUnitsTest, ValuesThatNeedTheStylesKindNeedAStyle) {
  Holder h(new KELDrwPropTbValues(KELDrwPropTbValues::DraftingContext));
  Style s = MakeStyle("T", "DistanceLengthDimension");
  s->SetToleranceValues(-0.1, 0.1);
  KELDrwFaults(s.get()).Withdraw(KELDrwOffersStyle);
  KELUnicodeString text = "kept";
  KELDiagnostics::Clear();
  EXPECT_EQ(h->ResolveToleranceText(KELIDrwDimensionProperties_var(s.get()), text), E_UNEXPECTED);
  EXPECT_EQ(KELTestDrawing::Reports("ON POINTER ", "NULL handler"), 1);
  EXPECT_EQ(text, KELUnicodeString("kept"));
  // A drawing dimension gives no values through the style's facet.
  KELIDrwDimensionProperties_var dimension(Make(KELDrwElementKind::Dimension, "d"));
  EXPECT_EQ(h->ResolveToleranceText(dimension, text), E_FAIL);
}
