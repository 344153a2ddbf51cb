/*
 * Carries the person's actions to the session runner and keeps each successful one as a script
 * line. Text lines go through Play, which runs them and stores them, while mouse selections go
 * through Select, which changes the editor's selection directly and composes the matching line. A
 * callback on that selection keeps the per-element counts and the version number current,
 * whichever way the change came. Names of mouse-selected elements may be filled in late, so the
 * kept lines have to be read through GetRecorded.
 */
#include "KELStudioSession.h"

#include <unordered_set>

#include "KELCSO.h"
#include "KELCommand.h"
#include "KELDocument.h"
#include "KELDrwError.h"
#include "KELDrwModel.h"
#include "KELFrmEditor.h"
#include "KELNotification.h"
#include "KELPathElement.h"

KELStudioSession::KELStudioSession(bool json)
    : _runner(std::make_unique<KELSessionRunner>(_out, _err, KELSessionOptions{false, json, {}})),
      _errorsSeen(KELDrwError::GetShownErrors().size()) {
  // The callback captures this, so the destructor must take it off again while the runner, and
  // with it the editor, still exists.
  _selectionCallback = _runner->GetEditor()->GetCSO()->GetCallbackManager()->AddCallback(
      nullptr, KELCSOChangeNotification::ClassName(), [this](const KELCallbackEvent& e) { OnSelectionChanged(e); });
}

KELStudioSession::~KELStudioSession() {
  _runner->GetEditor()->GetCSO()->GetCallbackManager()->RemoveCallback(_selectionCallback);
}

void KELStudioSession::OnSelectionChanged(const KELCallbackEvent& event) {
  auto* change = dynamic_cast<KELCSOChangeNotification*>(event.notification);
  if (!change) return;
  ++_selectionVersion;
  auto leaf = [](KELBaseUnknown* path) {
    auto* p = dynamic_cast<KELPathElement*>(path);
    return p ? KELDrwElement::Of(p->GetLeaf()) : nullptr;
  };
  const KELListValKELBaseUnknown_var& removed = change->GetRemovedPaths();
  // Elements are counted by path: one selected through two paths has the count 2, and losing one
  // path leaves it selected with 1. A path without a drawing element gives null, which is never
  // stored and so is not found here.
  for (int i = 1; i <= removed.Size(); ++i)
    if (auto it = _selected.find(leaf(removed[i].get())); it != _selected.end() && --it->second == 0)
      _selected.erase(it);
  const KELListValKELBaseUnknown_var& added = change->GetAddedPaths();
  _selected.reserve(_selected.size() + static_cast<std::size_t>(added.Size()));
  for (int i = 1; i <= added.Size(); ++i)
    if (KELDrwElement* e = leaf(added[i].get())) ++_selected[e];
}

bool KELStudioSession::Play(const std::string& line) {
  // The error stream is not emptied between lines; remembering its length lets a refusal report
  // just the text this line added.
  const std::size_t before = _err.str().size();
  const bool played = _runner->PlayLine(line, ++_number);
  // The runner prints after every action: the window shows the state itself.
  if (played && !_out.str().empty()) _lastState = _out.str();
  _out.str("");
  if (!played) {
    std::string message = _err.str().substr(before);
    while (!message.empty() && message.back() == '\n') message.pop_back();
    // "line N: " says nothing to the person at the window.
    if (auto colon = message.find(": "); message.rfind("line ", 0) == 0 && colon != std::string::npos)
      message = message.substr(colon + 2);
    _lastError = message;
  } else {
    Keep(line);
  }
  return played;
}

void KELStudioSession::PlayScript(std::istream& script, std::string& errors) {
  std::string line;
  while (std::getline(script, line)) {
    if (auto first = line.find_first_not_of(" \t"); first == std::string::npos || line[first] == '#') continue;
    // A refused line does not stop the script; the lines after it are still played.
    if (!Play(line)) errors += "'" + line + "': " + _lastError + "\n";
  }
}

