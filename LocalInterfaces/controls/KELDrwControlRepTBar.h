// The base of the toolbar representations of control headers (combos, graphic attribute combos,
// spinners). It puts on the control the setup menu "DrwHeaderSetupMenu", through which the user
// edits the control's persisted values in a small panel, and, for the style header, resets the
// style toolbar to the standard's properties.
#pragma once
#include "KELDrwControlHeader.h"
#include "KELDrwRepTBar.h"

class KELDrwPropertiesHeader;
class KELDrwEditionPanel;

class KELDrwControlRepTBar : public KELDrwRepTBar {
  KEL_DECLARE_CLASS
 public:
  KELDrwControlRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header);
  ~KELDrwControlRepTBar() override;

  // Builds the setup menu on the control's widget (only for a control header).
  virtual void BuildSetupMenu(KELDialog* widget);

 protected:
  void OnSetupItemActivated(const KELCallbackEvent& event);
  void OnEditionPanelOK(const KELCallbackEvent& event);
  void OnEditionPanelClose(const KELCallbackEvent& event);

 private:
  void OpenSpinnerPanel(const KELString& item, const char* key, double min, double max, double step, int precision,
                        KELDrwControlHeaderUnit unit, double value);
  void OpenCheckPanel(const KELString& item, const char* key, int checked);
  void Follow(KELDrwEditionPanel* panel);
  void ResetStyleToolbar();
};
