// The X position spinner of the position toolbar. It does the work of both position spinners:
// it reads both coordinates of the selection, gives the Y spinner its value and status, and
// moves the objects in both directions at once.
#pragma once
#include "KELDrwPlacementSpinnerHeader.h"
#include "KELDrwWriteOutcome.h"

class KELDrwHeaderYPosition;
struct KELDrwPlacedObject;

class KELDrwHeaderXPosition : public KELDrwPlacementSpinnerHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderXPosition(KELDrwPropTbValues* values);
  ~KELDrwHeaderXPosition() override;

  void UpdateFromWorkList() override;
  // ApplyValues, ApplyIncrement (to every X) or ApplyYIncrement (to every Y).
  void ApplyToWorkList(const int& mode) override;
  // The write of ApplyToWorkList without its end: the Y header ends it under its own name. A view
  // kept aligned by its link refuses.
  KELDrwWriteOutcome Move(int mode);

  // What one object of the work list shows, millimetres, and the answer it is counted with;
  // false for an object the position headers leave out.
  static bool ReadPosition(const KELDrwPlacedObject& object, double& x, double& y, HRESULT& answer);
  // The position kept in creation mode, millimetres.
  double GetCurrentPosition() const { return _kept; }

 protected:
  int ResetWidth() override;
};

// The setup both position headers share.
extern const KELDrwPlacementSpinnerHeader::Setup KELDrwPositionSetup;
// The visible width both position spinners get at a reset: wider in the editor's context.
int KELDrwPositionResetWidth(int wksContext);

// The header registered as "DrwXPosition" when it is the X position header (null otherwise).
KELDrwHeaderXPosition* KELDrwFindXPositionHeader();
// The header registered as "DrwYPosition" when it is the Y position header (null otherwise).
KELDrwHeaderYPosition* KELDrwFindYPositionHeader();
