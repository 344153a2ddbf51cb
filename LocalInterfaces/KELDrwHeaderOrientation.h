// The orientation spinner of the position toolbar: the angle of the selected annotations, views,
// view positionings and pictures. The spinner holds radians; the header keeps degrees.
#pragma once
#include "KELDrwSpinnerHeader.h"

class KELDrwHeaderOrientation : public KELDrwSpinnerHeader {
  KEL_DECLARE_CLASS
 public:
  KELDrwHeaderOrientation();
  ~KELDrwHeaderOrientation() override;

  KELString GetResourceFile(int level = 0) const override;
  void ResetValue() override;
  void UpdateFromWorkList() override;
  // 0 writes the spinner's angle; any other mode adds the increment to each object's angle.
  void ApplyToWorkList(const int& mode) override;
  void GetSpinnerModifyNotification(void* spinner) override;

  // The angle kept in creation mode, degrees.
  double GetCurrentAngle() const { return _current; }

 private:
  double _current = 0;
};
