/*
 * Shows and changes the rotation angle of annotations, views and pictures in a spinner.
 * Annotations and pictures store degrees, views store radians, and the spinner's value and
 * increment are in radians, so ReadAngle brings every reading to degrees for comparison and
 * ApplyToWorkList converts again for each kind. UpdateFromWorkList reduces the selection to one
 * angle and a status. ApplyToWorkList either sets one angle on all objects or turns each by the
 * step from where it stands.
 */
#include "KELDrwHeaderOrientation.h"

#include <cmath>

#include "KELDfsVisuEventsToolbox.h"
#include "KELDfuFrameToolbox.h"
#include "KELDrwCommonValue.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPlacementToolbox.h"
#include "KELDrwWriteEach.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderOrientation, KELDrwSpinnerHeader);

namespace {

double ToRadians(double degrees) { return KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Degree, degrees); }
double ToDegrees(double radians) { return KELDfuFrameToolbox::ConvertMKSToUnit(KELDrwUnitCode::Degree, radians); }

// Only the second output decides. It starts at 0, so a view for which the call sets nothing counts
// as not linked.
bool AngleLinked(const KELBaseUnknown_var& object) {
  unsigned char aligned = 0, flag = 0;
  KELDrwPlacementToolbox::GetViewPositioningLink(object, aligned, flag);
  return flag != 0;
}
}  // namespace

// Angles are kept in degrees and shown as angles: −360° to 360°, a step of 15°.
KELDrwHeaderOrientation::KELDrwHeaderOrientation(KELDrwPropTbValues* values)
    : KELDrwPlacementSpinnerHeader(
          "DrwOrientation", {KELDrwControlHeaderUnit::AngleUnit, KELDrwUnitCode::Degree, -360, 360, 15}, values) {
  ResetValue();
}

KELDrwHeaderOrientation::~KELDrwHeaderOrientation() = default;

// Returning false means the object has no angle to offer. Returning true means answer tells how
// the read went, and angle is in degrees.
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
      // A linked view still shows its angle, but as read-only, in line with ApplyToWorkList
      // refusing to turn it.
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
  // Angles that show alike compare alike: a view's angle comes back from radians a little off.
  const double resolution = std::pow(10.0, -GetSpinnerPrecision());
  // Angles alike at one precision may differ at a finer one.
  if (GetSpinnerPrecision() != _alikePrecision) _alikeRead.Forget();
  _alikePrecision = GetSpinnerPrecision();
  // Turns an angle into a whole number of display steps. At precision 3 the step is 0.001, so
  // 45.0004 and 45 both give 45000 and count as equal, while 45.0006 gives 45001.
  auto shownAs = [resolution](double degrees) { return std::round(degrees / resolution); };
  double angle = 0;
  _status = KELDrwCommonValue<KELBaseUnknown>(
      _workList, _alikeRead, 0.0, angle,
      [](KELBaseUnknown* object, double& value) {
        HRESULT answer = S_OK;
        // E_NOTIMPL stands for an object without an angle, such as an unplaced view, as opposed to
        // a read that failed.
        if (!ReadAngle(KELDrwPlacedObject(object), value, answer)) return E_NOTIMPL;
        return answer;
      },
      [&](double a, double b) { return shownAs(a) == shownAs(b); },
      {KELDrwAnswerPolicy::Placement, KELDrwWithoutInterface::Skipped, KELDrwFailedRead::Skipped});
  // An angle that shows as zero is zero: never "-0.000".
  if (shownAs(angle) == 0) angle = 0;
  // The field takes radians: a common angle of 90 degrees is passed as about 1.5708.
  ValueMKSField(this, _status, ToRadians(angle), KELDlgNoNotify);
}

void KELDrwHeaderOrientation::ApplyToWorkList(const int& mode) {
  // Setting a value needs an enabled control. A step does not, since it starts from each object's
  // own angle and so also makes sense when the selected angles differ.
  if ((GetSensitivity() != KELSensEnabled && mode == ApplyValues) || _workList.IsEmpty()) return;
  const double A = GetValue();  // radians
  const double step = GetIncrement();
  FinishApply(KELDrwWriteEach<KELBaseUnknown>(_workList, [&](KELBaseUnknown& object) -> HRESULT {
    const KELDrwPlacedObject o(&object);
    switch (o.kind) {
      case KELDrwPlacedObject::Kind::Annotation:
      case KELDrwPlacedObject::Kind::Picture: {
        KELIDibPicture_var dib = o.annotation ? KELIDibPicture_var{} : o.Dib();
        if (!o.annotation && !dib) return E_FAIL;
        double degrees = ToDegrees(A);
        // With a step of 15 degrees, annotations at 30 and 80 go to 45 and 95 and keep their
        // difference. A failed read stops here, so the step is not added to a made-up zero.
        if (mode != ApplyValues) {
          double own = 0;
          HRESULT read = o.annotation ? o.annotation->GetAngle(own) : dib->GetAngle(own);
          if (FAILED(read)) return read;
          degrees = own + ToDegrees(step);
        }
        HRESULT written = o.annotation ? o.annotation->SetAngle(degrees) : dib->SetAngle(degrees);
        if (SUCCEEDED(written)) o.Refresh();
        return written;
      }
      case KELDrwPlacedObject::Kind::View: {
        // S_FALSE is a success code, so an unplaced view is passed over, while a linked one
        // returns the error E_ACCESSDENIED.
        if (o.IsUnplacedView()) return S_FALSE;
        // A view turned with the view it is linked to keeps its link.
        if (AngleLinked(o.base)) return E_ACCESSDENIED;
        KELIDftViewMakeUp* makeUp = o.makeUp.get();
        double radians = A;
        if (mode != ApplyValues) {
          double own = 0;
          makeUp->GetMakeUpAngle(own);
          radians = own + step;
        }
        HRESULT written = S_OK;
        // An object with a view is turned through its drawing view, any other directly on its
        // make-up; both take radians.
        if (o.HasView()) {
          // A view without its automation side cannot be turned.
          KELIDrwDrawingView_var view = o.DrawingView();
          written = view ? view->PutAngle(radians) : E_FAIL;
        } else {
          written = makeUp->SetMakeUpAngle(radians);
        }
        // Sent only after a successful write, so a refused turn announces no change of position.
        if (SUCCEEDED(written)) KELDfsVisuEventsToolbox::DispatchModifyPositionMatrix(o.base.get(), 1);
        return written;
      }
      case KELDrwPlacedObject::Kind::ViewPositioning: {
        if (o.IsUnplacedView()) return S_FALSE;
        if (AngleLinked(o.base)) return E_ACCESSDENIED;
        double radians = A;
        if (mode != ApplyValues) {
          double own = 0;
          o.positioning->GetPositioningAngle(own);
          // Both terms are already in radians, so unlike the annotation case nothing is converted.
          radians = own + step;
        }
        return o.positioning->SetPositioningAngle(radians);
      }
      case KELDrwPlacedObject::Kind::Other: return S_FALSE;
    }
    return S_FALSE;
  }));
}
