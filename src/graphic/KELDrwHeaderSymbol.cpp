/*
 * Shows the point symbol of the selected objects in a combo box and writes the user's pick back to
 * them. Symbol numbers go to and from the combo unconverted, and _creation holds the one kept for
 * new objects. GetComboSelectNotification updates _creation only when nothing is selected, then
 * hands over to ApplyToWorkList.
 */
#include "KELDrwHeaderSymbol.h"

#include "KELDrwGraphicAttributeAccess.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderSymbol, KELDrwComboSymbolHeader);

namespace {
constexpr unsigned long long kStyle = 0x160000;
}  // namespace

KELDrwHeaderSymbol::KELDrwHeaderSymbol(KELDrwPropTbValues* values)
    : KELDrwComboSymbolHeader("KELDrwPointTypeHdr", kStyle, values) {
  SetVisibleTextWidth(2);
  SetVisibleTextHeight(9);
  SetSelectedSymbol(_creation);
}

KELDrwHeaderSymbol::~KELDrwHeaderSymbol() = default;

void KELDrwHeaderSymbol::ResetValue() {
  SetVisibleTextWidth(2);
  SetVisibleTextHeight(9);
  // Overwrites the kept creation value too, so an earlier pick in this header is lost on reset.
  _creation = DefaultPointType;
  SetSelectedSymbol(_creation);
}

void KELDrwHeaderSymbol::UpdateFromWorkList() {
  unsigned int pointType = DefaultPointType;
  if (KELDrwGraphicAttributeAccess::ShownNumber(*this, _workList, _alikeRead, KELDrwGraphicAttributeAccess::PointType,
                                                _creation, pointType))
    ValueSelectSymbol(this, _status, pointType, KELDlgNoNotify);
}

void KELDrwHeaderSymbol::ApplyToWorkList(const int&) {
  if (GetSensitivity() != KELSensEnabled) return;
  KELVisPropertiesValues values;
  values.SetSymbol(GetSelectedSymbol());
  FinishApply(KELDrwGraphicAttributeAccess::Write(_workList, KELDrwGraphicAttributeAccess::PointType, values));
}

void KELDrwHeaderSymbol::GetComboSelectNotification(void*) {
  if (_workList.IsEmpty()) {
    _creation = GetSelectedSymbol();
    // The lambda reads _creation by reference, so the new value has to be stored first.
    RememberForNewObjects([&](KELDrwPropTbValues& v) { v.RememberPointType(_creation); });
  }
  // A control left neutral or disabled would make ApplyToWorkList return before writing.
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

long KELDrwHeaderSymbol::GetSelectedValue(unsigned int* pointType) {
  if (pointType) *pointType = GetSelectedSymbol();
  return _status;
}

long KELDrwHeaderSymbol::GetStoredValue(unsigned int* pointType) {
  if (pointType) *pointType = _creation;
  return _status;
}

// With applyNow at 0 only the combo and _creation change; the selected objects keep their symbol.
int KELDrwHeaderSymbol::SetValue(unsigned int pointType, int applyNow) {
  SetSelectedSymbol(pointType);
  _creation = pointType;
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}
