// The conversions the property services build on: the unit a tolerance is typed in, the
// drafting unit of a numerical display, and a dimension's value format read from its style.
#pragma once
#include "KELDlgControl.h"
#include "KELIDftDocument.h"
#include "KELString.h"

namespace KELDrwPropertiesConversions {
long GetToleranceUnitFromBaseUnit(KELDlgControl::KELDlgUnit base, double factor, KELDlgControl::KELDlgUnit& oUnit);
long GetFormatDisplayUnitFromNumDesc(KELUnicodeString& numDispName, int precisionMode, double precision, int valueIndex,
                                     int& oDrwUnit);
long GetValueFormatParametersFromStyle(const KELIDftStyle_var& style, unsigned char mainValue, int& oFactorNumber,
                                       int& oPrecisionMode, double& oPrecision);
}  // namespace KELDrwPropertiesConversions
