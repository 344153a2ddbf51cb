// The Y position spinner of the position toolbar: it keeps its own creation position and
// forwards everything else to the X position header, which reads and moves both coordinates.
#pragma once
#include "KELDrwPlacementSpinnerHeader.h"

class KELDrwHeaderYPosition : public KELDrwPlacementSpinnerHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderYPosition(KELDrwPropTbValues* values);
  ~KELDrwHeaderYPosition() override;

  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& mode) override;

  // The position kept in creation mode, millimetres.
  double GetCurrentPosition() const { return _kept; }

 protected:
  int ResetWidth() override;
};
