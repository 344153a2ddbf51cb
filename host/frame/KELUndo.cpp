#include "KELUndo.h"

#include <algorithm>
#include <unordered_set>

#include "KELDiagnostics.h"
#include "KELFrmLayout.h"

KEL_IMPLEMENT_HOST_CLASS(KELGPToolbarUndoRequest, KELBaseUnknown);

KELUndoStack& KELUndoStack::Get() {
  static KELUndoStack stack;
  return stack;
}

void KELUndoStack::Journal(KELBaseUnknown* object, std::string what, std::function<void()> undo,
                           std::function<void()> redo) {
  ++_changes;
  if (_replaying) return;
  _pending.push_back(Record{KELBaseUnknown_var(object), std::move(what), std::move(undo), std::move(redo)});
  // A new change ends the redo history: the undone steps would replay over it.
  _undone.clear();
}

bool KELUndoStack::CloseStep(const std::string& undoName, const std::string& redoName, KELBaseUnknown_var owner) {
  if (_pending.empty()) return false;
  _done.push_back(Step{undoName, redoName, std::move(_pending), std::move(owner)});
  _pending.clear();
  _undone.clear();  // a new change ends the redo history
  return true;
}

void KELUndoStack::ReportUnnamed(const KELGPToolbarUndoRequest* request) const {
  const std::string why =
      request ? " was changed in the undo step \"" + request->_undoName.str() + "\", which does not name it"
              : " was changed outside any undo step";
  // What the request names, gathered once: a step over many objects is checked in one pass.
  KELPointerSet named;
  if (request) request->AddNamed(named);
  std::unordered_set<std::string> told;
  for (const Record& r : _pending) {
    if (request && r.object) {
      auto identity = KELBaseUnknown_var::Adopt(KELGetIdentity(r.object.get()));
      if (named.Contains(identity.get())) continue;
    }
    if (!told.insert(r.what).second) continue;
    KELErrorLog((r.what + why).c_str());
  }
}

bool KELUndoStack::Undo() {
  // Changes journaled but not closed are part of what the user undoes first; no step named them.
  if (!_pending.empty()) {
    ReportUnnamed(nullptr);
    CloseStep("", "");
  }
  if (_done.empty()) return false;
  Step step = std::move(_done.back());
  _done.pop_back();
  Replay(step, true);
  _undone.push_back(std::move(step));
  return true;
}

bool KELUndoStack::Redo() {
  if (_undone.empty()) return false;
  Step step = std::move(_undone.back());
  _undone.pop_back();
  Replay(step, false);
  _done.push_back(std::move(step));
  return true;
}

void KELUndoStack::Replay(Step& step, bool undo) {
  _replaying = true;
  ++_changes;
  if (undo)
    for (auto it = step.records.rbegin(); it != step.records.rend(); ++it) it->undo();
  else
    for (auto& r : step.records) r.redo();
  _replaying = false;
  // The objects changed as if the property dialog had changed them: whoever shows their values
  // reads them again.
  if (KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout()) layout->PropertiesModified();
}

std::vector<std::string> KELUndoStack::GetUndoNames() const {
  std::vector<std::string> names;
  for (const Step& s : _done) names.push_back(s.undoName);
  return names;
}

std::vector<std::string> KELUndoStack::GetRedoNames() const {
  std::vector<std::string> names;
  for (const Step& s : _undone) names.push_back(s.redoName);
  return names;
}

void KELUndoStack::Clear() {
  _pending.clear();
  _done.clear();
  _undone.clear();
  _lastEmptyRequest.Reset();
}

namespace {
int& Registered() {
  static int n = 0;
  return n;
}
}  // namespace

bool KELUndoStack::Push(KELVar<KELGPToolbarUndoRequest> request) {
  if (!request) return false;
  ++Registered();
  const std::string undoName = request->_undoName.str(), redoName = request->_redoName.str();
  // The step must name every object it changes: one it does not would be undone behind the
  // back of whoever made the request.
  ReportUnnamed(request.get());
  KELBaseUnknown_var owner(request.get());
  if (CloseStep(undoName, redoName, owner)) return true;
  _lastEmptyRequest = owner;
  return false;
}

KELGPToolbarUndoRequest::KELGPToolbarUndoRequest(KELList<KELPathElement*>* paths, const KELUnicodeString& undoName,
                                                 const KELUnicodeString& redoName)
    : _paths(paths), _undoName(undoName), _redoName(redoName) {}

KELGPToolbarUndoRequest::~KELGPToolbarUndoRequest() {
  if (_paths) {
    for (KELPathElement* p : *_paths)
      if (p) p->Release();
    delete _paths;
  }
}

int KELGPToolbarUndoRequest::GetRegisteredCount() { return Registered(); }

void KELGPToolbarUndoRequest::AddNamed(KELPointerSet& named) const {
  if (!_paths) return;
  named.Reserve(static_cast<std::size_t>(_paths->Size()));
  for (KELPathElement* p : *_paths) {
    if (!p || !p->GetLeaf()) continue;
    auto leaf = KELBaseUnknown_var::Adopt(KELGetIdentity(p->GetLeaf()));
    if (leaf) named.Insert(leaf.get());
  }
}
