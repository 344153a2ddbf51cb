// The position toolbar: X and Y position and orientation spinners over texts, views, view
// positionings and pictures, with the view placement of the reference host.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "KELDlgQuantity.h"
#include "KELDlgSpinner.h"
#include "KELDrwFaults.h"
#include "KELDrwHeaderOrientation.h"
#include "KELDrwHeaderXPosition.h"
#include "KELDrwHeaderYPosition.h"
#include "KELDrwPlacementToolbox.h"
#include "KELTestTextToolbar.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Shows the three spinners before each test and reads them in the units of the model. The headers
// hold metres and radians, while positions in the model are millimetres, so values pass through Mm
// and Degrees before they are compared.
class PlacementTest : public KELTestTextToolbar {
 public:
  // The cases of a table build their drawings through these.
  using KELTestTextToolbar::Make;
  // Public because the lambdas in the case table reach it through a PlacementTest reference, which
  // does not give the derived test class access to protected members.
  KELDrwElement* Placed(KELDrwElementKind kind, const char* name, double px, double py, double a = 0) {
    KELDrwElement* e = Make(kind, name);
    e->Placement().x = px;
    e->Placement().y = py;
    // Views and view frames keep their angle in radians, the other kinds in degrees. The caller
    // passes the unit of the kind: kPi / 2 for a view and 90 for a text both show as 90 degrees.
    if (kind == KELDrwElementKind::View || kind == KELDrwElementKind::ViewFrame) e->Placement().angle = a;
    else e->Placement().degrees = a;
    return e;
  }

 protected:
  void SetUp() override {
    // The base class comes first, since the headers are shown in the toolbar of the fixture it
    // prepares.
    KELTestTextToolbar::SetUp();
    x = Show<KELDrwHeaderXPosition>("DrwXPosition");
    y = Show<KELDrwHeaderYPosition>("DrwYPosition");
    angle = Show<KELDrwHeaderOrientation>("DrwOrientation");
  }
  KELDlgSpinner* Spinner(KELCommandHeader* h) { return Widget<KELDlgSpinner>(toolbar, h); }
  // Types into a spinner as the user does; answers the refusal ("" when taken).
  std::string Type(KELCommandHeader* h, const char* text) {
    std::string error;
    // The text goes through the spinner's own parsing and range check, so a refusal is the message
    // a user would get.
    return Spinner(h)->TypeText(KELUnicodeString(text), error) ? "" : error;
  }
  // From metres to millimetres: a value of 0.025 reads as 25.
  static double Mm(KELDrwSpinnerHeader* h) { return h->GetValue() * 1000; }
  static double Degrees(KELDrwSpinnerHeader* h) { return h->GetValue() * 180 / kPi; }

  KELDrwHeaderXPosition* x = nullptr;
  KELDrwHeaderYPosition* y = nullptr;
  KELDrwHeaderOrientation* angle = nullptr;
};

TEST_F(PlacementTest, TheFactoryBuildsTheThreeSpinners) {
  ASSERT_TRUE(x && y && angle);
  EXPECT_EQ(angle->GetValues(), nullptr);  // the orientation takes no values holder
  EXPECT_NE(x->GetValues(), nullptr);
  EXPECT_EQ(x->GetUnit(), KELDrwControlHeaderUnit::LengthUnit);
  EXPECT_EQ(angle->GetUnit(), KELDrwControlHeaderUnit::AngleUnit);
  double lo = 0, hi = 0, step = 0;
  x->GetMinMaxStep(lo, hi, step);
  // In metres, so the limits are the 100000000 mm that the refusal messages name.
  EXPECT_DOUBLE_EQ(lo, -1e5);
  EXPECT_DOUBLE_EQ(hi, 1e5);
  EXPECT_DOUBLE_EQ(step, 0.01);
  angle->GetMinMaxStep(lo, hi, step);
  EXPECT_DOUBLE_EQ(hi, 2 * kPi);
  // A step of 15 degrees.
  EXPECT_DOUBLE_EQ(step, kPi / 12);
  EXPECT_EQ(x->GetResourceFile(0), KELString("KELDrwSpinnerHeader"));
}

