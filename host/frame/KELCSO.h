// The editor's set of selected objects. Every change publishes one KELCSOChangeNotification
// listing the removed and the added elements (normally KELPathElements).
#pragma once
#include "KELCollections.h"
#include "KELNotification.h"
#include "KELPathElement.h"

class KELCSOChangeNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELCSOChangeNotification(KELListValKELBaseUnknown_var removed, KELListValKELBaseUnknown_var added);
  const KELListValKELBaseUnknown_var& GetRemovedPaths() const { return _removed; }
  const KELListValKELBaseUnknown_var& GetAddedPaths() const { return _added; }

 private:
  KELListValKELBaseUnknown_var _removed;
  KELListValKELBaseUnknown_var _added;
};

class KELCSO : public KELEventSubscriber {
  KEL_DECLARE_CLASS
 public:
  KELCSO();
  ~KELCSO() override;

  int GetSize() const { return _elements.Size(); }
  // 1-based; no reference added.
  KELBaseUnknown* Get(int i) const { return _elements[i].get(); }
  bool Contains(const KELBaseUnknown* element) const;

  // Each call publishes one notification (none when nothing changed).
  void AddElement(KELBaseUnknown* element);
  void AddElements(const KELListValKELBaseUnknown_var& elements);
  void RemoveElement(KELBaseUnknown* element);
  void RemoveElements(const KELListValKELBaseUnknown_var& elements);
  void Empty();
  // Replaces the selection: removed and added in one notification.
  void SetElements(const KELListValKELBaseUnknown_var& elements);

 private:
  void Publish(KELListValKELBaseUnknown_var removed, KELListValKELBaseUnknown_var added);
  KELListValKELBaseUnknown_var _elements;
};