void KELStudioSession::Select(const std::vector<KELDrwElement*>& elements, Selection how,
                              KELListValKELBaseUnknown_var named) {
  KELCSO* cso = _runner->GetEditor()->GetCSO();
  std::string line;
  // named: the paths whose names end the line, when it is written
  if (how == Selection::Replace && elements.empty()) {
    if (cso->GetSize() == 0) return;
    cso->Empty();
    line = "select none";
  } else {
    if (elements.empty()) return;
    line = how == Selection::Replace ? "select" : how == Selection::Add ? "add" : "deselect";
    if (how == Selection::Remove) {
      KELListValKELBaseUnknown_var paths;
      // Matching by leaf finds whatever path of the element is selected, not just the one PathOf
      // made. The paths are collected first and removed in one call, so the selection does not
      // shift under the index and changes once.
      std::unordered_set<KELBaseUnknown*> leaving;
      for (KELDrwElement* e : elements) leaving.insert(e->AsUnknown());
      for (int i = 1; i <= cso->GetSize(); ++i) {
        auto* path = static_cast<KELPathElement*>(cso->Get(i));
        if (leaving.count(path->GetLeaf())) paths.Append(KELBaseUnknown_var(path));
      }
      if (paths.Size() == 0) return;
      cso->RemoveElements(paths);
      named = KELListValKELBaseUnknown_var();
      for (KELDrwElement* e : elements) {
        line += ' ';
        line += e->GetName().str();
      }
    } else {
      // Paths that do not pair up with the elements, such as the empty default, are replaced by
      // the elements' own.
      if (named.Size() != static_cast<int>(elements.size())) {
        named = KELListValKELBaseUnknown_var();
        for (KELDrwElement* e : elements) named.Append(PathOf(e));
      }
      if (how == Selection::Add) cso->AddElements(named);
      else cso->SetElements(named);
    }
  }
  KELHostIdle();
  // An open record file needs the finished line at once. Otherwise the line is stored without
  // names and its paths are put aside.
  if (named.Size() == 0 || _record.is_open()) {
    Name(line, named);
    Keep(line);
    return;
  }
  _recorded.push_back(std::move(line));
  // The index stays valid because lines are only ever appended to the list.
  _unnamed.emplace_back(_recorded.size() - 1, std::move(named));
}

void KELStudioSession::Name(std::string& line, const KELListValKELBaseUnknown_var& paths) {
  for (int i = 1; i <= paths.Size(); ++i)
    if (KELDrwElement* e = KELDrwElement::Of(static_cast<KELPathElement*>(paths[i].get())->GetLeaf())) {
      line += ' ';
      line += e->GetName().str();
    }
}

const std::vector<std::string>& KELStudioSession::GetRecorded() const {
  for (auto& [index, paths] : _unnamed) Name(_recorded[index], paths);
  // Emptied so that a second call does not append the same names again.
  _unnamed.clear();
  return _recorded;
}

KELBaseUnknown_var KELStudioSession::PathOf(KELDrwElement* element) {
  // An element's path stays what it is: made once, handed out each time the mouse selects it.
  auto [it, made] = _paths.try_emplace(element);
  if (made) it->second = KELBaseUnknown_var::Adopt(GetDocument()->MakePath(element));
  return it->second;
}

std::vector<KELDrwElement*> KELStudioSession::GetSelection() const {
  std::vector<KELDrwElement*> out;
  KELCSO* cso = _runner->GetEditor()->GetCSO();
  // Goes by path, so an element selected through two paths is listed twice.
  for (int i = 1; i <= cso->GetSize(); ++i)
    if (KELDrwElement* e = KELDrwElement::Of(static_cast<KELPathElement*>(cso->Get(i))->GetLeaf())) out.push_back(e);
  return out;
}

int KELStudioSession::GetSelectionSize() const { return _runner->GetEditor()->GetCSO()->GetSize(); }

bool KELStudioSession::RecordTo(const std::string& path) {
  _record.open(path, std::ios::out | std::ios::trunc);
  if (!_record) return false;
  _record << "# Recorded by kel-studio: kel-session replays it.\n";
  // Brings the file up to the present; from here on Keep and Select write to it as they go.
  for (const std::string& line : GetRecorded()) _record << line << "\n";
  _record.flush();
  return static_cast<bool>(_record);
}

void KELStudioSession::Keep(const std::string& line) {
  _recorded.push_back(line);
  if (_record.is_open()) _record << line << "\n" << std::flush;
}

std::vector<std::string> KELStudioSession::TakeShownErrors() {
  std::vector<std::string> shown;
  const auto& errors = KELDrwError::GetShownErrors();
  for (std::size_t i = _errorsSeen; i < errors.size(); ++i) shown.push_back(errors[i].message.str());
  // The errors stay in the shared list; moving this mark is what makes them count as taken.
  _errorsSeen = errors.size();
  return shown;
}
