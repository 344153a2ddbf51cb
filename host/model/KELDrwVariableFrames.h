// The frames every text can take whatever its standard: no frame, and the 21 variable frame
// shapes that follow the text's size, in the order the host offers them, with their type codes
// (the shape index; 0 for no frame).
#pragma once

struct KELDrwVariableFrame {
  const char* name;
  int type;
};

inline constexpr KELDrwVariableFrame kKELDrwVariableFrames[] = {
    {"NoFrame", 0},
    {"Variable_Rectangle", 1},
    {"Variable_Square", 2},
    {"Variable_Circle", 3},
    {"Variable_ScoredCircle", 4},
    {"Variable_Diamond", 5},
    {"Variable_Triangle", 6},
    {"Variable_RightFlag", 7},
    {"Variable_LeftFlag", 8},
    {"Variable_BothFlag", 9},
    {"Variable_RightOblong", 12},
    {"Variable_LeftOblong", 13},
    {"Variable_Oblong", 10},
    {"Variable_Ellipse", 11},
    {"Variable_Sticking", 14},
    {"Variable_Set", 15},
    {"Variable_FixedSupport", 16},
    {"Variable_Nota", 17},
    {"Variable_SymPart", 18},
    {"Variable_SymSet", 19},
    {"Variable_ScoredRectangle", 20},
    {"Variable_Parallelogram", 21},
};
