// Announces changes of drawing objects to the visualisation (viewers redraw what changed). The
// announcement is published on the current layout's callback manager.
#pragma once
#include "KELBaseUnknown.h"
#include "KELIVisProperties.h"
#include "KELNotification.h"

// The class of "any change" in a modify announcement.
inline constexpr KELIID CLSID_KELBaseUnknown = KELBaseUnknown::ClassId();

class KELDfsModifyNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  explicit KELDfsModifyNotification(KELBaseUnknown* object, const KELIID& kind = CLSID_KELBaseUnknown)
      : KELNotification(0), _object(object), _kind(kind) {}
  KELBaseUnknown* GetObject() const { return _object; }
  // What changed: the class of the part changed, CLSID_KELBaseUnknown for any change.
  const KELIID& GetKind() const { return _kind; }

 private:
  KELBaseUnknown* _object;
  KELIID _kind;
};

class KELDfsVisuEventsToolbox {
 public:
  // E_INVALIDARG for a null object; S_FALSE when no layout listens; S_OK otherwise.
  static HRESULT DispatchModify(KELBaseUnknown* object);
  // The same, telling what changed (CLSID_KELBaseUnknown: anything).
  static HRESULT DispatchModify(KELBaseUnknown* object, const KELIID& kind);
  // The same for a change of graphic attributes.
  static HRESULT DispatchModifyVisProperties(KELBaseUnknown* object, int geomType, int propertyType,
                                             const KELVisPropertiesValues& values);
  // The same for a view make-up moved (kind 2) or turned (kind 1); E_INVALIDARG for another kind.
  static HRESULT DispatchModifyPositionMatrix(KELBaseUnknown* makeUp, int kind);
};
