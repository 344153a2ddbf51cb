// The superscript/subscript box of the text properties toolbar. It has no values holder: with
// nothing selected the choice stays in the box.
#pragma once
#include "KELDrwTextFlagPairHeader.h"

class KELDrwHeaderXScript : public KELDrwTextFlagPairHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderXScript(KELDrwPropTbValues* values);
  static const KELDrwTextFlagPairTraits Traits;

  // -1 while the box is off, else 0 superscript, 1 subscript; answers the status.
  long GetSelectedValue(int& code);
  // The same from the creation choice.
  long GetStoredValue(int& code);
};
