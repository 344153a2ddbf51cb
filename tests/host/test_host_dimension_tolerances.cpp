// The drafting model's dimension tolerances and display precisions: what the setters take and
// refuse, fits that bring their ISO 286 deviations, and undo that restores every value.
#include <cmath>

#include "KELDrwFaults.h"
#include "KELDrwToleranceServices.h"
#include "KELTestStandards.h"

namespace {

// Checks the setters of dimension tolerances and display precisions against the data they leave in
// the model. A test makes a dimension under a chosen standard, writes through the interfaces or
// the element, and reads the stored fields back to see whether a refused write left them alone.
// The tolerance test also closes its changes into one undo step and undoes it, so the values
// written before the setters ran serve as the reference.
class DimensionToleranceModelTest : public KELTestStandardDrawing {
 protected:
  // The tolerance of the dimension's main value.
  static KELIDrwDimTolerance_var Tolerance(KELDrwElement* d) {
    // Each getter hands out a reference through its raw pointer. Adopt takes that reference over,
    // so the value and the component are released on return and the tolerance leaves with one
    // reference for the caller.
    KELIDrwDimValue* value = nullptr;
    EXPECT_EQ(d->GetValue(&value), S_OK);
    auto v = KELIDrwDimValue_var::Adopt(value);
    KELIDrwDimValueComponent* component = nullptr;
    EXPECT_EQ(v->GetComponent(KELDrwDimMainValue, &component), S_OK);
    auto c = KELIDrwDimValueComponent_var::Adopt(component);
    KELIDrwDimTolerance* tolerance = nullptr;
    EXPECT_EQ(c->GetTolerance(&tolerance), S_OK);
    return KELIDrwDimTolerance_var::Adopt(tolerance);
  }
};

TEST_F(DimensionToleranceModelTest, TolerancesAreWrittenJournaledAndUndoRestoresThemExactly) {
  UseStandard("ISO");
  KELDrwElement* d = Dim(0, "NUM.DIMM", "TOL_NUM2");
  // The nominal size picks the ISO 286 row: at 40 mm, shaft fit f7 lies between -25 and -50
  // micrometres, hence -0.025 and -0.050 below.
  d->SetNominalValue(40);
  // Written straight into the model, past the setters; these are the values Undo has to bring
  // back.
  d->Dimension().main.upper = 0.2;
  d->Dimension().main.lower = -0.1;
  KELIDrwDimTolerance_var t = Tolerance(d);
  // Asks the same tolerance for its alphanumeric interface, which the fit setters belong to.
  KELIDrwDimToleranceAlphaNum_var fits(t.get());
  ASSERT_TRUE(fits);
  EXPECT_EQ(t->Prepare(), S_OK);
  EXPECT_EQ(t->SetDescriptionName("TOL_ALP1"), S_OK);
  EXPECT_EQ(fits->SetFirstFit("f7"), S_OK);
  // Names are stored padded with blanks to 16 characters, so comparisons have to include the
  // padding.
  EXPECT_EQ(d->Dimension().main.toleranceName.str(), "TOL_ALP1        ");
  EXPECT_DOUBLE_EQ(d->Dimension().main.upper, -0.025);
  EXPECT_DOUBLE_EQ(d->Dimension().main.lower, -0.050);
  // A fit the tables do not know is refused: the tolerance stays as it was.
  for (const char* unknown : {"K6", "H99", "ZZ9", "H18"}) {
    EXPECT_EQ(fits->SetFirstFit(unknown), E_INVALIDARG) << unknown;
    EXPECT_EQ(fits->SetSecondFit(unknown), E_INVALIDARG) << unknown;
    EXPECT_EQ(d->Dimension().main.firstFit.str(), "f7") << unknown;
    EXPECT_DOUBLE_EQ(d->Dimension().main.upper, -0.025) << unknown;
  }
  EXPECT_EQ(t->SetUpperDeviation(KELDrwDimMaxDeviation), S_OK);
  // The limit itself is accepted and anything above it is refused, as is a value that is not a
  // number.
  EXPECT_EQ(t->SetUpperDeviation(KELDrwDimMaxDeviation + 1), E_INVALIDARG);
  EXPECT_EQ(t->SetLowerDeviation(std::nan("")), E_INVALIDARG);
  // Closing the step joins the name, the fit and the deviations, so a single Undo reverts them
  // together.
  ASSERT_TRUE(KELUndoStack::Get().CloseStep("Tolerance", "Tolerance"));
  ASSERT_TRUE(KELUndoStack::Get().Undo());
  // A reference into the live data, so the last check of this test also sees whether a refused
  // write changed it.
  const KELDrwDimComponentData& m = d->Dimension().main;
  EXPECT_EQ(m.toleranceName.str(), "TOL_NUM2        ");
  EXPECT_EQ(m.upper, 0.2);
  EXPECT_EQ(m.lower, -0.1);
  EXPECT_TRUE(m.firstFit.IsEmpty());
  EXPECT_FALSE(m.toleranceOwn);
  // A read-only tolerance refuses every write and keeps its values.
  KELDrwFaults(d).SetAttributeAnswer("Tolerance", KELDrwAnswer::ReadOnly);
  EXPECT_EQ(t->SetDescriptionName(""), E_ACCESSDENIED);
  EXPECT_EQ(fits->SetFirstFit("H7"), E_ACCESSDENIED);
  EXPECT_EQ(m.toleranceName.str(), "TOL_NUM2        ");
}

TEST_F(DimensionToleranceModelTest, FractionsAreForImperialDisplaysOnly) {
  UseStandard("ANSI");
  struct Case {
    const char* display;
    int mode;
    HRESULT answer;
    int kept;
  };
  // The empty display name takes fractions under this standard just as the inch display does. The
  // millimetre display refuses them with its own status, and mode 3 is no valid mode at all.
  const Case cases[] = {
      {"NUM.INCH", KELDrwDimFractional, S_OK, KELDrwDimFractional},
      {"NUM.DIMM", KELDrwDimFractional, KELStatusReadOnly, KELDrwDimDecimal},
      {"NUM.DIMM", KELDrwDimDecimal, S_OK, KELDrwDimDecimal},
      {"", KELDrwDimFractional, S_OK, KELDrwDimFractional},
      {"NUM.INCH", 3, E_INVALIDARG, KELDrwDimDecimal},
  };
  for (const Case& c : cases) {
    // A new dimension for each row starts out decimal, which is why the invalid mode in the last
    // row leaves decimal although the first row set fractional.
    KELDrwElement* d = Dim(0, c.display);
    EXPECT_EQ(d->SetDisplayPrecisionMode(KELDrwDimMainDisplay, c.mode), c.answer) << c.display << " " << c.mode;
    EXPECT_EQ(d->Dimension().main.displays[0].precisionMode, c.kept) << c.display << " " << c.mode;
  }
  KELDrwElement* d = Dim(0, "NUM.INCH");
  EXPECT_EQ(d->SetDisplayPrecision(KELDrwDimDualDisplay, 16), S_OK);
  // The dual display writes to the dual component, so the main precision keeps its own value.
  EXPECT_EQ(d->Dimension().dual.displays[0].precision, 16);
  double p = 0;
  EXPECT_EQ(d->GetDisplayPrecision(KELDrwDimDualDisplay, p), S_OK);
  EXPECT_EQ(p, 16);
  // Identifiers other than the main and the dual display are refused by the setter and the getter
  // alike.
  for (int display : {0, 2, 4}) {
    EXPECT_EQ(d->SetDisplayPrecision(display, 0.1), E_INVALIDARG) << display;
    EXPECT_EQ(d->GetDisplayPrecision(display, p), E_INVALIDARG) << display;
  }
  EXPECT_EQ(d->SetDisplayPrecision(KELDrwDimMainDisplay, 0), E_INVALIDARG);
  KELDrwFaults(d).SetAttributeAnswer("Precision", KELDrwAnswer::ReadOnly);
  EXPECT_EQ(d->SetDisplayPrecision(KELDrwDimMainDisplay, 0.5), E_ACCESSDENIED);
  // Still the starting precision: neither the invalid 0 nor the 0.5 refused as read-only was
  // stored.
  EXPECT_EQ(d->Dimension().main.displays[0].precision, 0.01);
}

}  // namespace
