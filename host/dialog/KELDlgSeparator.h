// A separator line of the dialog toolkit, drawn between the widgets of a container.
#pragma once
#include "KELDialog.h"

class KELDlgSeparator : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgSeparator(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgSeparator() override;
};
