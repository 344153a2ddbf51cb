// The attribute combo header of a point type, shown in the host's point-type combo.
#pragma once
#include "KELDrwAttributeComboHeader.h"
#include "KELDuiPropTBExport.h"

class KEL_PROPTB_EXPORT KELDrwComboSymbolHeader : public KELDrwAttributeComboHeader {
  KEL_DECLARE_CLASS
 public:
  KELDrwComboSymbolHeader(const KELString& id, unsigned long long style, KELDrwPropTbValues* values);
  ~KELDrwComboSymbolHeader() override;

  // Every point-type combo shows the point type; the header keeps it.
  void SetSelectedSymbol(unsigned int pointType);
  unsigned int GetSelectedSymbol() const { return _pointType; }

 protected:
  KELCmdStarterRep* MakeRep(KELCmdStarter* starter, KELDialog* parent) override;
  void ShowStoredValue(KELComboAttribute* combo) override;
  void TakePickedValue(KELComboAttribute* combo) override;

 private:
  unsigned int _pointType = 255;
};
