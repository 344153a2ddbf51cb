// The presence of a spinner header in one toolbar: a bare spinner, or a frame holding a prefix
// label and the spinner when the header's catalog gives a prefix text. It hands the spinner's
// modify notification to the header.
#pragma once
#include "KELDrwControlRepTBar.h"

class KELDlgSpinner;

class KELDrwSpinnerRepTBar : public KELDrwControlRepTBar {
  KEL_DECLARE_CLASS
 public:
  KELDrwSpinnerRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header, unsigned long long style);
  ~KELDrwSpinnerRepTBar() override;

  // The spinner, or null once it is gone or when it is not a dialog.
  KELDialog* GetDialog() const override;
  // The frame, or the spinner itself without a prefix.
  KELDialog* GetTopWidget() const { return _topWidget; }

 private:
  void OnModify(const KELCallbackEvent& event);

  KELBaseUnknown_WR _spinner;
  KELDialog* _topWidget = nullptr;
  int _marker = 1;
};
