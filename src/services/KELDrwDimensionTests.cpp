/*
 * Answers yes or no questions about a dimension from its integer type code. The plain tests look
 * the code up in a fixed list through CodeIn; the others also read the dimension line, the system
 * or the parents. An unreadable type becomes -1, which is in no list, so the answer is 0.
 */
#include "KELDrwDimensionTests.h"

#include <algorithm>
#include <initializer_list>

#include "KELDrwDimServices.h"
#include "KELDrwReport.h"

namespace {
int TypeOf(KELIDrwDimDimension* dimension) {
  int code = -1;
  if (!dimension || FAILED(dimension->GetDimType(code))) return -1;
  return code;
}

unsigned char CodeIn(KELIDrwDimDimension* dimension, std::initializer_list<int> codes) {
  if (!dimension) return 0;
  const int code = TypeOf(dimension);
  return std::find(codes.begin(), codes.end(), code) != codes.end() ? 1 : 0;
}
}  // namespace

// Unlike the other tests here, this one reports a null dimension besides answering 0.
unsigned char IsDistanceLengthDim(KELIDrwDimDimension_var dimension) {
  if (!dimension) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return 0;
  }
  return CodeIn(dimension, {0, 1, 2, 3, 22, 26});
}

unsigned char IsRadiusDim(KELIDrwDimDimension_var dimension) { return CodeIn(dimension, {5, 6, 7, 8, 23, 24}); }
unsigned char IsDiameterDim(KELIDrwDimDimension_var dimension) { return CodeIn(dimension, {9, 10, 11, 12, 13, 25}); }
unsigned char IsAngleDim(KELIDrwDimDimension_var dimension) { return CodeIn(dimension, {4, 21}); }
unsigned char IsChamferDim(KELIDrwDimDimension_var dimension) { return CodeIn(dimension, {14}); }
// Cuts across two families: 5 and 23 are also radius codes, 9 is also a diameter code.
unsigned char IsCtrDim(KELIDrwDimDimension_var dimension) { return CodeIn(dimension, {5, 9, 23}); }

unsigned char IsCtrOneSymbolDim(KELIDrwDimDimension_var dimension) {
  if (!dimension) return 0;
  const int code = TypeOf(dimension);
  if (code == 5 || code == 23) return 1;
  if (code != 9) return 0;
  // A diameter from the centre draws one symbol only when its line says so.
  KELIDrwDimDimensionLine* line = nullptr;
  if (FAILED(dimension->GetDimensionLine(&line)) || !line) return 0;
  auto l = KELIDrwDimDimensionLine_var::Adopt(line);
  int symbols = 0;
  return SUCCEEDED(l->GetSymbolCount(symbols)) && symbols == 1 ? 1 : 0;
}

unsigned char CanBeHalfDim(KELIDrwDimDimension_var dimension) {
  if (!dimension) return 0;
  KELIDrwDimSystem* system = nullptr;
  // Membership of a system of type 1 or 3 rules the dimension out whatever its code. Without a
  // system, or when its type cannot be read, the code decides.
  if (KELDrwDimServices::DimensionInASystem(dimension, &system) == S_OK && system) {
    auto s = KELIDrwDimSystem_var::Adopt(system);
    int type = 0;
    if (SUCCEEDED(s->GetSystemType(type)) && (type == 1 || type == 3)) return 0;
  }
  const int code = TypeOf(dimension);
  // Code 7 needs exactly two parents; a failed count answers 0.
  if (code == 7) {
    int parents = 0;
    return SUCCEEDED(KELDrwDimServices::GetParentsNbr(dimension, parents)) && parents == 2 ? 1 : 0;
  }
  return CodeIn(dimension, {0, 4, 10, 11, 12, 25, 26});
}
