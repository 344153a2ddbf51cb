// The under/overline box of the text properties toolbar.
#pragma once
#include "KELDrwTextFlagPairHeader.h"

class KELDrwHeaderXLine : public KELDrwTextFlagPairHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderXLine(KELDrwPropTbValues* values);
  static const KELDrwTextFlagPairTraits Traits;

  // The underline and overline flags the box shows (both 0 while it is off); answers the status.
  long GetSelectedValue(unsigned char& underline, unsigned char& overline);
  // The same from the creation choice.
  long GetStoredValue(unsigned char& underline, unsigned char& overline);
  // Underline wins when both are set; applyNow also applies the choice. Answers 0.
  long SetValue(unsigned char underline, unsigned char overline, int applyNow);
};
