/*
 * Plays a script line by line against a drawing, an editor and a properties toolbar built in the
 * constructor. PlayLine splits a line into words, finds the action in a table and runs it; a
 * refused action goes through Fail, which counts and prints it, while an accepted one is followed
 * by an idle turn of the host and by PrintState, which reads the shown controls back from their
 * widgets. Actions that have more to say leave it in _afterState or _note, printed below that
 * state. Counters of the errors and reports already seen keep each from being told twice. Edits
 * are checked completely before they are applied.
 */
#include "KELSessionRunner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <numbers>
#include <ostream>
#include <sstream>

#include "KELCSO.h"
#include "KELCommand.h"
#include "KELCommandHeader.h"
#include "KELDftEditorToolbox.h"
#include "KELDiagnostics.h"
#include "KELDlgCombo.h"
#include "KELDlgIconBox.h"
#include "KELDlgMenu.h"
#include "KELDlgQuantity.h"
#include "KELDlgSpinner.h"
#include "KELDocument.h"
#include "KELDrwCreationCommands.h"
#include "KELDrwEditionPanel.h"
#include "KELDrwError.h"
#include "KELDrwFaults.h"
#include "KELDrwModel.h"
#include "KELDrwPropTbServices.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesHeader.h"
#include "KELDrwStandardCatalog.h"
#include "KELFrmEditor.h"
#include "KELFrmLayout.h"
#include "KELIDrwPropTBManager.h"
#include "KELSessionDimensions.h"
#include "KELSessionDistinctValues.h"
#include "KELSessionGeometry.h"
#include "KELSessionGraphics.h"
#include "KELSessionHtml.h"
#include "KELSessionKeys.h"
#include "KELSessionObjectText.h"
#include "KELSessionPatterns.h"
#include "KELSessionRow.h"
#include "KELSessionStyles.h"
#include "KELSessionTextBoxes.h"
#include "KELSessionWidgets.h"
#include "KELUndo.h"

namespace {

// Words apart by blanks; quotes keep blanks in a word, and inside quotes \" is a quote and \\ a
// backslash (an inch mark typed: "1\""). A backslash elsewhere is itself.
std::vector<std::string> Split(const std::string& line) {
  // any remembers that a quote was seen, so that "" makes an empty word instead of none. Quotes
  // may open inside a word: pattern="hatch 45 pitch 3" is the one word pattern=hatch 45 pitch 3. A
  // quote left open takes in the rest of the line.
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  bool any = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // The second character of the pair is taken here and skipped by ++i, so an escaped quote does
    // not close the word.
    if (quoted && c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
      word += line[++i];
    } else if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any || !word.empty()) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
    }
  }
  if (any || !word.empty()) words.push_back(word);
  return words;
}

}  // namespace

// The inverse of Split for text that holds a quote mark: 1" becomes "1\"" and is read back as 1".
// Backslashes are doubled only in this case, because outside quotes Split takes them as they are.
// Text without a quote mark is returned unchanged, blanks included.
std::string KELSessionQuoted(const std::string& text) {
  if (text.find('"') == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

namespace {

std::string Hex(long status) {
  if (status == 0) return "0";
  char buffer[32];
  // Cut to 32 bits first: where long has 64 bits, a negative status would otherwise print with
  // eight leading F digits. E_NOTIMPL thus prints as 0x80004001 on either size.
  std::snprintf(buffer, sizeof buffer, "0x%lX", static_cast<unsigned long>(static_cast<std::uint32_t>(status)));
  return buffer;
}

// The name of a status the user tells apart; empty for a plain value.
const char* StatusName(long status) {
  switch (status) {
    case KELStatusReadOnly: return "read-only";
    case KELStatusMixed: return "mixed";
    case KELStatusMixedReadOnly: return "mixed read-only";
    case E_NOTIMPL: return "no interface";
    // Negative is a failure, as with an HRESULT; other codes that are zero or above have no name,
    // which the outputs take as a plain value.
    default: return status < 0 ? "failed" : "";
  }
}

const char* SensitivityName(unsigned long s) {
  switch (s) {
    case KELSensEnabled: return "enabled";
    case KELSensDisabled: return "disabled";
    case KELSensNeutral: return "neutral";
    default: return "?";
  }
}

std::string JsonText(const std::string& s) { return KELSessionJsonText(s); }

// The whole text has to be one finite number: "3.5" and "1e3" pass, while "3mm", "inf", "nan" and
// an empty text do not. value may be overwritten even when the answer is false, so callers use it
// only after true.
bool ParseNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(value);
}

struct KindName {
  const char* name;
  KELDrwElementKind kind;
};
// The kind words of both make and create. Create narrows them further to the kinds that have a
// creation command.
const KindName kKinds[] = {
    {"text", KELDrwElementKind::Text},           {"dimension", KELDrwElementKind::Dimension},
    {"curve", KELDrwElementKind::Curve},         {"point", KELDrwElementKind::Point},
    {"shape", KELDrwElementKind::Shape},         {"view", KELDrwElementKind::View},
    {"picture", KELDrwElementKind::Picture},     {"system", KELDrwElementKind::DimensionSystem},
    {"table", KELDrwElementKind::Table},         {"positioning", KELDrwElementKind::ViewFrame},
    {"composite", KELDrwElementKind::Composite}, {"area", KELDrwElementKind::Area},
};

struct InterfaceName {
  const char* name;
  unsigned bit;
};
// The interface words of lack, each with the bit that is withdrawn from the object.
const InterfaceName kInterfaces[] = {
    {"text", KELDrwOffersText},           {"graphic", KELDrwOffersVis},           {"dimension", KELDrwOffersDimension},
    {"numerical", KELDrwOffersNumerical}, {"annotation", KELDrwOffersAnnotation}, {"pattern", KELDrwOffersPattern},
};

}  // namespace

KELSessionRunner::KELSessionRunner(std::ostream& out, std::ostream& err, KELSessionOptions options)
    : _out(out), _err(err), _options(options) {
  // Reports, shown errors and the undo stack are shared by the whole process. They are emptied
  // before anything is built, so that what an earlier runner left does not show up in this one's
  // output.
  KELDiagnostics::Clear();
  KELDrwError::ClearShownErrors();
  KELUndoStack::Get().Clear();
  _layout = KELFrmLayout::CreateLayout();
  _document = new KELDocument("Drawing1");
  // The runner holds its own reference to the standard, besides handing it to the document;
  // ChangeStandard and the destructor release it.
  _standard = KELDrwStandardCatalog::Get().CreateStandard("ISO");
  _document->SetStandard(_standard);
  _editor = _layout->OpenEditor(_document);
  _editor->SetUIActiveObject(_document->GetDrawing()->AsUnknown());
  KELDftEditorToolbox::SetCurrentWorkshop("Drafting", _editor);
  // The toolbar starts empty. Its headers come with show, and the factory that makes them is not
  // created before then.
  _toolbar = new KELFrmToolbar("Properties");
  _toolbar->Show();
  if (!_options.html.empty()) {
    _html = std::make_unique<KELSessionHtmlWriter>();
    // Remembers how many assertion reports exist once the set-up is done. It is separate from
    // _reportsSeen, which belongs to the reports action.
    _pageReportsSeen = KELDiagnostics::AssertionCount();
  }
}

KELSessionRunner::~KELSessionRunner() {
  // Taken down from the user's side inwards: the selection, the toolbar, the headers, then the
  // factory that made them, the undo stack, the layout and last the document. Keep the order when
  // adding members, since the later ones are still in use by the earlier ones.
  _editor->GetCSO()->Empty();
  _toolbar->Release();
  for (auto& [key, header] : _headers) header->Release();
  _headers.clear();
  // The host does deferred work when idle; this turn comes while the factory, the layout and the
  // document still exist.
  Idle();
  _factory.reset();
  KELUndoStack::Get().Clear();
  KELFrmLayout::DestroyLayout();
  // The document lets go of the standard before the runner gives up its own reference.
  _document->SetStandard(nullptr);
  if (_standard) _standard->Release();
  _document->Release();
  Idle();
}

void KELSessionRunner::Idle() { KELHostIdle(); }

// Always answers false, so that a caller can refuse with "return Fail(...)". The page shows the
// text in _playing, which PlayLine sets before the first refusal it can make.
bool KELSessionRunner::Fail(int number, const std::string& message) {
  ++_errors;
  _err << "line " << number << ": " << message << "\n";
  if (_html) _html->AddRefusal(number, _playing, message);
  return false;
}

bool KELSessionRunner::WriteHtml(std::string& error, std::vector<std::string>* missingIcons) const {
  // Without a page asked for there is nothing to write, which counts as success; missingIcons is
  // then left as it was.
  if (!_html) return true;
  // Copied before the write, so the caller learns the missing icons even when the page cannot be
  // written.
  if (missingIcons) missingIcons->assign(_html->GetMissingIcons().begin(), _html->GetMissingIcons().end());
  return _html->Write(_options.html, error);
}

// Blank lines and comments are numbered too, so the numbers in messages match the script as an
// editor shows it. A refused line does not stop the script.
int KELSessionRunner::Play(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) PlayLine(line, ++number);
  // The count runs over the runner's whole life: a second script played on the same runner starts
  // from the refusals of the first.
  return _errors;
}

