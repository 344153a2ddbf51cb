// The workbench's session: the session runner's drawing, toolbar and headers, driven by the
// person's actions. Every action is played as a session line (so that it is what the runner would
// do) and kept, so that the session can be written as a script that kel-session replays; the
// selection goes straight through the editor's selection (KELCSO), as a mouse does, and is kept
// as the select, add or deselect line that makes the same change.
#pragma once
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "KELCollections.h"
#include "KELSessionRunner.h"

class KELDrwElement;
struct KELCallbackEvent;

class KELStudioSession {
 public:
  // With json, the runner's state after each played line is kept as it prints it with --json.
  explicit KELStudioSession(bool json = false);
  ~KELStudioSession();
  KELStudioSession(const KELStudioSession&) = delete;
  KELStudioSession& operator=(const KELStudioSession&) = delete;

  // Plays one line as the person's action; false (LastError says why) when it could not be
  // played, and then it is not kept.
  bool Play(const std::string& line);
  // Plays a script: every line, the refused ones told in errors (one line each).
  void PlayScript(std::istream& script, std::string& errors);
  const std::string& LastError() const { return _lastError; }
  // The runner's state after the last line played (empty unless made with json).
  const std::string& GetLastState() const { return _lastState; }

  enum class Selection { Replace, Add, Remove };
  // Changes the selection as a mouse does: one change of the editor's selection.
  // Paths, when given, are the elements' own (PathOf), one each in the same order.
  void Select(const std::vector<KELDrwElement*>& elements, Selection how, KELListValKELBaseUnknown_var paths = {});
  // The path the mouse selects an element by: made once, then handed out each time.
  KELBaseUnknown_var PathOf(KELDrwElement* element);
  bool IsSelected(const KELDrwElement* element) const { return _selected.count(element) != 0; }
  // Counts the changes of the editor's selection, whoever made them.
  unsigned long GetSelectionVersion() const { return _selectionVersion; }
  std::vector<KELDrwElement*> GetSelection() const;
  int GetSelectionSize() const;

  // Keeps the lines played from now on in that file as well (the lines kept so far first);
  // false when it cannot be written.
  bool RecordTo(const std::string& path);
  const std::vector<std::string>& GetRecorded() const;

  // The drafting errors shown since the last call.
  std::vector<std::string> TakeShownErrors();

  KELSessionRunner& Runner() { return *_runner; }
  KELDocument* GetDocument() const { return _runner->GetDocument(); }
  KELFrmToolbar* GetToolbar() const { return _runner->GetToolbar(); }
  const std::vector<std::pair<std::string, KELCommandHeader*>>& GetShownHeaders() const {
    return _runner->GetShownHeaders();
  }

 private:
  void Keep(const std::string& line);
  // Ends a selection line with the names of the paths' elements.
  static void Name(std::string& line, const KELListValKELBaseUnknown_var& paths);
  // Follows each change of the editor's selection: the elements that left and came.
  void OnSelectionChanged(const KELCallbackEvent& event);

  std::ostringstream _out, _err;  // what the runner prints: the window shows the state itself
  std::unique_ptr<KELSessionRunner> _runner;
  int _number = 0;
  std::string _lastError, _lastState;
  mutable std::vector<std::string> _recorded;
  // Selection lines kept as their paths until the lines are read (a band of many objects does
  // not write their names while the person waits): the line's index and the paths, in order.
  mutable std::vector<std::pair<std::size_t, KELListValKELBaseUnknown_var>> _unnamed;
  std::ofstream _record;
  // The selected elements, each with the number of its paths in the selection.
  std::unordered_map<const KELDrwElement*, int> _selected;
  unsigned long _selectionCallback = 0;
  unsigned long _selectionVersion = 0;
  std::size_t _errorsSeen = 0;
  // The selection paths of the elements the mouse selected (released before the drawing).
  std::unordered_map<const KELDrwElement*, KELBaseUnknown_var> _paths;
};
