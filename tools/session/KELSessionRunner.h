// Plays a drafting session on the reference host: builds a drawing, shows property toolbars,
// selects, clicks, picks, types, undoes, and prints what the toolbars show after each action.
#pragma once
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

class KELDocument;
class KELDrwElement;
class KELFrmEditor;
class KELFrmLayout;
class KELFrmToolbar;
class KELCommandHeader;
class KELDrwStandard;
class KELDrwPropTbServices;
class KELSessionHtmlWriter;
struct KELSessionRow;
struct KELDrwPlacementData;

// A typed text as one word of a runner line: as it is, or quoted with its quotes and
// backslashes escaped when it holds a quote (an inch mark).
std::string KELSessionQuoted(const std::string& text);

struct KELSessionOptions {
  bool full = false;  // also work-list sizes, modes and list contents
  bool json = false;  // one JSON object per action instead of text
  std::string html;   // also draws the session as a page written to this file (see WriteHtml)
};

class KELSessionRunner {
 public:
  KELSessionRunner(std::ostream& out, std::ostream& err, KELSessionOptions options);
  ~KELSessionRunner();
  KELSessionRunner(const KELSessionRunner&) = delete;
  KELSessionRunner& operator=(const KELSessionRunner&) = delete;

  // Plays every line of the script; answers the number of lines that could not be played.
  int Play(std::istream& script);
  // Plays one line (number for the messages); false when it could not be played.
  bool PlayLine(const std::string& line, int number);
  int GetErrorCount() const { return _errors; }
  // Writes the page of the session when options.html names a file; false (error says why) when
  // it cannot be written. Icons the page lacks are in missingIcons.
  bool WriteHtml(std::string& error, std::vector<std::string>* missingIcons = nullptr) const;
  // The drawing the session plays on, for programs that check what the actions did to it.
  KELDocument* GetDocument() const { return _document; }
  // What a program that shows the session beside it reads: the editor (its selection), the
  // toolbar, and the headers shown by key, in order.
  KELFrmEditor* GetEditor() const { return _editor; }
  KELFrmToolbar* GetToolbar() const { return _toolbar; }
  const std::vector<std::pair<std::string, KELCommandHeader*>>& GetShownHeaders() const { return _headers; }

  // The built-in tour on the built-in sample drawing.
  static const char* Tour();

 private:
  using Words = std::vector<std::string>;
  // What playing an action came to: done (the state is printed after it), printed (it printed
  // what it found itself), or refused (its message is given).
  enum class Played { Done, Printed, Refused };
  static Played Done(bool done) { return done ? Played::Done : Played::Refused; }
  struct Action {
    const char* name;
    Played (*play)(KELSessionRunner& runner, const Words& w, int number);
  };
  static const Action* FindAction(const std::string& name);
  static Played PlaySet(KELSessionRunner& r, const Words& w, int number);
  static Played PlayStyleOrSetting(KELSessionRunner& r, const Words& w, int number);
  static Played PlayUndoOrRedo(KELSessionRunner& r, const Words& w, int number);
  static Played PlayReports(KELSessionRunner& r, const Words& w, int number);
  static Played PlayInspect(KELSessionRunner& r, const Words& w, int number);
  bool Fail(int number, const std::string& message);
  bool Make(const Words& w, int number);
  bool SetAttributes(KELDrwElement* e, const Words& w, std::size_t from, int number);
  // A placement attribute (x=, y=, angle=, and a view's scale=, origin=, ...) into p; handled is
  // false for an attribute of another kind. False for a bad value (the message is given).
  bool PlacementAttribute(KELDrwElement* e, const std::string& name, const std::string& value, KELDrwPlacementData& p,
                          bool& handled, int number);
  bool Answer(const Words& w, int number);
  bool Lack(const Words& w, int number);
  bool Show(const Words& w, int number);
  bool Hide(const Words& w, int number);
  enum class Selection { Replace, Add, Remove };
  bool Select(const Words& w, int number, Selection how);
  bool Click(const Words& w, int number);
  bool Pick(const Words& w, int number);
  bool Choose(const Words& w, int number);
  bool Press(const Words& w, int number);
  bool Dialog(const Words& w, int number);
  bool Type(const Words& w, int number);
  bool Menu(const Words& w, int number);
  // Why a disabled control takes nothing (a view's link, read-only objects); empty when unknown.
  std::string DisabledReason(KELCommandHeader* header);
  bool Panel(const Words& w, int number);
  bool Creation(int number);
  // Runs the reference host's creation command of a kind ("create text T9"), as a user does.
  bool Create(const Words& w, int number);
  // Gives the drawing another standard ("standard ANSI").
  bool ChangeStandard(const Words& w, int number);
  KELDrwElement* Object(const std::string& name, int number);
  KELCommandHeader* Shown(const std::string& id, int number);
  void PrintState(const std::string& action, int number);
  void PrintReports();
  // Draws the action on the page with what it showed, raised and reported.
  void AddPageAction(const std::string& action, int number, const std::vector<KELSessionRow>& rows,
                     const std::vector<std::string>& undo, const std::vector<std::string>& redo,
                     const std::vector<std::string>& errors);
  void Idle();

  std::ostream& _out;
  std::ostream& _err;
  KELSessionOptions _options;
  // What an action tells beyond the toolbars' state, printed after it.
  std::string _note;
  // What an action prints as it is below its state (the creation values).
  std::string _afterState;
  int _errors = 0;
  KELFrmLayout* _layout = nullptr;
  KELDocument* _document = nullptr;
  KELFrmEditor* _editor = nullptr;
  KELDrwStandard* _standard = nullptr;
  KELFrmToolbar* _toolbar = nullptr;
  // One factory for the workshop, as a workbench has: every header shares its values holder, so
  // that the creation values remembered per style reach every header.
  std::unique_ptr<KELDrwPropTbServices> _factory;
  std::vector<std::pair<std::string, KELCommandHeader*>> _headers;  // shown, in order: key, header
  std::size_t _reportsSeen = 0;
  std::size_t _errorsSeen = 0;  // drafting errors shown before the action being played
  std::unique_ptr<KELSessionHtmlWriter> _html;
  std::string _playing;  // the line being played, for the page's refusals
  std::size_t _pageReportsSeen = 0;
};
