// A label of the dialog toolkit: a text shown beside other widgets.
#pragma once
#include "KELDialog.h"

class KELDlgLabel : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  KELDlgLabel(KELDialog* father, const KELString& name, unsigned long style = 0);
  ~KELDlgLabel() override;
};