// What the three spinners show for a selection.
TEST_F(PlacementTest, ReadingASelection) {
  // One selection and what the three spinners must answer for it. Each spinner has its own status,
  // since the same selection can agree in X, differ in Y and have a locked angle.
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below may capture nothing and get the fixture as an
    // argument.
    void (*build)(PlacementTest&, std::vector<KELDrwElement*>&);
    long xStatus, yStatus, angleStatus;
    double xMm, yMm, degrees;  // checked where the status shows a value
  };
  using K = KELDrwElementKind;
  const Case cases[] = {
      {"two texts at one X, two Ys, two angles",
       [](PlacementTest& t, std::vector<KELDrwElement*>& s) {
         // X is 10 for both and is shown. Y is 20 and 35 and the angles are 0 and 90, so those two
         // are mixed.
         s = {t.Placed(K::Text, "T1", 10, 20, 0), t.Placed(K::Text, "T2", 10, 35, 90)};
       },
       KELStatusOK, KELStatusMixed, KELStatusMixed, 10, 0, 0},
      {"a view shows its make-up plus the frame origin times the scale",
       [](PlacementTest& t, std::vector<KELDrwElement*>& s) {
         // X is 100 + 10 * 2 = 120 and Y is 50 + 5 * 2 = 60. The angle is given in radians and
         // shows as 90 degrees.
         KELDrwElement* v = t.Placed(K::View, "V1", 100, 50, kPi / 2);
         v->Placement().frameOriginX = 10, v->Placement().frameOriginY = 5, v->Placement().scale = 2;
         s = {v};
       },
       KELStatusOK, KELStatusOK, KELStatusOK, 120, 60, 90},
      {"a view aligned to another is read-only; its angle follows the link's boolean",
       [](PlacementTest& t, std::vector<KELDrwElement*>& s) {
         KELDrwElement* ref = t.Placed(K::View, "V0", 0, 0);
         KELDrwElement* v = t.Placed(K::View, "V1", 30, 40);
         // Mode 1 locks both directions of the position. The boolean is not set, so the angle
         // stays free. The reference view itself is not selected.
         v->Placement().referenceView = ref, v->Placement().linkMode = 1;
         s = {v};
       },
       KELStatusReadOnly, KELStatusReadOnly, KELStatusOK, 30, 40, 0},
      {"a free link (mode 3) leaves the position free, a true boolean locks the angle",
       [](PlacementTest& t, std::vector<KELDrwElement*>& s) {
         KELDrwElement* ref = t.Placed(K::View, "V0", 0, 0);
         KELDrwElement* v = t.Placed(K::View, "V1", 30, 40);
         // The reverse of the case before: the boolean is set and the mode is left at its default,
         // so the angle is locked and the position is not.
         v->Placement().referenceView = ref, v->Placement().linkBoolean = 1;
         s = {v};
       },
       KELStatusOK, KELStatusOK, KELStatusReadOnly, 30, 40, 0},
      {"dimensions only fail",
       [](PlacementTest& t, std::vector<KELDrwElement*>& s) {
         // Made without a placement and offering only the annotation, so no spinner finds anything
         // to read.
         KELDrwElement* d = t.Make(K::Dimension, "D1");
         d->Offer(KELDrwOffersAnnotation);
         s = {d};
       },
       E_FAIL, E_FAIL, E_FAIL, 0, 0, 0},
      {"a make-up without view fails",
       [](PlacementTest& t, std::vector<KELDrwElement*>& s) {
         KELDrwElement* v = t.Placed(K::View, "V1", 30, 40);
         // The position needs the view and fails without it, while the angle is still read and is
         // 0.
         v->Placement().hasView = false;
         s = {v};
       },
       E_FAIL, E_FAIL, KELStatusOK, 0, 0, 0},
      {"views the user does not place are left out",
       [](PlacementTest& t, std::vector<KELDrwElement*>& s) {
         // Its place and angle differ from the picture's, so if it were counted all three spinners
         // would be mixed instead of showing 7, 8 and 30.
         KELDrwElement* background = t.Placed(K::View, "V1", 300, 300, 1);
         background->Placement().viewTypeCode = 12;
         s = {background, t.Placed(K::Picture, "P1", 7, 8, 30)};
       },
       KELStatusOK, KELStatusOK, KELStatusOK, 7, 8, 30},
      {"a read-only picture shows its place read-only",
       [](PlacementTest& t, std::vector<KELDrwElement*>& s) {
         KELDrwElement* p = t.Placed(K::Picture, "P1", 7, 8, 30);
         // The whole object answers read-only here, so position and angle are both locked but can
         // still be read.
         KELDrwFaults(p).SetAnswer(KELDrwAnswer::ReadOnly);
         s = {p};
       },
       KELStatusReadOnly, KELStatusReadOnly, KELStatusReadOnly, 7, 8, 30},
      {"a positioning linked to a view is read-only",
       [](PlacementTest& t, std::vector<KELDrwElement*>& s) {
         KELDrwElement* ref = t.Placed(K::View, "V0", 0, 0);
         KELDrwElement* f = t.Placed(K::ViewFrame, "F1", 3, 4);
         // Mode 2 locks the position just as mode 1 does for a view, and the angle stays free.
         f->Placement().referenceView = ref, f->Placement().linkMode = 2;
         s = {f};
       },
       KELStatusReadOnly, KELStatusReadOnly, KELStatusOK, 3, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<KELDrwElement*> selection;
    c.build(*this, selection);
    editor->GetCSO()->Empty();
    // Selected one at a time, so each object is added to those before it and the result may not
    // depend on a single joint selection.
    for (KELDrwElement* e : selection) Select({e});
    EXPECT_EQ(x->GetStatus(), c.xStatus);
    EXPECT_EQ(y->GetStatus(), c.yStatus);
    EXPECT_EQ(angle->GetStatus(), c.angleStatus);
    // Mixed and failed states have no value to show, so the zeros in those columns of the table
    // are only fillers.
    auto shows = [](long status) { return status == KELStatusOK || status == KELStatusReadOnly; };
    if (shows(c.xStatus)) {
      EXPECT_NEAR(Mm(x), c.xMm, 1e-9);
    }
    if (shows(c.yStatus)) {
      EXPECT_NEAR(Mm(y), c.yMm, 1e-9);
    }
    if (shows(c.angleStatus)) {
      EXPECT_NEAR(Degrees(angle), c.degrees, 1e-9);
    }
    editor->GetCSO()->Empty();
    // The objects stay in the drawing after their case, so their placement is put back to the
    // defaults, which also drops the links to reference views.
    for (KELDrwElement* e : selection) e->Placement() = KELDrwPlacementData{};
  }
}