// Every action of a script, by its first word. An action that prints what it found itself
// (inspect, reports) answers Printed: the toolbars' state is not printed after it.
const KELSessionRunner::Action* KELSessionRunner::FindAction(const std::string& name) {
  // The lambdas capture nothing, so they convert to the same plain function pointer as the static
  // Play functions. Done turns a handler's true or false into the answer PlayLine acts on.
  static const Action actions[] = {
      {"make", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Make(w, n)); }},
      {"set", &KELSessionRunner::PlaySet},
      {"answer", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Answer(w, n)); }},
      {"lack", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Lack(w, n)); }},
      {"show", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Show(w, n)); }},
      {"hide", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Hide(w, n)); }},
      {"select", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Select(w, n, Selection::Replace)); }},
      {"add", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Select(w, n, Selection::Add)); }},
      {"deselect", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Select(w, n, Selection::Remove)); }},
      {"click", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Click(w, n)); }},
      {"pick", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Pick(w, n)); }},
      {"choose", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Choose(w, n)); }},
      {"press", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Press(w, n)); }},
      {"dialog", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Dialog(w, n)); }},
      {"type", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Type(w, n)); }},
      {"menu", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Menu(w, n)); }},
      {"panel", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Panel(w, n)); }},
      {"style", &KELSessionRunner::PlayStyleOrSetting},
      {"setting", &KELSessionRunner::PlayStyleOrSetting},
      {"undo", &KELSessionRunner::PlayUndoOrRedo},
      {"redo", &KELSessionRunner::PlayUndoOrRedo},
      {"state", [](KELSessionRunner& r, const Words& w,
                   int n) { return Done(w.size() == 1 || r.Fail(n, "state takes no argument")); }},
      {"reports", &KELSessionRunner::PlayReports},
      {"creation", [](KELSessionRunner& r, const Words&, int n) { return Done(r.Creation(n)); }},
      {"create", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.Create(w, n)); }},
      {"standard", [](KELSessionRunner& r, const Words& w, int n) { return Done(r.ChangeStandard(w, n)); }},
      {"inspect", &KELSessionRunner::PlayInspect},
  };
  for (const Action& a : actions)
    if (name == a.name) return &a;
  // Null for an unknown word; PlayLine makes the message, as it knows the line number.
  return nullptr;
}

KELSessionRunner::Played KELSessionRunner::PlaySet(KELSessionRunner& r, const Words& w, int number) {
  if (w.size() < 3) return Done(r.Fail(number, "set needs an object and attributes"));
  KELDrwElement* e = r.Object(w[1], number);
  // Object has already reported an unknown name, so a null e is only passed on as a refusal. The
  // attributes start at word 2, after the action and the name.
  return Done(e && r.SetAttributes(e, w, 2, number));
}

KELSessionRunner::Played KELSessionRunner::PlayStyleOrSetting(KELSessionRunner& r, const Words& w, int number) {
  std::string error;
  const bool done = w[0] == "style" ? KELSessionAddStyle(w, r._standard, error) : KELSessionWriteSetting(w, error);
  // Fail runs only when done is false, so error is read only after the helper has refused.
  return Done(done || r.Fail(number, error));
}

KELSessionRunner::Played KELSessionRunner::PlayUndoOrRedo(KELSessionRunner& r, const Words& w, int number) {
  const std::string& action = w[0];
  if (w.size() != 1) return Done(r.Fail(number, action + " takes no argument"));
  // Undo and Redo answer false when the stack has no step for them, which is reported as a refused
  // line.
  const bool ok = action == "undo" ? KELUndoStack::Get().Undo() : KELUndoStack::Get().Redo();
  return Done(ok || r.Fail(number, "nothing to " + action));
}

KELSessionRunner::Played KELSessionRunner::PlayReports(KELSessionRunner& r, const Words& w, int number) {
  if (w.size() != 1) return Done(r.Fail(number, "reports takes no argument"));
  r.PrintReports();
  return Played::Printed;
}

KELSessionRunner::Played KELSessionRunner::PlayInspect(KELSessionRunner& r, const Words& w, int number) {
  if (w.size() != 2) return Done(r.Fail(number, "inspect needs one object"));
  KELDrwElement* e = r.Object(w[1], number);
  // Object has printed the message already; calling Fail here would count the line twice.
  if (!e) return Played::Refused;
  const std::string inspected = KELSessionInspectObject(*e);
  // In text form the line is echoed here because PrintState, which does so for other actions, is
  // skipped after Printed. For the same reason an inspect line adds no action to the page.
  if (r._options.json) r._out << "{\"inspect\":" << JsonText(inspected) << "}\n";
  else r._out << "> " << r._playing << "\n  " << inspected << "\n";
  return Played::Printed;
}

bool KELSessionRunner::PlayLine(const std::string& line, int number) {
  std::string text = line;
  // A comment is a line whose first character after blanks is '#' ("#3" elsewhere is an index).
  if (auto first = text.find_first_not_of(" \t"); first == std::string::npos || text[first] == '#') return true;
  // A script with Windows line ends leaves '\r' at the end of each line; kept, it would become
  // part of the last word.
  if (!text.empty() && text.back() == '\r') text.pop_back();
  // Set before the first possible Fail, which quotes it on the page.
  _playing = text;
  // Names go on as C strings: a NUL inside a word would make two words name one thing.
  if (text.find('\0') != std::string::npos) return Fail(number, "a line cannot hold a NUL character");
  Words w = Split(text);
  // Reached by a line that held nothing but '\r', which the blank test above does not catch.
  if (w.empty()) return true;
  const Action* action = FindAction(w[0]);
  if (!action) return Fail(number, "unknown action '" + w[0] + "'");
  const Played played = action->play(*this, w, number);
  // A refused action prints no state. Drafting errors it raised stay unseen and come out with the
  // next state that is printed.
  if (played == Played::Refused) return false;
  if (played == Played::Printed) return true;
  // Gives the host its idle turn before the controls are read, so that the state printed includes
  // the work put off until then.
  Idle();
  PrintState(text, number);
  // Creation's text is already formatted for the chosen output, so it goes out as it is; _note is
  // plain text and is wrapped here. Both are emptied, so that they belong to this line only.
  _out << _afterState;
  _afterState.clear();
  if (!_note.empty()) {
    if (_options.json) _out << "{\"note\":" << JsonText(_note) << "}\n";
    else _out << "  " << _note << "\n";
    _note.clear();
  }
  return true;
}

