// What the setup menu of a control representation asks of a spinner header ("SetStep",
// "SetPrecision"); the spinner header implements it.
#pragma once
#include "KELDrwControlHeader.h"
#include "KELDuiPropTBExport.h"

class KEL_PROPTB_EXPORT KELDrwSpinnerHeaderHooks {
 public:
  virtual void GetMinMaxStep(double& min, double& max, double& step) = 0;
  virtual void SetMinMaxStep(double min, double max, double step) = 0;
  virtual KELDrwControlHeaderUnit GetSpinnerUnit() = 0;
  virtual int GetSpinnerPrecision() = 0;
  virtual void SetSpinnerPrecision(int precision) = 0;

 protected:
  ~KELDrwSpinnerHeaderHooks() = default;
};
