// Commands: the host's tree of interactive objects (dialogs, representations, active commands).
// A command is released by delayed destruction, carried out when the host is idle.
#pragma once
#include "KELCollections.h"
#include "KELNotification.h"
#include "KELString.h"

class KELCommand : public KELEventSubscriber {
  KEL_DECLARE_CLASS
 public:
  explicit KELCommand(KELCommand* father = nullptr, const KELString& name = "");
  ~KELCommand() override;

  const KELString& GetName() const { return name_; }
  KELCommand* GetFather() const { return father_; }
  // Moves the command under another father (null detaches it).
  void SetFather(KELCommand* father);
  const KELListPtrKELCommand& GetChildren() const { return children_; }

  // Queues the command; the host releases it (and its children) when it is next idle.
  void RequestDelayedDestruction();
  bool IsDestructionRequested() const { return destructionRequested_; }

 private:
  KELString name_;
  KELCommand* father_ = nullptr;
  KELListPtrKELCommand children_;
  bool destructionRequested_ = false;
};

// The host's idle time: carries out the pending delayed destructions. Answers how many commands died.
int KELHostIdle();
int KELPendingDelayedDestructions();
