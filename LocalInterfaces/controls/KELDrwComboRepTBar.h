// The presence of a combo header in one toolbar: it owns the combo and hands its notifications
// to the header.
#pragma once
#include "KELDrwControlRepTBar.h"

class KELDrwComboHeader;

class KELDrwComboRepTBar : public KELDrwControlRepTBar {
  KEL_DECLARE_CLASS
 public:
  KELDrwComboRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header, unsigned long long style);
  ~KELDrwComboRepTBar() override;

 private:
  KELDrwComboHeader* Combo() const;
  void OnSelect(const KELCallbackEvent& event);
  void OnModify(const KELCallbackEvent& event);
  void OnDrop(const KELCallbackEvent& event);
  void OnEditModify(const KELCallbackEvent& event);
  void OnCloseUp(const KELCallbackEvent& event);

  int _marker = 1;
};
