// The attribute combo header of a colour (red, green, blue), shown in the host's colour combo.
#pragma once
#include "KELDrwAttributeComboHeader.h"
#include "KELDuiPropTBExport.h"

class KEL_PROPTB_EXPORT KELDrwComboColorHeader : public KELDrwAttributeComboHeader {
  KEL_DECLARE_CLASS
 public:
  KELDrwComboColorHeader(const KELString& id, unsigned long long style, KELDrwPropTbValues* values);
  ~KELDrwComboColorHeader() override;

  // Every colour combo shows the colour; the header keeps it.
  void SetSelectedColor(unsigned int red, unsigned int green, unsigned int blue);
  // The kept colour into every non-null output; answers 0.
  int GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue);
  // What the first representation's colour combo shows, with the colour's name; answers the
  // combo's result, or 0 without a representation (the outputs are then left alone).
  int GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue, KELUnicodeString* name);

 protected:
  KELCmdStarterRep* MakeRep(KELCmdStarter* starter, KELDialog* parent) override;
  void ShowStoredValue(KELComboAttribute* combo) override;
  void TakePickedValue(KELComboAttribute* combo) override;

 private:
  unsigned int _red = 255, _green = 255, _blue = 255;
};
