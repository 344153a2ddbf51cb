/*
 * Indexes live headers by identifier and builds toolbars from them. A header enters the index in
 * its constructor and leaves it in its destructor. A toolbar keeps one starter for each AddHeader
 * call; while it is shown, the starter's header creates the representation, and on hiding the same
 * header is asked to destroy it. Starters outlast hiding, so the next Show reuses them.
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
void Forget(KELCommandHeader* header) {
  auto& headers = HeadersById();
  // The identifier must still be the one the header was registered under, or its pointer would
  // stay in the index after its death.
  auto it = headers.find(header->GetID().str());
  if (it == headers.end()) return;
  std::erase(it->second, header);
  if (it->second.empty()) headers.erase(it);
}
}  // namespace

KELCommandHeader::KELCommandHeader(const KELString& id, const KELString& className, int state)
    : _id(id), _className(className), _available(state != 0), _editor(KELFrmEditor::GetCurrentEditor()) {
  HeadersById()[_id.str()].push_back(this);
}

KELCommandHeader::KELCommandHeader(KELCommandHeader* source) : _editor(KELFrmEditor::GetCurrentEditor()) {
  if (source) {
    _id = source->_id;
    _name = source->_name;
    _className = source->_className;
    _title = source->_title;
    _available = source->_available;
    _basicModes = source->_basicModes;
    // A copy belongs to the source's editor, even when another editor is current; without a source
    // the current editor stays.
    _editor = source->_editor;
  }
  HeadersById()[_id.str()].push_back(this);
}

KELCommandHeader::~KELCommandHeader() { Forget(this); }

KELString KELCommandHeader::GetResourceFile(int) const { return "KELCommandHeader"; }

KELFrmEditor* KELCommandHeader::GetEditor() const {
  KELBaseUnknown* e = _editor.Get();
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
  // The first header of the current editor wins, else the oldest one with the identifier. With
  // headers made for editors A and B, B current gives B's header, and a third editor gives A's.
  for (KELCommandHeader* h : it->second) {
    if (h->GetEditor() == current) return h;
    if (!any) any = h;
  }
  return any;
}

KELCmdStarter::KELCmdStarter(KELCommand* toolbar, KELCommandHeader* header)
    : KELCommand(toolbar, header ? header->GetID() : KELString()), _header(header) {}
KELCmdStarter::~KELCmdStarter() = default;

KELCmdStarterRep::KELCmdStarterRep(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header)
    : KELCommand(parent, header ? header->GetID() : KELString()), _starter(starter), _parent(parent), _header(header) {}
KELCmdStarterRep::~KELCmdStarterRep() = default;

KELFrmToolbar::KELFrmToolbar(const KELString& name) : KELDialog(nullptr, name) {}

KELFrmToolbar::~KELFrmToolbar() {
  // Hiding comes first because it needs the starters and their headers to give the representations
  // back.
  Hide();
  for (KELCmdStarter* s : _starters) {
    s->SetFather(nullptr);
    s->Release();
  }
  _starters.RemoveAll();
}

KELCmdStarter* KELFrmToolbar::AddHeader(KELCommandHeader* header) {
  if (!header) return nullptr;
  auto* starter = new KELCmdStarter(this, header);
  _starters.Append(starter);
  // On a visible toolbar the representation is made at once; otherwise it waits for Show.
  if (_shown) ShowStarter(starter);
  return starter;
}

void KELFrmToolbar::RemoveHeader(KELCommandHeader* header) {
  KELCmdStarter* s = FindStarter(header);
  if (!s) return;
  // The header gets the starter while it is still alive and in the toolbar; the release below may
  // end it.
  if (_shown) header->DestroyToolbarRep(s);
  _starters.RemoveValue(s);
  s->SetFather(nullptr);
  s->Release();
}

KELCmdStarter* KELFrmToolbar::FindStarter(const KELCommandHeader* header) const {
  // The first match is returned, so a header added twice takes two calls of RemoveHeader to
  // disappear.
  for (KELCmdStarter* s : _starters)
    if (s->GetHeader() == header) return s;
  return nullptr;
}

void KELFrmToolbar::ShowStarter(KELCmdStarter* s) {
  KELCmdStarterRep* rep = s->GetHeader()->CreateToolbarRep(s, this);
  // A header normally hands the representation to the starter itself.
  if (rep && !s->GetRep()) s->SetRep(rep);
}

void KELFrmToolbar::Show() {
  if (_shown) return;
  _shown = true;
  for (KELCmdStarter* s : _starters) ShowStarter(s);
}

void KELFrmToolbar::Hide() {
  if (!_shown) return;
  // Cleared before the headers are called, so a nested Hide returns at once.
  _shown = false;
  // The list is 1-based, and representations go in the reverse of the order Show made them.
  for (int i = _starters.Size(); i >= 1; --i) {
    _starters[i]->GetHeader()->DestroyToolbarRep(_starters[i]);
    // The representation was given back: the next Show must not find it.
    _starters[i]->SetRep(nullptr);
  }
}
