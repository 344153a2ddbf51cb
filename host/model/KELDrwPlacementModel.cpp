// The placement side of drawing elements: views with their make-up, frame origin, scale, type and
// positioning link; view positionings; pictures. Every write is journaled like the other setters.
#include "KELDfsVisuEventsToolbox.h"
#include "KELDrwModel.h"

HRESULT KELDrwElement::GetPosition(double& x, double& y) {
  HRESULT s = ReadStatus("Position");
  if (SUCCEEDED(s)) x = placement_.x, y = placement_.y;
  return s;
}
HRESULT KELDrwElement::SetPosition(double x, double y) {
  HRESULT s = Write("Position", placement_.x, x);
  return FAILED(s) ? s : Write("Position", placement_.y, y);
}
HRESULT KELDrwElement::GetAngle(double& degrees) {
  HRESULT s = ReadStatus("Angle");
  if (SUCCEEDED(s)) degrees = placement_.degrees;
  return s;
}
HRESULT KELDrwElement::SetAngle(double degrees) { return Write("Angle", placement_.degrees, degrees); }
HRESULT KELDrwElement::GetViewOrigin(double& x, double& y) { return GetPosition(x, y); }
HRESULT KELDrwElement::SetViewOrigin(double x, double y) { return SetPosition(x, y); }

HRESULT KELDrwElement::GetMakeUpPosition(double& x, double& y) { return GetPosition(x, y); }
HRESULT KELDrwElement::SetMakeUpPosition(double x, double y) { return SetPosition(x, y); }
HRESULT KELDrwElement::GetMakeUpAngle(double& radians) { return GetPositioningAngle(radians); }
HRESULT KELDrwElement::SetMakeUpAngle(double radians) { return SetPositioningAngle(radians); }

HRESULT KELDrwElement::GetScale(double& scale) {
  HRESULT s = ReadStatus("Scale");
  if (SUCCEEDED(s)) scale = placement_.scale;
  return s;
}

HRESULT KELDrwElement::GetView(KELBaseUnknown** oView) {
  if (!oView) return E_INVALIDARG;
  *oView = nullptr;
  if (!placement_.hasView || (offered_ & KELDrwOffersDrawingView) == 0) return E_FAIL;
  // The make-up and its view are one element here: the view is the element's automation side.
  *oView = static_cast<KELIDrwDrawingView*>(this);
  (*oView)->AddRef();
  return S_OK;
}

HRESULT KELDrwElement::GetFrameOrigin(double& x, double& y) {
  x = placement_.frameOriginX;
  y = placement_.frameOriginY;
  return S_OK;
}

HRESULT KELDrwElement::GetViewTypeCode(int& code) {
  code = placement_.viewTypeCode;
  return S_OK;
}

HRESULT KELDrwElement::GetPositioningAngle(double& radians) {
  HRESULT s = ReadStatus("Angle");
  if (SUCCEEDED(s)) radians = placement_.angle;
  return s;
}
HRESULT KELDrwElement::SetPositioningAngle(double radians) { return Write("Angle", placement_.angle, radians); }

// The automation properties write the make-up (the view is placed by its x and y).
HRESULT KELDrwElement::PutX(double x) { return Write("Position", placement_.x, x); }
HRESULT KELDrwElement::PutY(double y) { return Write("Position", placement_.y, y); }
HRESULT KELDrwElement::PutAngle(double radians) { return SetPositioningAngle(radians); }

HRESULT KELDrwElement::GetReferenceView(KELBaseUnknown** oView) {
  if (!oView) return E_INVALIDARG;
  *oView = nullptr;
  if (!placement_.referenceView) return S_FALSE;
  *oView = placement_.referenceView->AsUnknown();
  (*oView)->AddRef();
  return S_OK;
}
HRESULT KELDrwElement::GetLinkMode(int& mode) {
  mode = placement_.linkMode;
  return S_OK;
}
HRESULT KELDrwElement::GetLinkBoolean(unsigned char& on) {
  on = placement_.linkBoolean;
  return S_OK;
}

int KELDrwElement::IsDetail() { return placement_.isDetail ? 1 : 0; }
HRESULT KELDrwElement::GetResultBoxCentre(double& x, double& y) {
  x = placement_.resultCentreX;
  y = placement_.resultCentreY;
  return S_OK;
}

HRESULT KELDrwElement::SetAlgoPositioning(int on) { return Write("Position", placement_.algoPositioning, on); }
