// The Y position spinner of the position toolbar: it keeps its own creation position and
// forwards everything else to the X position header, which reads and moves both coordinates.
#pragma once
#include "KELDrwSpinnerHeader.h"

class KELDrwHeaderYPosition : public KELDrwSpinnerHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderYPosition(KELDrwPropTbValues* values);
  ~KELDrwHeaderYPosition() override;

  KELString GetResourceFile(int level = 0) const override;
  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& mode) override;
  void GetSpinnerModifyNotification(void* spinner) override;

  double GetCurrentPosition() const { return _current; }

 private:
  double _current = 0;
};
