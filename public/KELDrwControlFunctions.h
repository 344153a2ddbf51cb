// Functions that put a value and its property status into a bare dialog control, and small
// readers of controls, for the other drafting modules. The status decides:
//   0        enabled (8), the value shown;
//   0x40201  the value shown, then disabled (16);
//   negative disabled (16), the value not shown;
//   0x40202  a combo clears its selection; neutral (32), the value not shown;
//   others   the control is left as it was.
// The attribute combos take the value themselves and the disabled and neutral states on their
// inner combo. A null control, or one whose numeric style does not suit the value, is left alone.
#pragma once
#include "KELDuiPropTBExport.h"
#include "KELString.h"

class KELDlgEditor;
class KELDlgCombo;
class KELDlgSpinner;
class KELDlgCheckButton;
class KELComboColor;
class KELComboDashed;
class KELComboWeight;

KEL_PROPTB_EXPORT void ValueEditor(KELDlgEditor* editor, long status, const KELUnicodeString& text, int notify);
// Text for a combo without the numeric style, number for one with it.
KEL_PROPTB_EXPORT void ValueField(KELDlgCombo* combo, long status, const KELUnicodeString& text);
KEL_PROPTB_EXPORT void ValueField(KELDlgCombo* combo, long status, double value);
// The value in MKS; only for controls of the numeric style.
KEL_PROPTB_EXPORT void ValueMKSEditor(KELDlgEditor* editor, long status, double value, int notify);
KEL_PROPTB_EXPORT void ValueMKSSpinner(KELDlgSpinner* spinner, long status, double value, int notify);
// By text (no numeric style), by index (any), by number (numeric style).
KEL_PROPTB_EXPORT void ValueSelect(KELDlgCombo* combo, long status, const KELUnicodeString& text, int notify);
KEL_PROPTB_EXPORT void ValueSelect(KELDlgCombo* combo, long status, int index, int notify);
KEL_PROPTB_EXPORT void ValueSelect(KELDlgCombo* combo, long status, double value, int notify);
// isOn 1 is on, anything else off; or the state itself (0x40000 on, 0x80000 off).
KEL_PROPTB_EXPORT void ValueState(KELDlgCheckButton* button, long status, unsigned char isOn, int notify);
KEL_PROPTB_EXPORT void ValueState(KELDlgCheckButton* button, long status, unsigned long state, int notify);
// The last argument (an alpha) is not used.
KEL_PROPTB_EXPORT void ValueSelectColor(KELComboColor* combo, long status, unsigned int red, unsigned int green,
                                        unsigned int blue, unsigned int alpha);
KEL_PROPTB_EXPORT void ValueSelectDashed(KELComboDashed* combo, long status, unsigned int index);
KEL_PROPTB_EXPORT void ValueSelectWeight(KELComboWeight* combo, long status, unsigned int index);

// The number of the selected line, or of the field when no line is selected; 0 for a null combo
// or a text that is no number.
KEL_PROPTB_EXPORT double GetComboField(KELDlgCombo* combo);
// The text of the selected line, or of the field when no line is selected; empty for a null combo.
KEL_PROPTB_EXPORT void GetComboField(KELDlgCombo* combo, KELUnicodeString& oText);
// The millimetres of the selected thickness index (0.1 for an index outside 1 … 6); 0 for a null combo.
KEL_PROPTB_EXPORT double GetThicknessMM(KELComboWeight* combo);
// Selects the first thickness step that holds the millimetres given.
KEL_PROPTB_EXPORT void SetThicknessMM(KELComboWeight* combo, const int& thickness);
