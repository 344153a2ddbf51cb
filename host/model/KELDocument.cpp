/*
 * Keeps a drawing's elements, its drafting standard and the observers of that standard. Elements
 * stay in the document's list once made; undoing a user's creation only marks the element removed,
 * and the lookups by name and by standing pass over marked ones. The standard is set on both the
 * drafting container and the root drawing, and read back from the container. Announcements run
 * over a copy of the observer list, checked against the live list before each call.
 */
#include "KELDocument.h"

#include <algorithm>

#include "KELDrwStandard.h"
#include "KELPathElement.h"
#include "KELUndo.h"

KEL_IMPLEMENT_HOST_CLASS(KELDocument, KELBaseUnknown);

KELDocument::KELDocument(const KELString& name) : _name(name) {
  _drawing = KELVar<KELDrwElement>::Adopt(new KELDrwElement(KELDrwElementKind::Drawing, name));
  _drawing->_document = this;
  _container = KELVar<KELDrwCont>::Adopt(new KELDrwCont());
  _container->_document = this;
}

KELDocument::~KELDocument() {
  // Elements may outlive the document in undo records: they must not point back at it.
  for (auto& e : _elements) e->_document = nullptr, e->_father = nullptr;
  for (auto& p : _patterns) p->_document = nullptr, p->_holder = p->_lastHolder = nullptr;
  _drawing->_document = nullptr;
  _container->_document = nullptr;
}

KELDrwElement* KELDocument::CreateElement(KELDrwElementKind kind, const KELString& name, KELDrwElement* father) {
  auto e = KELVar<KELDrwElement>::Adopt(new (kind) KELDrwElement(kind, name));
  e->_document = this;
  e->_father = father ? father : _drawing.get();
  _elements.Append(e);
  // The index holds plain pointers; they stay valid because _elements keeps a reference to each
  // element.
  _byName[name.str()].push_back(e.get());
  return e.get();
}

KELDrwElement* KELDocument::CreateElementAsUser(KELDrwElementKind kind, const KELString& name, KELDrwElement* father) {
  KELDrwElement* e = CreateElement(kind, name, father);
  // The records hold the element, so a creation undone and dropped from the history frees it.
  KELVar<KELDrwElement> element(e);
  // Both actions only flip the flag: the element keeps its place in _elements and _byName, so a
  // redo brings it back under the same pointer and name.
  KELUndoStack::Get().Journal(
      e->AsUnknown(), (name + " created").c_str(), [element] { element->_removed = true; },
      [element] { element->_removed = false; });
  return e;
}

// An element made here points back at the document until the document goes; the drawing and
// its container do too, but they are not elements of it.
bool KELDocument::Holds(const KELDrwElement* element) const {
  return element && element->_document == this && element != _drawing.get() && element != _container.get() &&
         !element->_removed;
}

KELDrwElement* KELDocument::FindElement(const KELString& name) const {
  auto it = _byName.find(name.str());
  if (it == _byName.end()) return nullptr;
  // Elements sharing a name are tried in the order made; with the first one undone, the second is
  // the answer.
  for (KELDrwElement* e : it->second)
    if (!e->_removed) return e;
  return nullptr;
}

void KELDocument::ChangeStandard(KELIDftStandard* standard) {
  // Set before announcing, so an observer that asks for the standard while it is told already gets
  // the new one.
  SetStandard(standard);
  NotifyStandardModified();
}

KELBaseUnknown* KELDocument::MakePath(KELDrwElement* element, const KELPathElement* start) const {
  if (!element) return nullptr;
  std::vector<KELDrwElement*> chain;
  for (KELDrwElement* e = element; e; e = e->GetFather()) chain.push_back(e);
  KELListValKELBaseUnknown_var rootToLeaf;
  for (int i = 1; start && i <= start->GetSize(); ++i) rootToLeaf.Append(KELBaseUnknown_var((*start)[i]));
  // The chain was gathered from the leaf upwards, hence the reverse walk: for a view in the
  // drawing the path reads start's elements, drawing, view.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) rootToLeaf.Append(KELBaseUnknown_var((*it)->AsUnknown()));
  return new KELPathElement(rootToLeaf);
}

KELBaseUnknown* KELDocument::GetCompoundContainer() {
  AddRef();
  return static_cast<KELICompoundContainer*>(this);
}

KELBaseUnknown* KELDocument::GetContainer(const KELString& name) {
  if (!(name == "KELDrwCont")) return nullptr;
  _container->AddRef();
  return _container->AsUnknown();
}

void KELDocument::GetContainers(KELListValKELBaseUnknown_var& oContainers) {
  // Emptied before the loaded test, so a caller reusing a list gets none rather than its old
  // entries.
  oContainers.RemoveAll();
  if (!_containersLoaded) return;
  if (auto* standard = dynamic_cast<KELDrwStandard*>(GetStandard()))
    oContainers.Append(KELBaseUnknown_var(standard->GetStdContainer()));
  oContainers.Append(KELBaseUnknown_var(_container->AsUnknown()));
}

KELIDftStandard* KELDocument::GetStandard() const {
  return _container->_rare ? _container->_rare->standard.get() : nullptr;
}

void KELDocument::SetStandard(KELIDftStandard* standard) {
  _container->SetStandard(standard);
  _drawing->SetStandard(standard);
}

HRESULT KELDocument::AddStdModifObserver(KELIDftStdModifObserver* observer) {
  if (!observer) return E_INVALIDARG;
  if (std::find(_observers.begin(), _observers.end(), observer) == _observers.end()) _observers.push_back(observer);
  return S_OK;
}

HRESULT KELDocument::RemoveStdModifObserver(KELIDftStdModifObserver* observer) {
  auto n = std::erase(_observers, observer);
  return n ? S_OK : S_FALSE;
}

void KELDocument::NotifyStandardModified(KELBaseUnknown* changed) {
  // Observers may leave (and die) while they are told, even between the three calls.
  std::vector<KELIDftStdModifObserver*> copy = _observers;
  // If one observer removes another before its turn, the removed one gets no call; an observer
  // leaving in its own start call misses the other two. One that joins meanwhile is not in the
  // copy and waits for the next announcement.
  auto present = [this](KELIDftStdModifObserver* o) {
    return std::find(_observers.begin(), _observers.end(), o) != _observers.end();
  };
  for (auto* o : copy) {
    if (present(o)) o->OnStandardModificationStart();
    if (present(o)) o->OnStandardModified(changed);
    if (present(o)) o->OnStandardModificationEnd();
  }
}

void KELDocument::NotifyStandardReloaded() {
  std::vector<KELIDftStdModifObserver*> copy = _observers;
  for (auto* o : copy)
    if (std::find(_observers.begin(), _observers.end(), o) != _observers.end()) o->OnStandardReloaded();
}
