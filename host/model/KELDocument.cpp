#include "KELDocument.h"

#include <algorithm>

#include "KELDrwStandard.h"
#include "KELPathElement.h"
#include "KELUndo.h"

KEL_IMPLEMENT_HOST_CLASS(KELDocument, KELBaseUnknown);

KELDocument::KELDocument(const KELString& name) : name_(name) {
  drawing_ = KELVar<KELDrwElement>::Adopt(new KELDrwElement(KELDrwElementKind::Drawing, name));
  drawing_->document_ = this;
  container_ = KELVar<KELDrwCont>::Adopt(new KELDrwCont());
  container_->document_ = this;
}

KELDocument::~KELDocument() {
  // Elements may outlive the document in undo records: they must not point back at it.
  for (auto& e : elements_) e->document_ = nullptr, e->father_ = nullptr;
  for (auto& p : patterns_) p->document_ = nullptr, p->holder_ = p->lastHolder_ = nullptr;
  drawing_->document_ = nullptr;
  container_->document_ = nullptr;
}

KELDrwElement* KELDocument::CreateElement(KELDrwElementKind kind, const KELString& name, KELDrwElement* father) {
  auto e = KELVar<KELDrwElement>::Adopt(new (kind) KELDrwElement(kind, name));
  e->document_ = this;
  e->father_ = father ? father : drawing_.get();
  elements_.Append(e);
  byName_[name.str()].push_back(e.get());
  return e.get();
}

KELDrwElement* KELDocument::CreateElementAsUser(KELDrwElementKind kind, const KELString& name,
                                               KELDrwElement* father) {
  KELDrwElement* e = CreateElement(kind, name, father);
  // The records hold the element, so a creation undone and dropped from the history frees it.
  KELVar<KELDrwElement> element(e);
  KELUndoStack::Get().Journal(
      e->AsUnknown(), (name + " created").c_str(), [element] { element->removed_ = true; },
      [element] { element->removed_ = false; });
  return e;
}

// An element made here points back at the document until the document goes; the drawing and
// its container do too, but they are not elements of it.
bool KELDocument::Holds(const KELDrwElement* element) const {
  return element && element->document_ == this && element != drawing_.get() && element != container_.get() &&
         !element->removed_;
}

KELDrwElement* KELDocument::FindElement(const KELString& name) const {
  auto it = byName_.find(name.str());
  if (it == byName_.end()) return nullptr;
  for (KELDrwElement* e : it->second)
    if (!e->removed_) return e;
  return nullptr;
}

void KELDocument::ChangeStandard(KELIDftStandard* standard) {
  SetStandard(standard);
  NotifyStandardModified();
}

KELBaseUnknown* KELDocument::MakePath(KELDrwElement* element, const KELPathElement* start) const {
  if (!element) return nullptr;
  std::vector<KELDrwElement*> chain;
  for (KELDrwElement* e = element; e; e = e->GetFather()) chain.push_back(e);
  KELListValKELBaseUnknown_var rootToLeaf;
  for (int i = 1; start && i <= start->GetSize(); ++i) rootToLeaf.Append(KELBaseUnknown_var((*start)[i]));
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    rootToLeaf.Append(KELBaseUnknown_var((*it)->AsUnknown()));
  return new KELPathElement(rootToLeaf);
}

KELBaseUnknown* KELDocument::GetCompoundContainer() {
  AddRef();
  return static_cast<KELICompoundContainer*>(this);
}

KELBaseUnknown* KELDocument::GetContainer(const KELString& name) {
  if (!(name == "KELDrwCont")) return nullptr;
  container_->AddRef();
  return container_->AsUnknown();
}

void KELDocument::GetContainers(KELListValKELBaseUnknown_var& oContainers) {
  oContainers.RemoveAll();
  if (!containersLoaded_) return;
  if (auto* standard = dynamic_cast<KELDrwStandard*>(GetStandard()))
    oContainers.Append(KELBaseUnknown_var(standard->GetStdContainer()));
  oContainers.Append(KELBaseUnknown_var(container_->AsUnknown()));
}

KELIDftStandard* KELDocument::GetStandard() const {
  return container_->rare_ ? container_->rare_->standard.get() : nullptr;
}

void KELDocument::SetStandard(KELIDftStandard* standard) {
  container_->SetStandard(standard);
  drawing_->SetStandard(standard);
}

HRESULT KELDocument::AddStdModifObserver(KELIDftStdModifObserver* observer) {
  if (!observer) return E_INVALIDARG;
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
  return S_OK;
}

HRESULT KELDocument::RemoveStdModifObserver(KELIDftStdModifObserver* observer) {
  auto n = std::erase(observers_, observer);
  return n ? S_OK : S_FALSE;
}

void KELDocument::NotifyStandardModified(KELBaseUnknown* changed) {
  // Observers may leave (and die) while they are told, even between the three calls.
  std::vector<KELIDftStdModifObserver*> copy = observers_;
  auto present = [this](KELIDftStdModifObserver* o) {
    return std::find(observers_.begin(), observers_.end(), o) != observers_.end();
  };
  for (auto* o : copy) {
    if (present(o)) o->OnStandardModificationStart();
    if (present(o)) o->OnStandardModified(changed);
    if (present(o)) o->OnStandardModificationEnd();
  }
}

void KELDocument::NotifyStandardReloaded() {
  std::vector<KELIDftStdModifObserver*> copy = observers_;
  for (auto* o : copy)
    if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) o->OnStandardReloaded();
}
