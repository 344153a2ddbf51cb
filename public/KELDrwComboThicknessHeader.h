// The attribute combo header of a thickness index, shown in the host's line-weight combo.
#pragma once
#include "KELDrwAttributeComboHeader.h"
#include "KELDuiPropTBExport.h"

class KEL_PROPTB_EXPORT KELDrwComboThicknessHeader : public KELDrwAttributeComboHeader {
  KEL_DECLARE_CLASS
 public:
  KELDrwComboThicknessHeader(const KELString& id, unsigned long long style, KELDrwPropTbValues* values);
  ~KELDrwComboThicknessHeader() override;

  // Every line-weight combo shows the thickness; the header keeps it.
  void SetSelectedThickness(unsigned int thickness);
  unsigned int GetSelectedThickness() const { return _thickness; }

 protected:
  KELCmdStarterRep* MakeRep(KELCmdStarter* starter, KELDialog* parent) override;
  void ShowStoredValue(KELComboAttribute* combo) override;
  void TakePickedValue(KELComboAttribute* combo) override;

 private:
  unsigned int _thickness = 2;
};
