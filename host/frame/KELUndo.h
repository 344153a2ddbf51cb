// The application's undo stack. Every model change is journaled with the object it changed and
// the means to revert and replay it; an undo request closes what was journaled since the last
// step into one named step. A step that changed an object its request does not name, and changes
// made outside any step, are reported in the error log. Undo and redo publish the change as the
// property dialog does (KELPropertyDialog::PropModified on the current layout), so that whoever
// shows the objects' values follows. One stack serves the whole application (the reference frame
// edits its documents in one session).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELPathElement.h"
#include "KELPointerSet.h"

class KELGPToolbarUndoRequest;

class KELUndoStack {
 public:
  static KELUndoStack& Get();

  // Called by every model setter after it changed something: the object changed (kept by the
  // record) and what changed, for the reports ("Text.1 Bold"). Ignored while undoing or redoing.
  void Journal(KELBaseUnknown* object, std::string what, std::function<void()> undo, std::function<void()> redo);
  bool IsReplaying() const { return _replaying; }
  // Counts the model's changes: journaled, undone, redone, and those no step records (a test's
  // fault answers, interfaces offered or withdrawn). Whoever read objects at one count reads the
  // same from them while the count stays.
  std::uint64_t GetChangeCount() const { return _changes; }
  void NoteChange() { ++_changes; }
  int GetPendingCount() const { return static_cast<int>(_pending.size()); }

  // Closes the journal into one step; answers false (and makes no step) when nothing was journaled.
  // The step keeps the owner (an undo request) for as long as it can be undone or redone.
  bool CloseStep(const std::string& undoName, const std::string& redoName, KELBaseUnknown_var owner = {});
  // A property toolbar's request after it changed objects: what was journaled since the last step
  // becomes one step under the request's names, which keeps the request. A request over changes
  // that were all refused makes no step (answer false); the stack keeps only the last such
  // request, so that it dies with the next one. A null request is refused.
  bool Push(KELVar<KELGPToolbarUndoRequest> request);
  // Answers false when there is nothing to undo (or redo).
  bool Undo();
  bool Redo();
  int GetUndoCount() const { return static_cast<int>(_done.size()); }
  int GetRedoCount() const { return static_cast<int>(_undone.size()); }
  // Names of the steps, oldest first.
  std::vector<std::string> GetUndoNames() const;
  std::vector<std::string> GetRedoNames() const;
  void Clear();

 private:
  struct Record {
    KELBaseUnknown_var object;
    std::string what;
    std::function<void()> undo, redo;
  };
  struct Step {
    std::string undoName, redoName;
    std::vector<Record> records;
    KELBaseUnknown_var owner;
  };
  // Replays a step one way, then publishes the change.
  void Replay(Step& step, bool undo);
  // One error log line for each thing changed in the pending records that the request does not
  // name; without a request, for each thing changed outside any step.
  void ReportUnnamed(const KELGPToolbarUndoRequest* request) const;
  KELBaseUnknown_var _lastEmptyRequest;
  std::vector<Record> _pending;
  std::vector<Step> _done, _undone;
  bool _replaying = false;
  std::uint64_t _changes = 0;
};

// The undo request a property toolbar makes after changing objects: it owns the list of paths
// of the changed objects and the step's names; pushed onto the undo stack, it becomes the step.
class KELGPToolbarUndoRequest : public KELBaseUnknown {
  KEL_DECLARE_CLASS
 public:
  // Takes ownership of paths (elements are KELPathElement pointers holding one reference each).
  KELGPToolbarUndoRequest(KELList<KELPathElement*>* paths, const KELUnicodeString& undoName,
                          const KELUnicodeString& redoName);
  ~KELGPToolbarUndoRequest() override;
  const KELUnicodeString& GetUndoName() const { return _undoName; }
  const KELUnicodeString& GetRedoName() const { return _redoName; }
  // Adds the identities of the leaves of its paths, as the objects it names (no reference kept).
  void AddNamed(KELPointerSet& named) const;
  // Number of requests pushed onto the undo stack since start (diagnostics).
  static int GetRegisteredCount();

 private:
  friend class KELUndoStack;
  KELList<KELPathElement*>* _paths;
  KELUnicodeString _undoName, _redoName;
};
