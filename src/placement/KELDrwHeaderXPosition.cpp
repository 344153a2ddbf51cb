#include "KELDrwHeaderXPosition.h"

#include "KELDfsVisuEventsToolbox.h"
#include "KELDfuFrameToolbox.h"
#include "KELDftGenerativeModelToolbox.h"
#include "KELDrwHeaderYPosition.h"
#include "KELKindCast.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPlacementToolbox.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderXPosition, KELDrwSpinnerHeader);

namespace {
double ToMetres(double mm) { return KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, mm); }
double ToMillimetres(double m) { return KELDfuFrameToolbox::ConvertMKSToUnit(KELDrwUnitCode::Millimetre, m); }

// What a view shows: its make-up's position plus the frame origin scaled.
struct ViewOffset {
  double x = 0, y = 0;
};
ViewOffset OffsetOf(KELIDftViewMakeUp* makeUp) {
  double ox = 0, oy = 0, scale = 1;
  makeUp->GetFrameOrigin(ox, oy);
  if (FAILED(makeUp->GetScale(scale))) scale = 1;
  return {ox * scale, oy * scale};
}

bool IsDetailView(KELIDftViewMakeUp* makeUp) {
  KELIDetail_var detail(makeUp);
  return detail && detail->IsDetail() != 0;
}

ViewOffset ResultCentre(KELIDftViewMakeUp* makeUp) {
  KELIHlrView_var hlr(makeUp);
  ViewOffset c;
  if (!hlr) return c;
  double scale = 1;
  if (FAILED(makeUp->GetScale(scale))) scale = 1;
  hlr->GetResultBoxCentre(c.x, c.y);
  return {c.x * scale, c.y * scale};
}


}  // namespace

KELDrwHeaderXPosition* KELDrwFindXPositionHeader() {
  return KELKindCast<KELDrwHeaderXPosition>(KELCommandHeader::GetHeaderFromList("DrwXPosition", 0));
}

KELDrwHeaderYPosition* KELDrwFindYPositionHeader() {
  return KELKindCast<KELDrwHeaderYPosition>(KELCommandHeader::GetHeaderFromList("DrwYPosition", 0));
}

// Positions are kept in millimetres and shown as lengths: ±100 000 m, a step of 10 mm.
const KELDrwPlacementSpinnerHeader::Setup KELDrwPositionSetup = {KELDrwControlHeaderUnit::LengthUnit,
                                                                KELDrwUnitCode::Millimetre, -1e8, 1e8, 10};

KELDrwHeaderXPosition::KELDrwHeaderXPosition(KELDrwPropTbValues* values)
    : KELDrwPlacementSpinnerHeader("DrwXPosition", KELDrwPositionSetup, values) {
  ResetValue();
}

KELDrwHeaderXPosition::~KELDrwHeaderXPosition() = default;

int KELDrwHeaderXPosition::ResetWidth() { return GetWksContext() == 2 ? 8 : 5; }

bool KELDrwHeaderXPosition::ReadPosition(const KELDrwPlacedObject& o, double& x, double& y, HRESULT& answer) {
  x = y = 0;
  answer = S_OK;
  switch (o.kind) {
    case KELDrwPlacedObject::Kind::Annotation:
      answer = o.IsDimension() ? E_FAIL : o.annotation->GetPosition(x, y);
      return true;
    case KELDrwPlacedObject::Kind::View: {
      if (o.IsUnplacedView()) return false;
      answer = o.makeUp->GetMakeUpPosition(x, y);
      ViewOffset offset = OffsetOf(o.makeUp.get());
      x += offset.x;
      y += offset.y;
      unsigned char aligned = 0, flag = 0;
      if (!o.HasView()) answer = E_FAIL;
      else if (KELDrwPlacementToolbox::GetViewPositioningLink(o.base, aligned, flag) && aligned)
        answer = KELStatusReadOnly;
      return true;
    }
    case KELDrwPlacedObject::Kind::ViewPositioning: {
      o.positioning->GetViewOrigin(x, y);
      unsigned char aligned = 0, flag = 0;
      answer =
          KELDrwPlacementToolbox::GetViewPositioningLink(o.base, aligned, flag) && aligned ? KELStatusReadOnly : S_OK;
      return true;
    }
    case KELDrwPlacedObject::Kind::Picture: answer = o.picture->GetPosition(x, y); return true;
    case KELDrwPlacedObject::Kind::Other: return false;
  }
  return false;
}

