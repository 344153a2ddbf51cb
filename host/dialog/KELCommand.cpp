#include "KELCommand.h"

#include <vector>

KEL_IMPLEMENT_HOST_CLASS(KELCommand, KELEventSubscriber);

namespace {
std::vector<KELCommand*>& Pending() {
  static std::vector<KELCommand*> pending;
  return pending;
}
}  // namespace

KELCommand::KELCommand(KELCommand* father, const KELString& name) : name_(name) { SetFather(father); }

KELCommand::~KELCommand() {
  SetFather(nullptr);
  // Children still attached die with their father.
  while (!children_.IsEmpty()) {
    KELCommand* child = children_[children_.Size()];
    child->SetFather(nullptr);
    child->RequestDelayedDestruction();
  }
  std::erase(Pending(), this);
}

void KELCommand::SetFather(KELCommand* father) {
  if (father_ == father) return;
  if (father_) father_->children_.RemoveValue(this);
  father_ = father;
  if (father_) father_->children_.Append(this);
}

void KELCommand::RequestDelayedDestruction() {
  if (destructionRequested_) return;
  destructionRequested_ = true;
  Pending().push_back(this);
}

int KELHostIdle() {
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
