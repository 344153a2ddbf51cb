#include "KELDrwTextFlagPairHeader.h"

#include "KELDrwReport.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwTextApply.h"
#include "KELDrwTextCommonValue.h"

namespace {
constexpr unsigned char kCheckIcons = 0;
constexpr int kIconsPerRow = 2;

KELListValKELString IconList(const KELDrwTextFlagPairTraits& traits) {
  KELListValKELString icons;
  for (const char* icon : traits.icons) icons.Append(KELString(icon));
  return icons;
}
}  // namespace

KELDrwTextFlagPairHeader::KELDrwTextFlagPairHeader(const KELDrwTextFlagPairTraits& traits,
                                                   KELDrwPropTbValues* values)
    : KELDrwIconBoxHeader(traits.id, kIconsPerRow, KELListValKELString(), kCheckIcons, values), _traits(traits) {
  SetIconList(IconList(traits));
  ResetValue();
}

KELDrwTextFlagPairHeader::~KELDrwTextFlagPairHeader() = default;

void KELDrwTextFlagPairHeader::ResetValue() {
  _storedIndex = 0;
  _storedState = KELDlgChkOff;
  SetSelect(0, 0);
  SetState(KELDlgChkOff, 1);
}

void KELDrwTextFlagPairHeader::ShowFlag(int flag) {
  // Off leaves the selected icon where it is.
  if (flag >= 0) SetSelect(flag, 0);
  SetState(flag >= 0 ? KELDlgChkOn : KELDlgChkOff, 1);
  _storedIndex = GetSelect();
  _storedState = GetState();
  _status = KELStatusOK;
}

void KELDrwTextFlagPairHeader::KeepCreationChoice() {
  _storedIndex = GetSelect();
  _storedState = GetState();
  _status = KELStatusOK;
  if (!_traits.remember) return;
  const int flag = GetStoredFlag();
  if (_values)
    _traits.remember(*_values, flag == 0 ? 1 : 0, flag == 1 ? 1 : 0);
  else
    KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NoValuesManager);
}

// Selecting the other icon applies with flag 1, toggling the selected one with flag 0; a header
// that keeps its creation choice in the box has one reaction to both.
void KELDrwTextFlagPairHeader::OnChoice(bool modify) {
  const bool single = !_traits.remember;
  if (modify || single) SetSensitivity(KELSensEnabled);
  if (_workList.IsEmpty())
    KeepCreationChoice();
  else
    ApplyToWorkList(modify || single ? 0 : 1);
}

void KELDrwTextFlagPairHeader::GetIBoxSelectNotification(int) { OnChoice(false); }
void KELDrwTextFlagPairHeader::GetIBoxModifyNotification(int) { OnChoice(true); }

void KELDrwTextFlagPairHeader::ApplyToWorkList(const int&) {
  const int index = GetSelect();
  const unsigned char on = GetState() == KELDlgChkOn ? 1 : 0;
  const bool allRefused = KELDrwTextWriteAll(
      _workList,
      [&](KELIDrwTextProperties& text) {
        if (index == 1) return _traits.setB(text, on);
        if (index == 0) return _traits.setA(text, on);
        return S_OK;
      },
      [this] { return GetSensitivity() == KELSensEnabled; });
  if (allRefused)
    UpdateFromWorkList();
  else if (_traits.refreshesStrikeThru)
    KELDrwUpdateHeader("DrwStrikeThru", "KELDrwHeaderStrikeThru");
  ToDoAfterApply();
}

void KELDrwTextFlagPairHeader::UpdateFromWorkList() {
  if (_workList.IsEmpty()) {
    SetSensitivity(KELSensEnabled);
    _status = KELStatusOK;
    SetSelect(_storedIndex, 0);
    SetState(_storedState, 1);
    return;
  }
  // Each flag is counted on its own; B is read and compared first.
  KELDrwTextAnswerCount countA, countB;
  unsigned char refA = 0, refB = 0, runA = 0, runB = 0;
  long statusA = 1, statusB = 1;  // 1: not decided by a difference
  for (int i = 1; i <= _workList.Size(); ++i) {
    KELIDrwTextProperties_var text(static_cast<KELBaseUnknown*>(_workList[i]));
    if (!text) continue;
    unsigned char& a = i == 1 ? refA : runA;
    unsigned char& b = i == 1 ? refB : runB;
    countB.Count(_traits.getB(*text, b));
    countA.Count(_traits.getA(*text, a));
    if (i == 1) continue;
    if (runB != refB) {
      statusB = KELStatusMixed;
      break;
    }
    if (runA != refA) {
      statusA = KELStatusMixed;
      break;
    }
  }
  if (statusA == 1) statusA = countA.Status(_workList.Size());
  if (statusB == 1) statusB = countB.Status(_workList.Size());
  _status = statusA == statusB ? statusA : KELStatusMixed;
  const bool anyOn = refA || refB;
  if (!(_status == KELStatusOK && !anyOn && GetState() == KELDlgChkOff)) ValueSelect(this, _status, refB ? 1 : 0, 0);
  if (_status == KELStatusOK) {
    SetSensitivity(KELSensEnabled);
    SetState(anyOn ? KELDlgChkOn : KELDlgChkOff, 1);
  }
}
