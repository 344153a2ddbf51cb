// The dimension line box and the numerical display combo as a user meets them: the shapes every
// selected dimension can take, a chosen shape written where it can be, the descriptions that fit
// the selection, one undo step per change.
#include "KELDlgIconBox.h"
#include "KELDrwHeaderDimLine.h"
#include "KELDrwHeaderNumericalDisplay.h"
#include "KELMgnMagnitude.h"
#include "KELTestDimensionToolbar.h"

namespace {

class DimLineTest : public KELTestDimensionToolbar {
 protected:
  void SetUp() override {
    KELTestDimensionToolbar::SetUp();
    line = Show<KELDrwHeaderDimLine>("DrwDimLine");
  }
  void Choose(int index) { ASSERT_TRUE(Widget<KELDlgIconBox>(toolbar, line)->ClickIcon(index)); }
  static int Shape(KELDrwElement* d) { return d->Dimension().lineShape; }
  KELDrwHeaderDimLine* line = nullptr;
};

TEST_F(DimLineTest, OnlyTheShapesEveryDimensionCanTakeAreEnabledAndAMixedSelectionIsNeutral) {
  KELDrwElement* distance = Dim();
  KELDrwElement* chamfer = Dim("", 0, 0, 2, 14);   // representation 2: two parts, no leader in two parts
  chamfer->Dimension().chamferRepresentation = 3;  // the reverse: leaders, no two parts
  Select({chamfer});
  EXPECT_EQ(line->GetSensitivityPriv(2), KELSensDisabled);
  EXPECT_EQ(line->GetSensitivityPriv(3), KELSensEnabled);
  EXPECT_EQ(line->GetSensitivityPriv(4), KELSensEnabled);
  distance->Dimension().lineShape = 1;
  Select({distance});
  // One of them can take two parts: enabled; they differ: neutral, nothing selected.
  EXPECT_EQ(line->GetSensitivityPriv(2), KELSensEnabled);
  EXPECT_EQ(line->GetSensitivity(), KELSensNeutral);
  EXPECT_EQ(line->GetSelect(), -1);
  // Two parts go to the distance only; the chamfer keeps its shape.
  Choose(1);
  EXPECT_EQ(Shape(distance), 1);
  EXPECT_EQ(Shape(chamfer), 0);
  Choose(2);
  EXPECT_EQ(Shape(distance), 2);
  EXPECT_EQ(Shape(chamfer), 2);
  EXPECT_EQ(distance->Dimension().placedFrom, 1);
  EXPECT_EQ(KELUndoStack::Get().GetUndoNames().size(), 2u);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(Shape(distance), 1);
  EXPECT_EQ(Shape(chamfer), 0);
  EXPECT_EQ(distance->Dimension().placedFrom, 0);
}

TEST_F(DimLineTest, ALeaderChosenWithNothingSelectedIsTheCreationShape) {
  Choose(3);
  int shape = -1;
  line->GetStoredValue(shape);
  EXPECT_EQ(shape, 3);
  EXPECT_TRUE(KELUndoStack::Get().GetUndoNames().empty());
  EXPECT_EQ(line->SetValue(1, 0), 0);
  line->GetStoredValue(shape);
  EXPECT_EQ(shape, 1);
}

class NumericalDisplayTest : public KELTestDimensionToolbar {
 protected:
  void SetUp() override {
    KELTestDimensionToolbar::SetUp();
    display = Show<KELDrwHeaderNumericalDisplay>("DrwNumDisp");
  }
  void TearDown() override {
    KELMgnMagnitude::Length()->SetCurrentUnit("MM");
    KELTestDimensionToolbar::TearDown();
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const KELUnicodeString& n : display->GetDescriptions()) out.push_back(Trimmed(n));
    return out;
  }
  KELDrwHeaderNumericalDisplay* display = nullptr;
};

TEST_F(NumericalDisplayTest, TheListFitsTheSelectionInTheOrderTheStandardAllows) {
  const std::vector<std::string> lengths = {"NUM.DIMM", "NUM,DIMM", "NUM.CM", "NUM.M", "NUM.INCH"};
  const std::vector<std::string> angles = {"ANGLEDMS", "ANGLEDM", "ANGLE.DEG", "ANGLE,DEG", "ANGLE.RAD", "ANGLE.GRAD"};
  std::vector<std::string> both = lengths;
  both.insert(both.end(), angles.begin(), angles.end());
  EXPECT_EQ(Names(), both);
  KELDrwElement* distance = Dim();
  KELDrwElement* angle = Dim("", 0, 0, 30, 4);
  angle->Dimension().main.displays[0].name = Padded("ANGLEDMS");
  KELDrwElement* chamfer = Dim("", 0, 0, 2, 14);
  Select({angle});
  EXPECT_EQ(display->GetMode(), KELDrwHeaderNumericalDisplay::Angles);
  EXPECT_EQ(Names(), angles);
  EXPECT_EQ(Shown(Combo(display)), "ANGLEDMS");
  editor->GetCSO()->Empty();
  Select({distance, angle});
  // They need different kinds: the list stays; their names differ: neutral, applying refused.
  EXPECT_EQ(Names(), both);
  EXPECT_EQ(display->GetSensitivity(), KELSensNeutral);
  display->ApplyToWorkList(1);
  EXPECT_TRUE(KELUndoStack::Get().GetUndoNames().empty());
  editor->GetCSO()->Empty();
  Select({chamfer});
  EXPECT_EQ(display->GetMode(), KELDrwHeaderNumericalDisplay::LengthsAndAngles);
  Pick(Combo(display), "NUM.CM");
  EXPECT_EQ(Trimmed(chamfer->Dimension().main.displays[0].name), "NUM.CM");
  EXPECT_EQ(Trimmed(chamfer->Dimension().dual.displays[0].name), "NUM.CM");  // display 3 as well
  ASSERT_EQ(KELUndoStack::Get().GetUndoNames().size(), 1u);
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  EXPECT_EQ(Trimmed(chamfer->Dimension().main.displays[0].name), "NUM.DIMM");
  EXPECT_TRUE(chamfer->Dimension().dual.displays[0].name.IsEmpty());
}

TEST_F(NumericalDisplayTest, WithNothingSelectedThePickIsTheDefaultOfItsKind) {
  Pick(Combo(display), "ANGLE.RAD");
  KELUnicodeString name;
  display->GetStoredAngleValue(name);
  EXPECT_EQ(Trimmed(name), "ANGLE.RAD");
  display->GetStoredLengthValue(name);
  EXPECT_EQ(Trimmed(name), "NUM.DIMM");
  EXPECT_EQ(display->SetValue("NUM.M", 0), 0);
  display->GetStoredLengthValue(name);
  EXPECT_EQ(Trimmed(name), "NUM.M");
}

TEST_F(NumericalDisplayTest, AStandardWithoutUsableDefaultsKeepsTheBuiltInOnes) {
  // "ODD" names two length defaults (unusable) and an empty angle default.
  HideAll();
  UseStandard("ODD");
  display = Show<KELDrwHeaderNumericalDisplay>("DrwNumDisp");
  KELUnicodeString name;
  display->GetStoredLengthValue(name);
  EXPECT_EQ(Trimmed(name), "NUM,DIMM");
  display->GetStoredAngleValue(name);
  EXPECT_EQ(Trimmed(name), "ANGLEDMS");
  EXPECT_EQ(Names(), (std::vector<std::string>{"NUM.DIMM"}));
}

}  // namespace
