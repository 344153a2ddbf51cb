// The host's command machinery: commands started by the host, the notification of a command's
// death, the registry of commands by name, and the layout's notifications of editor changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KELCommand.h"
#include "KELCommandRegistry.h"
#include "KELFrmLayout.h"

namespace {

// A command that records its activations.
class KELTestStartedCommand : public KELCommand {
 public:
  // The log is borrowed: the destructor still writes to it, so it has to outlive the command.
  explicit KELTestStartedCommand(std::vector<std::string>* log, int mode = KELCommandShared)
      : KELCommand("KELTestStartedCommand", mode), _log(log) {}
  int Activate(KELCommand*, KELNotification*) override {
    _log->push_back("activated");
    return 0;
  }

 protected:
  // The protected destructor rules out delete and stack instances in the tests, so a command ends
  // through its reference count, and that leaves one "destroyed" entry.
  ~KELTestStartedCommand() override { _log->push_back("destroyed"); }

 private:
  std::vector<std::string>* _log;
};

// The tests create commands, run the host's idle step by hand and compare what was logged.
class CommandTest : public ::testing::Test {
 protected:
  // Runs while the log member still exists, so a command left in the destruction queue can write
  // its last entry.
  void TearDown() override { KELHostIdle(); }
  std::vector<std::string> log;
};

TEST_F(CommandTest, TheHostStartsASharedCommandAtItsNextIdleTimeOnce) {
  auto* c = new KELTestStartedCommand(&log);
  EXPECT_EQ(c->GetMode(), KELCommandShared);
  EXPECT_FALSE(c->IsActivated());
  KELHostIdle();
  EXPECT_TRUE(c->IsActivated());
  KELHostIdle();
  EXPECT_EQ(log, std::vector<std::string>{"activated"});
  c->RequestDelayedDestruction();
  // The idle step answers how many objects it destroyed, here the one command queued on the line
  // before.
  EXPECT_EQ(KELHostIdle(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"activated", "destroyed"}));
}

TEST_F(CommandTest, ACommandEndedBeforeIdleIsNeverStarted) {
  // Destruction requested first, and a command released at once, and one of mode 0.
  (new KELTestStartedCommand(&log))->RequestDelayedDestruction();
  (new KELTestStartedCommand(&log))->Release();
  // This one outlives the idle step, so the log holds two entries when it is compared; its own
  // "destroyed" entry comes with the Release at the end.
  auto* plain = new KELTestStartedCommand(&log, KELCommandNotStarted);
  KELHostIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"destroyed", "destroyed"}));
  EXPECT_FALSE(plain->IsActivated());
  plain->Release();
}

TEST_F(CommandTest, ADyingCommandTellsItsSubscribers) {
  auto* watched = new KELCommand(nullptr, "Watched");
  auto* watcher = new KELCommand(nullptr, "Watcher");
  KELBaseUnknown* sender = nullptr;
  int told = 0;
  // The watcher subscribes and the watched command publishes. The lambda refers to locals of the
  // test, so the watcher is released before they go out of scope.
  watcher->AddCallback(watched, KELCommand::Delete(), [&](const KELCallbackEvent& e) {
    ++told;
    sender = e.sender;
  });
  // The conversion to the base pointer is made while the command lives; afterwards the pointer is
  // used just for comparison and is not dereferenced.
  KELBaseUnknown* identity = static_cast<KELEventSubscriber*>(watched);
  watched->RequestDelayedDestruction();
  KELHostIdle();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(sender, identity);
  // A subscriber that left is not told.
  auto* second = new KELCommand(nullptr, "Second");
  watcher->AddCallback(second, KELCommand::Delete(), [&](const KELCallbackEvent&) { ++told; });
  // Unsubscribing comes before the Release, so the second death leaves the count at 1.
  watcher->RemoveCallbacksOn(second, KELCommand::Delete());
  second->Release();
  EXPECT_EQ(told, 1);
  watcher->Release();
}

// Two separate functions are needed because the registry tells bindings apart by the factory's
// address. The caller owns the command a factory returns.
KELCommand* MakeRegistered() { return new KELCommand(nullptr, "KELTestRegistered"); }
KELCommand* MakeOther() { return new KELCommand(nullptr, "KELTestOther"); }

TEST_F(CommandTest, TheRegistryMakesACommandFromItsName) {
  EXPECT_TRUE(KELCommandRegistry::Register("KELTestRegistered", &MakeRegistered));
  EXPECT_TRUE(KELCommandRegistry::Register("KELTestRegistered", &MakeRegistered));  // the same binding again
  EXPECT_FALSE(KELCommandRegistry::Register("KELTestRegistered", &MakeOther));      // the first one stays
  EXPECT_FALSE(KELCommandRegistry::Register("", &MakeOther));
  EXPECT_FALSE(KELCommandRegistry::Register("KELTestNull", nullptr));
  EXPECT_EQ(KELCommandRegistry::Find("KELTestRegistered"), &MakeRegistered);
  KELCommand* made = KELCommandRegistry::Create("KELTestRegistered");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), KELString("KELTestRegistered"));
  made->Release();
  EXPECT_EQ(KELCommandRegistry::Create("KELTestUnknown"), nullptr);
  // The registry is static, so a binding left behind would be seen by later tests in the same
  // process.
  EXPECT_TRUE(KELCommandRegistry::Unregister("KELTestRegistered"));
  EXPECT_EQ(KELCommandRegistry::Find("KELTestRegistered"), nullptr);
}

TEST_F(CommandTest, TheLayoutTellsWhenItsCurrentEditorChanges) {
  KELFrmLayout* layout = KELFrmLayout::CreateLayout();
  std::vector<std::pair<std::string, KELBaseUnknown*>> heard;
  auto* listener = new KELCommand(nullptr, "Listener");
  // One subscription for each notification name. The name is captured by value because the loop
  // variable changes, while the list is shared by reference.
  for (const char* n : {KELFrmEditor::EDITOR_ACTIVATED(), KELFrmEditor::EDITOR_DEACTIVATED()})
    listener->AddCallback(layout->GetCallbackManager(), n,
                          [&heard, n](const KELCallbackEvent& e) { heard.emplace_back(n, e.sender); });
  KELFrmEditor* first = layout->OpenEditor(nullptr);
  KELFrmEditor* second = layout->OpenEditor(nullptr);
  // The editor is destroyed by CloseEditor, so its base pointer is taken beforehand for the
  // comparison below.
  KELBaseUnknown* a = first;  // the closed editor's identity, taken while it lives
  KELBaseUnknown* b = second;
  layout->ActivateEditor(second);  // already current: no change
  layout->ActivateEditor(first);
  layout->CloseEditor(first);  // the other one becomes current
  using E = std::vector<std::pair<std::string, KELBaseUnknown*>>;
  const std::string on = KELFrmEditor::EDITOR_ACTIVATED(), off = KELFrmEditor::EDITOR_DEACTIVATED();
  // Opening first gives on a; opening second gives off a, on b; activating second gives nothing;
  // activating first gives off b, on a; closing it gives off a, on b. That makes seven entries,
  // with the old editor told before the new one.
  EXPECT_EQ(heard, (E{{on, a}, {off, a}, {on, b}, {off, b}, {on, a}, {off, a}, {on, b}}));
  // The listener goes before the layout, so nothing published during the teardown reaches the
  // local list.
  listener->Release();
  KELFrmLayout::DestroyLayout();
}

}  // namespace
