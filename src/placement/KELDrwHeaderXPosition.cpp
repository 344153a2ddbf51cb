#include "KELDrwHeaderXPosition.h"

#include "KELDfsVisuEventsToolbox.h"
#include "KELDftGenerativeModelToolbox.h"
#include "KELDfuFrameToolbox.h"
#include "KELDrwCommonValue.h"
#include "KELDrwHeaderYPosition.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPlacementToolbox.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwWriteEach.h"
#include "KELKindCast.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderXPosition, KELDrwSpinnerHeader);

namespace {
double ToMetres(double mm) { return KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, mm); }
double ToMillimetres(double m) { return KELDfuFrameToolbox::ConvertMKSToUnit(KELDrwUnitCode::Millimetre, m); }

// What a view shows beside its make-up's position: the point the user sees is the make-up's
// position plus this offset. Reading and writing go through it alike, so that a typed position
// is the position shown afterwards.
struct ViewOffset {
  double x = 0, y = 0;
};

bool IsDetailView(KELIDftViewMakeUp* makeUp) {
  KELIDetail_var detail(makeUp);
  return detail && detail->IsDetail() != 0;
}

ViewOffset OffsetOf(KELIDftViewMakeUp* makeUp) {
  double scale = 1;
  if (FAILED(makeUp->GetScale(scale))) scale = 1;
  if (IsDetailView(makeUp)) {
    // A detail is placed by the centre of its hidden-line result, scaled: it shows that far back.
    ViewOffset centre;
    if (KELIHlrView_var hlr{makeUp}) hlr->GetResultBoxCentre(centre.x, centre.y);
    return {-centre.x * scale, -centre.y * scale};
  }
  // Else the frame origin, scaled.
  double ox = 0, oy = 0;
  makeUp->GetFrameOrigin(ox, oy);
  return {ox * scale, oy * scale};
}

// A view or positioning whose link keeps it aligned to another view is not placed by the toolbar.
bool Aligned(const KELDrwPlacedObject& o) {
  unsigned char aligned = 0, flag = 0;
  return KELDrwPlacementToolbox::GetViewPositioningLink(o.base, aligned, flag) && aligned;
}

// -0 shows as 0.
double Shown(double v) { return v + 0.0; }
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

int KELDrwHeaderXPosition::ResetWidth() { return KELDrwPositionResetWidth(GetWksContext()); }

int KELDrwPositionResetWidth(int wksContext) { return wksContext == KELDrwPropTbValues::EditorContext ? 8 : 5; }

bool KELDrwHeaderXPosition::ReadPosition(const KELDrwPlacedObject& o, double& x, double& y, HRESULT& answer) {
  x = y = 0;
  answer = S_OK;
  switch (o.kind) {
    case KELDrwPlacedObject::Kind::Annotation:
      answer = o.IsDimension() ? E_FAIL : o.annotation->GetPosition(x, y);
      break;
    case KELDrwPlacedObject::Kind::View: {
      if (o.IsUnplacedView()) return false;
      answer = o.makeUp->GetMakeUpPosition(x, y);
      const ViewOffset offset = OffsetOf(o.makeUp.get());
      x += offset.x;
      y += offset.y;
      if (!o.HasView()) answer = E_FAIL;
      else if (Aligned(o)) answer = KELStatusReadOnly;
      break;
    }
    case KELDrwPlacedObject::Kind::ViewPositioning:
      if (o.IsUnplacedView()) return false;
      o.positioning->GetViewOrigin(x, y);
      answer = Aligned(o) ? KELStatusReadOnly : S_OK;
      break;
    case KELDrwPlacedObject::Kind::Picture: answer = o.picture->GetPosition(x, y); break;
    case KELDrwPlacedObject::Kind::Other: return false;
  }
  x = Shown(x);
  y = Shown(y);
  return true;
}

