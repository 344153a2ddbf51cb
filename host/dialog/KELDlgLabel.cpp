/*
 * Adds no behaviour to KELDialog; construction passes straight to the base.
 */
#include "KELDlgLabel.h"

KEL_IMPLEMENT_HOST_CLASS(KELDlgLabel, KELDialog);

KELDlgLabel::KELDlgLabel(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {}
KELDlgLabel::~KELDlgLabel() = default;
