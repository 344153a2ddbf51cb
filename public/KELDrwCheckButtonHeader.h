// The property header whose toolbar control is one check button with an icon: the base of the
// text style toggles. It keeps the on/off state and mirrors it into every toolbar showing the
// header; a click on any of them reaches the subclass through GetChkBModifyNotification.
#pragma once
#include "KELDrwPropertiesHeader.h"
#include "KELDrwRepList.h"
#include "KELDuiPropTBExport.h"

class KELDlgCheckButton;
class KELDrwCheckButtonRepTBar;

class KEL_PROPTB_EXPORT KELDrwCheckButtonHeader : public KELDrwPropertiesHeader {
  KEL_DECLARE_CLASS
 public:
  // Header identifier, icon name ("I_Bold"), values holder.
  KELDrwCheckButtonHeader(const KELString& id, const KELString& iconName, KELDrwPropTbValues* values);
  ~KELDrwCheckButtonHeader() override;

  // Level 0: the catalog of the check-button headers; deeper levels ask the host header.
  KELString GetResourceFile(int level = 0) const override;
  KELCmdStarterRep* CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) override;
  void DestroyToolbarRep(KELCmdStarter* starter) override;

  // The reaction to a click, once the state is recorded and every button shows it.
  virtual void GetChkBModifyNotification() {}
  // The texts go to the button of every representation.
  void SetHelp(const KELUnicodeString& text) override;
  void SetShortHelp(const KELUnicodeString& text) override;
  void SetLongHelp(const KELUnicodeString& text) override;

  // 0x40000 on, 0x80000 off.
  unsigned long GetState() const;
  // Records the state and sets every button to it; the notify flag goes to the toolkit.
  void SetState(unsigned long state, int notify);
  // Shows the recorded state on a new representation's button, without notification.
  void InitWidget(KELDrwCheckButtonRepTBar* rep);
  const KELString& GetIconName() const { return _iconName; }

 protected:
  unsigned long DoGetSensitivity() override;
  void DoSetSensitivity(unsigned long sensitivity) override;

  int _checked = 0;

 private:
  friend class KELDrwCheckButtonRepTBar;
  void SetPrivateLongHelpId(const KELString& id);
  // One help text onto every button.
  void SetButtonText(KELDrwHelpText which, const KELUnicodeString& text,
                     const std::source_location& where = std::source_location::current());
  // A representation's button was clicked; state is its new state.
  void GetChkBModifyNotification_ForGenericHeader(unsigned long state);
  // Calls f on the button of every representation, from the last to the first.
  template <class F>
  void ForEachButton(F f, const std::source_location& where = std::source_location::current());

  KELDrwRepList<KELDrwCheckButtonRepTBar> _reps;
  KELString _iconName;
};
