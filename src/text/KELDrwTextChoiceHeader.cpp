#include "KELDrwTextChoiceHeader.h"

#include "KELDrwReport.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwTextApply.h"
#include "KELDrwTextCommonValue.h"
#include "KELIDftTableEditor.h"

namespace {
constexpr unsigned char kPushIcons = 1;
constexpr int kIconsPerRow = 3;

KELListValKELString IconList(const KELDrwTextChoiceTraits& traits) {
  KELListValKELString icons;
  for (int i = 0; i < traits.iconCount; ++i) icons.Append(KELString(traits.icons[i]));
  return icons;
}
}  // namespace

KELDrwTextChoiceHeader::KELDrwTextChoiceHeader(const KELDrwTextChoiceTraits& traits, KELDrwPropTbValues* values)
    : KELDrwIconBoxHeader(traits.id, kIconsPerRow, KELListValKELString(), kPushIcons, values), _traits(traits) {
  SetIconList(IconList(traits));
  ResetValue();
}

KELDrwTextChoiceHeader::~KELDrwTextChoiceHeader() = default;

void KELDrwTextChoiceHeader::ResetValue() {
  _current = 1;
  SetSelect(_traits.indexOf(_current), 0);
}

long KELDrwTextChoiceHeader::GetSelectedValue(int& code) {
  code = _traits.codeOf(GetSelect());
  return _status;
}

int KELDrwTextChoiceHeader::SetValue(int code, int applyNow) {
  int index = _traits.indexOf(code);
  if (index < 0 || index >= GetIconCount()) index = _traits.indexOf(1);
  SetSelect(index, 0);
  _current = _traits.codeOf(GetSelect());
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return 0;
}

void KELDrwTextChoiceHeader::GetIBoxSelectNotification(int index) {
  if (_workList.IsEmpty()) {
    _current = _traits.codeOf(index);
    if (_values)
      _traits.remember(*_values, _current);
    else
      KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NoValuesManager);
  }
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(1);
}

bool KELDrwTextChoiceHeader::IsSingleLinkedTable() const {
  if (_workList.Size() != 1) return false;
  KELIDftTableEditor_var table(static_cast<KELBaseUnknown*>(_workList[1]));
  return table && table->IsAlignmentLinked();
}

void KELDrwTextChoiceHeader::ApplyToWorkList(const int&) {
  if (_workList.IsEmpty() || GetSensitivity() != KELSensEnabled) return;
  const int code = _traits.codeOf(GetSelect());
  const bool allRefused = KELDrwTextWriteAll(_workList, [&](KELIDrwTextProperties& text) {
    int tens = 0;
    if (_traits.keepsTens) {
      int old = 1;
      _traits.get(text, old);
      tens = TensOf(old);
    }
    return _traits.set(text, code + tens);
  });
  if (allRefused) UpdateFromWorkList();
  const KELDrwTextChoiceTraits::Partner& partner = _traits.partner;
  if (partner.id && (!partner.onlyAfterSuccess || !allRefused) && IsSingleLinkedTable())
    KELDrwUpdateHeader(partner.id, partner.className);
  ToDoAfterApply();
}

void KELDrwTextChoiceHeader::UpdateFromWorkList() {
  if (_workList.IsEmpty()) {
    SetSensitivity(KELSensEnabled);
    _status = KELStatusOK;
    ValueSelect(this, _status, _traits.indexOf(_current), 0);
    return;
  }
  int reference = 1;
  _status = KELDrwTextCommonValue(
      _workList, 1, reference, [this](KELIDrwTextProperties* t, int& v) { return _traits.get(*t, v); },
      [](int a, int b) { return a == b; });
  if (_traits.keepsTens) reference -= TensOf(reference);
  ValueSelect(this, _status, _traits.indexOf(reference), 0);
}
