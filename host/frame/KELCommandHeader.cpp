/*
 * Registers command headers by identifier and places them in toolbars. Each header enters the
 * registry in its constructor and leaves it in its destructor. A toolbar makes one starter for
 * each AddHeader call. While shown, it has the header create a representation for that starter,
 * and on hiding it has the header destroy it.
 */
#include "KELCommandHeader.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "KELFrmEditor.h"

KEL_IMPLEMENT_HOST_CLASS(KELCommandHeader, KELEventSubscriber);
KEL_IMPLEMENT_HOST_CLASS(KELCmdStarter, KELCommand);
KEL_IMPLEMENT_HOST_CLASS(KELCmdStarterRep, KELCommand);
KEL_IMPLEMENT_HOST_CLASS(KELFrmToolbar, KELDialog);

namespace {
// Live headers by identifier, each in creation order: the toolbars look headers up by identifier
// at every selection change, among a workbench's many.
std::unordered_map<std::string, std::vector<KELCommandHeader*>>& HeadersById() {
  static std::unordered_map<std::string, std::vector<KELCommandHeader*>> headers;
  return headers;
}
// Finds the entry by the header's identifier, so that must still be the one it was registered
// under. An identifier's list is erased with its last header, so a list found by lookup has at
// least one.
void Forget(KELCommandHeader* header) {
  auto& headers = HeadersById();
  auto it = headers.find(header->GetID().str());
  if (it == headers.end()) return;
  std::erase(it->second, header);
  if (it->second.empty()) headers.erase(it);
}
}  // namespace

KELCommandHeader::KELCommandHeader(const KELString& id, const KELString& className, int state)
    : id_(id), className_(className), available_(state != 0), editor_(KELFrmEditor::GetCurrentEditor()) {
  HeadersById()[id_.str()].push_back(this);
}

KELCommandHeader::KELCommandHeader(KELCommandHeader* source) : editor_(KELFrmEditor::GetCurrentEditor()) {
  if (source) {
    id_ = source->id_;
    name_ = source->name_;
    className_ = source->className_;
    title_ = source->title_;
    available_ = source->available_;
    basicModes_ = source->basicModes_;
    editor_ = source->editor_;
  }
  // Registered only after the copy, since the source's identifier is the key. With a null source
  // the key is the empty identifier.
  HeadersById()[id_.str()].push_back(this);
}

KELCommandHeader::~KELCommandHeader() { Forget(this); }

KELString KELCommandHeader::GetResourceFile(int) const { return "KELCommandHeader"; }

// The editor is held weakly, so the pointer must be asked for anew and not kept.
KELFrmEditor* KELCommandHeader::GetEditor() const {
  KELBaseUnknown* e = editor_.Get();
  return e ? dynamic_cast<KELFrmEditor*>(e) : nullptr;
}

KELCommandHeader* KELCommandHeader::Clone() { return new KELCommandHeader(this); }
KELCommand* KELCommandHeader::StartCommand() { return nullptr; }
KELCmdStarterRep* KELCommandHeader::CreateToolbarRep(KELCmdStarter*, KELDialog*) { return nullptr; }
void KELCommandHeader::DestroyToolbarRep(KELCmdStarter*) {}

KELCommandHeader* KELCommandHeader::GetHeaderFromList(const KELString& id, int) {
  auto it = HeadersById().find(id.str());
  if (it == HeadersById().end()) return nullptr;
  KELFrmEditor* current = KELFrmEditor::GetCurrentEditor();
  KELCommandHeader* any = nullptr;
  for (KELCommandHeader* h : it->second) {
    // With one header made in editor 1 and a later one in editor 2, editor 2 gets its own, while
    // editor 3 gets the first made. When no editor is current, the first header without a live
    // editor matches.
    if (h->GetEditor() == current) return h;
    if (!any) any = h;
  }
  return any;
}

KELCmdStarter::KELCmdStarter(KELCommand* toolbar, KELCommandHeader* header)
    : KELCommand(toolbar, header ? header->GetID() : KELString()), header_(header) {}
KELCmdStarter::~KELCmdStarter() = default;

// The starter, parent and header are plain pointers here, so a representation does not keep them
// alive.
KELCmdStarterRep::KELCmdStarterRep(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header)
    : KELCommand(parent, header ? header->GetID() : KELString()), starter_(starter), parent_(parent), header_(header) {}
KELCmdStarterRep::~KELCmdStarterRep() = default;

KELFrmToolbar::KELFrmToolbar(const KELString& name) : KELDialog(nullptr, name) {}

KELFrmToolbar::~KELFrmToolbar() {
  // Hiding comes first because the headers need the starters to take their representations back.
  Hide();
  for (KELCmdStarter* s : starters_) {
    // A starter that is still referenced elsewhere must not go on naming a toolbar that is gone.
    s->SetFather(nullptr);
    s->Release();
  }
  starters_.RemoveAll();
}

KELCmdStarter* KELFrmToolbar::AddHeader(KELCommandHeader* header) {
  if (!header) return nullptr;
  // The reference from new is the toolbar's own, given back in RemoveHeader or the destructor.
  // Adding the same header twice makes two starters, and FindStarter returns the earlier.
  auto* starter = new KELCmdStarter(this, header);
  starters_.Append(starter);
  if (shown_) ShowStarter(starter);
  return starter;
}

void KELFrmToolbar::RemoveHeader(KELCommandHeader* header) {
  KELCmdStarter* s = FindStarter(header);
  // A null header also ends here, because AddHeader never makes a starter for one. That is why
  // header can be used below.
  if (!s) return;
  if (shown_) header->DestroyToolbarRep(s);
  starters_.RemoveValue(s);
  s->SetFather(nullptr);
  s->Release();
}

KELCmdStarter* KELFrmToolbar::FindStarter(const KELCommandHeader* header) const {
  for (KELCmdStarter* s : starters_)
    if (s->GetHeader() == header) return s;
  return nullptr;
}

void KELFrmToolbar::ShowStarter(KELCmdStarter* s) {
  // The base header returns null, which leaves the starter without a representation.
  KELCmdStarterRep* rep = s->GetHeader()->CreateToolbarRep(s, this);
  // A header normally hands the representation to the starter itself.
  if (rep && !s->GetRep()) s->SetRep(rep);
}

void KELFrmToolbar::Show() {
  if (shown_) return;
  shown_ = true;
  for (KELCmdStarter* s : starters_) ShowStarter(s);
}

void KELFrmToolbar::Hide() {
  if (!shown_) return;
  shown_ = false;
  // The list is 1-based, and representations are destroyed in the reverse of the order Show
  // creates them.
  for (int i = starters_.Size(); i >= 1; --i) {
    starters_[i]->GetHeader()->DestroyToolbarRep(starters_[i]);
    // The representation was given back: the next Show must not find it.
    starters_[i]->SetRep(nullptr);
  }
}
