/*
 * Adds no behaviour to KELDialog; construction passes straight to the base.
 */
#include "KELDlgFrame.h"

KEL_IMPLEMENT_HOST_CLASS(KELDlgFrame, KELDialog);

KELDlgFrame::KELDlgFrame(KELDialog* father, const KELString& name, unsigned long style)
    : KELDialog(father, name, style) {}
KELDlgFrame::~KELDlgFrame() = default;