TEST_F(PlacementTest, TypingXMovesEveryObjectToItAndKeepsEachY) {
  KELDrwElement* t1 = Placed(KELDrwElementKind::Text, "T1", 10, 20);
  KELDrwElement* t2 = Placed(KELDrwElementKind::Text, "T2", 10, 35);
  KELDrwElement* p = Placed(KELDrwElementKind::Picture, "P1", 10, 50);
  Select({t1, t2, p});
  // The three Y values differ, so Y has no common value. A move in X may then write X alone, and
  // each object keeps its own Y.
  ASSERT_EQ(y->GetSensitivity(), KELSensNeutral);
  EXPECT_EQ(Type(x, "25 mm"), "");
  for (KELDrwElement* e : {t1, t2, p}) EXPECT_DOUBLE_EQ(e->Placement().x, 25);
  EXPECT_DOUBLE_EQ(t1->Placement().y, 20);
  EXPECT_DOUBLE_EQ(t2->Placement().y, 35);
  EXPECT_DOUBLE_EQ(p->Placement().y, 50);
  ASSERT_EQ(UndoNames().size(), 1u);  // one step for every object moved
  KELUndoStack::Get().Undo();
  for (KELDrwElement* e : {t1, t2, p}) EXPECT_DOUBLE_EQ(e->Placement().x, 10);
  EXPECT_DOUBLE_EQ(t2->Placement().y, 35);
}

