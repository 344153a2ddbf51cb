/*
 * Shows values in dialog controls according to a read status, and moves values in and out of
 * combos without one. The Value functions turn away a null control, and the text or numeric
 * variants also a control of the wrong style. The rest goes to ShowStatus or ShowAttributeStatus,
 * which decide from the status whether the passed lambda runs and what sensitivity the control
 * ends with. The combo functions at the end take no status and accept null.
 */
#include "KELDrwControlFunctions.h"

#include "KELComboColor.h"
#include "KELComboDashed.h"
#include "KELComboWeight.h"
#include "KELDlgCombo.h"
#include "KELDlgEditor.h"
#include "KELDlgSpinner.h"

namespace {
bool IsNumeric(const KELDialog* control) { return (control->GetStyle() & KELDlgNumericStyle) != 0; }

// Which controls a function accepts, by their numeric style.
enum class Accepts { Any, Numeric, Text };
bool Passes(const KELDialog* control, Accepts accepts) {
  // Null is refused before the style is looked at, since IsNumeric dereferences the control.
  if (!control) return false;
  switch (accepts) {
    case Accepts::Numeric: return IsNumeric(control);
    case Accepts::Text: return !IsNumeric(control);
    default: return true;
  }
}

// The status rule of a plain control. clearSelection: what a mixed status does first (a combo
// clears its selection), or null.
template <class Show>
void ShowStatus(KELDialog* control, long status, Show show, void (*clearSelection)(KELDialog*) = nullptr) {
  // The sensitivity is set again after show, so the control ends enabled, or disabled when
  // read-only, whatever show did to it. On a negative status the value is left as it was. A status
  // outside the four branches changes nothing.
  if (status == KELStatusOK) {
    control->SetSensitivity(KELSensEnabled);
    show();
    control->SetSensitivity(KELSensEnabled);
  } else if (status == KELStatusReadOnly) {
    control->SetSensitivity(KELSensEnabled);
    show();
    control->SetSensitivity(KELSensDisabled);
  } else if (status < 0) {
    control->SetSensitivity(KELSensDisabled);
  } else if (status == KELStatusMixed) {
    if (clearSelection) clearSelection(control);
    control->SetSensitivity(KELSensNeutral);
  }
}

// The cast relies on ShowComboStatus being the one place that passes this function on, with a
// KELDlgCombo.
void ClearComboSelection(KELDialog* combo) { static_cast<KELDlgCombo*>(combo)->ClearSelect(); }

template <class Show>
void ShowComboStatus(KELDlgCombo* combo, long status, Show show) {
  ShowStatus(combo, status, show, &ClearComboSelection);
}

// What a failed read does to an attribute combo besides disabling its inner combo: nothing, or
// make the attribute combo neutral (set first, since its sensitivity reaches the inner combo,
// which must end disabled).
enum class OnFailure { InnerDisabled, Neutral };

// The status rule of an attribute combo: the value and the enabled state go to the attribute
// combo, the disabled and neutral states to its inner combo.
template <class Show>
void ShowAttributeStatus(KELComboAttribute* combo, long status, OnFailure onFailure, Show show) {
  KELDlgCombo* inner = combo->GetCombo();
  auto innerSensitivity = [inner](unsigned long s) {
    if (inner) inner->SetSensitivity(s);
  };
  if (status == KELStatusOK) {
    combo->SetSensitivity(KELSensEnabled);
    show();
    combo->SetSensitivity(KELSensEnabled);
  } else if (status == KELStatusReadOnly) {
    combo->SetSensitivity(KELSensEnabled);
    show();
    innerSensitivity(KELSensDisabled);
  } else if (status < 0) {
    if (onFailure == OnFailure::Neutral) combo->SetSensitivity(KELSensNeutral);
    innerSensitivity(KELSensDisabled);
  } else if (status == KELStatusMixed) {
    innerSensitivity(KELSensNeutral);
  }
}
}  // namespace

void ValueEditor(KELDlgEditor* editor, long status, const KELUnicodeString& text, int notify) {
  if (!Passes(editor, Accepts::Any)) return;
  ShowStatus(editor, status, [&] { editor->SetText(text, notify); });
}

void ValueField(KELDlgCombo* combo, long status, const KELUnicodeString& text) {
  // A numeric combo is left untouched here: this overload and the double one below split the
  // combos between them by style.
  if (!Passes(combo, Accepts::Text)) return;
  ShowComboStatus(combo, status, [&] { combo->SetField(text); });
}

void ValueField(KELDlgCombo* combo, long status, double value) {
  if (!Passes(combo, Accepts::Numeric)) return;
  ShowComboStatus(combo, status, [&] { combo->SetField(value); });
}