void KELDrwHeaderXPosition::UpdateFromWorkList() {
  KELDrwHeaderYPosition* yHeader = KELDrwFindYPositionHeader();
  if (_workList.IsEmpty()) return ShowKept();
  // Both coordinates in one reading: it goes on until both have differed. An object the position
  // headers leave out, or whose position could not be read, holds no value to compare.
  struct Point {
    double x = 0, y = 0;
  };
  bool xDiffers = false, yDiffers = false;
  Point shown;
  const long status = KELDrwCommonValue<KELBaseUnknown>(
      _workList, _alikeRead, Point{}, shown,
      [](KELBaseUnknown* object, Point& p) {
        HRESULT answer = S_OK;
        if (!ReadPosition(KELDrwPlacedObject(object), p.x, p.y, answer)) return E_NOTIMPL;
        return answer;
      },
      [&](const Point& a, const Point& b) {
        xDiffers = xDiffers || a.x != b.x;
        yDiffers = yDiffers || a.y != b.y;
        return !(xDiffers && yDiffers);
      },
      {KELDrwAnswerPolicy::Placement, KELDrwWithoutInterface::Skipped, KELDrwFailedRead::Skipped});
  // Objects that go on agreeing in one coordinate only do not answer alike.
  if (xDiffers || yDiffers) _alikeRead.Forget();
  _status = xDiffers ? KELStatusMixed : status;
  ValueMKSField(this, _status, ToMetres(shown.x), KELDlgNoNotify);
  if (yHeader) {
    yHeader->SetStatus(yDiffers ? KELStatusMixed : status);
    ValueMKSField(yHeader, yHeader->GetStatus(), ToMetres(shown.y), KELDlgNoNotify);
  }
}

void KELDrwHeaderXPosition::ApplyToWorkList(const int& mode) { FinishApply(Move(mode)); }

KELDrwWriteOutcome KELDrwHeaderXPosition::Move(int mode) {
  KELDrwHeaderYPosition* yHeader = KELDrwFindYPositionHeader();
  const bool xOn = GetSensitivity() == KELSensEnabled;
  const bool yOn = yHeader && yHeader->GetSensitivity() == KELSensEnabled;
  if (!xOn && !yOn && mode == ApplyValues) return {};
  const double X = ToMillimetres(GetValue());
  const double Y = yHeader ? ToMillimetres(yHeader->GetValue()) : 0;
  const double dx = ToMillimetres(GetIncrement());
  const double dy = yHeader ? ToMillimetres(yHeader->GetIncrement()) : 0;
  // The new position of an object shown at (x, y), by the mode and the enabled controls.
  auto moved = [&](double& x, double& y) {
    if (mode == ApplyIncrement) x += dx;
    else if (mode == ApplyYIncrement) {
      if (yHeader) y += dy;
    } else if (xOn && yOn) x = X, y = Y;
    else if (xOn) x = X;
    else if (yHeader) y = Y;
  };
  return KELDrwWriteEach<KELBaseUnknown>(_workList, [&](KELBaseUnknown& object) -> HRESULT {
    const KELDrwPlacedObject o(&object);
    double x = 0, y = 0;
    switch (o.kind) {
      case KELDrwPlacedObject::Kind::Annotation:
      case KELDrwPlacedObject::Kind::Picture: {
        HRESULT read = o.annotation ? o.annotation->GetPosition(x, y) : o.picture->GetPosition(x, y);
        if (FAILED(read)) return read;
        const double oldX = x, oldY = y;
        moved(x, y);
        if (x == oldX && y == oldY) return S_OK;
        HRESULT written = o.annotation ? o.annotation->SetPosition(x, y) : o.picture->SetPosition(x, y);
        if (SUCCEEDED(written)) o.Refresh();
        return written;
      }
      case KELDrwPlacedObject::Kind::View: {
        if (o.IsUnplacedView()) return S_FALSE;
        if (Aligned(o)) return E_ACCESSDENIED;
        KELIDftViewMakeUp* makeUp = o.makeUp.get();
        o.makeUp->GetMakeUpPosition(x, y);
        const ViewOffset offset = OffsetOf(makeUp);
        x += offset.x, y += offset.y;
        moved(x, y);
        x -= offset.x, y -= offset.y;
        HRESULT written = S_OK;
        if (KELIDrwDrawingView_var view = o.DrawingView()) {
          KELDftGenerativeModelToolbox::SetDrwAlgoPosOnMakeUp(makeUp, 1);
          written = view->PutX(x);
          if (SUCCEEDED(written)) written = view->PutY(y);
        } else {
          written = makeUp->SetMakeUpPosition(x, y);
        }
        if (SUCCEEDED(written)) KELDfsVisuEventsToolbox::DispatchModifyPositionMatrix(o.base.get(), 2);
        return written;
      }
      case KELDrwPlacedObject::Kind::ViewPositioning:
        if (o.IsUnplacedView()) return S_FALSE;
        if (Aligned(o)) return E_ACCESSDENIED;
        o.positioning->GetViewOrigin(x, y);
        moved(x, y);
        return o.positioning->SetViewOrigin(x, y);
      case KELDrwPlacedObject::Kind::Other: return S_FALSE;
    }
    return S_FALSE;
  });
}
