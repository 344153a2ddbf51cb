/*
 * Keeps the workshop type given at construction for its users.
 */
#include "KELDrwPropTbValues.h"

KELDrwPropTbValues::KELDrwPropTbValues(int wksType) : wksType_(wksType) {}
KELDrwPropTbValues::~KELDrwPropTbValues() = default;
