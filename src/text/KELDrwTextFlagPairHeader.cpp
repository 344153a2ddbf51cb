/*
 * Runs a two-icon box over a pair of text flags, A on icon 0 and B on icon 1, where the box state
 * says whether the selected icon's flag is on. A user's choice is either written to the selected
 * texts or, with nothing selected, kept in _storedIndex and _storedState for new objects.
 * UpdateFromWorkList goes the other way and shows the texts' flags, or the stored pair.
 */
#include "KELDrwTextFlagPairHeader.h"

#include "KELDrwCommonValue.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwReport.h"
#include "KELDrwUpdateHeader.h"
#include "KELDrwWriteEach.h"

namespace {
constexpr unsigned char kCheckIcons = 0;
constexpr int kIconsPerRow = 2;

KELListValKELString IconList(const KELDrwTextFlagPairTraits& traits) {
  KELListValKELString icons;
  for (const char* icon : traits.icons) icons.Append(KELString(icon));
  return icons;
}
}  // namespace

KELDrwTextFlagPairHeader::KELDrwTextFlagPairHeader(const KELDrwTextFlagPairTraits& traits, KELDrwPropTbValues* values)
    : KELDrwIconBoxHeader(traits.id, kIconsPerRow, KELListValKELString(), kCheckIcons, values), _traits(traits) {
  SetIconList(IconList(traits));
  ResetValue();
}

KELDrwTextFlagPairHeader::~KELDrwTextFlagPairHeader() = default;

// The stored pair and the box are reset together, so that an update with nothing selected shows
// the same state again.
void KELDrwTextFlagPairHeader::ResetValue() {
  _storedIndex = 0;
  _storedState = KELDlgChkOff;
  SetSelect(0, KELDlgNoNotify);
  SetState(KELDlgChkOff, 1);
}

// Takes 0 or 1 for an icon to switch on and a negative number for off. The stored pair is read
// back from the box, so the value for new objects changes along with the shown one.
void KELDrwTextFlagPairHeader::ShowFlag(int flag) {
  // Off leaves the selected icon where it is.
  if (flag >= 0) SetSelect(flag, KELDlgNoNotify);
  SetState(flag >= 0 ? KELDlgChkOn : KELDlgChkOff, 1);
  _storedIndex = GetSelect();
  _storedState = GetState();
  _status = KELStatusOK;
}

// The stored pair is set before GetStoredFlag is asked, so that the flag reflects the new choice.
// Flag 1, for instance, is remembered as (0, 1), and no flag as (0, 0).
void KELDrwTextFlagPairHeader::KeepCreationChoice() {
  _storedIndex = GetSelect();
  _storedState = GetState();
  _status = KELStatusOK;
  if (!_traits.remember) return;
  const int flag = GetStoredFlag();
  RememberForNewObjects(
      [&](KELDrwPropTbValues& values) { _traits.remember(values, flag == 0 ? 1 : 0, flag == 1 ? 1 : 0); });
}

// Selecting another icon and toggling the selected one are both the user's choice: a neutral box
// is written as an enabled one is.
void KELDrwTextFlagPairHeader::OnChoice() {
  SetSensitivity(KELSensEnabled);
  if (_workList.IsEmpty()) KeepCreationChoice();
  else ApplyToWorkList(0);
}

void KELDrwTextFlagPairHeader::GetIBoxSelectNotification(int) { OnChoice(); }
void KELDrwTextFlagPairHeader::GetIBoxModifyNotification(int) { OnChoice(); }

// Writes only the flag of the selected icon, on or off; the other flag is not touched here.
void KELDrwTextFlagPairHeader::ApplyToWorkList(const int&) {
  const int index = GetSelect();
  const unsigned char on = GetState() == KELDlgChkOn ? 1 : 0;
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDrwTextProperties>(
      _workList,
      [&](KELIDrwTextProperties& text) {
        if (index == 1) return _traits.setB(text, on);
        if (index == 0) return _traits.setA(text, on);
        return S_OK;
      },
      [](KELIDrwTextProperties& text) { return text.Refresh(0); },
      [this] { return GetSensitivity() == KELSensEnabled; });
  // The strike-through header is updated only when at least one text was really written.
  if (_traits.refreshesStrikeThru && outcome.Written() > 0)
    KELDrwUpdateHeader("DrwStrikeThru", "KELDrwHeaderStrikeThru");
  FinishApply(outcome, kRefusedByTexts);
}

// Flag A has its own read record besides _alikeRead, which serves flag B. Both must be forgotten
// together, or the box could combine a fresh flag with an old one.
void KELDrwTextFlagPairHeader::ForgetAlikeRead() {
  KELDrwIconBoxHeader::ForgetAlikeRead();
  _alikeReadA.Forget();
}

void KELDrwTextFlagPairHeader::UpdateFromWorkList() {
  if (_workList.IsEmpty()) {
    SetSensitivity(KELSensEnabled);
    _status = KELStatusOK;
    SetSelect(_storedIndex, KELDlgNoNotify);
    SetState(_storedState, 1);
    return;
  }
  // Each flag is read on its own, B first; the box is mixed unless both answer one status.
  using Get = HRESULT (*)(KELIDrwTextProperties&, unsigned char&);
  auto common = [this](Get get, KELDrwAlikeRead& alike, unsigned char& reference) {
    return KELDrwCommonValue<KELIDrwTextProperties>(
        _workList, alike, static_cast<unsigned char>(0), reference,
        [get](KELIDrwTextProperties* t, unsigned char& v) { return get(*t, v); },
        [](unsigned char a, unsigned char b) { return a == b; });
  };
  unsigned char refA = 0, refB = 0;
  const long statusB = common(_traits.getB, _alikeRead, refB);
  const long statusA = common(_traits.getA, _alikeReadA, refA);
  // One status for A and another for B, such as OK and read-only, cannot be shown by one box, so
  // it becomes mixed.
  _status = statusA == statusB ? statusA : KELStatusMixed;
  // With both flags on, the box shows icon 1, since B decides the icon; with A alone it shows icon
  // 0.
  const bool anyOn = refA || refB;
  // With neither flag on, an enabled box stays on the icon it shows.
  if (!(_status == KELStatusOK && !anyOn && GetState() == KELDlgChkOff))
    ValueSelect(this, _status, refB ? 1 : 0, KELDlgNoNotify);
  // Needed when ValueSelect was passed over above: a box left disabled by an earlier selection
  // becomes usable again here.
  if (_status == KELStatusOK) SetSensitivity(KELSensEnabled);
  // Read-only texts show what they hold too, in the disabled box.
  if (_status == KELStatusOK || _status == KELStatusReadOnly) SetState(anyOn ? KELDlgChkOn : KELDlgChkOff, 1);
}