TEST_F(PlacementTest, TypingYMovesBothDirectionsWhenBothShowAValue) {
  KELDrwElement* t = Placed(KELDrwElementKind::Text, "T1", 10, 20);
  Select({t});
  // An inch is 25.4 mm, which the field converts although it shows millimetres. X shows a value
  // too and is written back as the 10 it was.
  EXPECT_EQ(Type(y, "1 in"), "");
  EXPECT_DOUBLE_EQ(t->Placement().x, 10);
  EXPECT_NEAR(t->Placement().y, 25.4, 1e-9);
  EXPECT_EQ(UndoNames().size(), 1u);
}

TEST_F(PlacementTest, AMovedViewReadsBackTheTypedPosition) {
  KELDrwElement* v = Placed(KELDrwElementKind::View, "V1", 100, 50);
  v->Placement().frameOriginX = 10, v->Placement().frameOriginY = 5, v->Placement().scale = 2;
  Select({v});
  EXPECT_EQ(Type(x, "50"), "");
  // 50 - 10 * 2 = 30.
  EXPECT_DOUBLE_EQ(v->Placement().x, 30);  // the typed position minus the frame origin times the scale
  // 60 - 5 * 2 = 50, so writing both directions leaves Y where it was.
  EXPECT_DOUBLE_EQ(v->Placement().y, 50);  // the Y shown (60) written back the same way
  EXPECT_EQ(v->Placement().algoPositioning, 1);
  // Selecting the view afresh makes the spinners read the model, so the values below are not just
  // what was typed.
  editor->GetCSO()->Empty();
  Select({v});
  EXPECT_NEAR(Mm(x), 50, 1e-9);
  EXPECT_NEAR(Mm(y), 60, 1e-9);
  KELUndoStack::Get().Undo();
  EXPECT_DOUBLE_EQ(v->Placement().x, 100);
  // The move also switched the positioning flag to 1, and undo has to put that back along with the
  // position.
  EXPECT_EQ(v->Placement().algoPositioning, 0);
}

TEST_F(PlacementTest, ADetailViewIsPlacedByTheCentreOfWhatItDraws) {
  KELDrwElement* v = Placed(KELDrwElementKind::View, "V1", 0, 0);
  v->Placement().isDetail = true;
  v->Placement().scale = 2;
  v->Placement().resultCentreX = 3, v->Placement().resultCentreY = 4;
  Select({v});
  EXPECT_EQ(Type(x, "50"), "");
  // 50 + 3 * 2 = 56. The sign is the opposite of the frame origin's in an ordinary view.
  EXPECT_DOUBLE_EQ(v->Placement().x, 56);  // 50 plus the centre times the scale
  // The position is read by the same rule: the typed X shows, and Y, never typed, stays.
  EXPECT_DOUBLE_EQ(v->Placement().y, 0);
  EXPECT_NEAR(Mm(x), 50, 1e-9);
}

TEST_F(PlacementTest, NothingLockedOrRefusedMoves) {
  KELDrwElement* ref = Placed(KELDrwElementKind::View, "V0", 0, 0);
  KELDrwElement* linked = Placed(KELDrwElementKind::View, "V1", 30, 40);
  linked->Placement().referenceView = ref, linked->Placement().linkMode = 1;
  Select({linked});
  EXPECT_NE(Type(x, "10"), "");  // disabled
  EXPECT_DOUBLE_EQ(linked->Placement().x, 30);

  editor->GetCSO()->Empty();
  KELDrwElement* t = Placed(KELDrwElementKind::Text, "T1", 10, 20);
  Select({t});
  KELDrwFaults(t).SetAttributeAnswer("Position", KELDrwAnswer::ReadOnly);
  // The spinner is enabled and given its value by hand, 77 mm, so that the refusal comes from the
  // text's own attribute during the write and not from a disabled field.
  x->SetSensitivity(KELSensEnabled);
  x->SetValue(0.077, 0);
  x->ApplyToWorkList(0);
  EXPECT_DOUBLE_EQ(t->Placement().x, 10);
  EXPECT_NEAR(Mm(x), 10, 1e-9);  // the spinner shows the real position again
  EXPECT_TRUE(UndoNames().empty());
}

