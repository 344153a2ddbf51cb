/*
 * Spinner header for the second coordinate, with no reading or writing logic of its own: when
 * objects are selected it hands both jobs to the X header, which treats the two fields together.
 */
#include "KELDrwHeaderYPosition.h"

#include "KELDrwHeaderXPosition.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderYPosition, KELDrwSpinnerHeader);

KELDrwHeaderYPosition::KELDrwHeaderYPosition(KELDrwPropTbValues* values)
    : KELDrwPlacementSpinnerHeader("DrwYPosition", KELDrwPositionSetup, values) {
  ResetValue();
}

KELDrwHeaderYPosition::~KELDrwHeaderYPosition() = default;

int KELDrwHeaderYPosition::ResetWidth() { return KELDrwPositionResetWidth(GetWksContext()); }

void KELDrwHeaderYPosition::UpdateFromWorkList() {
  if (_workList.IsEmpty()) return ShowKept();
  if (KELDrwHeaderXPosition* x = KELDrwFindXPositionHeader()) x->UpdateFromWorkList();
}

void KELDrwHeaderYPosition::ApplyToWorkList(const int& mode) {
  // The X header moves both coordinates; the step is named after the Y the user typed.
  KELDrwHeaderXPosition* x = KELDrwFindXPositionHeader();
  // ApplyIncrement would step x in the X header, so each increment mode becomes ApplyYIncrement
  // here.
  FinishApply(x ? x->Move(mode != ApplyValues ? ApplyYIncrement : ApplyValues) : KELDrwWriteOutcome{});
}
