// What a user types into a number field with a unit: a number or a simple expression
// (+ - * / and parentheses), each number with an optional unit of the field's kind ("25 mm",
// "1 in", "10+2.5", "(20 - 1/4 in) / 2"). A bare number is in the field's display unit.
#pragma once
#include <cstddef>
#include <string>

#include "KELDlgControl.h"

struct KELDlgUnitInfo {
  double toMKS;        // one display unit in metres or radians (1 for a plain number)
  const char* symbol;  // "mm", "in", "deg", "" for a plain number
  int kind;            // 0 plain number, 1 length, 2 angle
};

// The display unit's factor, symbol and kind.
KELDlgUnitInfo KELDlgGetUnitInfo(KELDlgControl::KELDlgUnit unit);

// What a field holds: a longer text, or one nested deeper (signs and parentheses), is refused.
inline constexpr std::size_t KELDlgQuantityMaxLength = 256;
inline constexpr int KELDlgQuantityMaxDepth = 32;

// The value in MKS, or false with a message for the user.
bool KELDlgParseQuantity(const std::string& text, KELDlgControl::KELDlgUnit unit, double& mks, std::string& error);