TEST_F(PlacementTest, TypedTextThatIsNoValueOrOutOfRangeMovesNothing) {
  KELDrwElement* t = Placed(KELDrwElementKind::Text, "T1", 10, 20, 5);
  Select({t});
  EXPECT_EQ(Type(x, "abc"), "'abc' is not a number");
  // Numbers as the field shows them; one too large to show in its unit as typed.
  EXPECT_EQ(Type(x, "1e9"), "1000000000.000 mm is outside the range -100000000.000 mm to 100000000.000 mm");
  // One millimetre past the limit is already refused.
  EXPECT_EQ(Type(x, "100000001"), "100000001.000 mm is outside the range -100000000.000 mm to 100000000.000 mm");
  // In metres this is about 2.54e306, which a double still holds, but in millimetres it would be
  // about 2.54e309, which it does not. The message therefore repeats the typed text.
  EXPECT_EQ(Type(x, "1e308 in"), "'1e308 in' is outside the range -100000000.000 mm to 100000000.000 mm");
  EXPECT_EQ(Type(angle, "400"), "400.000 deg is outside the range -360.000 deg to 360.000 deg");
  EXPECT_EQ(Type(angle, "5 mm"), "'mm' is not a unit of angle");
  EXPECT_DOUBLE_EQ(t->Placement().x, 10);
  EXPECT_DOUBLE_EQ(t->Placement().degrees, 5);
  EXPECT_TRUE(UndoNames().empty());
}

TEST_F(PlacementTest, TypingAnAngleTurnsTextsAndPicturesInDegreesAndViewsInRadians) {
  KELDrwElement* t = Placed(KELDrwElementKind::Text, "T1", 0, 0, 0);
  KELDrwElement* p = Placed(KELDrwElementKind::Picture, "P1", 0, 0, 0);
  KELDrwElement* v = Placed(KELDrwElementKind::View, "V1", 0, 0, 0);
  KELDrwElement* f = Placed(KELDrwElementKind::ViewFrame, "F1", 0, 0, 0);
  // Four kinds with two ways to store an angle, all at 0, so the spinner shows a common value and
  // can be typed into.
  Select({t, p, v, f});
  EXPECT_EQ(Type(angle, "45"), "");
  EXPECT_DOUBLE_EQ(t->Placement().degrees, 45);
  EXPECT_DOUBLE_EQ(p->Placement().degrees, 45);
  // The same 45 degrees are stored as radians here.
  EXPECT_DOUBLE_EQ(v->Placement().angle, kPi / 4);
  EXPECT_DOUBLE_EQ(f->Placement().angle, kPi / 4);
  ASSERT_EQ(UndoNames().size(), 1u);
  KELUndoStack::Get().Undo();
  EXPECT_DOUBLE_EQ(t->Placement().degrees, 0);
  EXPECT_DOUBLE_EQ(v->Placement().angle, 0);
}

// Without a selection a typed value goes no further than the header, which keeps it for the time
// when nothing is selected.
TEST_F(PlacementTest, WithNothingSelectedTypingKeepsALocalValueOnly) {
  KELDrwElement* t = Placed(KELDrwElementKind::Text, "T1", 10, 20, 5);
  EXPECT_EQ(Type(x, "12"), "");
  EXPECT_EQ(Type(y, "13"), "");
  EXPECT_EQ(Type(angle, "30"), "");
  // The kept values are in millimetres and degrees, unlike GetValue, which gives metres and
  // radians.
  EXPECT_DOUBLE_EQ(x->GetCurrentPosition(), 12);
  EXPECT_DOUBLE_EQ(y->GetCurrentPosition(), 13);
  EXPECT_DOUBLE_EQ(angle->GetCurrentAngle(), 30);
  EXPECT_DOUBLE_EQ(t->Placement().x, 10);
  EXPECT_TRUE(UndoNames().empty());
  // The kept values come back when the selection is emptied again.
  Select({t});
  editor->GetCSO()->Empty();
  EXPECT_NEAR(Mm(x), 12, 1e-9);
  EXPECT_NEAR(Mm(y), 13, 1e-9);
  EXPECT_NEAR(Degrees(angle), 30, 1e-9);
}

