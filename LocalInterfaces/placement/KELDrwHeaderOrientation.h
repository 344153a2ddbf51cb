// The orientation spinner of the position toolbar: the angle of the selected annotations, views,
// view positionings and pictures. The spinner holds radians; the header keeps degrees.
#pragma once
#include "KELDrwPlacementSpinnerHeader.h"

struct KELDrwPlacedObject;

class KELDrwHeaderOrientation : public KELDrwPlacementSpinnerHeader {
  KEL_DECLARE_CLASS
 public:
  // It takes no values holder: values must be null.
  explicit KELDrwHeaderOrientation(KELDrwPropTbValues* values = nullptr);
  ~KELDrwHeaderOrientation() override;

  void UpdateFromWorkList() override;
  // ApplyValues writes the spinner's angle; any other mode adds the increment to each object's angle.
  void ApplyToWorkList(const int& mode) override;

  // The angle one object of the work list shows, degrees, and the answer it is counted with;
  // false for an object the orientation header leaves out.
  static bool ReadAngle(const KELDrwPlacedObject& object, double& angle, HRESULT& answer);
  // The angle kept in creation mode, degrees.
  double GetCurrentAngle() const { return _kept; }

 private:
  int _alikePrecision = -1;  // the precision angles were compared at when they answered alike
};