// Reports an unknown name itself. Callers only return on null.
KELDrwElement* KELSessionRunner::Object(const std::string& name, int number) {
  KELDrwElement* e = _document->FindElement(name.c_str());
  if (!e) Fail(number, "unknown object '" + name + "'");
  return e;
}

bool KELSessionRunner::Make(const Words& w, int number) {
  if (w.size() < 3) return Fail(number, "make needs a kind and a name");
  const KindName* kind = nullptr;
  for (const KindName& k : kKinds)
    if (w[1] == k.name) kind = &k;
  if (!kind) return Fail(number, "unknown kind '" + w[1] + "'");
  // Names are the script's only handle on objects, so a second object of the same name is refused.
  if (_document->FindElement(w[2].c_str())) return Fail(number, "object '" + w[2] + "' exists already");
  // Check the attributes on a scratch element first, so that a bad line makes nothing.
  auto scratch = KELVar<KELDrwElement>::Adopt(new KELDrwElement(kind->kind, "scratch"));
  // The kind of the scratch element is the real one, because many attributes are accepted or
  // refused by kind. It is not in the document, so link=NAME with the new object's own name finds
  // no view and is refused.
  if (!SetAttributes(scratch.get(), w, 3, number)) return false;
  KELDrwElement* e = _document->CreateElement(kind->kind, w[2].c_str());
  // The answer is not looked at: the same words have just been accepted for an element of the same
  // kind.
  SetAttributes(e, w, 3, number);
  return true;
}

