// The drawing document of the reference model.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "KELDrwModel.h"

// A drawing document: its root drawing, its elements, its drafting-standard observers and its
// compound container.
class KELDocument : public KELIDftStdModifObservable, public KELICompoundContainer {
  KEL_DECLARE_CLASS
 public:
  explicit KELDocument(const KELString& name = "Drawing1");

  const KELString& GetName() const { return _name; }
  KELDrwElement* GetDrawing() const { return _drawing.get(); }
  // Makes an element in the document under a father (the drawing when null). No reference handed out.
  KELDrwElement* CreateElement(KELDrwElementKind kind, const KELString& name, KELDrwElement* father = nullptr);
  // The same as a user's creation: journaled, so that undoing the step takes the element out of
  // the drawing again (it then reports itself null) and redoing puts it back.
  KELDrwElement* CreateElementAsUser(KELDrwElementKind kind, const KELString& name, KELDrwElement* father = nullptr);
  // Whether the element stands in the drawing (an undone creation does not).
  bool Holds(const KELDrwElement* element) const;
  int GetElementCount() const { return _elements.Size(); }
  // A new free pattern of the drawing (one reference for the caller).
  KELDrwPattern* CreatePattern(const KELPatternVisu& description);
  // The patterns standing in the drawing (held by something or not yet deleted), in the order made.
  std::vector<KELDrwPattern*> GetPatterns() const;
  KELDrwElement* GetElement(int i) const { return _elements[i].get(); }
  KELDrwElement* FindElement(const KELString& name) const;
  // The selection path from the drawing down to the element (one reference held by the caller);
  // with a start, the start's elements come first.
  KELBaseUnknown* MakePath(KELDrwElement* element, const KELPathElement* start = nullptr) const;

  // The compound container and its "KELDrwCont" sub-container carrying the drawing's standard.
  KELBaseUnknown* GetCompoundContainer();
  KELBaseUnknown* GetContainer(const KELString& name) override;
  // The drawing's available containers in order: the standard's container of features (when the
  // drawing has a standard of the host's), then the drafting container "KELDrwCont". None while
  // they are not loaded (a drawing opened for viewing only).
  void GetContainers(KELListValKELBaseUnknown_var& oContainers);
  void SetContainersLoaded(bool loaded) { _containersLoaded = loaded; }
  void SetStandard(KELIDftStandard* standard);
  // The drawing's standard; no reference added.
  KELIDftStandard* GetStandard() const;
  // The view the user works in (null for none); no reference added.
  void SetActiveView(KELDrwElement* view) { _activeView = view; }
  KELDrwElement* GetActiveView() const { return _activeView; }

  HRESULT AddStdModifObserver(KELIDftStdModifObserver* observer) override;
  HRESULT RemoveStdModifObserver(KELIDftStdModifObserver* observer) override;
  int GetObserverCount() const { return static_cast<int>(_observers.size()); }
  // The host announces a change of the drafting standard (of an element, or of the whole drawing).
  void NotifyStandardModified(KELBaseUnknown* changed = nullptr);
  void NotifyStandardReloaded();
  // The user gives the drawing another standard: it is set and announced to the observers.
  void ChangeStandard(KELIDftStandard* standard);

 protected:
  ~KELDocument() override;

 private:
  KELString _name;
  KELVar<KELDrwElement> _drawing;
  KELVar<KELDrwCont> _container;  // "KELDrwCont"
  bool _containersLoaded = true;
  KELDrwElement* _activeView = nullptr;  // the document holds every element
  KELList<KELVar<KELDrwElement>> _elements;
  // The elements of each name in the order made (names do not change), so that a name is found
  // without a scan of the drawing.
  std::unordered_map<std::string, std::vector<KELDrwElement*>> _byName;
  std::vector<KELVar<KELDrwPattern>> _patterns;  // every pattern made, in or out of the drawing
  std::vector<KELIDftStdModifObserver*> _observers;
};
