// The values holder of the property toolbars: the workshop context of the toolbars and the
// creation values they remember. Reference counted; headers of one context share one holder.
#pragma once
#include "KELBaseUnknown.h"

class KELDrwPropTbValues : public KELBaseUnknown {
 public:
  // wksType: the workshop context, 0 to 3.
  explicit KELDrwPropTbValues(int wksType = 0);
  int GetWksType() const { return wksType_; }

 protected:
  ~KELDrwPropTbValues() override;

 private:
  int wksType_;
};
