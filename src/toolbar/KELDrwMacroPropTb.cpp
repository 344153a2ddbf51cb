/*
 * Puts property values on toolbar headers according to the status that comes with each value. A
 * known status shows the value, a mixed one turns the control neutral, and a failed or read-only
 * one disables it. The free Value... functions choose the setter and pass it as a lambda to
 * ShowValue, directly or through ShowInCombo, so that rule is applied in one place. The class
 * members forward to these functions, so both forms behave alike. No state is kept here between
 * calls.
 */
#include "KELDrwMacroPropTb.h"

#include "KELDrwCheckButtonHeader.h"
#include "KELDrwComboColorHeader.h"
#include "KELDrwComboHeader.h"
#include "KELDrwComboLineTypeHeader.h"
#include "KELDrwComboSymbolHeader.h"
#include "KELDrwComboThicknessHeader.h"
#include "KELDrwHeaderEngineeringSymbols.h"
#include "KELDrwIconBoxHeader.h"
#include "KELDrwSpinnerHeader.h"
#include "KELTypes.h"

namespace {

// Read-only counts as known: the value gets shown, although ShowStatus then disables the control.
bool IsKnown(long status) { return status == KELStatusOK || status == KELStatusReadOnly; }

// Reads the style through header, so callers test for null first.
bool IsNumeric(const KELDrwComboHeader* header) { return (header->GetStyle() & KELDrwComboHeader::NumericStyle) != 0; }

// The sensitivity a status calls for; clear runs before a mixed status turns the control neutral.
template <class Clear>
void ShowStatus(KELDrwPropertiesHeader* header, long status, Clear clear) {
  // A status that fits none of the branches leaves the sensitivity as it was.
  if (status == KELStatusOK) header->SetSensitivity(KELSensEnabled);
  else if (status < 0 || status == KELStatusReadOnly) header->SetSensitivity(KELSensDisabled);
  else if (status == KELStatusMixed) {
    clear();
    header->SetSensitivity(KELSensNeutral);
  }
}

// The common rule: show the value when it is known, then the sensitivity.
template <class Header, class Show, class Clear>
void ShowValue(Header* header, long status, Show show, Clear clear) {
  // A null header makes the whole call do nothing, so callers that do not look at the style need
  // no test of their own.
  if (!header) return;
  // The value goes in before the sensitivity, so a read-only status ends with the new value in
  // place and the control disabled. On a mixed status show is skipped and the value argument is
  // ignored.
  if (IsKnown(status)) show(header);
  ShowStatus(header, status, [&] { clear(header); });
}

// Passes a clear that does nothing: on a mixed status these headers turn neutral and keep the
// value they showed before.
template <class Header, class Show>
void ShowValue(Header* header, long status, Show show) {
  ShowValue(header, status, show, [](Header*) {});
}

// The combo forms clear the selection of a mixed value.
template <class Show>
void ShowInCombo(KELDrwComboHeader* header, long status, Show show) {
  // The selection is dropped for a mixed status only; a combo disabled by a failed status keeps
  // its earlier one.
  ShowValue(header, status, show, [](KELDrwComboHeader* h) { h->ClearSelect(); });
}

}  // namespace

void ValueState(KELDrwCheckButtonHeader* header, const long& status, const unsigned long& state, const int& notify) {
  // Capturing by reference works because ShowValue runs the lambda before it returns. If the
  // lambda were ever stored for later, state and notify could be gone by then.
  ShowValue(header, status, [&](KELDrwCheckButtonHeader* h) { h->SetState(state, notify); });
}

void ValueField(KELDrwComboHeader* header, const long& status, const double& value) {
  // The null test must come before IsNumeric, which reads the style. A combo without the numeric
  // style is left alone, sensitivity included, so a caller may offer both a number and a text to
  // one combo and only the fitting overload acts.
  if (!header || !IsNumeric(header)) return;
  ShowInCombo(header, status, [&](KELDrwComboHeader* h) { h->SetField(value); });
}

void ValueField(KELDrwComboHeader* header, const long& status, const KELUnicodeString& text) {
  // Mirror of the numeric overload: here a combo with the numeric style is the one skipped.
  if (!header || IsNumeric(header)) return;
  ShowInCombo(header, status, [&](KELDrwComboHeader* h) { h->SetField(text); });
}

// Acts only on a spinner with the numeric style. The value reaches SetValue as given, with no
// conversion on the way.
void ValueMKSField(KELDrwSpinnerHeader* header, long status, double value, int notify) {
  if (!header || !(header->GetStyle() & KELDrwSpinnerHeader::NumericStyle)) return;
  ShowValue(header, status, [&](KELDrwSpinnerHeader* h) {
    // The spinner is enabled before its value is set, and ShowStatus settles the final sensitivity
    // afterwards. A read-only value therefore goes through enabled, set, disabled, while a mixed
    // one skips this lambda and just turns the spinner neutral.
    h->SetSensitivity(KELSensEnabled);
    h->SetValue(value, notify);
  });
}

void ValueSelect(KELDrwComboHeader* header, const long& status, const int& index, const int& notify) {
  // An index fits numeric and text combos alike, so there is no style test, and ShowValue deals
  // with a null header.
  ShowInCombo(header, status, [&](KELDrwComboHeader* h) { h->SetSelect(index, notify); });
}

