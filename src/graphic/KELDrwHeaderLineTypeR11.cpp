/*
 * Lets the user see and change the line type of the selected objects through a combo box. The
 * combo numbers its entries its own way, so a value passes through ToCombo on its way in and
 * FromCombo on its way out, while _creation stays in the line type numbering. A pick runs from
 * GetComboSelectNotification to ApplyToWorkList; UpdateFromWorkList brings the objects' value back
 * to the combo.
 */
#include "KELDrwHeaderLineTypeR11.h"

#include "KELDrwGraphicAttributeAccess.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderLineTypeR11, KELDrwComboLineTypeHeader);

namespace {
constexpr unsigned long long kStyle = 0x160000;
constexpr unsigned int kDefault = 1;
}  // namespace

KELDrwHeaderLineTypeR11::KELDrwHeaderLineTypeR11(KELDrwPropTbValues* values)
    : KELDrwComboLineTypeHeader("DrwLineType", kStyle, values) {
  SetVisibleTextWidth(4);
  SetVisibleTextHeight(12);
  SetSelectedLineType(ToCombo(_creation));
}

KELDrwHeaderLineTypeR11::~KELDrwHeaderLineTypeR11() = default;

void KELDrwHeaderLineTypeR11::ResetValue() { SetSelectedLineType(ToCombo(_creation)); }

void KELDrwHeaderLineTypeR11::UpdateFromWorkList() {
  unsigned int lineType = kDefault;
  // lineType starts at kDefault, and the combo is left as it is when ShownNumber returns false.
  if (KELDrwGraphicAttributeAccess::ShownNumber(*this, _workList, _alikeRead, KELDrwGraphicAttributeAccess::LineType,
                                                _creation, lineType))
    ValueSelectLineType(this, _status, ToCombo(lineType), KELDlgNoNotify);
}

void KELDrwHeaderLineTypeR11::ApplyToWorkList(const int&) {
  if (GetSensitivity() != KELSensEnabled) return;
  KELVisPropertiesValues values;
  values.SetLineType(FromCombo(GetSelectedLineType()), 0);
  FinishApply(KELDrwGraphicAttributeAccess::Write(_workList, KELDrwGraphicAttributeAccess::LineType, values));
}

void KELDrwHeaderLineTypeR11::GetComboSelectNotification(void*) {
  if (_workList.IsEmpty()) {
    _creation = FromCombo(GetSelectedLineType());
    RememberForNewObjects([&](KELDrwPropTbValues& v) { v.RememberLineType(_creation); });
  }
  // Must come before ApplyToWorkList, which returns without writing unless the control is enabled.
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

long KELDrwHeaderLineTypeR11::GetSelectedValue(unsigned int* lineType) {
  if (lineType) *lineType = FromCombo(GetSelectedLineType());
  return _status;
}

long KELDrwHeaderLineTypeR11::GetStoredValue(unsigned int* lineType) {
  if (lineType) *lineType = _creation;
  return _status;
}

int KELDrwHeaderLineTypeR11::SetValue(unsigned int lineType, int applyNow) {
  SetSelectedLineType(ToCombo(lineType));
  // Read back after the selection, so _creation follows what the combo holds rather than the raw
  // argument.
  _creation = FromCombo(GetSelectedLineType());
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}
