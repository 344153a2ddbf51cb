// The session runner on any script. Besides the runner's own actions, a line "null NAME" deletes
// the object as far as the toolbars can tell: it reports itself null from then on, and the host
// announces that objects changed, as it does after a deletion. After every line:
// a table of the toolbars lists each control once; a control refused as disabled is not shown
// enabled; no action but undo and redo changes an object that reports null; the host's logs stay
// bounded however long the session.
#include <sstream>

#include "KELDiagnostics.h"
#include "KELDrwFaults.h"
#include "KELFrmLayout.h"
#include "KELFuzzSnapshot.h"
#include "KELFuzzSupport.h"
#include "KELSessionRunner.h"

namespace {
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The rows of the last table printed in out: identifier and sensitivity.
std::vector<std::pair<std::string, std::string>> LastTable(const std::string& out) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("> ", 0) == 0) rows.clear();
    if (line.rfind("  ", 0) != 0 || line.rfind("  undo:", 0) == 0) continue;
    std::vector<std::string> w = Words(line);
    std::string sensitivity;
    for (std::size_t i = 1; i < w.size() && sensitivity.empty(); ++i)
      if (w[i] == "enabled" || w[i] == "disabled" || w[i] == "neutral") sensitivity = w[i];
    if (!w.empty()) rows.emplace_back(w[0], sensitivity);
  }
  return rows;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KELFuzzFreshFolder("settings");
  KELDiagnostics::Clear();
  std::ostringstream out, err;
  {
    KELSessionRunner runner(out, err, KELSessionOptions{});
    KELDocument* document = runner.GetDocument();
    std::vector<KELDrwElement*> nulled;
    std::vector<std::pair<std::string, std::string>> rows;  // of the last table printed
    int number = 0;
    for (const std::string& line : KELFuzzLines(KELFuzzText(data, size))) {
      ++number;
      std::vector<std::string> w = Words(line);
      if (w.size() == 2 && w[0] == "null") {
        if (KELDrwElement* e = document->FindElement(w[1].c_str())) {
          KELDrwFaults(e).SetReportsNull(true);
          nulled.push_back(e);
          if (KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout()) layout->PropertiesModified();
        }
        continue;
      }
      std::vector<KELFuzzElementState> before;
      for (KELDrwElement* e : nulled) before.push_back({e->Text(), e->Graphic()});
      const bool played = runner.PlayLine(line, number);
      const std::string message = err.str(), printed = out.str();
      err.str("");
      out.str("");
      if (printed.find("> ") != std::string::npos) rows = LastTable(printed);

      for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
          KEL_FUZZ_CHECK(rows[i].first != rows[j].first, "one control shown twice: " + rows[i].first);
      if (!played && w.size() >= 2 && message.find("'" + w[1] + "' is disabled") != std::string::npos)
        for (const auto& row : rows)
          KEL_FUZZ_CHECK(!(row.first == w[1] && row.second == "enabled"), "an enabled control refused as disabled");
      if (!w.empty() && w[0] != "undo" && w[0] != "redo")
        for (std::size_t i = 0; i < nulled.size(); ++i)
          KEL_FUZZ_CHECK((KELFuzzElementState{nulled[i]->Text(), nulled[i]->Graphic()}) == before[i],
                         "an object that reports null was written by: " + line);
      KEL_FUZZ_CHECK(KELDiagnostics::Assertions().size() <= 2 * KELDiagnostics::KeptEntries &&
                         KELDiagnostics::ErrorLog().size() <= 2 * KELDiagnostics::KeptEntries,
                     "the host's logs grow without bound");
    }
  }
  KELDiagnostics::Clear();
  return 0;
}
