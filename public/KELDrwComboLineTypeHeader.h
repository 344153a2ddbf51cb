// The attribute combo header of a line type, shown in the host's line-type combo, which also
// offers the break line ("S_DrwBreakLine").
#pragma once
#include "KELDrwAttributeComboHeader.h"
#include "KELDuiPropTBExport.h"

class KEL_PROPTB_EXPORT KELDrwComboLineTypeHeader : public KELDrwAttributeComboHeader {
  KEL_DECLARE_CLASS
 public:
  KELDrwComboLineTypeHeader(const KELString& id, unsigned long long style, KELDrwPropTbValues* values);
  ~KELDrwComboLineTypeHeader() override;

  // Every line-type combo shows the line type. The header's kept line type stays the initial 1:
  // the owner sets every new toolbar's line type itself.
  void SetSelectedLineType(unsigned int lineType);
  // What the first representation's combo shows; 0 without one (or with nothing selected).
  unsigned int GetSelectedLineType();

 protected:
  KELCmdStarterRep* MakeRep(KELCmdStarter* starter, KELDialog* parent) override;
  void ShowStoredValue(KELComboAttribute* combo) override;
  void TakePickedValue(KELComboAttribute* combo) override;

 private:
  unsigned int _lineType = 1;
};
