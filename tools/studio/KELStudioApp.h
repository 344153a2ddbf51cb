// What every workbench process does first: the pinned style and font (so that a window looks the
// same on every machine, the tests' included) and the neutral look, beside the enabled and the
// disabled ones.
#pragma once
class QApplication;

void KELStudioSetUpApplication(QApplication& application);