void KELDrwHeaderXPosition::UpdateFromWorkList() {
  KELDrwHeaderYPosition* yHeader = KELDrwFindYPositionHeader();
  if (_workList.IsEmpty()) return ShowKept();
  KELDrwPlacementTally tally;
  bool first = true, xDiffers = false, yDiffers = false;
  double x0 = 0, y0 = 0, lastX = 0, lastY = 0;
  KELDrwForEachPlaced(_workList, [&](const KELDrwPlacedObject& o) {
    double x = 0, y = 0;
    HRESULT answer = S_OK;
    if (!ReadPosition(o, x, y, answer)) return true;
    tally.Count(answer);
    // A position that could not be read is no value to compare.
    if (FAILED(answer)) return true;
    lastX = x;
    lastY = y;
    if (first) {
      x0 = x, y0 = y, first = false;
    } else {
      xDiffers = xDiffers || x != x0;
      yDiffers = yDiffers || y != y0;
      if (xDiffers && yDiffers) return false;
    }
    return true;
  });
  _status = tally.Status(xDiffers, _workList.Size());
  ValueMKSField(this, _status, ToMetres(lastX), 0);
  if (yHeader) {
    yHeader->SetStatus(tally.Status(yDiffers, _workList.Size()));
    ValueMKSField(yHeader, yHeader->GetStatus(), ToMetres(lastY), 0);
  }
}

void KELDrwHeaderXPosition::ApplyToWorkList(const int& mode) {
  KELDrwHeaderYPosition* yHeader = KELDrwFindYPositionHeader();
  const bool xOn = GetSensitivity() == KELSensEnabled;
  const bool yOn = yHeader && yHeader->GetSensitivity() == KELSensEnabled;
  if (!xOn && !yOn && mode == 0) return;
  const double X = ToMillimetres(GetValue());
  const double Y = yHeader ? ToMillimetres(yHeader->GetValue()) : 0;
  const double dx = ToMillimetres(GetIncrement());
  const double dy = yHeader ? ToMillimetres(yHeader->GetIncrement()) : 0;
  // The new position of an object at (x, y), by the mode and the enabled controls.
  auto moved = [&](double& x, double& y) {
    if (mode == 1) x += dx;
    else if (mode == 2) { if (yHeader) y += dy; }
    else if (xOn && yOn) x = X, y = Y;
    else if (xOn) x = X;
    else if (yHeader) y = Y;
  };
  KELDrwForEachPlaced(_workList, [&](const KELDrwPlacedObject& o) {
    double x = 0, y = 0;
    switch (o.kind) {
      case KELDrwPlacedObject::Kind::Annotation:
      case KELDrwPlacedObject::Kind::Picture: {
        if (FAILED(o.annotation ? o.annotation->GetPosition(x, y) : o.picture->GetPosition(x, y))) break;
        const double oldX = x, oldY = y;
        moved(x, y);
        if (x == oldX && y == oldY) break;
        o.annotation ? o.annotation->SetPosition(x, y) : o.picture->SetPosition(x, y);
        o.Refresh();
        break;
      }
      case KELDrwPlacedObject::Kind::View: {
        if (o.IsUnplacedView()) break;
        KELIDftViewMakeUp* makeUp = o.makeUp.get();
        o.makeUp->GetMakeUpPosition(x, y);
        if (mode == 0) {
          ViewOffset offset = OffsetOf(makeUp);
          if (xOn && yOn) x = X - offset.x, y = Y - offset.y;
          else if (xOn) x = X - offset.x;
          else if (yHeader) y = Y - offset.y;
          if (IsDetailView(makeUp)) {
            ViewOffset centre = ResultCentre(makeUp);
            x += offset.x + centre.x;
            y += offset.y + centre.y;
          }
        } else {
          moved(x, y);
        }
        if (KELIDrwDrawingView_var view = o.DrawingView()) {
          KELDftGenerativeModelToolbox::SetDrwAlgoPosOnMakeUp(makeUp, 1);
          if (SUCCEEDED(view->PutX(x))) view->PutY(y);
        } else {
          makeUp->SetMakeUpPosition(x, y);
        }
        KELDfsVisuEventsToolbox::DispatchModifyPositionMatrix(o.base.get(), 2);
        break;
      }
      case KELDrwPlacedObject::Kind::ViewPositioning: {
        if (o.IsUnplacedView()) break;
        o.positioning->GetViewOrigin(x, y);
        if (mode == 0) {
          if (!yOn) break;
          if (xOn) x = X;
          if (yHeader) y = Y;
        } else {
          moved(x, y);
        }
        o.positioning->SetViewOrigin(x, y);
        break;
      }
      case KELDrwPlacedObject::Kind::Other: break;
    }
    return true;
  });
  // The spinners show what the objects hold now: the real positions where a write was refused,
  // and the status of the values written (a mixed selection moved to one X is no longer mixed).
  UpdateFromWorkList();
  ToDoAfterApply();
}
