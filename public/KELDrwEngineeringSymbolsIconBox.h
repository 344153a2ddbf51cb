// A dialog icon box whose buttons are engineering symbols, each drawn with the picture the
// drafting standard supplies, possibly preceded by a button for no symbol ("NoSymbol"). It keeps
// the symbol name of each button and selects and reports buttons by name. A contextual menu in
// front of the buttons is kept through every rebuild.
#pragma once
#include "KELCollections.h"
#include "KELDlgIconBox.h"
#include "KELDuiPropTBExport.h"

class KELDlgPushButton;
class KELIDftStandard;

class KEL_PROPTB_EXPORT KELDrwEngineeringSymbolsIconBox : public KELDlgIconBox {
  KEL_DECLARE_CLASS
 public:
  KELDrwEngineeringSymbolsIconBox(KELDialog* parent, const KELString& name, unsigned long long style, int iconsPerRow);
  ~KELDrwEngineeringSymbolsIconBox() override;

  // Level 0 or below: this box's catalog; a higher level, the dialog's of level - 1 (none here).
  KELString GetResourceFilename(int level = 0) const;

  // Makes the buttons again when the list or the presence of the no-symbol button changed: the
  // no-symbol button first when withNoSymbol, then one per symbol whose picture the standard
  // gives (22 by 22 or 16 by 16 by the host's icon size, 16 by 16 with smallIcons). Answers 0, or
  // E_UNEXPECTED with the buttons made so far.
  long UpdateWithSymbolList(KELIDftStandard* standard, const KELListValKELUnicodeString& symbols,
                            unsigned char withNoSymbol, unsigned char smallIcons);
  // The symbol name of the selected button; empty when none.
  KELUnicodeString GetSelect() const;
  using KELDlgIconBox::SetSelect;
  void SetSelect(const KELUnicodeString& name, int notify);
  using KELDialog::SetVisibility;
  void SetVisibility(const KELUnicodeString& name, unsigned long visibility);
  // The symbol names, one per button in button order.
  const KELListValKELUnicodeString& GetSymbolNames() const { return _names; }

  static constexpr const char* NoSymbol = "NoSymbol";

 private:
  // The child index of the name's button (-1, or 0 before a menu, for a name not in the box).
  int ChildOf(const KELUnicodeString& name) const;
  bool StartsWithMenu() const;
  long SetButtonHelp(KELDlgPushButton* button, const KELUnicodeString& name);

  KELListValKELUnicodeString _names;
};
