#include "KELDrwHeaderOrientation.h"

#include "KELDfsVisuEventsToolbox.h"
#include "KELDfuFrameToolbox.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPlacementToolbox.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderOrientation, KELDrwSpinnerHeader);

namespace {

double ToRadians(double degrees) { return KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Degree, degrees); }
double ToDegrees(double radians) { return KELDfuFrameToolbox::ConvertMKSToUnit(KELDrwUnitCode::Degree, radians); }




bool AngleLinked(const KELBaseUnknown_var& object) {
  unsigned char aligned = 0, flag = 0;
  KELDrwPlacementToolbox::GetViewPositioningLink(object, aligned, flag);
  return flag != 0;
}
}  // namespace

// Angles are kept in degrees and shown as angles: −360° to 360°, a step of 15°.
KELDrwHeaderOrientation::KELDrwHeaderOrientation(KELDrwPropTbValues* values)
    : KELDrwPlacementSpinnerHeader("DrwOrientation",
                                   {KELDrwControlHeaderUnit::AngleUnit, KELDrwUnitCode::Degree, -360, 360, 15},
                                   values) {
  ResetValue();
}

KELDrwHeaderOrientation::~KELDrwHeaderOrientation() = default;

bool KELDrwHeaderOrientation::ReadAngle(const KELDrwPlacedObject& o, double& angle, HRESULT& answer) {
  angle = 0;
  answer = S_OK;
  switch (o.kind) {
    case KELDrwPlacedObject::Kind::Annotation:
      answer = o.IsDimension() ? E_FAIL : o.annotation->GetAngle(angle);
      return true;
    case KELDrwPlacedObject::Kind::View: {
      if (o.IsUnplacedView()) return false;
      double radians = 0;
      answer = o.makeUp->GetMakeUpAngle(radians);
      angle = ToDegrees(radians);
      if (AngleLinked(o.base)) answer = KELStatusReadOnly;
      return true;
    }
    case KELDrwPlacedObject::Kind::ViewPositioning: {
      if (o.IsUnplacedView()) return false;
      double radians = 0;
      o.positioning->GetPositioningAngle(radians);
      angle = ToDegrees(radians);
      answer = AngleLinked(o.base) ? KELStatusReadOnly : S_OK;
      return true;
    }
    case KELDrwPlacedObject::Kind::Picture: {
      KELIDibPicture_var dib = o.Dib();
      answer = dib ? dib->GetAngle(angle) : E_FAIL;
      return true;
    }
    case KELDrwPlacedObject::Kind::Other: return false;
  }
  return false;
}

void KELDrwHeaderOrientation::UpdateFromWorkList() {
  if (_workList.IsEmpty()) return ShowKept();
  KELDrwPlacementTally tally;
  bool first = true, differs = false;
  double a0 = 0;
  KELDrwForEachPlaced(_workList, [&](const KELDrwPlacedObject& o) {
    double angle = 0;
    HRESULT answer = S_OK;
    if (!ReadAngle(o, angle, answer)) return true;
    tally.Count(answer);
    // An angle that could not be read is no value to compare.
    if (FAILED(answer)) return true;
    if (first) {
      a0 = angle, first = false;
    } else if (angle != a0) {
      differs = true;
      return false;
    }
    return true;
  });
  _status = tally.Status(differs, _workList.Size());
  ValueMKSField(this, _status, ToRadians(a0), 0);
}

void KELDrwHeaderOrientation::ApplyToWorkList(const int& mode) {
  if ((GetSensitivity() != KELSensEnabled && mode == 0) || _workList.IsEmpty()) return;
  const double A = GetValue();  // radians
  const double step = GetIncrement();
  KELDrwForEachPlaced(_workList, [&](const KELDrwPlacedObject& o) {
    switch (o.kind) {
      case KELDrwPlacedObject::Kind::Annotation:
      case KELDrwPlacedObject::Kind::Picture: {
        KELIDibPicture_var dib = o.annotation ? KELIDibPicture_var{} : o.Dib();
        if (!o.annotation && !dib) break;
        double degrees = ToDegrees(A);
        if (mode != 0) {
          double own = 0;
          if (FAILED(o.annotation ? o.annotation->GetAngle(own) : dib->GetAngle(own))) break;
          degrees = own + ToDegrees(step);
        }
        o.annotation ? o.annotation->SetAngle(degrees) : dib->SetAngle(degrees);
        o.Refresh();
        break;
      }
      case KELDrwPlacedObject::Kind::View: {
        if (o.IsUnplacedView()) break;
        KELIDftViewMakeUp* makeUp = o.makeUp.get();
        double radians = A;
        if (mode != 0) {
          double own = 0;
          makeUp->GetMakeUpAngle(own);
          radians = own + step;
        }
        if (o.HasView()) {
          // A view without its automation side cannot be turned.
          if (KELIDrwDrawingView_var view = o.DrawingView()) view->PutAngle(radians);
        } else {
          makeUp->SetMakeUpAngle(radians);
        }
        KELDfsVisuEventsToolbox::DispatchModifyPositionMatrix(o.base.get(), 1);
        break;
      }
      case KELDrwPlacedObject::Kind::ViewPositioning: {
        if (o.IsUnplacedView()) break;
        double radians = A;
        if (mode != 0) {
          double own = 0;
          o.positioning->GetPositioningAngle(own);
          radians = own + step;
        }
        o.positioning->SetPositioningAngle(radians);
        break;
      }
      case KELDrwPlacedObject::Kind::Other: break;
    }
    return true;
  });
  // The spinner shows what the objects hold now: the real angles where a write was refused, and
  // the status of the angle written (a mixed selection turned to one angle is no longer mixed).
  UpdateFromWorkList();
  ToDoAfterApply();
}
