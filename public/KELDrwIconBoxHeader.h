// The property header whose toolbar control is a box of icon buttons of which one is selected:
// push buttons for a choice among several, or check buttons for a choice that can also be
// switched off. The icons, icons per row, selection and on/off state are kept in the header, so
// every toolbar showing the header shows the same; the box's notifications reach the subclasses
// as virtual operations.
#pragma once
#include "KELDrwPropertiesHeader.h"
#include "KELDrwRepList.h"
#include "KELDuiPropTBExport.h"

class KELDlgIconBox;
class KELDrwIconBoxRepTBar;

class KEL_PROPTB_EXPORT KELDrwIconBoxHeader : public KELDrwPropertiesHeader {
  KEL_DECLARE_CLASS
 public:
  // Header identifier, icons per row, icon names in display order, push mode (1 push buttons,
  // 0 check buttons), values holder.
  KELDrwIconBoxHeader(const KELString& id, const int& iconsPerRow, const KELListValKELString& iconNames,
                      unsigned char pushMode, KELDrwPropTbValues* values);
  ~KELDrwIconBoxHeader() override;

  // Level 0: the catalog of the icon-box headers; deeper levels ask the host header.
  KELString GetResourceFile(int level = 0) const override;
  KELCmdStarterRep* CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) override;
  void DestroyToolbarRep(KELCmdStarter* starter) override;

  // The user selected an icon, or toggled the selected check icon; index is the box's selection.
  virtual void GetIBoxSelectNotification(int index) { (void)index; }
  virtual void GetIBoxModifyNotification(int index) { (void)index; }
  // The texts go to every box and each of its buttons; the short help of a button is its own
  // when GetShortHelpMessages gives one per icon.
  void SetHelp(const KELUnicodeString& text) override;
  void SetShortHelp(const KELUnicodeString& text) override;
  void SetLongHelp(const KELUnicodeString& text) override;
  // One short help per icon, in icon order; none here.
  virtual void GetShortHelpMessages(KELListValKELUnicodeString& messages) { (void)messages; }

  int GetIconCount() const { return _iconNames.Size(); }
  const KELListValKELString& GetIconList() const { return _iconNames; }
  unsigned char GetPushMode() const { return pushMode; }
  // 0-based; -1 none. An index with no icon is refused (the boxes refuse it too).
  int GetSelect() const { return _selected; }
  void SetSelect(int index, int flag);
  int GetNumIconPerRow() const { return _iconsPerRow; }
  void SetNumIconPerRow(int count);
  // 0x40000 on, 0x80000 off; always on with push buttons.
  unsigned long GetState() const;
  // With check buttons: the selected icon's button takes the state when flag is not 0, every
  // other button is unchecked. Nothing with push buttons.
  void SetState(unsigned long state, int flag);
  // Button i (1-based); i = 0 in the setter means every button.
  unsigned long GetSensitivityPriv(int i);
  void SetSensitivityPriv(int i, unsigned long sensitivity);
  // Gives a new representation's box the header's state.
  void InitWidget(KELDrwIconBoxRepTBar* rep);

 protected:
  // Existing representations keep their buttons.
  void SetIconList(const KELListValKELString& iconNames) { _iconNames = iconNames; }
  unsigned long DoGetSensitivity() override;
  void DoSetSensitivity(unsigned long sensitivity) override;

  unsigned char pushMode;

 private:
  friend class KELDrwIconBoxRepTBar;
  void GetIBoxSelectNotification_ForGenericHeader(int index);
  void GetIBoxModifyNotification_ForGenericHeader(int index);
  void SetPrivateLongHelpId(const KELString& id);
  // One help text onto every box and each of its buttons (a button's own short help first).
  void SetBoxText(KELDrwHelpText which, const KELUnicodeString& text,
                  const std::source_location& where = std::source_location::current());
  // Calls f on every icon-box representation that has its box.
  template <class F>
  void ForEachRep(F f, const std::source_location& where = std::source_location::current());

  KELDrwRepList<KELDrwIconBoxRepTBar> _reps;
  KELListValKELString _iconNames;
  int _iconsPerRow;
  int _selected = -1;
  unsigned long _state = 0x80000;
};