bool KELSessionRunner::SetAttributes(KELDrwElement* e, const Words& w, std::size_t from, int number) {
  // Validate everything, then apply: a bad attribute changes nothing.
  KELDrwTextAttributes text = e->Text();
  // These locals are the working copies. The readers below write into them and not into the
  // element, so that returning from the middle of the loop leaves the element as it was.
  KELSessionElementSettings settings;
  KELDrwPlacementData placement = e->Placement();
  KELSessionDimensionEdit dimension(e);
  KELDrwGraphicAttributes parts[2] = {e->Part(1), e->Part(2)};
  KELSessionPattern pattern;
  KELSessionGeometryEdit geometry(*e);
  for (std::size_t i = from; i < w.size(); ++i) {
    // An attribute without '=' counts as switched on: bold is bold=1. The text is cut at the first
    // '=', so a value may hold further ones.
    std::string name = w[i], value = "1";
    if (auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // The seven on/off attributes share one check: the name picks the field in the copied text,
    // and the value must be exactly 0 or 1.
    unsigned char* flag = nullptr;
    if (name == "bold") flag = &text.bold;
    else if (name == "italic") flag = &text.italic;
    else if (name == "underline") flag = &text.underline;
    else if (name == "overline") flag = &text.overline;
    else if (name == "strike") flag = &text.strikeThru;
    else if (name == "super") flag = &text.superscript;
    else if (name == "sub") flag = &text.subscript;
    if (flag) {
      if (value != "0" && value != "1") return Fail(number, "bad value '" + value + "' for " + name);
      *flag = value == "1" ? 1 : 0;
    } else if (name == "font") {
      if (value.empty()) return Fail(number, "empty font name");
      text.fontName = KELUnicodeString(value);
    } else if (name == "size") {
      double mm = 0;
      // The size goes into the attributes as typed; zero and below are refused here, as are texts
      // that are not a finite number.
      if (!ParseNumber(value, mm) || mm <= 0) return Fail(number, "bad value '" + value + "' for size");
      text.fontSize = mm;
    } else if (name == "styles") {
      // The style types the object takes, comma-separated ("Text,Balloon").
      KELListValKELUnicodeString types;
      std::size_t start = 0;
      // The test is <= so that a comma at the end is noticed: "Text," leaves start at 5, equal to
      // the size, and the next turn finds an empty type and refuses. "Text,Balloon" gives "Text"
      // from 0 and "Balloon" from 5.
      while (start <= value.size()) {
        std::size_t comma = value.find(',', start);
        std::string type = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (type.empty()) return Fail(number, "bad value '" + value + "' for styles");
        types.Append(KELUnicodeString(type));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      // The new list replaces the one in settings as a whole; it is set only after all of its
      // parts were found good.
      settings.styleTypes = types;
    } else if (name == "justify") {
      // Stored as the codes 1, 2 and 3, the same that inspect turns back into words.
      if (value == "left") text.justification = 1;
      else if (value == "center") text.justification = 2;
      else if (value == "right") text.justification = 3;
      else return Fail(number, "bad value '" + value + "' for justify");
    } else if (std::string error;
               int taken = KELSessionTextBoxAttribute(name, value, *e, text, settings, _standard, error)) {
      // The readers in this chain answer 0 for an attribute that is not theirs, which passes it to
      // the next one, 1 when taken, and -1 for a bad value with the message in error.
      if (taken < 0) return Fail(number, error);
    } else if (std::string error; int taken = geometry.Read(name, value, text, error)) {
      // This reader's error is only the reason, so the name and the value are added here; the
      // others in the chain give the whole message.
      if (taken < 0) return Fail(number, "bad value '" + value + "' for " + name + ": " + error);
    } else if (std::string error; int taken = KELSessionGraphicAttribute(name, value, *e, parts, error)) {
      if (taken < 0) return Fail(number, error);
    } else if (std::string error; int taken = KELSessionPatternAttribute(name, value, *e, pattern, error)) {
      if (taken < 0) return Fail(number, error);
    } else {
      // A dimension's own attributes first ("type" is also a view's).
      bool known = false;
      std::string message;
      // A false answer is a bad value with its message; a name the reader does not have comes back
      // as true with known still false.
      if (e->GetKind() == KELDrwElementKind::Dimension && !dimension.Read(name, value, _standard, known, message))
        return Fail(number, message);
      bool handled = known;
      // Placement is asked once a dimension has had its turn, so type on a dimension is the
      // dimension's own and type on a view is the view's code. It reports its own errors, hence
      // the plain return.
      if (!handled && !PlacementAttribute(e, name, value, placement, handled, number)) return false;
      // Other kinds of object get the dimension reader last, and an attribute nobody takes ends as
      // unknown.
      if (!handled && !dimension.Read(name, value, _standard, known, message)) return Fail(number, message);
      if (!handled && !known) return Fail(number, "unknown attribute '" + name + "'");
    }
  }
  // From here on nothing can refuse the line: the working copies are written to the element one
  // after the other.
  e->Text() = text;
  settings.ApplyTo(*e);
  e->Placement() = placement;
  dimension.Apply(e);
  e->Part(1) = parts[0];
  e->Part(2) = parts[1];
  KELSessionApplyPattern(pattern, *e);
  geometry.Apply(*e);
  // Written past the model's setters: counted as they count, so that whoever read the object
  // before reads it again.
  KELUndoStack::Get().NoteChange();
  return true;
}

bool KELSessionRunner::Answer(const Words& w, int number) {
  if (w.size() != 3 && w.size() != 4) return Fail(number, "answer needs an object, an answer and maybe an attribute");
  KELDrwElement* e = Object(w[1], number);
  if (!e) return false;
  KELDrwAnswer a;
  if (w[2] == "normal") a = KELDrwAnswer::Normal;
  else if (w[2] == "readonly") a = KELDrwAnswer::ReadOnly;
  else if (w[2] == "mixed") a = KELDrwAnswer::Mixed;
  else if (w[2] == "fail") a = KELDrwAnswer::Fail;
  else return Fail(number, "unknown answer '" + w[2] + "'");
  // With a fourth word the answer holds for that attribute alone; without it, for the object as a
  // whole.
  if (w.size() == 4) KELDrwFaults(e).SetAttributeAnswer(w[3], a);
  else KELDrwFaults(e).SetAnswer(a);
  return true;
}

bool KELSessionRunner::Lack(const Words& w, int number) {
  if (w.size() != 3) return Fail(number, "lack needs an object and an interface");
  KELDrwElement* e = Object(w[1], number);
  if (!e) return false;
  for (const InterfaceName& i : kInterfaces)
    if (w[2] == i.name) {
      // Takes the one interface away from this object; the others it offers are untouched.
      KELDrwFaults(e).Withdraw(i.bit);
      return true;
    }
  return Fail(number, "unknown interface '" + w[2] + "'");
}

bool KELSessionRunner::Show(const Words& w, int number) {
  if (w.size() < 2) return Fail(number, "show needs factory keys");
  // The keys are all checked against the shown ones and against each other before a header is
  // made.
  for (std::size_t i = 1; i < w.size(); ++i) {
    for (auto& [key, header] : _headers)
      if (key == w[i]) return Fail(number, "'" + w[i] + "' is shown already");
    // One key names one header: a second one would not follow the first.
    for (std::size_t j = 1; j < i; ++j)
      if (w[j] == w[i]) return Fail(number, "'" + w[i] + "' is given twice");
  }
  // Made with the first toolbar, as a workbench makes it when it starts: its holder reads the
  // modes of the settings written before.
  if (!_factory) _factory = std::make_unique<KELDrwPropTbServices>(KELDrwPropTbValues::DraftingContext);
  // Headers wait here until the last key has succeeded. A bad key releases them again, so a
  // refused show adds nothing to the toolbar.
  std::vector<std::pair<std::string, KELCommandHeader*>> made;
  for (std::size_t i = 1; i < w.size(); ++i) {
    std::size_t before = KELDiagnostics::AssertionCount();
    KELCommandHeader* header = _factory->CreateWksPropHeader(w[i].c_str(), 0);
    if (!header) {
      // The factory's own report is not the user's business: the message says it.
      _reportsSeen = std::max(_reportsSeen, before + 1);
      for (auto& m : made) m.second->Release();
      std::string hint;
      const std::vector<std::string> near = KELSessionNearestKeys(w[i]);
      // One near key reads " (did you mean A?)", two read "A or B?" and three "A, B or C?". The
      // first turn opens the bracket, the last one puts "or", and the line after the loop closes
      // it.
      for (std::size_t n = 0; n < near.size(); ++n)
        hint += (n == 0 ? " (did you mean " : n + 1 == near.size() ? " or " : ", ") + near[n];
      hint += near.empty() ? " (kel-session --keys lists them)" : "?)";
      return Fail(number, "unknown key '" + w[i] + "'" + hint);
    }
    made.emplace_back(w[i], header);
  }
  for (auto& m : made) {
    // _headers keeps the reference that the factory handed out; Hide or the destructor releases
    // it. Its order is the order in which the controls are printed.
    _toolbar->AddHeader(m.second);
    _headers.push_back(m);
  }
  return true;
}

bool KELSessionRunner::Hide(const Words& w, int number) {
  if (w.size() < 2) return Fail(number, "hide needs factory keys");
  // The whole line is checked first, so a wrong key hides none of the others.
  for (std::size_t i = 1; i < w.size(); ++i) {
    bool found = false;
    for (auto& [key, header] : _headers) found = found || key == w[i];
    if (!found) return Fail(number, "'" + w[i] + "' is not shown");
  }
  for (std::size_t i = 1; i < w.size(); ++i)
    for (auto it = _headers.begin(); it != _headers.end(); ++it)
      if (it->first == w[i]) {
        // Removed from the toolbar while the header is still held, then released. The erase makes
        // the iterator invalid, so the search must stop there. A key given twice on the line is
        // simply not found the second time.
        _toolbar->RemoveHeader(it->second);
        it->second->Release();
        _headers.erase(it);
        break;
      }
  return true;
}

bool KELSessionRunner::Select(const Words& w, int number, Selection how) {
  KELCSO* cso = _editor->GetCSO();
  // "none" is special only as the single word after select; add and deselect look it up as an
  // object's name.
  if (how == Selection::Replace && w.size() == 2 && w[1] == "none") {
    cso->Empty();
    return true;
  }
  if (w.size() < 2) return Fail(number, w[0] + " needs objects");
  // The names are resolved before the selection is touched, so an unknown one leaves it as it was.
  std::vector<KELDrwElement*> elements;
  for (std::size_t i = 1; i < w.size(); ++i) {
    KELDrwElement* e = Object(w[i], number);
    if (!e) return false;
    elements.push_back(e);
  }
  KELListValKELBaseUnknown_var paths;
  if (how == Selection::Remove) {
    // The selection counts from 1. The matching paths are gathered first and removed together
    // after the loop, since removing during the walk would shift the indexes. An object that is
    // not selected matches nothing and is passed over without a message.
    for (int i = 1; i <= cso->GetSize(); ++i) {
      auto* path = static_cast<KELPathElement*>(cso->Get(i));
      for (KELDrwElement* e : elements)
        if (path->GetLeaf() == e->AsUnknown()) paths.Append(KELBaseUnknown_var(path));
    }
    cso->RemoveElements(paths);
    return true;
  }
  // MakePath hands out a reference, which Adopt takes over without adding another; the paths taken
  // from the selection above are wrapped the ordinary way.
  for (KELDrwElement* e : elements) paths.Append(KELBaseUnknown_var::Adopt(_document->MakePath(e)));
  if (how == Selection::Add) cso->AddElements(paths);
  else cso->SetElements(paths);
  return true;
}

// A control answers to its factory key as well as to its header's identifier, which can differ.
// The first match in the order shown wins. A miss is reported here, so callers only return on
// null.
KELCommandHeader* KELSessionRunner::Shown(const std::string& id, int number) {
  for (auto& [key, header] : _headers)
    if (key == id || header->GetID() == id.c_str()) return header;
  Fail(number, "no shown control '" + id + "'");
  return nullptr;
}

namespace {
KELDialog* WidgetOf(KELFrmToolbar* toolbar, KELCommandHeader* header) {
  // The widget belongs to the toolbar's starter for the header and not to the header itself. Null
  // at any step (no starter, no representation) means that nothing is drawn for the control.
  KELCmdStarter* starter = toolbar->FindStarter(header);
  KELCmdStarterRep* rep = starter ? starter->GetRep() : nullptr;
  return rep ? rep->GetDialog() : nullptr;
}
}  // namespace

bool KELSessionRunner::Click(const Words& w, int number) {
  if (w.size() != 2) return Fail(number, "click needs one control");
  KELCommandHeader* header = Shown(w[1], number);
  if (!header) return false;
  // An icon box's buttons are reached through the box, so that it hears the click.
  if (KELSessionIconBox(WidgetOf(_toolbar, header)))
    return Fail(number, "'" + w[1] + "' is an icon box: choose one of its icons");
  auto* button = KELSessionFindWidget<KELDlgCheckButton>(WidgetOf(_toolbar, header));
  if (!button) return Fail(number, "'" + w[1] + "' is not a button");
  // Click answers false when the button did not take the click, which is told as disabled.
  if (!button->Click()) return Fail(number, "'" + w[1] + "' is disabled");
  return true;
}

bool KELSessionRunner::Choose(const Words& w, int number) {
  if (w.size() != 3) return Fail(number, "choose needs a control and an icon (name or #index)");
  KELCommandHeader* header = Shown(w[1], number);
  if (!header) return false;
  KELDlgIconBox* box = KELSessionIconBox(WidgetOf(_toolbar, header));
  if (!box) return Fail(number, "'" + w[1] + "' is not an icon box");
  // Takes an icon's name or its #index; below zero means that the box has no such icon.
  int index = KELSessionFindIcon(box, w[2]);
  if (index < 0) return Fail(number, "no icon '" + w[2] + "' in '" + w[1] + "'");
  if (!box->ClickIcon(index)) {
    // Say which is refused: the box, or only that icon of an enabled box.
    KELDialog* icon = box->GetIcon(index);
    if (box->GetSensitivity() != KELSensDisabled && icon && icon->GetSensitivity() == KELSensDisabled)
      return Fail(number, "'" + w[1] + "': the icon '" + w[2] + "' is disabled");
    return Fail(number, "'" + w[1] + "' is disabled");
  }
  return true;
}

bool KELSessionRunner::Press(const Words& w, int number) {
  if (w.size() != 2) return Fail(number, "press needs a control");
  KELCommandHeader* header = Shown(w[1], number);
  if (!header) return false;
  std::string error;
  // The helper's error is a fragment such as "has no push button", which makes a sentence after
  // the quoted name.
  if (!KELSessionPressChooser(WidgetOf(_toolbar, header), error)) return Fail(number, "'" + w[1] + "' " + error);
  // The host starts the chooser when it is idle: the dialog it opened is told after the state.
  Idle();
  _note = KELSessionPatternDialogText(header);
  return true;
}

bool KELSessionRunner::Dialog(const Words& w, int number) {
  if (w.size() < 3) return Fail(number, "dialog needs a control and pick ROW, ok, cancel or close");
  KELCommandHeader* header = Shown(w[1], number);
  if (!header) return false;
  // A row's name may hold spaces ("Steel, reversed").
  std::string row;
  // Split has cut the name at its blanks, so the words are joined again with one space: pick
  // Steel, reversed gives the row "Steel, reversed". Runs of several blanks survive only inside
  // quotes.
  for (std::size_t i = 3; i < w.size(); ++i) row += (row.empty() ? "" : " ") + w[i];
  // True in the two wrong cases: pick without a row, and ok, cancel or close with something after
  // it.
  if ((w[2] == "pick") == row.empty())
    return Fail(number, "dialog " + w[2] + (row.empty() ? " needs a row" : " takes no row"));
  std::string error;
  if (!KELSessionPlayPatternDialog(header, w[2], row, error)) return Fail(number, "'" + w[1] + "': " + error);
  // After a pick the dialog is still to be confirmed, so the note lists its rows with the one
  // picked. The other actions leave no note.
  if (w[2] == "pick") _note = KELSessionPatternDialogText(header);
  return true;
}

bool KELSessionRunner::Pick(const Words& w, int number) {
  if (w.size() != 3) return Fail(number, "pick needs a control and a line (text or #index)");
  KELCommandHeader* header = Shown(w[1], number);
  if (!header) return false;
  auto* combo = KELSessionFindWidget<KELDlgCombo>(WidgetOf(_toolbar, header));
  if (!combo) return Fail(number, "'" + w[1] + "' is not a list");
  int index = -1;
  // Indexes count from 0, so #3 is the fourth line. A word of this form is never looked up as
  // text, and a fraction, a negative number or one past the last line is refused.
  if (w[2].size() > 1 && w[2][0] == '#') {
    double n = 0;
    if (!ParseNumber(w[2].substr(1), n) || n != std::floor(n) || n < 0 || n >= combo->GetLineCount())
      return Fail(number, "no line '" + w[2] + "' in '" + w[1] + "'");
    index = static_cast<int>(n);
  } else {
    // Description names are blank-padded by the standard: they are picked without the blanks.
    auto trimmed = [](std::string t) {
      while (!t.empty() && t.back() == ' ') t.pop_back();
      return t;
    };
    // The first line that matches wins, either exactly or with its trailing blanks removed.
    for (int i = 0; i < combo->GetLineCount() && index < 0; ++i)
      if (combo->GetLineText(i).str() == w[2] || trimmed(combo->GetLineText(i).str()) == w[2]) index = i;
    if (index < 0) return Fail(number, "no line '" + w[2] + "' in '" + w[1] + "'");
  }
  if (!combo->PickLine(index)) return Fail(number, "'" + w[1] + "' is disabled");
  return true;
}

bool KELSessionRunner::Type(const Words& words, int number) {
  if (words.size() < 3) return Fail(number, "type needs a control and a value");
  // What is typed may hold spaces ("25 mm").
  Words w(words.begin(), words.begin() + 2);
  // Words from the third on are joined into one: type DrwFontSize 25 mm types "25 mm".
  w.push_back(words[2]);
  for (std::size_t i = 3; i < words.size(); ++i) w[2] += " " + words[i];
  KELCommandHeader* header = Shown(w[1], number);
  if (!header) return false;
  KELDialog* widget = WidgetOf(_toolbar, header);
  // A combo is looked for before a spinner, and its own field must be editable; a pick-only list
  // refuses typing instead of falling through to the spinner.
  if (auto* combo = KELSessionFindWidget<KELDlgCombo>(widget)) {
    if (!(combo->GetStyle() & KELDlgComboEditable)) return Fail(number, "'" + w[1] + "' is not editable");
    if (!combo->TypeText(KELUnicodeString(w[2]))) return Fail(number, "'" + w[1] + "' is disabled");
    return true;
  }
  if (auto* spinner = KELSessionFindWidget<KELDlgSpinner>(widget)) {
    std::string error;
    if (!spinner->TypeText(KELUnicodeString(w[2]), error)) {
      // The spinner says that it refused; DisabledReason adds the cause found in the model when
      // there is one.
      if (std::string why = DisabledReason(header); !why.empty()) error += ": " + why;
      // A pasted megabyte is quoted by its start.
      return Fail(number,
                  "'" + w[1] + "' refused '" + (w[2].size() > 64 ? w[2].substr(0, 60) + "..." : w[2]) + "': " + error);
    }
    return true;
  }
  return Fail(number, "'" + w[1] + "' takes no typing");
}

std::string KELSessionRunner::DisabledReason(KELCommandHeader* header) {
  auto* property = dynamic_cast<KELDrwPropertiesHeader*>(header);
  // Only a disabled property header has a reason to give; the empty answer makes the caller leave
  // its message as it is.
  if (!property || property->GetSensitivity() != KELSensDisabled) return "";
  // A view placed by its positioning link: the link holds its angle, or its position unless the
  // link leaves it free.
  const std::string id = header->GetID().str();
  const bool angle = id == "DrwOrientation", position = id == "DrwXPosition" || id == "DrwYPosition";
  // The first object in the work list that explains the state is named. For example, a view made
  // with link=Front and linkangle=1 has a reference view and linkBoolean 1, so typing into
  // DrwOrientation answers that its angle is linked to view 'Front'.
  for (void* object : property->GetWorkList()) {
    KELDrwElement* e = KELDrwElement::Of(static_cast<KELBaseUnknown*>(object));
    if (!e || (e->GetKind() != KELDrwElementKind::View && e->GetKind() != KELDrwElementKind::ViewFrame)) continue;
    const KELDrwPlacementData& p = e->Placed();
    if (!p.referenceView) continue;
    const std::string reference = p.referenceView->GetName().str();
    if (angle && p.linkBoolean)
      return "the angle of view '" + e->GetName().str() + "' is linked to view '" + reference + "'";
    if (position && p.linkMode != 3)
      return "the position of view '" + e->GetName().str() + "' is aligned to view '" + reference + "' by its link";
  }
  const long status = property->GetStatus();
  // Reached when no link explains it: a read-only status is the general reason for a disabled
  // control.
  if (status == KELStatusReadOnly || status == KELStatusMixedReadOnly) return "its objects are read-only";
  return "";
}

bool KELSessionRunner::Menu(const Words& w, int number) {
  if (w.size() != 3) return Fail(number, "menu needs a control and an item");
  KELCommandHeader* header = Shown(w[1], number);
  if (!header) return false;
  KELDialog* widget = WidgetOf(_toolbar, header);
  // The setup menu is looked for by its name first, so that a control with several menus gives
  // that one; only then is any contextual menu taken.
  auto* menu = widget ? dynamic_cast<KELDlgContextualMenu*>(widget->FindChild("DrwHeaderSetupMenu")) : nullptr;
  if (!menu) menu = KELSessionFindWidget<KELDlgContextualMenu>(widget);  // a control's own menu
  if (!menu) return Fail(number, "'" + w[1] + "' has no setup menu");
  auto* item = dynamic_cast<KELDlgPushItem*>(menu->FindChild(w[2].c_str()));
  if (!item) {
    std::string items;
    // The message lists the names that the script has to use. Entries that are not push items are
    // left out, since menu cannot activate them.
    for (KELDialog* i : menu->GetItems())
      if (dynamic_cast<KELDlgPushItem*>(i)) items += (items.empty() ? "" : ", ") + i->GetName().str();
    return Fail(number, "no menu item '" + w[2] + "' in '" + w[1] + "' (items: " + items + ")");
  }
  if (!item->Activate()) return Fail(number, "menu item '" + w[2] + "' is disabled");
  return true;
}

bool KELSessionRunner::Panel(const Words& w, int number) {
  if (w.size() != 3 && w.size() != 4) return Fail(number, "panel needs a control, maybe a value, and ok or cancel");
  // The button is the last word in both forms: panel DrwFontSize ok has no value, and panel
  // DrwFontSize 2 ok has it in word 2.
  const std::string& button = w.back();
  if (button != "ok" && button != "cancel") return Fail(number, "unknown panel button '" + button + "'");
  KELCommandHeader* header = Shown(w[1], number);
  if (!header) return false;
  KELCmdStarter* starter = _toolbar->FindStarter(header);
  KELCmdStarterRep* rep = starter ? starter->GetRep() : nullptr;
  KELDrwEditionPanel* panel = nullptr;
  if (rep)
    for (KELCommand* c : rep->GetChildren())
      if (auto* p = dynamic_cast<KELDrwEditionPanel*>(c); p && !p->IsDestructionRequested()) panel = p;
  if (!panel) return Fail(number, "no open panel for '" + w[1] + "'");
  if (w.size() == 4) {
    double v = 0;
    if (!ParseNumber(w[2], v)) return Fail(number, "bad value '" + w[2] + "' for the panel");
    auto* spinner = KELSessionFindWidget<KELDlgSpinner>(panel);
    if (!spinner) return Fail(number, "the panel of '" + w[1] + "' takes no value");
    // The value is typed before the button is pressed. When it is refused, neither button is
    // pressed and the panel stays open.
    if (!spinner->TypeValue(v)) return Fail(number, "the panel refused " + w[2]);
  }
  bool pressed = button == "ok" ? panel->PressOK() : panel->PressCancel();
  if (!pressed) return Fail(number, "the panel of '" + w[1] + "' did not take " + button);
  return true;
}

bool KELSessionRunner::Creation(int number) {
  std::ostringstream shown;  // printed below the action's state
  // The values are asked through the editor's toolbar interface, as a creation command would ask,
  // and not read from the widgets.
  KELIDrwPropTBManager_var automation(_editor);
  KELIDrwTextProperties* text = nullptr;
  if (!automation || FAILED(automation->GetTextProperties(&text)) || !text)
    return Fail(number, "the toolbars offer no text properties (no toolbar shown?)");
  // Takes over the reference that GetTextProperties returned, so it is released on each way out.
  auto props = KELIDrwTextProperties_var::Adopt(text);
  KELUnicodeString font;
  // Preset, so that a getter that fails without writing leaves a defined value to print.
  double size = 0;
  unsigned char bold = 0, italic = 0;
  int justification = 0;
  // A suffix for the text form, empty when the getter succeeded.
  auto answer = [](HRESULT hr) { return SUCCEEDED(hr) ? std::string() : " (no value)"; };
  std::string a1 = answer(props->GetFontName(font)), a2 = answer(props->GetFontSize(size)),
              a3 = answer(props->GetBold(bold)), a4 = answer(props->GetItalic(italic)),
              a5 = answer(props->GetJustification(justification));
  const std::vector<KELSessionCreationValue> boxes = KELSessionCreationBoxes(*props);
  if (_options.json) {
    shown << "{\"creation\":{\"font\":" << JsonText(font.str()) << ",\"size\":" << size << ",\"bold\":" << int(bold)
          << ",\"italic\":" << int(italic) << ",\"justification\":" << justification;
    for (const KELSessionCreationValue& b : boxes)
      shown << ",\"" << b.name << "\":" << (b.text ? JsonText(b.value) : b.value);
    shown << "}}\n";
  } else {
    // Ends with a newline and one blank; the first separator of the loop below adds the second
    // blank, which gives the indent of two.
    shown << "creation values: font " << (font.str().empty() ? "-" : font.str()) << a1 << ", size " << size << a2
          << ", bold " << int(bold) << a3 << ", italic " << int(italic) << a4 << ", justification " << justification
          << a5 << "\n ";
    for (std::size_t i = 0; i < boxes.size(); ++i)
      shown << (i ? ", " : " ") << boxes[i].name << " " << (boxes[i].value.empty() ? "-" : boxes[i].value)
            << (boxes[i].answered ? "" : " (no value)");
    shown << "\n";
  }
  // The graphic values, once a graphic control is shown.
  bool graphic = false;
  // One graphic control among the shown ones is enough to add the graphic values.
  for (auto& [key, header] : _headers) graphic = graphic || KELSessionIsGraphicKey(key);
  if (graphic) shown << KELSessionCreationGraphics(*props, _options.json);
  // Kept for PlayLine, which prints it after the state; written straight to _out it would come
  // before the line it belongs to.
  _afterState = shown.str();
  return true;
}

void KELSessionRunner::PrintState(const std::string& action, int number) {
  using Row = KELSessionRow;
  std::vector<Row> rows;
  for (auto& [key, header] : _headers) {
    // Null for a header of another class. Such a row has "-" for its status and no mode or
    // work-list detail.
    auto* property = dynamic_cast<KELDrwPropertiesHeader*>(header);
    KELDialog* widget = WidgetOf(_toolbar, header);
    Row r;
    r.id = header->GetID().str();
    r.key = key;
    r.title = header->GetTitle().str();
    r.header = header;
    r.widget = widget;
    unsigned long s = property ? property->GetSensitivity() : 0;
    r.sensitivity = SensitivityName(s);
    r.status = property ? Hex(property->GetStatus()) : "-";
    r.statusName = property ? StatusName(property->GetStatus()) : "";
    // The narrower readers come first. An icon box is made of buttons, so asking for a check
    // button before it would print the state of one of its icons instead of the box's value.
    if (std::string pattern; KELSessionPatternValue(header, pattern)) {
      r.value = pattern;
    } else if (std::string colour; KELSessionColorValue(widget, colour)) {
      r.value = colour;
    } else if (KELDlgIconBox* box = KELSessionIconBox(widget)) {
      r.value = KELSessionIconBoxValue(box);
      if (_options.full) r.detail = KELSessionIconBoxDetail(box);
    } else if (auto* button = KELSessionFindWidget<KELDlgCheckButton>(widget)) {
      r.value = button->GetState() == KELDlgChkOn ? "on" : "off";
    } else if (auto* combo = KELSessionFindWidget<KELDlgCombo>(widget)) {
      int sel = combo->GetSelect();
      // With no line selected the text in the combo's field is shown.
      r.value = sel >= 0 ? combo->GetLineText(sel).str() : combo->GetField().str();
      if (_options.full) r.detail = std::to_string(combo->GetLineCount()) + " lines";
    } else if (auto* spinner = KELSessionFindWidget<KELDlgSpinner>(widget)) {
      // As the user reads it: in the display unit, with the spinner's decimals.
      KELDlgUnitInfo unit = KELDlgGetUnitInfo(spinner->GetUnit());
      // The held value is divided by the unit's factor: with a factor of 0.001, a held 0.0035 is
      // shown as 3.5. FormatNumber then applies the spinner's decimals.
      r.value = spinner->FormatNumber(spinner->GetValue() / unit.toMKS).str();
      if (*unit.symbol) r.value += std::string(" ") + unit.symbol;
    }
    // Description names are blank-padded by the standard.
    while (!r.value.empty() && r.value.back() == ' ') r.value.pop_back();
    // The widget may still hold a value, which was read above, so it is dropped here for the
    // outputs alike.
    if (s == KELSensNeutral) r.value = "";  // a neutral control shows no value
    if (_options.full && property) {
      // A combo in edition mode over two objects reads, for example, "12 lines, edition, 2
      // objects".
      r.detail += (r.detail.empty() ? "" : ", ") + std::string(property->GetMode() ? "creation" : "edition") + ", " +
                  std::to_string(property->GetWorkListSize()) + " objects";
    }
    // What the objects of a neutral control hold is read only when it is printed or drawn.
    if (s == KELSensNeutral && (_options.full || _html)) KELSessionDistinctValues(header, widget, r.distinct);
    rows.push_back(r);
  }
  std::vector<std::string> undo = KELUndoStack::Get().GetUndoNames(), redo = KELUndoStack::Get().GetRedoNames();
  // The drafting errors the action showed the user.
  std::vector<std::string> shown;
  const auto& errors = KELDrwError::GetShownErrors();
  // Starts behind the errors printed before and then moves the mark to the end, so an error is
  // told once. It also picks up what refused lines raised since the last state.
  for (std::size_t i = _errorsSeen; i < errors.size(); ++i) shown.push_back(errors[i].message.str());
  _errorsSeen = errors.size();
  // Called before the JSON branch returns, so the page gets the action in both output forms.
  if (_html) AddPageAction(action, number, rows, undo, redo, shown);
  if (_options.json) {
    // One JSON object on one line per action. Fields that would be empty (status name, detail,
    // errors) are left out, so a reader must take them as optional.
    _out << "{\"line\":" << number << ",\"action\":" << JsonText(action) << ",\"controls\":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& r = rows[i];
      _out << (i ? "," : "") << "{\"id\":" << JsonText(r.id) << ",\"value\":" << JsonText(r.value)
           << ",\"sensitivity\":" << JsonText(r.sensitivity) << ",\"status\":" << JsonText(r.status);
      if (!r.statusName.empty()) _out << ",\"statusName\":" << JsonText(r.statusName);
      if (!r.detail.empty()) _out << ",\"detail\":" << JsonText(r.detail);
      // Json() begins with its own comma, so none is added here.
      if (_options.full && !r.distinct.Empty()) _out << r.distinct.Json();
      _out << "}";
    }
    auto list = [&](const std::vector<std::string>& names) {
      _out << "[";
      for (std::size_t i = 0; i < names.size(); ++i) _out << (i ? "," : "") << JsonText(names[i]);
      _out << "]";
    };
    _out << "],\"undo\":";
    list(undo);
    _out << ",\"redo\":";
    list(redo);
    if (!shown.empty()) {
      _out << ",\"errors\":";
      list(shown);
    }
    _out << "}\n";
    return;
  }
  _out << "> " << action << "\n";
  // A control is printed under its identifier, and beside it the key that showed it when the two
  // differ; the columns are as wide as their longest entry.
  auto label = [](const Row& r) { return r.id == r.key ? r.id : r.id + " (" + r.key + ")"; };
  auto shownValue = [](const Row& r) { return r.value.empty() ? std::string("-") : r.value; };
  // Widths in characters: a value may hold a degree sign.
  auto width = [](const std::string& text) {
    std::size_t n = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "45°" has 4 bytes but
    // counts 3, so the columns stay aligned.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
  };
  // The least widths, which keep the columns steady from one action to the next while the entries
  // are short.
  std::size_t labelWidth = 16, valueWidth = 12;
  for (const Row& r : rows) {
    labelWidth = std::max(labelWidth, width(label(r)));
    valueWidth = std::max(valueWidth, width(shownValue(r)));
  }
  // min keeps the difference at zero for a text wider than its column; without it the unsigned
  // subtraction would wrap and ask for a huge number of blanks. "45°" padded to 12 gets 9.
  auto padded = [&](std::string text, std::size_t to) { return text.append(to - std::min(to, width(text)), ' '); };
  for (const Row& r : rows) {
    const std::string status = r.statusName.empty() ? r.status : r.status + " " + r.statusName;
    _out << "  " << padded(label(r), labelWidth) << " " << padded(shownValue(r), valueWidth) << " "
         << padded(r.sensitivity, 9) << " " << status << (r.detail.empty() ? "" : "  (" + r.detail + ")") << "\n";
    if (_options.full && !r.distinct.Empty()) _out << "    holds: " << r.distinct.Text() << "\n";
  }
  auto join = [](const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
    return s.empty() ? std::string("-") : s;
  };
  for (const std::string& e : shown) _out << "  error: " << e << "\n";
  _out << "  undo: " << join(undo) << " | redo: " << join(redo) << "\n";
}

void KELSessionRunner::PrintReports() {
  // count is the number of reports ever made, while kept may hold only the latest of them, so
  // positions in kept are worked out from its end.
  const auto& kept = KELDiagnostics::Assertions();
  const std::size_t count = KELDiagnostics::AssertionCount();
  if (_reportsSeen >= count) _out << "no new assertion report\n";
  // The mark can stand beyond the count, as show may move it one ahead, so the subtraction is
  // guarded against wrapping.
  std::size_t fresh = count > _reportsSeen ? count - _reportsSeen : 0;
  // With 120 reports made, 10 seen and 100 kept, 110 are new: 10 are told as no longer kept and
  // the 100 kept ones are printed.
  if (fresh > kept.size()) {
    _out << (fresh - kept.size()) << " older reports are no longer kept"
         << (KELGetLogFile().empty() ? std::string() : " (the log file " + KELGetLogFile() + " has them)") << "\n";
    fresh = kept.size();
  }
  for (std::size_t i = kept.size() - fresh; i < kept.size(); ++i) _out << kept[i].formatted;
  // Moves the mark past the lost reports as well, so they are not counted again next time.
  _reportsSeen = count;
}

const char* KELSessionRunner::Tour() {
  return R"(# The built-in tour: texts with different attributes, the text toolbar, a click that
# changes every selected text in one undo step, a typed size below the minimum, undo and redo,
# and creation values read back as a creation command would; at the end the whole toolbar over
# a mixed selection of texts, dimensions and geometry.
make text Title font=SSS1 size=5 bold
make text Note font=SSS1 size=3.5
make text Legend font=SSS2 size=3.5 italic
show DrwFontName DrwFontSize DrwBold DrwItalic DrwUnderline DrwJustifLeft DrwJustifCenter DrwJustifRight
select Title Note
click DrwBold
add Legend
pick DrwFontName SSS3
type DrwFontSize 0.01
undo
undo
redo
click DrwJustifCenter
select none
click DrwItalic
pick DrwFontSize #3
creation
menu DrwFontSize SetPrecision
panel DrwFontSize 2 ok
answer Title readonly
select Title
select none
make dimension Width value=40 tolerance=TOL_NUM2:+0.2/-0.1
make curve Edge colour=255,0,0 thickness=3
make point Corner pointtype=3
make shape Plate colour=0,0,255 pattern="hatch 45° pitch 3"
show DrwStyle DrwStrikeThru DrwOverline DrwSubScript DrwSuperScript DrwTextAnchor DrwTextFrame DrwTextSymbol DrwDimLine DrwTolDescrip DrwTolerance DrwNumDisp DrwPrecision DrwColor DrwLineType DrwThickness DrwPointType DrwPattern DrwXPosition DrwYPosition DrwOrientation DrwJustification DrwXScript DrwXLine
select Note Legend Width Edge Corner Plate
)";
}

