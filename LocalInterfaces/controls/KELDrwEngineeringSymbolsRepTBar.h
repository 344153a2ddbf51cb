// The presence of the engineering symbols header in one toolbar: a symbol icon box whose picks
// go to the header, with a contextual menu whose "IconsPerRow" item opens a panel that sets the
// number of symbols per row. It ignores the select that a box sends right after a modify.
#pragma once
#include "KELDrwRepTBar.h"

class KELDrwEngineeringSymbolsIconBox;
class KELDrwHeaderEngineeringSymbols;

class KELDrwEngineeringSymbolsRepTBar : public KELDrwHeaderRepTBar<KELDrwHeaderEngineeringSymbols> {
  KEL_DECLARE_CLASS
 public:
  KELDrwEngineeringSymbolsRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                                  const int& iconsPerRow);
  ~KELDrwEngineeringSymbolsRepTBar() override;

  // The symbol box, or null once it is gone.
  KELDialog* GetDialog() const override;
  KELDrwEngineeringSymbolsIconBox* GetIconBox() const;

 private:
  void OnSelect();
  void OnIconsPerRow(const KELCallbackEvent& event);
  void OnPanelOK(const KELCallbackEvent& event);

  KELBaseUnknown_WR _box;
  bool skipNextSelect = false;
  int _marker = 1;
  int _iconsPerRow;
};