TEST_F(PlacementTest, AnEventFromAnotherWidgetIsReportedAndChangesNothing) {
  KELDrwElement* t = Placed(KELDrwElementKind::Text, "T1", 10, 20);
  Select({t});
  KELDiagnostics::Clear();
  // A dialog that is neither spinner. Each of the two headers must report it once, which makes two
  // reports.
  KELDialog other(nullptr, "other");
  x->GetSpinnerModifyNotification(&other);
  angle->GetSpinnerModifyNotification(&other);
  EXPECT_EQ(Reports("ON POINTER "), 2);
  EXPECT_DOUBLE_EQ(t->Placement().x, 10);
}

TEST_F(PlacementTest, ThePositioningLinkOfAViewIsFoundThroughItsView) {
  KELDrwElement* ref = Placed(KELDrwElementKind::View, "V0", 0, 0);
  KELDrwElement* v = Placed(KELDrwElementKind::View, "V1", 0, 0);
  // Both start at 1, so the zeros below show that the call writes them even when there is no link.
  unsigned char aligned = 1, flag = 1;
  EXPECT_EQ(KELDrwPlacementToolbox::GetViewPositioningLink(KELBaseUnknown_var(v->AsUnknown()), aligned, flag), 0);
  EXPECT_EQ(aligned, 0);
  EXPECT_EQ(flag, 0);
  v->Placement().referenceView = ref, v->Placement().linkMode = 3, v->Placement().linkBoolean = 1;
  // Mode 3 is a link, so the answer is 1, but it does not align the view. The link's boolean comes
  // back in flag.
  EXPECT_EQ(KELDrwPlacementToolbox::GetViewPositioningLink(KELBaseUnknown_var(v->AsUnknown()), aligned, flag), 1);
  EXPECT_EQ(aligned, 0);
  EXPECT_EQ(flag, 1);
  // A make-up whose view is gone has no link: reported.
  v->Placement().hasView = false;
  KELDiagnostics::Clear();
  EXPECT_EQ(KELDrwPlacementToolbox::GetViewPositioningLink(KELBaseUnknown_var(v->AsUnknown()), aligned, flag), 0);
  EXPECT_EQ(Reports("ON POINTER ", "NULL handler"), 1);
  // The flag was 1 from the call before and is cleared on the failing path too.
  EXPECT_EQ(flag, 0);
}

