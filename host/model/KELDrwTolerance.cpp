/*
 * Answers one fixed tolerance, 1.0e-6, whatever kind is passed.
 */
#include "KELDrwTolerance.h"

double GetDrwTolerance(int) { return 1.0e-6; }
