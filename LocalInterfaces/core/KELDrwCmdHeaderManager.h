// The header registry of one editor: weak references to its property headers, and the observer
// of the drafting standard that has the toolbars refreshed (or the headers reset) when it changes.
#pragma once
#include "KELCollections.h"
#include "KELIDftDocument.h"
#include "KELIDrwCmdHeaderManager.h"

class KELFrmEditor;

class KELDrwCmdHeaderManager : public KELIDrwCmdHeaderManager, public KELIDftStdModifObserver {
  KEL_DECLARE_CLASS
 public:
  KELDrwCmdHeaderManager();
  ~KELDrwCmdHeaderManager() override;

  void AddHeader(KELBaseUnknown* header) override;
  void RemoveHeader(KELBaseUnknown* header) override;

  void OnStandardModificationStart() override {}
  void OnStandardModified(KELBaseUnknown* changed) override;
  void OnStandardModificationEnd() override {}
  void OnStandardReloaded() override { RequestRefresh(2); }

  // Has the toolbars refreshed with that kind, or resets every header when no toolbar runs.
  void RequestRefresh(int kind);

  const KELListValKELBaseUnknown_WR& GetHeaders() const { return _headers; }
  bool IsObserving() const { return _observing; }
  bool GetFirstChangeFlag() const { return _firstChange; }

 private:
  void StartObserving();
  // The drawing's standard, for the style header's later look-ups (nothing without one).
  void CacheDrawingStandard(KELISpecObject& feature);
  KELFrmEditor* Editor();
  // The document's standard-change observable reached from the editor's UI-active object.
  KELIDftStdModifObservable_var FindObservable();

  KELListValKELBaseUnknown_WR _headers;
  bool _firstChange = true;
  bool _observing = false;
  // The document observed: it holds no reference on its observers, so the registry must leave it
  // even when the editor's active object no longer leads to it.
  KELBaseUnknown_WR _observed;
};
