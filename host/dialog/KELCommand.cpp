#include "KELCommand.h"

#include <vector>

KEL_IMPLEMENT_HOST_CLASS(KELCommand, KELEventSubscriber);
KEL_IMPLEMENT_HOST_CLASS(KELCommandDeleteNotification, KELNotification);

namespace {
std::vector<KELCommand*>& Pending() {
  static std::vector<KELCommand*> pending;
  return pending;
}
// Commands made in a started mode, waiting for the host's next idle time (not counted: the
// command's own reference is its creator's, ended by its delayed destruction).
std::vector<KELCommand*>& ToStart() {
  static std::vector<KELCommand*> toStart;
  return toStart;
}
}  // namespace

KELCommand::KELCommand(KELCommand* father, const KELString& name) : _name(name) { SetFather(father); }

KELCommand::KELCommand(const KELString& name, int mode, KELCommand* father) : _name(name), _mode(mode) {
  SetFather(father);
  if (_mode != KELCommandNotStarted) ToStart().push_back(this);
}

KELCommand::~KELCommand() {
  std::erase(ToStart(), this);
  KELCommandDeleteNotification dying;
  DispatchCallbacks(&dying);
  SetFather(nullptr);
  // Children still attached die with their father.
  while (!_children.IsEmpty()) {
    KELCommand* child = _children[_children.Size()];
    child->SetFather(nullptr);
    child->RequestDelayedDestruction();
  }
  std::erase(Pending(), this);
}

const char* KELCommand::Delete() { return "KELCommandDeleteNotification"; }

int KELCommand::Activate(KELCommand*, KELNotification*) { return 0; }

void KELCommand::SetFather(KELCommand* father) {
  if (_father == father) return;
  if (_father) _father->_children.RemoveValue(this);
  _father = father;
  if (_father) _father->_children.Append(this);
}

void KELCommand::RequestDelayedDestruction() {
  if (_destructionRequested) return;
  _destructionRequested = true;
  Pending().push_back(this);
}

int KELHostIdle() {
  // Starting a command may make others to start.
  while (!ToStart().empty()) {
    KELCommand* c = ToStart().front();
    ToStart().erase(ToStart().begin());
    if (c->_destructionRequested) continue;
    c->_activated = true;
    c->Activate(nullptr, nullptr);
  }
  int n = 0;
  // Destructions may request more; run until nothing is left.
  while (!Pending().empty()) {
    KELCommand* c = Pending().front();
    Pending().erase(Pending().begin());
    c->Release();
    ++n;
  }
  return n;
}

int KELPendingDelayedDestructions() { return static_cast<int>(Pending().size()); }
