// What the graphic attribute combo headers (colour, line type, point type, thickness) share: a
// control header whose toolbar control is one of the host's attribute combos, a frame holding a
// combo. The header keeps the selected attribute, passes geometry, help texts and sensitivity to
// the inner combo of every representation and turns a pick in it into GetComboSelectNotification.
#pragma once
#include "KELCommandHeader.h"
#include "KELDrwControlHeader.h"
#include "KELDrwRepList.h"
#include "KELDuiPropTBExport.h"

class KELComboAttribute;
class KELDrwControlRepTBar;

class KEL_PROPTB_EXPORT KELDrwAttributeComboHeader : public KELDrwControlHeader {
 public:
  ~KELDrwAttributeComboHeader() override;

  // Level 0: the catalog named after the attribute combo class; deeper levels ask the host header.
  KELString GetResourceFile(int level = 0) const override;
  KELCmdStarterRep* CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) override;
  void DestroyToolbarRep(KELCmdStarter* starter) override;

  // Store, persist and apply to the inner combo of every representation.
  void SetVisibleTextWidth(int width) override;
  void SetVisibleTextHeight(int height) override;
  // Called with the host attribute combo after the user picked a value and the header took it.
  virtual void GetComboSelectNotification(void* combo) { (void)combo; }
  void SetHelp(const KELUnicodeString& text) override;
  void SetShortHelp(const KELUnicodeString& text) override;
  void SetLongHelp(const KELUnicodeString& text) override;

  // Fills a new representation's attribute combo from the header (a frame; anything else is left).
  void InitWidget(KELDialog* widget);
  unsigned long long GetStyle() const { return _style; }

 protected:
  // Which representation answers the sensitivity.
  enum class SensitivityFrom { FirstRep, LastRep };
  // Whether a new representation's inner combo takes the header's drop-down width.
  enum class DropDownWidth { ComboOwn, Header };
  // catalog: the attribute combo class, whose catalog holds the header's texts.
  KELDrwAttributeComboHeader(const KELString& id, unsigned long long style, KELDrwPropTbValues* values,
                             const char* catalog, SensitivityFrom sensitivityFrom, DropDownWidth dropDownWidth);

  // Every representation's inner combo gets s (any value; the widgets keep the sensitivity).
  void DoSetSensitivity(unsigned long s) override;
  // The inner combo's sensitivity of the first or last representation; 16 without one.
  unsigned long DoGetSensitivity() override;

  // The header's own representation of its attribute combo, made with its style.
  virtual KELCmdStarterRep* MakeRep(KELCmdStarter* starter, KELDialog* parent) = 0;
  // Gives an attribute combo the stored value.
  virtual void ShowStoredValue(KELComboAttribute* combo) = 0;
  // Takes the value the user picked in that attribute combo.
  virtual void TakePickedValue(KELComboAttribute* combo) = 0;

  // The attribute combo of every representation, as W (those of another kind are passed over).
  template <class W, class F>
  void ForEachAttributeCombo(F f) const {
    _reps.ForEachWidget<W>(f, KELDrwIfMissing::Quiet);
  }
  // The attribute combo of the first representation, as W, or null.
  template <class W>
  W* FirstAttributeCombo() const {
    return _reps.FirstWidget<W>();
  }

  KELDrwRepList<KELDrwControlRepTBar> _reps;
  unsigned long long _style;

 private:
  friend class KELDrwAttributeComboRepTBar;
  void GetComboSelectNotification_ForGenericHeader(void* combo);
  void SetPrivateLongHelpId(const KELString& id);
  void SetInnerText(KELDrwHelpText which, const KELUnicodeString& text);

  const char* _catalog;
  SensitivityFrom _sensitivityFrom;
  DropDownWidth _dropDownWidth;
};