void ValueMKSEditor(KELDlgEditor* editor, long status, double value, int notify) {
  if (!Passes(editor, Accepts::Numeric)) return;
  ShowStatus(editor, status, [&] { editor->SetValue(value, notify); });
}

void ValueMKSSpinner(KELDlgSpinner* spinner, long status, double value, int notify) {
  if (!Passes(spinner, Accepts::Numeric)) return;
  ShowStatus(spinner, status, [&] { spinner->SetValue(value, notify); });
}

void ValueSelect(KELDlgCombo* combo, long status, const KELUnicodeString& text, int notify) {
  if (!Passes(combo, Accepts::Text)) return;
  ShowComboStatus(combo, status, [&] { combo->SetSelect(text, notify); });
}

void ValueSelect(KELDlgCombo* combo, long status, int index, int notify) {
  if (!Passes(combo, Accepts::Any)) return;
  ShowComboStatus(combo, status, [&] { combo->SetSelect(index, notify); });
}

void ValueSelect(KELDlgCombo* combo, long status, double value, int notify) {
  if (!Passes(combo, Accepts::Numeric)) return;
  ShowComboStatus(combo, status, [&] { combo->SetSelect(value, notify); });
}

void ValueState(KELDlgCheckButton* button, long status, unsigned char isOn, int notify) {
  // Exactly 1 counts as on: an isOn of 2 gives KELDlgChkOff.
  ValueState(button, status, isOn == 1 ? KELDlgChkOn : KELDlgChkOff, notify);
}

void ValueState(KELDlgCheckButton* button, long status, unsigned long state, int notify) {
  if (!Passes(button, Accepts::Any)) return;
  ShowStatus(button, status, [&] { button->SetState(state, notify); });
}

void ValueSelectColor(KELComboColor* combo, long status, unsigned int red, unsigned int green, unsigned int blue,
                      unsigned int) {
  if (!combo) return;
  // A failed read disables the inner combo alone, unlike the dashed and weight combos, which turn
  // neutral first.
  ShowAttributeStatus(combo, status, OnFailure::InnerDisabled, [&] { combo->SetSelectedColor(red, green, blue); });
}

void ValueSelectDashed(KELComboDashed* combo, long status, unsigned int index) {
  if (!combo) return;
  ShowAttributeStatus(combo, status, OnFailure::Neutral, [&] { combo->SetSelect(index); });
}

void ValueSelectWeight(KELComboWeight* combo, long status, unsigned int index) {
  if (!combo) return;
  ShowAttributeStatus(combo, status, OnFailure::Neutral, [&] { combo->SetSelect(index); });
}

// ---- readers ----

double GetComboField(KELDlgCombo* combo) {
  if (!combo) return 0.0;
  double value = 0.0;
  // Three sources are possible: with nothing selected the typed field, on a number line its stored
  // value, on other lines the number parsed from the text. The value starts at 0.0, which is what
  // comes back when the chosen source writes nothing.
  int selected = combo->GetSelect();
  if (selected == -1) {
    combo->GetFieldValue(value);
  } else if (combo->IsNumberLine(selected)) {
    value = combo->GetLineValue(selected);
  } else {
    KELDlgControl::ParseNumber(combo->GetLineText(selected), value);
  }
  return value;
}

void GetComboField(KELDlgCombo* combo, KELUnicodeString& oText) {
  // Cleared before the null check, so a null combo gives an empty text and not the caller's old
  // one.
  oText = KELUnicodeString();
  if (!combo) return;
  int selected = combo->GetSelect();
  oText = selected == -1 ? combo->GetField() : combo->GetLineText(selected);
}

double GetThicknessMM(KELComboWeight* combo) {
  if (!combo) return 0.0;
  int index = combo->GetSelect();
  // No selection (-1) and an index past the table both give the first step, so GetStepMM is not
  // asked for an index outside the table.
  return index >= 1 && index < KELComboWeight::StepCount ? KELComboWeight::GetStepMM(index)
                                                         : KELComboWeight::GetStepMM(0);
}

void SetThicknessMM(KELComboWeight* combo, const int& thickness) {
  if (!combo) return;
  double t = static_cast<double>(thickness);
  // The comparison below is strict, so a thickness equal to a step stays on it. One above step 0
  // but not above step 1 gives index 1. Stopping at StepCount - 1 keeps the index inside the
  // table.
  int index = 0;
  // The first step that holds the thickness; beyond the last but one, the last.
  while (index < KELComboWeight::StepCount - 1 && t > KELComboWeight::GetStepMM(index)) ++index;
  combo->SetSelect(static_cast<unsigned int>(index));
}
