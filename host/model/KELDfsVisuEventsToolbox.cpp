/*
 * Wraps a changed object and the class of its change in a notification and sends it through the
 * current layout's callback manager. The other entry points funnel into the DispatchModify that
 * takes a kind, which checks for null and looks up the manager.
 */
#include "KELDfsVisuEventsToolbox.h"

#include "KELFrmLayout.h"

KEL_IMPLEMENT_HOST_CLASS(KELDfsModifyNotification, KELNotification);

HRESULT KELDfsVisuEventsToolbox::DispatchModify(KELBaseUnknown* object) {
  return DispatchModify(object, CLSID_KELBaseUnknown);
}

HRESULT KELDfsVisuEventsToolbox::DispatchModify(KELBaseUnknown* object, const KELIID& kind) {
  if (!object) return E_INVALIDARG;
  KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout();
  KELCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
  if (!manager) return S_FALSE;
  // The notification lives on this stack frame and holds a bare object pointer, so a callback must
  // not keep its address after the dispatch returns.
  KELDfsModifyNotification n(object, kind);
  manager->DispatchCallbacks(&n, layout);
  return S_OK;
}

HRESULT KELDfsVisuEventsToolbox::DispatchModifyVisProperties(KELBaseUnknown* object, int, int,
                                                             const KELVisPropertiesValues&) {
  return DispatchModify(object);
}

HRESULT KELDfsVisuEventsToolbox::DispatchModifyPositionMatrix(KELBaseUnknown* makeUp, int kind) {
  // The kind is only checked here; a move and a turn both go out as any change.
  if (kind != 1 && kind != 2) return E_INVALIDARG;
  return DispatchModify(makeUp);
}
