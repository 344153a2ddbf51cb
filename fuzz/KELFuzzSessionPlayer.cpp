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
    if (line.rfind("> ", 0) == 0) rows.clear();
    if (line.rfind("  ", 0) != 0 || line.rfind("  undo:", 0) == 0) continue;
    std::vector<std::string> w = KELFuzzWords(line);
    std::string sensitivity;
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

KELFuzzSessionPlayer::KELFuzzSessionPlayer() : runner_(out_, err_, KELSessionOptions{}) {}

KELFuzzSessionPlayer::~KELFuzzSessionPlayer() { KELDiagnostics::Clear(); }

bool KELFuzzSessionPlayer::Play(const std::string& line) {
  ++number_;
  const std::vector<std::string> w = KELFuzzWords(line);
  printed_.clear();
  message_.clear();
  if (w.size() == 2 && w[0] == "null") {
    if (KELDrwElement* e = runner_.GetDocument()->FindElement(w[1].c_str())) {
      KELDrwFaults(e).SetReportsNull(true);
      nulled_.push_back(e);
      if (KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout()) layout->PropertiesModified();
    }
    return true;
  }
  std::vector<KELFuzzElementState> before;
  for (KELDrwElement* e : nulled_) before.push_back({e->Text(), e->Graphic()});
  const bool played = runner_.PlayLine(line, number_);
  message_ = err_.str();
  printed_ = out_.str();
  err_.str("");
  out_.str("");
  if (printed_.find("> ") != std::string::npos) rows_ = LastTable(printed_);

  for (std::size_t i = 0; i < rows_.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      KEL_FUZZ_CHECK(rows_[i].first != rows_[j].first, "one control shown twice: " + rows_[i].first);
  // The refusal of a disabled control, not a message that quotes a typed text saying so.
  if (!played && w.size() >= 2 && message_ == "line " + std::to_string(number_) + ": '" + w[1] + "' is disabled\n")
    for (const auto& row : rows_)
      KEL_FUZZ_CHECK(!(row.first == w[1] && row.second == "enabled"), "an enabled control refused as disabled");
  if (!w.empty() && !WritesAsTheScript(w[0]))
    for (std::size_t i = 0; i < nulled_.size(); ++i)
      KEL_FUZZ_CHECK((KELFuzzElementState{nulled_[i]->Text(), nulled_[i]->Graphic()}) == before[i],
                     "an object that reports null was written by: " + line);
  KEL_FUZZ_CHECK(KELDiagnostics::Assertions().size() <= 2 * KELDiagnostics::KeptEntries &&
                     KELDiagnostics::ErrorLog().size() <= 2 * KELDiagnostics::KeptEntries,
                 "the host's logs grow without bound");
  return played;
}
