// Frame-wide settings of the host.
#pragma once

// How many selected objects the property tools may follow. A host setting: 1000 unless the
// environment variable KEL_MAX_SELECTION_MOVE or KELSetMaxSelectionMove says otherwise.
int KELGetMaxSelectionMove();
void KELSetMaxSelectionMove(int limit);
