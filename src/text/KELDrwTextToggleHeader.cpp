/*
 * Runs a check button for one text attribute, which is either an on/off flag or one value of the
 * text's justification. UpdateFromWorkList shows what the selected texts hold, and a click goes
 * through ApplyToWorkList to each text and then switches off the sibling buttons. With nothing
 * selected, the click changes _creation, the state for new objects. IsJustification separates the
 * two kinds wherever reading, writing or clicking differs.
 */
#include "KELDrwTextToggleHeader.h"

#include "KELDrwCommonValue.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesTBEvent.h"
#include "KELDrwReport.h"
#include "KELDrwUpdateHeader.h"
#include "KELDrwWriteEach.h"

KELDrwTextToggleHeader::KELDrwTextToggleHeader(const KELDrwTextToggleTraits& traits, KELDrwPropTbValues* values)
    : KELDrwCheckButtonHeader(traits.id, traits.icon, values), _traits(traits) {
  SetState(traits.initiallyOn ? KELDlgChkOn : KELDlgChkOff, KELDlgNoNotify);
  _creation = traits.initiallyOn;
}

KELDrwTextToggleHeader::~KELDrwTextToggleHeader() = default;

long KELDrwTextToggleHeader::GetSelectedValue(unsigned char& value) {
  value = GetState() == KELDlgChkOn ? 1 : 0;
  return _status;
}

long KELDrwTextToggleHeader::GetStoredValue(unsigned char& value) {
  value = _creation ? 1 : 0;
  return _status;
}

// Both the shown state and the creation state change, whether or not texts are selected. Applying
// needs the button enabled first, since the write is tied to its sensitivity.
long KELDrwTextToggleHeader::SetValue(unsigned char value, int applyNow) {
  SetState(value ? KELDlgChkOn : KELDlgChkOff, KELDlgNoNotify);
  _creation = GetState() == KELDlgChkOn;
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(1);
  }
  return S_OK;
}

void KELDrwTextToggleHeader::ResetValue() {
  // Left justification is the default of a new text; every other attribute is off.
  _creation = _traits.initiallyOn;
  SetState(_creation ? KELDlgChkOn : KELDlgChkOff, KELDlgNoNotify);
}

// Both kinds answer through one int, so that a single comparison serves them: a justification
// gives its code, a flag gives 0 or 1.
HRESULT KELDrwTextToggleHeader::Read(KELIDrwTextProperties* text, int& value) const {
  if (IsJustification()) return text->GetJustification(value);
  unsigned char flag = static_cast<unsigned char>(value);
  HRESULT answer = _traits.get(*text, flag);
  value = flag;
  return answer;
}

// A justification button writes its own fixed code and never a zero for off; a flag button writes
// the state it shows.
HRESULT KELDrwTextToggleHeader::Write(KELIDrwTextProperties* text) const {
  if (IsJustification()) return text->SetJustification(_traits.justification);
  return _traits.set(*text, GetState() == KELDlgChkOn ? 1 : 0);
}

void KELDrwTextToggleHeader::UpdateFromWorkList() {
  // The value a text must hold for the button to be on. A button whose justification is 2 is
  // checked for a common code of 2 and unchecked for 1 or 3; a flag button looks for 1.
  const int on = IsJustification() ? _traits.justification : 1;
  if (_workList.IsEmpty()) {
    SetSensitivity(KELSensEnabled);
    _status = KELStatusOK;
    ValueState(this, _status, _creation ? KELDlgChkOn : KELDlgChkOff, KELDlgNoNotify);
    return;
  }
  int reference = 0;
  _status = KELDrwCommonValue<KELIDrwTextProperties>(
      _workList, _alikeRead, 0, reference, [this](KELIDrwTextProperties* t, int& v) { return Read(t, v); },
      [](int a, int b) { return a == b; }, {KELDrwAnswerPolicy::Text, KELDrwWithoutInterface::Fails});
  ValueState(this, _status, reference == on ? KELDlgChkOn : KELDlgChkOff, KELDlgNoNotify);
}

void KELDrwTextToggleHeader::GetChkBModifyNotification() {
  // Read first, because the justification branch overwrites the state: clicking a checked
  // justification button unchecks it, and it is checked again below.
  const bool on = GetState() == KELDlgChkOn;
  if (IsJustification()) {
    // A justification is changed by choosing another one, never switched off.
    SetState(KELDlgChkOn, KELDlgNoNotify);
    SetSensitivity(KELSensEnabled);
    if (_workList.IsEmpty()) _creation = true;
  } else if (_traits.remember) {
    if (_workList.IsEmpty()) {
      _creation = on;
      // The creation state is set before this call, as the callback passes on _creation.
      RememberForNewObjects([this](KELDrwPropTbValues& values) { _traits.remember(values, _creation ? 1 : 0); });
    }
    SetSensitivity(KELSensEnabled);
  } else {
    SetSensitivity(KELSensEnabled);
    if (_workList.IsEmpty()) _creation = on;
  }
  // Runs with nothing selected as well: no text is written then, but the siblings still have to be
  // switched off.
  ApplyToWorkList(1);
}

void KELDrwTextToggleHeader::ApplyToWorkList(const int&) {
  // A justification toggle switched off has nothing to write.
  if (IsJustification() && GetState() != KELDlgChkOn) return;
  const KELDrwWriteOutcome outcome = KELDrwWriteEach<KELIDrwTextProperties>(
      _workList,
      [this](KELIDrwTextProperties& text) {
        HRESULT answer = Write(&text);
        // The event follows each text's write, whatever that write answered.
        if (_traits.sendsEvent) {
          KELDrwTextPropertiesTBEvent event(0);
          SendPropEvent(&event);
        }
        return answer;
      },
      [](KELIDrwTextProperties& text) { return text.Refresh(0); },
      [this] { return GetSensitivity() == KELSensEnabled; });
  if (_traits.refreshesXLine && outcome.Written() > 0) KELDrwUpdateHeader("KELDrwXLineHdr", "KELDrwHeaderXLine");
  // Comes after the writes and does not depend on their outcome. A flag button's siblings go off
  // even when the button itself was switched off.
  SwitchOffSiblings();
  FinishApply(outcome, kRefusedByTexts);
}

// Changes only the sibling buttons, not the texts, and without notification, so their click
// handlers do not run and write in turn. With nothing selected their creation state is cleared
// too, or a new text could start with two exclusive buttons on. Empty entries and headers not
// found as the expected class are skipped.
void KELDrwTextToggleHeader::SwitchOffSiblings() {
  for (const KELDrwTextToggleTraits::Sibling& s : _traits.siblings) {
    if (!s.id) continue;
    KELCommandHeader* found = KELCommandHeader::GetHeaderFromList(s.id, 0);
    auto* sibling = KELKindCast<KELDrwTextToggleHeader>(found, s.className);
    if (!sibling) continue;
    sibling->SetState(KELDlgChkOff, KELDlgNoNotify);
    if (_workList.IsEmpty()) sibling->_creation = false;
  }
}
