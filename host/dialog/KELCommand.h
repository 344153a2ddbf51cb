// Commands: the host's tree of interactive objects (dialogs, representations, active commands).
// A command is released by delayed destruction, carried out when the host is idle. A command made
// in mode 1 is started by the host: its Activate runs at the host's next idle time, before the
// delayed destructions (unless its destruction was requested first). A command tells its
// subscribers when it dies (KELCommand::Delete()).
#pragma once
#include "KELCollections.h"
#include "KELNotification.h"
#include "KELString.h"

// How the host starts a command.
inline constexpr int KELCommandNotStarted = 0;  // widgets, representations, cells: never activated
inline constexpr int KELCommandShared = 1;      // activated once made; the running command goes on

class KELCommand : public KELEventSubscriber {
  KEL_DECLARE_CLASS
 public:
  explicit KELCommand(KELCommand* father = nullptr, const KELString& name = "");
  KELCommand(const KELString& name, int mode, KELCommand* father = nullptr);
  ~KELCommand() override;

  const KELString& GetName() const { return _name; }
  int GetMode() const { return _mode; }
  KELCommand* GetFather() const { return _father; }
  // Moves the command under another father (null detaches it).
  void SetFather(KELCommand* father);
  const KELListPtrKELCommand& GetChildren() const { return _children; }

  // Called by the host to start the command (from: the command that started it, null for the
  // host; why: what started it, may be null). Answers 0.
  virtual int Activate(KELCommand* from, KELNotification* why);
  bool IsActivated() const { return _activated; }

  // The class of the notification a command publishes to its subscribers from its destructor
  // (the sender is the dying command: compare it, call nothing on it).
  static const char* Delete();
  // Subscribes this command to a notification of another (a dialog's OK, Cancel, close, ...).
  KELCallback AddAnalyseNotificationCB(KELCommand* publisher, const char* notificationClass, KELCallbackFunction fn,
                                       KELSubscriberData data = nullptr) {
    return AddCallback(publisher, notificationClass, std::move(fn), data);
  }

  // Queues the command; the host releases it (and its children) when it is next idle.
  void RequestDelayedDestruction();
  bool IsDestructionRequested() const { return _destructionRequested; }

 private:
  friend int KELHostIdle();
  KELString _name;
  int _mode = KELCommandNotStarted;
  KELCommand* _father = nullptr;
  KELListPtrKELCommand _children;
  bool _destructionRequested = false;
  bool _activated = false;
};

class KELCommandDeleteNotification : public KELNotification {
  KEL_DECLARE_CLASS
 public:
  KELCommandDeleteNotification() : KELNotification(0) {}
};

// The host's idle time: starts the commands waiting to be started, then carries out the pending
// delayed destructions. Answers how many commands died.
int KELHostIdle();
int KELPendingDelayedDestructions();
