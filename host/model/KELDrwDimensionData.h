// What a dimension of the reference model stores besides its type and nominal value: its line,
// its funnel, and the main and dual components of its value.
#pragma once
#include <array>

#include "KELString.h"

struct KELDrwDimDisplayData {
  KELUnicodeString name;  // "NUMERICAL_DISPLAY" description, blank-padded to 16 characters
  double precision = 0.01;
  int precisionMode = 1;  // 1 decimal, 2 fractional
  int factorNumber = 1;   // displayed part that carries the precision
};

struct KELDrwDimComponentData {
  bool present = true;
  KELUnicodeString toleranceName;  // "TOLERANCE" description; empty: no tolerance
  double upper = 0.0, lower = 0.0;
  KELUnicodeString firstFit, secondFit;
  bool toleranceOwn = false;  // false while the tolerance is the one of the dimension's style
  int displayCount = 1;       // 1 to 3
  // The texts before and after the value: the prefix is a code such as "R", "M", "<DIAMETER>"
  // (a radius, a thread, a diameter) or free text.
  KELUnicodeString prefix, suffix;
  std::array<KELDrwDimDisplayData, 3> displays;
};

struct KELDrwDimensionData {
  KELDrwDimComponentData main;
  KELDrwDimComponentData dual = [] {
    KELDrwDimComponentData d;
    d.present = false;  // shown without dual value unless the dimension asks for one
    return d;
  }();
  // The line: its end symbols, whether it is straight, and whether it is drawn in two parts.
  int lineSymbolCount = 2;
  bool lineIsLinear = true;
  int lineTwoParts = 0;
  int lineShape = 0;         // 0 line in one part, 1 two parts, 2 leader, 3 leader in two parts
  double valueOffset = 0.0;  // the value moved along its line by the user
  std::array<double, 2> endX{0.0, 10.0}, endY{0.0, 0.0};  // what the dimension measures
  int placedFrom = 0;                                     // the end point the line starts from
  bool hasFunnel = true;
  int funnelFirst = 0, funnelSecond = 0;
  int chamferRepresentation = 2;
  bool cumulated = false;
  int halfDimension = 0;  // 1: drawn to the axis of a symmetric part
  int parents = 2;        // geometric elements measured
  int systemType = 0;     // for a dimension system
};
