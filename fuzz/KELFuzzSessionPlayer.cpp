/*
 * Feeds script lines to a session runner one at a time and aborts when a rule fails after a line.
 * Play moves what the runner wrote into the last message and printout, refreshes the remembered
 * table of controls, then checks that table and the elements set to null earlier. The table, those
 * elements and the line number carry over between lines, so one player stands for one session.
 */
#include "KELFuzzSessionPlayer.h"

#include "KELDiagnostics.h"
#include "KELDrwFaults.h"
#include "KELFrmLayout.h"
#include "KELFuzzSnapshot.h"
#include "KELFuzzSupport.h"

namespace {
// The rows of the last table printed in out: identifier and sensitivity.
std::vector<std::pair<std::string, std::string>> LastTable(const std::string& out) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    // A line starting with "> " drops the rows so far, which leaves those of the last table. A row
    // "  DrwTolerance 0.2 enabled" then gives the pair DrwTolerance and enabled.
    if (line.rfind("> ", 0) == 0) rows.clear();
    if (line.rfind("  ", 0) != 0 || line.rfind("  undo:", 0) == 0) continue;
    std::vector<std::string> w = KELFuzzWords(line);
    std::string sensitivity;
    // Starts after the identifier and stops at the first state word; a row without one keeps an
    // empty sensitivity.
    for (std::size_t i = 1; i < w.size() && sensitivity.empty(); ++i)
      if (w[i] == "enabled" || w[i] == "disabled" || w[i] == "neutral") sensitivity = w[i];
    if (!w.empty()) rows.emplace_back(w[0], sensitivity);
  }
  return rows;
}

// The script's own lines that write objects, besides the toolbars' actions.
bool WritesAsTheScript(const std::string& action) { return action == "undo" || action == "redo" || action == "set"; }
}  // namespace

KELFuzzSessionPlayer::Fresh::Fresh() {
  KELFuzzFreshFolder("settings");
  KELDiagnostics::Clear();
}

KELFuzzSessionPlayer::KELFuzzSessionPlayer() : _runner(_out, _err, KELSessionOptions{}) {}

KELFuzzSessionPlayer::~KELFuzzSessionPlayer() { KELDiagnostics::Clear(); }

bool KELFuzzSessionPlayer::Play(const std::string& line) {
  ++_number;
  const std::vector<std::string> w = KELFuzzWords(line);
  _printed.clear();
  _message.clear();
  // Handled here without the runner: the line still takes a number, an unknown name is passed
  // over, and the checks below are skipped.
  if (w.size() == 2 && w[0] == "null") {
    if (KELDrwElement* e = _runner.GetDocument()->FindElement(w[1].c_str())) {
      KELDrwFaults(e).SetReportsNull(true);
      _nulled.push_back(e);
      if (KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout()) layout->PropertiesModified();
    }
    return true;
  }
  // Filled in the order of _nulled, which does not change while the line plays, so one index
  // serves both in the comparison below.
  std::vector<KELFuzzElementState> before;
  for (KELDrwElement* e : _nulled) before.push_back({e->Text(), e->Graphic()});
  const bool played = _runner.PlayLine(line, _number);
  _message = _err.str();
  _printed = _out.str();
  _err.str("");
  _out.str("");
  // Output without "> " leaves the earlier rows in force for the checks.
  if (_printed.find("> ") != std::string::npos) _rows = LastTable(_printed);

  for (std::size_t i = 0; i < _rows.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      KEL_FUZZ_CHECK(_rows[i].first != _rows[j].first, "one control shown twice: " + _rows[i].first);
  // The refusal of a disabled control, not a message that quotes a typed text saying so.
  if (!played && w.size() >= 2 && _message == "line " + std::to_string(_number) + ": '" + w[1] + "' is disabled\n")
    for (const auto& row : _rows)
      KEL_FUZZ_CHECK(!(row.first == w[1] && row.second == "enabled"), "an enabled control refused as disabled");
  if (!w.empty() && !WritesAsTheScript(w[0]))
    for (std::size_t i = 0; i < _nulled.size(); ++i)
      KEL_FUZZ_CHECK((KELFuzzElementState{_nulled[i]->Text(), _nulled[i]->Graphic()}) == before[i],
                     "an object that reports null was written by: " + line);
  KEL_FUZZ_CHECK(KELDiagnostics::Assertions().size() <= 2 * KELDiagnostics::KeptEntries &&
                     KELDiagnostics::ErrorLog().size() <= 2 * KELDiagnostics::KeptEntries,
                 "the host's logs grow without bound");
  return played;
}