// What a user may type into a number field with a unit.
TEST(TypedQuantity, NumbersUnitsAndSimpleExpressions) {
  using U = KELDlgControl;
  struct Case {
    // A string object, since some of the texts are built at run time and run to a million
    // characters.
    std::string text;
    U::KELDlgUnit unit;
    // In metres or radians, whatever unit the field shows.
    double mks;         // when accepted
    const char* error;  // null when accepted
  };
  // A number without a unit takes the field's unit, and a typed unit overrides it: "25 mm" in an
  // inch field is 0.025. In "1 in + 4.6" both rules meet, 25.4 + 4.6 = 30 mm. Signs and
  // parentheses count together towards the limit of 32 levels, and a text may have 256 characters,
  // so "1" with 255 spaces is just accepted.
  const Case cases[] = {
      {"25", U::KELDlgUnitMillimeter, 0.025, nullptr},
      {"25 mm", U::KELDlgUnitInch, 0.025, nullptr},
      {"1 in", U::KELDlgUnitMillimeter, 0.0254, nullptr},
      {"10+2.5", U::KELDlgUnitMillimeter, 0.0125, nullptr},
      {"1 in + 4.6", U::KELDlgUnitMillimeter, 0.03, nullptr},
      {"(20 cm - 4 cm) / 2", U::KELDlgUnitMillimeter, 0.08, nullptr},
      {"4 / 2 cm", U::KELDlgUnitMillimeter, 0, "cannot divide by a length or angle"},
      {"2 * 3 mm", U::KELDlgUnitInch, 0.006, nullptr},
      {"-1.5e1", U::KELDlgUnitMillimeter, -0.015, nullptr},
      {"90", U::KELDlgUnitDegree, kPi / 2, nullptr},
      {"1 rad", U::KELDlgUnitDegree, 1, nullptr},
      {"abc", U::KELDlgUnitMillimeter, 0, "'abc' is not a number"},
      {"nan", U::KELDlgUnitMillimeter, 0, "'nan' is not a number"},
      {"", U::KELDlgUnitMillimeter, 0, "a number is needed"},
      {"5 kg", U::KELDlgUnitMillimeter, 0, "'kg' is not a unit"},
      {"5 deg", U::KELDlgUnitMillimeter, 0, "'deg' is not a unit of length"},
      {"5 mm", U::KELDlgUnitNoUnit, 0, "'mm' is not a unit of this field (a plain number)"},
      {"1/0", U::KELDlgUnitMillimeter, 0, "division by zero"},
      {"2 mm * 3 mm", U::KELDlgUnitMillimeter, 0, "a length or angle cannot be multiplied by another"},
      {"(1+2", U::KELDlgUnitMillimeter, 0, "a ')' is missing"},
      {"1..2", U::KELDlgUnitMillimeter, 0, "'1..2' is not a number"},
      {"1e400", U::KELDlgUnitMillimeter, 0, "'1e400' is too large"},
      {"3 4", U::KELDlgUnitMillimeter, 0, "unexpected '4'"},
      // Nested to what a field holds, and beyond: refused with a reason, never a stack overflow.
      {std::string(32, '(') + "1" + std::string(32, ')'), U::KELDlgUnitMillimeter, 0.001, nullptr},
      {std::string(15, '-') + "(-(-(-(1))))", U::KELDlgUnitMillimeter, 0.001, nullptr},
      {std::string(33, '(') + "1" + std::string(33, ')'), U::KELDlgUnitMillimeter, 0,
       "more than 32 signs or parentheses nested"},
      {std::string(40, '-') + "1", U::KELDlgUnitMillimeter, 0, "more than 32 signs or parentheses nested"},
      {std::string(6000, '(') + "1", U::KELDlgUnitMillimeter, 0, "a text of more than 256 characters"},
      {std::string(60000, '(') + "1", U::KELDlgUnitDegree, 0, "a text of more than 256 characters"},
      {std::string(1 << 20, '(') + "1", U::KELDlgUnitMillimeter, 0, "a text of more than 256 characters"},
      {std::string(1 << 20, '-') + "1", U::KELDlgUnitMillimeter, 0, "a text of more than 256 characters"},
      {"1" + std::string(255, ' '), U::KELDlgUnitMillimeter, 0.001, nullptr},
  };
  for (const Case& c : cases) {
    // Cut to 80 characters, or a failure would print the whole of the longest texts.
    SCOPED_TRACE(c.text.substr(0, 80));
    // A value no case yields. A refused text must leave it untouched, so a caller keeps what it
    // had.
    double mks = -99;
    std::string error;
    bool ok = KELDlgParseQuantity(c.text, c.unit, mks, error);
    EXPECT_EQ(ok, c.error == nullptr);
    if (c.error) {
      EXPECT_EQ(error, c.error);
      EXPECT_EQ(mks, -99);
    } else {
      // Compared with a tolerance, because the unit factors do not all have an exact binary form.
      EXPECT_NEAR(mks, c.mks, 1e-12);
    }
  }
}

}  // namespace
