// A frame of the dialog toolkit: a container that groups other widgets.
#pragma once
#include "KELDialog.h"

class KELDlgFrame : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgFrame(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgFrame() override;
};
