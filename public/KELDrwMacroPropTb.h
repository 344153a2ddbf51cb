// Functions that show a value and its property status in a header's control: the value when the
// status says it is known, then the sensitivity the status calls for. Every value header ends
// its update this way; other modules and replayed macros call the same functions to drive a
// header as it drives itself. Each is offered as a free function and as a static member of
// KELDrwMacroPropTb, with one body behind both names.
#pragma once
#include "KELDuiPropTBExport.h"
#include "KELString.h"

class KELDrwCheckButtonHeader;
class KELDrwComboColorHeader;
class KELDrwComboHeader;
class KELDrwComboLineTypeHeader;
class KELDrwComboSymbolHeader;
class KELDrwComboThicknessHeader;
class KELDrwHeaderEngineeringSymbols;
class KELDrwIconBoxHeader;
class KELDrwSpinnerHeader;

// Status 0 or 0x40201: the value is shown. Sensitivity: 0 enabled, 0x40201 or a failure disabled,
// 0x40202 neutral (the clearing forms clear the combo's selection first); any other status
// changes nothing. A null header, or a combo whose numeric style does not match the form, is
// left untouched.
KEL_PROPTB_EXPORT void ValueState(KELDrwCheckButtonHeader* header, const long& status, const unsigned long& state,
                                  const int& notify);
KEL_PROPTB_EXPORT void ValueField(KELDrwComboHeader* header, const long& status, const double& value);
KEL_PROPTB_EXPORT void ValueField(KELDrwComboHeader* header, const long& status, const KELUnicodeString& text);
// A numeric spinner takes a known value enabled, so it is enabled before the value is set.
KEL_PROPTB_EXPORT void ValueMKSField(KELDrwSpinnerHeader* header, long status, double value, int notify);
KEL_PROPTB_EXPORT void ValueSelect(KELDrwComboHeader* header, const long& status, const int& index, const int& notify);
KEL_PROPTB_EXPORT void ValueSelect(KELDrwComboHeader* header, const long& status, const double& value,
                                   const int& notify);
KEL_PROPTB_EXPORT void ValueSelect(KELDrwComboHeader* header, const long& status, const KELUnicodeString& text,
                                   const int& notify);
KEL_PROPTB_EXPORT void ValueSelect(KELDrwIconBoxHeader* header, const long& status, const int& index,
                                   const int& notify);
// The attribute combos: alpha and the notify flags are not used.
KEL_PROPTB_EXPORT void ValueSelectColor(KELDrwComboColorHeader* header, const long& status, const unsigned int& red,
                                        const unsigned int& green, const unsigned int& blue, const unsigned int& alpha,
                                        const int& notify);
KEL_PROPTB_EXPORT void ValueSelectLineType(KELDrwComboLineTypeHeader* header, const long& status,
                                           const unsigned int& lineType, const int& notify);
KEL_PROPTB_EXPORT void ValueSelectSymbol(KELDrwComboSymbolHeader* header, const long& status,
                                         const unsigned int& pointType, const int& notify);
KEL_PROPTB_EXPORT void ValueSelectThickness(KELDrwComboThicknessHeader* header, const long& status,
                                            const unsigned int& thickness, const int& notify);
// The engineering symbols: the symbol is selected in every box; a mixed status leaves the
// selection as it was.
KEL_PROPTB_EXPORT void ValueSelect(KELDrwHeaderEngineeringSymbols* header, const long& status,
                                   const KELUnicodeString& symbol, const int& notify);

class KEL_PROPTB_EXPORT KELDrwMacroPropTb {
 public:
  KELDrwMacroPropTb() = delete;

  static void ValueState(KELDrwCheckButtonHeader* header, const long& status, const unsigned long& state,
                         const int& notify);
  static void ValueField(KELDrwComboHeader* header, const long& status, const double& value);
  static void ValueField(KELDrwComboHeader* header, const long& status, const KELUnicodeString& text);
  static void ValueMKSField(KELDrwSpinnerHeader* header, long status, double value, int notify);
  static void ValueSelect(KELDrwComboHeader* header, const long& status, const int& index, const int& notify);
  static void ValueSelect(KELDrwComboHeader* header, const long& status, const double& value, const int& notify);
  static void ValueSelect(KELDrwComboHeader* header, const long& status, const KELUnicodeString& text,
                          const int& notify);
  static void ValueSelect(KELDrwIconBoxHeader* header, const long& status, const int& index, const int& notify);
  static void ValueSelectColor(KELDrwComboColorHeader* header, const long& status, const unsigned int& red,
                               const unsigned int& green, const unsigned int& blue, const unsigned int& alpha,
                               const int& notify);
  static void ValueSelectLineType(KELDrwComboLineTypeHeader* header, const long& status, const unsigned int& lineType,
                                  const int& notify);
  static void ValueSelectSymbol(KELDrwComboSymbolHeader* header, const long& status, const unsigned int& pointType,
                                const int& notify);
  static void ValueSelectThickness(KELDrwComboThicknessHeader* header, const long& status,
                                   const unsigned int& thickness, const int& notify);
  static void ValueSelect(KELDrwHeaderEngineeringSymbols* header, const long& status, const KELUnicodeString& symbol,
                          const int& notify);
};
