// What the position and orientation spinners share: a numeric spinner with a unit, range and step
// set again at every reset, a value kept for creation mode (nothing selected), and the spinner
// event that takes the typed value and applies it. Not a meta-class of its own: the headers
// derive from the spinner header as far as class tests go.
#pragma once
#include "KELDrwSpinnerHeader.h"

class KELDrwPlacementSpinnerHeader : public KELDrwSpinnerHeader {
 public:
  // What ApplyToWorkList writes: the spinners' values; or each object's own value plus the
  // increment of the header's spinner (the X spinner's for a position); or each Y plus the Y
  // spinner's increment.
  static constexpr int ApplyValues = 0, ApplyIncrement = 1, ApplyYIncrement = 2;

  // Unit kind of the spinner, the drafting unit the header keeps its value in, the range and the
  // step in that unit.
  struct Setup {
    KELDrwControlHeaderUnit unit;
    int unitCode;
    double min, max, step;
  };

  KELString GetResourceFile(int level = 0) const override;
  void ResetValue() override;
  // The spinner's value becomes the header's, the control is enabled, the value is kept when
  // nothing is selected, then ApplyToWorkList(ApplyValues).
  void GetSpinnerModifyNotification(void* spinner) override;

 protected:
  KELDrwPlacementSpinnerHeader(const KELString& id, const Setup& setup, KELDrwPropTbValues* values);
  // The visible width a reset sets.
  virtual int ResetWidth() { return 5; }
  // Status 0 and the kept value (an empty work list).
  void ShowKept();
  double ToMKS(double value) const;
  double FromMKS(double value) const;

  double _kept = 0;  // in the setup's unit

 private:
  Setup _setup;
};
