// The property header whose toolbar control is a small picture of the current value beside a
// push button: the base of the pattern header. The subclass builds the picture (a 2D bag) and
// hands it over with SetBagRep; a press of the push button of any toolbar reaches the subclass
// through GetPushBActivateNotification.
#pragma once
#include <memory>

#include "KELDrwPropertiesHeader.h"
#include "KELDrwRepList.h"
#include "KELDuiPropTBExport.h"

class KEL2DBagRep;
class KELDrwGraphicChooserRepTBar;

class KEL_PROPTB_EXPORT KELDrwGraphicChooserHeader : public KELDrwPropertiesHeader {
  KEL_DECLARE_CLASS
 public:
  // Header identifier, icon name ("I_GraphicChooser"), values holder.
  KELDrwGraphicChooserHeader(const KELString& id, const KELString& iconName, KELDrwPropTbValues* values);
  ~KELDrwGraphicChooserHeader() override;

  KELCmdStarterRep* CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) override;
  void DestroyToolbarRep(KELCmdStarter* starter) override;

  // The reaction to a press of the push button of any representation.
  virtual void GetPushBActivateNotification() {}
  // The texts go to the frame, the push button and the viewer of every representation.
  void SetHelp(const KELUnicodeString& text) override;
  void SetShortHelp(const KELUnicodeString& text) override;
  void SetLongHelp(const KELUnicodeString& text) override;

  // The header takes the bag (null: no picture): every representation shows it and the previous
  // bag is destroyed.
  void SetBagRep(KEL2DBagRep* bag);
  const KEL2DBagRep* GetBagRep() const { return _bag.get(); }
  // Shows the header's bag on a new representation.
  void InitWidget(KELDrwGraphicChooserRepTBar* rep);
  const KELString& GetIconName() const { return _iconName; }

 protected:
  unsigned long DoGetSensitivity() override;
  void DoSetSensitivity(unsigned long sensitivity) override;

 private:
  friend class KELDrwGraphicChooserRepTBar;
  void GetPushBActivateNotification_ForGenericHeader() { GetPushBActivateNotification(); }
  void SetPrivateLongHelpId(const KELString& id);
  // One help text onto the frame, the push button and the viewer of every representation.
  void SetWidgetsText(KELDrwHelpText which, const KELUnicodeString& text);

  KELDrwRepList<KELDrwGraphicChooserRepTBar> _reps;
  KELString _iconName;
  std::unique_ptr<KEL2DBagRep> _bag;
};