bool KELSessionRunner::PlacementAttribute(KELDrwElement* e, const std::string& name, const std::string& value,
                                          KELDrwPlacementData& p, bool& handled, int number) {
  // Assumed to be handled until the last line finds that no name matched. A false answer means
  // that the error has been reported; handled then no longer matters.
  handled = true;
  const bool view = e->GetKind() == KELDrwElementKind::View;
  const bool placed = view || e->GetKind() == KELDrwElementKind::ViewFrame || e->GetKind() == KELDrwElementKind::Text ||
                      e->GetKind() == KELDrwElementKind::Picture || e->GetKind() == KELDrwElementKind::Dimension;
  auto number1 = [&](double& out) {
    // Writes straight into p, which is the caller's working copy, so a refused value does not
    // reach the element.
    if (!ParseNumber(value, out)) return Fail(number, "bad value '" + value + "' for " + name);
    return true;
  };
  auto pair = [&](double& a, double& b) {
    auto comma = value.find(',');
    // Cut at the first comma, with each half a whole number text: "10,20" gives 10 and 20, while
    // "10,20,30" fails because "20,30" is not a number.
    if (comma == std::string::npos || !ParseNumber(value.substr(0, comma), a) ||
        !ParseNumber(value.substr(comma + 1), b))
      return Fail(number, "bad value '" + value + "' for " + name + " (X,Y)");
    return true;
  };
  auto flag = [&](bool& out) {
    if (value != "0" && value != "1") return Fail(number, "bad value '" + value + "' for " + name);
    out = value == "1";
    return true;
  };
  // Refused here with its own message instead of being passed on as unknown, since the name is
  // right and only the object is wrong.
  if (!placed && (name == "x" || name == "y" || name == "angle"))
    return Fail(number, "a " + name + " needs a placed object");
  if (name == "x") return number1(p.x);
  if (name == "y") return number1(p.y);
  if (name == "angle") {
    // Degrees for everything; views and positionings keep radians.
    double degrees = 0;
    if (!number1(degrees)) return false;
    // angle=90 puts about 1.5708 into angle for a view or a positioning, and 90 into degrees for
    // the other placed kinds.
    if (view || e->GetKind() == KELDrwElementKind::ViewFrame) p.angle = degrees * std::numbers::pi / 180;
    else p.degrees = degrees;
    return true;
  }
  const bool viewOnly =
      name == "scale" || name == "origin" || name == "type" || name == "noview" || name == "detail" || name == "centre";
  const bool linkable = name == "link" || name == "linkmode" || name == "linkangle";
  // The link attributes also hold for a positioning, the rest of this group for views only.
  if ((viewOnly && !view) || (linkable && !view && e->GetKind() != KELDrwElementKind::ViewFrame))
    return Fail(number, "'" + name + "' is an attribute of views");
  if (name == "scale") {
    if (!number1(p.scale)) return false;
    // Written as a negated test, so anything that does not compare above 0 is refused.
    if (!(p.scale > 0)) return Fail(number, "a scale must be above 0");
    return true;
  }
  if (name == "origin") return pair(p.frameOriginX, p.frameOriginY);
  if (name == "centre") return pair(p.resultCentreX, p.resultCentreY);
  if (name == "type") {
    double code = 0;
    if (!number1(code)) return false;
    p.viewTypeCode = static_cast<int>(code);
    return true;
  }
  if (name == "noview") {
    bool none = false;
    if (!flag(none)) return false;
    // The attribute is the opposite of the field: noview=1 clears hasView.
    p.hasView = !none;
    return true;
  }
  if (name == "detail") return flag(p.isDetail);
  if (name == "link") {
    // The link holds a pointer to the view, so the view has to be made on an earlier line than the
    // one that links to it.
    KELDrwElement* reference = _document->FindElement(value.c_str());
    if (!reference || reference->GetKind() != KELDrwElementKind::View)
      return Fail(number, "no view '" + value + "' to link to");
    if (reference == e) return Fail(number, "a view cannot be linked to itself");
    p.referenceView = reference;
    return true;
  }
  if (name == "linkmode") {
    double mode = 0;
    if (!number1(mode)) return false;
    p.linkMode = static_cast<int>(mode);
    return true;
  }
  if (name == "linkangle") {
    bool on = false;
    if (!flag(on)) return false;
    // Together with the reference view this is what DisabledReason reads to explain a disabled
    // angle.
    p.linkBoolean = on ? 1 : 0;
    return true;
  }
  // None of the names matched: the caller goes on to its next reader.
  handled = false;
  return true;
}

