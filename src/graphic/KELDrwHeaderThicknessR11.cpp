/*
 * Presents the line thickness of the selected objects in a combo box and applies a new choice to
 * them. _creation is the thickness kept for new objects; the constructor and ResetValue show it,
 * and a pick replaces it only while the work list is empty. SetValue replaces it whatever is
 * selected.
 */
#include "KELDrwHeaderThicknessR11.h"

#include "KELDrwGraphicAttributeAccess.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderThicknessR11, KELDrwComboThicknessHeader);

namespace {
constexpr unsigned long long kStyle = 0x160000;
constexpr unsigned int kDefault = 2;
}  // namespace

KELDrwHeaderThicknessR11::KELDrwHeaderThicknessR11(KELDrwPropTbValues* values)
    : KELDrwComboThicknessHeader("DrwThickness", kStyle, values) {
  SetVisibleTextWidth(4);
  SetVisibleTextHeight(12);
  SetSelectedThickness(_creation);
}

KELDrwHeaderThicknessR11::~KELDrwHeaderThicknessR11() = default;

// Goes back to the kept creation value, not to kDefault.
void KELDrwHeaderThicknessR11::ResetValue() { SetSelectedThickness(_creation); }

void KELDrwHeaderThicknessR11::UpdateFromWorkList() {
  // kDefault is only the starting value handed to ShownNumber, and reaches the combo only if that
  // call returns true without changing it.
  unsigned int thickness = kDefault;
  if (KELDrwGraphicAttributeAccess::ShownNumber(*this, _workList, _alikeRead, KELDrwGraphicAttributeAccess::Thickness,
                                                _creation, thickness))
    ValueSelectThickness(this, _status, thickness, KELDlgNoNotify);
}

void KELDrwHeaderThicknessR11::ApplyToWorkList(const int&) {
  if (GetSensitivity() != KELSensEnabled) return;
  KELVisPropertiesValues values;
  values.SetWidth(GetSelectedThickness(), 0);
  FinishApply(KELDrwGraphicAttributeAccess::Write(_workList, KELDrwGraphicAttributeAccess::Thickness, values));
}

// With objects selected the pick goes to them alone, and _creation stays as it was.
void KELDrwHeaderThicknessR11::GetComboSelectNotification(void*) {
  if (_workList.IsEmpty()) {
    _creation = GetSelectedThickness();
    RememberForNewObjects([&](KELDrwPropTbValues& v) { v.RememberThickness(_creation); });
  }
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

long KELDrwHeaderThicknessR11::GetSelectedValue(unsigned int* thickness) {
  if (thickness) *thickness = GetSelectedThickness();
  return _status;
}

// Returns the status of the last refresh even when the pointer is null, in which case no value is
// written.
long KELDrwHeaderThicknessR11::GetStoredValue(unsigned int* thickness) {
  if (thickness) *thickness = _creation;
  return _status;
}

int KELDrwHeaderThicknessR11::SetValue(unsigned int thickness, int applyNow) {
  SetSelectedThickness(thickness);
  _creation = thickness;
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}
