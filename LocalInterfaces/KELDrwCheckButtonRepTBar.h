// The presence of a check-button header in one toolbar: it owns the check button and hands its
// clicks to the header.
#pragma once
#include "KELCommandHeader.h"

class KELDrwCheckButtonHeader;

class KELDrwCheckButtonRepTBar : public KELCmdStarterRep {
  KEL_DECLARE_CLASS
 public:
  KELDrwCheckButtonRepTBar(KELCmdStarter* starter, KELDialog* parent, KELDrwCheckButtonHeader* header,
                           const KELString& iconName);
  ~KELDrwCheckButtonRepTBar() override;
  // The header goes on without this representation: clicks reach nobody from now on.
  void ForgetHeader() { _header = nullptr; }

 private:
  void OnButtonModified(const KELCallbackEvent& event);

  KELDrwCheckButtonHeader* _header;  // not counted: the header outlives its representations
  int _userData = 1;
};
