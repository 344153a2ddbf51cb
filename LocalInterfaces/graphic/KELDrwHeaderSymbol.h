// The point-type header ("KELDrwPointTypeHdr"), named after the symbol combo it shows: the point
// type of the selected points, or of those created next, in the graphic properties toolbar.
#pragma once
#include "KELDrwComboSymbolHeader.h"

class KELDrwHeaderSymbol : public KELDrwComboSymbolHeader {
  KEL_DECLARE_CLASS
 public:
  // The point type new points get until the user or a style picks another.
  static constexpr unsigned int DefaultPointType = 8;

  explicit KELDrwHeaderSymbol(KELDrwPropTbValues* values);
  ~KELDrwHeaderSymbol() override;

  // Also writes the width 2 and height 9 again.
  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetComboSelectNotification(void* combo) override;

  long GetSelectedValue(unsigned int* pointType);
  long GetStoredValue(unsigned int* pointType);
  int SetValue(unsigned int pointType, int applyNow);

 private:
  unsigned int _creation = DefaultPointType;
};