bool KELSessionRunner::Create(const Words& w, int number) {
  if (w.size() != 3 && w.size() != 4) return Fail(number, "create needs a kind, a name and maybe 'own'");
  const KindName* kind = nullptr;
  for (const KindName& k : kKinds)
    if (w[1] == k.name) kind = &k;
  // An empty step name marks a kind that make knows but that has no creation command.
  if (!kind || KELDrwCreationCommands::StepName(kind->kind).empty())
    return Fail(number, "no creation command for '" + w[1] + "' (text, dimension, curve, point, shape)");
  if (_document->FindElement(w[2].c_str())) return Fail(number, "object '" + w[2] + "' exists already");
  if (w.size() == 4 && w[3] != "own") return Fail(number, "unknown creation option '" + w[3] + "'");
  // The fourth word has been checked to be "own", so the word count alone decides here.
  auto toolbars =
      w.size() == 4 ? KELDrwCreationCommands::Toolbars::OwnObject : KELDrwCreationCommands::Toolbars::FollowSelection;
  KELDrwCreationCommands::Result r = KELDrwCreationCommands::Create(_editor, kind->kind, w[2].c_str(), toolbars);
  // The command is run first and answers through the element; a null one is a refusal.
  if (!r.element) return Fail(number, "'" + w[2] + "' could not be made");
  // What the new object holds, as the toolbar gave it.
  std::ostringstream note;
  note << "created " << w[1] << " " << w[2];
  // The details are written for texts only; another kind is noted by its kind and name.
  if (kind->kind == KELDrwElementKind::Text) {
    const KELDrwTextAttributes& t = r.element->Text();
    note << ": font " << t.fontName.str() << ", size " << KELFormatDouble("%g", t.fontSize) << ", bold " << int(t.bold)
         << ", italic " << int(t.italic) << ", underline " << int(t.underline) << ", overline " << int(t.overline)
         << ", strike " << int(t.strikeThru) << ", super " << int(t.superscript) << ", sub " << int(t.subscript)
         << ", justification " << t.justification << ", anchor " << t.anchorPoint << ", frame " << t.frameName.str()
         << ", symbol " << t.symbol.str();
  }
  // The object exists even when applying the toolbar's values failed, so this is a remark in the
  // note and the line still counts as played.
  note << (FAILED(r.applied) ? " (some values not applied)" : "");
  _note = note.str();
  return true;
}

bool KELSessionRunner::ChangeStandard(const Words& w, int number) {
  if (w.size() != 2) return Fail(number, "standard needs a name");
  KELDrwStandard* standard = KELDrwStandardCatalog::Get().CreateStandard(w[1].c_str());
  // Checked before anything changes, so an unknown name leaves the present standard in place.
  if (!standard) return Fail(number, "no standard '" + w[1] + "'");
  // The document moves to the new standard before the old one loses the runner's reference.
  // _standard must follow, because style lines and later attributes are read against it.
  _document->ChangeStandard(standard);
  if (_standard) _standard->Release();
  _standard = standard;
  return true;
}
