// The placement side of drawing elements: views with their make-up, frame origin, scale, type and
// positioning link; view positionings; pictures. Every write is journaled like the other setters.
#include "KELDfsVisuEventsToolbox.h"
#include "KELDrwModel.h"

// Lets reads work on an element that has no placement data: they see shared constant defaults,
// such as scale 1 and a present view. Setters use Placement() instead, because Write needs the
// element's own field.
const KELDrwPlacementData& KELDrwElement::Placed() const {
  static const KELDrwPlacementData defaults;
  return _placement ? *_placement : defaults;
}

HRESULT KELDrwElement::GetPosition(double& x, double& y) {
  HRESULT s = ReadStatus("Position");
  if (SUCCEEDED(s)) x = Placed().x, y = Placed().y;
  return s;
}
// The coordinates are two separate writes under one label; a refused x returns before y is
// touched.
HRESULT KELDrwElement::SetPosition(double x, double y) {
  HRESULT s = Write("Position", Placement().x, x);
  return FAILED(s) ? s : Write("Position", Placement().y, y);
}
HRESULT KELDrwElement::GetAngle(double& degrees) {
  HRESULT s = ReadStatus("Angle");
  if (SUCCEEDED(s)) degrees = Placed().degrees;
  return s;
}
HRESULT KELDrwElement::SetAngle(double degrees) { return Write("Angle", Placement().degrees, degrees); }
HRESULT KELDrwElement::GetViewOrigin(double& x, double& y) { return GetPosition(x, y); }
HRESULT KELDrwElement::SetViewOrigin(double x, double y) { return SetPosition(x, y); }

HRESULT KELDrwElement::GetMakeUpPosition(double& x, double& y) { return GetPosition(x, y); }
HRESULT KELDrwElement::SetMakeUpPosition(double x, double y) { return SetPosition(x, y); }
// Make-up and positioning angles share the radians field. GetAngle and SetAngle use the separate
// degrees field, although both pairs name their property "Angle".
HRESULT KELDrwElement::GetMakeUpAngle(double& radians) { return GetPositioningAngle(radians); }
HRESULT KELDrwElement::SetMakeUpAngle(double radians) { return SetPositioningAngle(radians); }

HRESULT KELDrwElement::GetScale(double& scale) {
  HRESULT s = ReadStatus("Scale");
  if (SUCCEEDED(s)) scale = Placed().scale;
  return s;
}

HRESULT KELDrwElement::GetView(KELBaseUnknown** oView) {
  if (!oView) return E_INVALIDARG;
  *oView = nullptr;
  // A make-up whose view is gone, or an element that does not offer the drawing view, fails with a
  // null output.
  if (!Placed().hasView || (_tableBits & KELDrwOffersDrawingView) == 0) return E_FAIL;
  // The make-up and its view are one element here: the view is the element's automation side.
  *oView = AsUnknown();
  (*oView)->AddRef();
  return S_OK;
}

// Unlike GetPosition, this asks for no read status, so it succeeds whatever state the element is
// in.
HRESULT KELDrwElement::GetFrameOrigin(double& x, double& y) {
  x = Placed().frameOriginX;
  y = Placed().frameOriginY;
  return S_OK;
}

HRESULT KELDrwElement::GetViewTypeCode(int& code) {
  code = Placed().viewTypeCode;
  return S_OK;
}

HRESULT KELDrwElement::GetPositioningAngle(double& radians) {
  HRESULT s = ReadStatus("Angle");
  if (SUCCEEDED(s)) radians = Placed().angle;
  return s;
}
HRESULT KELDrwElement::SetPositioningAngle(double radians) { return Write("Angle", Placement().angle, radians); }

// The automation properties write the make-up (the view is placed by its x and y).
HRESULT KELDrwElement::PutX(double x) { return Write("Position", Placement().x, x); }
HRESULT KELDrwElement::PutY(double y) { return Write("Position", Placement().y, y); }
HRESULT KELDrwElement::PutAngle(double radians) { return SetPositioningAngle(radians); }

HRESULT KELDrwElement::GetReferenceView(KELBaseUnknown** oView) {
  if (!oView) return E_INVALIDARG;
  *oView = nullptr;
  // S_FALSE passes a SUCCEEDED test, so a caller must check the pointer, or compare with S_OK,
  // before using the view.
  if (!Placed().referenceView) return S_FALSE;
  *oView = Placed().referenceView->AsUnknown();
  (*oView)->AddRef();
  return S_OK;
}
HRESULT KELDrwElement::GetLinkMode(int& mode) {
  mode = Placed().linkMode;
  return S_OK;
}
HRESULT KELDrwElement::GetLinkBoolean(unsigned char& on) {
  on = Placed().linkBoolean;
  return S_OK;
}

int KELDrwElement::IsDetail() { return Placed().isDetail ? 1 : 0; }
HRESULT KELDrwElement::GetResultBoxCentre(double& x, double& y) {
  x = Placed().resultCentreX;
  y = Placed().resultCentreY;
  return S_OK;
}

// Goes through the same Write and label as the coordinates, so a change of positioning mode is
// handled as a position change.
HRESULT KELDrwElement::SetAlgoPositioning(int on) { return Write("Position", Placement().algoPositioning, on); }
