// The presence of a check-button header in one toolbar: it owns the check button and hands its
// clicks to the header.
#pragma once
#include "KELDrwRepTBar.h"

class KELDrwCheckButtonHeader;

class KELDrwCheckButtonRepTBar : public KELDrwHeaderRepTBar<KELDrwCheckButtonHeader> {
  KEL_DECLARE_CLASS
 public:
  KELDrwCheckButtonRepTBar(KELCmdStarter* starter, KELDialog* parent, KELDrwCheckButtonHeader* header,
                           const KELString& iconName);
  ~KELDrwCheckButtonRepTBar() override;

 private:
  void OnButtonModified(const KELCallbackEvent& event);

  int _userData = 1;
};