void ValueSelect(KELDrwComboHeader* header, const long& status, const double& value, const int& notify) {
  // Same style rule as the numeric ValueField, but the value goes to SetSelect instead of
  // SetField.
  if (!header || !IsNumeric(header)) return;
  ShowInCombo(header, status, [&](KELDrwComboHeader* h) { h->SetSelect(value, notify); });
}

void ValueSelect(KELDrwComboHeader* header, const long& status, const KELUnicodeString& text, const int& notify) {
  if (!header || IsNumeric(header)) return;
  ShowInCombo(header, status, [&](KELDrwComboHeader* h) { h->SetSelect(text, notify); });
}

void ValueSelect(KELDrwIconBoxHeader* header, const long& status, const int& index, const int& notify) {
  // A mixed status leaves the earlier icon selected and only turns the box neutral.
  ShowValue(header, status, [&](KELDrwIconBoxHeader* h) { h->SetSelect(index, notify); });
}

// The two unnamed parameters, alpha and notify, have no effect on the header.
void ValueSelectColor(KELDrwComboColorHeader* header, const long& status, const unsigned int& red,
                      const unsigned int& green, const unsigned int& blue, const unsigned int&, const int&) {
  ShowValue(header, status, [&](KELDrwComboColorHeader* h) { h->SetSelectedColor(red, green, blue); });
}

// The notify argument is accepted but not used, as in the symbol and thickness forms below.
void ValueSelectLineType(KELDrwComboLineTypeHeader* header, const long& status, const unsigned int& lineType,
                         const int&) {
  ShowValue(header, status, [&](KELDrwComboLineTypeHeader* h) { h->SetSelectedLineType(lineType); });
}

void ValueSelectSymbol(KELDrwComboSymbolHeader* header, const long& status, const unsigned int& pointType, const int&) {
  ShowValue(header, status, [&](KELDrwComboSymbolHeader* h) { h->SetSelectedSymbol(pointType); });
}

void ValueSelectThickness(KELDrwComboThicknessHeader* header, const long& status, const unsigned int& thickness,
                          const int&) {
  ShowValue(header, status, [&](KELDrwComboThicknessHeader* h) { h->SetSelectedThickness(thickness); });
}

void ValueSelect(KELDrwHeaderEngineeringSymbols* header, const long& status, const KELUnicodeString& symbol,
                 const int& notify) {
  // Here notify does reach the header, unlike in the color, line type, symbol and thickness forms.
  ShowValue(header, status, [&](KELDrwHeaderEngineeringSymbols* h) { h->SelectSymbol(symbol, notify); });
}

// The members are the free functions under the class's name.
void KELDrwMacroPropTb::ValueState(KELDrwCheckButtonHeader* header, const long& status, const unsigned long& state,
                                   const int& notify) {
  ::ValueState(header, status, state, notify);
}
// The leading :: is essential in these forwards: without it the name would resolve to the member
// itself and the call would recurse without end.
void KELDrwMacroPropTb::ValueField(KELDrwComboHeader* header, const long& status, const double& value) {
  ::ValueField(header, status, value);
}
void KELDrwMacroPropTb::ValueField(KELDrwComboHeader* header, const long& status, const KELUnicodeString& text) {
  ::ValueField(header, status, text);
}
void KELDrwMacroPropTb::ValueMKSField(KELDrwSpinnerHeader* header, long status, double value, int notify) {
  ::ValueMKSField(header, status, value, notify);
}
void KELDrwMacroPropTb::ValueSelect(KELDrwComboHeader* header, const long& status, const int& index,
                                    const int& notify) {
  ::ValueSelect(header, status, index, notify);
}
void KELDrwMacroPropTb::ValueSelect(KELDrwComboHeader* header, const long& status, const double& value,
                                    const int& notify) {
  ::ValueSelect(header, status, value, notify);
}
void KELDrwMacroPropTb::ValueSelect(KELDrwComboHeader* header, const long& status, const KELUnicodeString& text,
                                    const int& notify) {
  ::ValueSelect(header, status, text, notify);
}
void KELDrwMacroPropTb::ValueSelect(KELDrwIconBoxHeader* header, const long& status, const int& index,
                                    const int& notify) {
  ::ValueSelect(header, status, index, notify);
}
// Both alpha and notify are passed on, but the free function ignores them.
void KELDrwMacroPropTb::ValueSelectColor(KELDrwComboColorHeader* header, const long& status, const unsigned int& red,
                                         const unsigned int& green, const unsigned int& blue, const unsigned int& alpha,
                                         const int& notify) {
  ::ValueSelectColor(header, status, red, green, blue, alpha, notify);
}
void KELDrwMacroPropTb::ValueSelectLineType(KELDrwComboLineTypeHeader* header, const long& status,
                                            const unsigned int& lineType, const int& notify) {
  ::ValueSelectLineType(header, status, lineType, notify);
}
void KELDrwMacroPropTb::ValueSelectSymbol(KELDrwComboSymbolHeader* header, const long& status,
                                          const unsigned int& pointType, const int& notify) {
  ::ValueSelectSymbol(header, status, pointType, notify);
}
void KELDrwMacroPropTb::ValueSelectThickness(KELDrwComboThicknessHeader* header, const long& status,
                                             const unsigned int& thickness, const int& notify) {
  ::ValueSelectThickness(header, status, thickness, notify);
}
void KELDrwMacroPropTb::ValueSelect(KELDrwHeaderEngineeringSymbols* header, const long& status,
                                    const KELUnicodeString& symbol, const int& notify) {
  ::ValueSelect(header, status, symbol, notify);
}
