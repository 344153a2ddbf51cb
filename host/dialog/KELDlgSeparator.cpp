/*
 * Adds no behaviour to KELDialog; construction passes straight to the base.
 */
#include "KELDlgSeparator.h"

KEL_IMPLEMENT_HOST_CLASS(KELDlgSeparator, KELDialog);

KELDlgSeparator::KELDlgSeparator(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {}
KELDlgSeparator::~KELDlgSeparator() = default;
