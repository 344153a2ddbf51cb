// Announces changes of drawing objects to the visualisation (viewers redraw what changed). The
// announcement is published on the current layout's callback manager.
#pragma once
#include "KELBaseUnknown.h"
#include "KELIVisProperties.h"
#include "KELNotification.h"

class KELDfsModifyNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  explicit KELDfsModifyNotification(KELBaseUnknown* object) : KELNotification(0), object_(object) {}
  KELBaseUnknown* GetObject() const { return object_; }

 private:
  KELBaseUnknown* object_;
};

class KELDfsVisuEventsToolbox {
 public:
  // E_INVALIDARG for a null object; S_FALSE when no layout listens; S_OK otherwise.
  static HRESULT DispatchModify(KELBaseUnknown* object);
  // The same for a change of graphic attributes.
  static HRESULT DispatchModifyVisProperties(KELBaseUnknown* object, int geomType, int propertyType,
                                             const KELVisPropertiesValues& values);
  // The same for a view make-up moved (kind 2) or turned (kind 1); E_INVALIDARG for another kind.
  static HRESULT DispatchModifyPositionMatrix(KELBaseUnknown* makeUp, int kind);
};
