// What a dimension is, by its type code: the tests answer 1 or 0 (0 for a null dimension).
#pragma once
#include "KELDuiPropTBExport.h"
#include "KELIDrwDimensions.h"

KEL_PROPTB_EXPORT unsigned char IsDistanceLengthDim(KELIDrwDimDimension_var dimension);
KEL_PROPTB_EXPORT unsigned char IsRadiusDim(KELIDrwDimDimension_var dimension);
KEL_PROPTB_EXPORT unsigned char IsDiameterDim(KELIDrwDimDimension_var dimension);
KEL_PROPTB_EXPORT unsigned char IsAngleDim(KELIDrwDimDimension_var dimension);
KEL_PROPTB_EXPORT unsigned char IsChamferDim(KELIDrwDimDimension_var dimension);
// Dimensions measured from a centre.
KEL_PROPTB_EXPORT unsigned char IsCtrDim(KELIDrwDimDimension_var dimension);
// Centre dimensions drawn with one end symbol.
KEL_PROPTB_EXPORT unsigned char IsCtrOneSymbolDim(KELIDrwDimDimension_var dimension);
// Dimensions that may be drawn as half dimensions (not in a stacked or cumulated system).
KEL_PROPTB_EXPORT unsigned char CanBeHalfDim(KELIDrwDimDimension_var dimension);
