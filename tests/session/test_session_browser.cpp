// The tour's page opened in a real browser: headless Chromium loads it and dumps the document it
// built, and every action's toolbar must be there with the states the runner's JSON lines give
// (or the line listed compactly when it changed nothing drawn), with the controls' titles on
// hover and in the legend, neutral controls looking neutral, and an open pattern dialog drawn.
// A screenshot of the page stays in the build tree. Without Chromium the test is skipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "KELSessionHtml.h"
#include "KELSessionRunner.h"
#include "KELTestToolbars.h"

namespace fs = std::filesystem;

namespace {

// What a command printed on standard output, and its exit status.
int RunCommand(const std::string& command, std::string& out) {
  out.clear();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  return pclose(pipe);
}

std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string FindChromium() {
  std::string out;
  for (const char* name : {"chromium", "chromium-browser"})
    if (RunCommand(std::string("command -v ") + name + " 2>/dev/null", out) == 0 && !out.empty()) {
      while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
      return out;
    }
  return {};
}

// The value of a JSON string member after `"name":` at or after from; from moves past it.
std::string JsonMember(const std::string& json, const std::string& name, std::size_t& from) {
  const std::string key = "\"" + name + "\":\"";
  std::size_t at = json.find(key, from);
  if (at == std::string::npos) return "\x01missing";
  std::string value;
  std::size_t i = at + key.size();
  for (; i < json.size() && json[i] != '"'; ++i) {
    if (json[i] == '\\' && i + 1 < json.size()) {
      char e = json[++i];
      if (e == 'u' && i + 4 < json.size()) {
        value += static_cast<char>(std::stoi(json.substr(i + 1, 4), nullptr, 16));
        i += 4;
      } else {
        value += e;
      }
    } else {
      value += json[i];
    }
  }
  from = i + 1;
  return value;
}

// The attribute of an element's start tag, as the browser serialised it, unescaped.
std::string Attribute(const std::string& tag, const std::string& name) {
  const std::string key = " " + name + "=\"";
  std::size_t at = tag.find(key);
  if (at == std::string::npos) return "\x01missing";
  std::size_t end = tag.find('"', at + key.size());
  std::string raw = tag.substr(at + key.size(), end - at - key.size()), out;
  const std::pair<const char*, char> entities[] = {{"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
                                                   {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
  for (std::size_t i = 0; i < raw.size(); ++i) {
    bool replaced = false;
    if (raw[i] == '&')
      for (const auto& [entity, c] : entities)
        if (raw.compare(i, std::strlen(entity), entity) == 0) {
          out += c;
          i += std::strlen(entity) - 1;
          replaced = true;
          break;
        }
    if (!replaced) out += raw[i];
  }
  return out;
}

std::string Unescape(const std::string& html) { return Attribute(" x=\"" + html + "\"", "x"); }

struct Control {
  std::string id, value, sensitivity, status;
  std::string body;   // the control's inner document
  std::string hover;  // what it shows on hover
  std::string title;  // its title from the catalog
};

// What a section draws beside its controls.
struct Section {
  std::vector<Control> controls;
  std::vector<std::string> legend;  // the legend's entries, in order
  std::string dialog;               // an open dialog, drawn; empty when none
};

// The controls drawn in the section of each action line, in order, with the legend and dialog.
std::map<int, Section> DrawnSections(const std::string& dom) {
  std::map<int, Section> out;
  const std::string section = "<section class=\"action\"";
  for (std::size_t at = dom.find(section); at != std::string::npos;) {
    std::size_t next = dom.find(section, at + 1);
    std::string part = dom.substr(at, next == std::string::npos ? std::string::npos : next - at);
    const int line = std::atoi(Attribute(part.substr(0, part.find('>')), "data-line").c_str());
    Section& drawn = out[line];
    const std::size_t legendAt = part.find("<ol class=\"legend\">");
    const std::string toolbar = part.substr(0, legendAt);
    const std::string control = "<div class=\"control ";
    for (std::size_t c = toolbar.find(control); c != std::string::npos;) {
      std::size_t cn = toolbar.find(control, c + 1);
      std::string piece = toolbar.substr(c, cn == std::string::npos ? std::string::npos : cn - c);
      const std::string tag = piece.substr(0, piece.find('>'));
      drawn.controls.push_back({Attribute(tag, "data-id"), Attribute(tag, "data-value"),
                                Attribute(tag, "data-sensitivity"), Attribute(tag, "data-status"), piece,
                                Attribute(tag, "data-hover"), Attribute(tag, "data-title")});
      c = cn;
    }
    if (legendAt != std::string::npos) {
      const std::string legend = part.substr(legendAt, part.find("</ol>", legendAt) - legendAt);
      for (std::size_t li = legend.find("</span>"); li != std::string::npos; li = legend.find("</span>", li + 1))
        drawn.legend.push_back(Unescape(legend.substr(li + 7, legend.find("</li>", li) - li - 7)));
    }
    if (std::size_t d = part.find("<div class=\"dialog\""); d != std::string::npos)
      drawn.dialog = part.substr(d, part.find("<div class=\"buttons\">", d) - d);
    at = next;
  }
  return out;
}

// The lines listed compactly, as changing nothing drawn.
std::vector<int> QuietLines(const std::string& dom) {
  std::vector<int> out;
  for (std::size_t at = dom.find("<ul class=\"quiet\""); at != std::string::npos;
       at = dom.find("<ul class=\"quiet\"", at + 1)) {
    const std::string list = dom.substr(at, dom.find("</ul>", at) - at);
    for (std::size_t li = list.find("<li "); li != std::string::npos; li = list.find("<li ", li + 1))
      out.push_back(std::atoi(Attribute(list.substr(li, list.find('>', li) - li), "data-line").c_str()));
  }
  return out;
}

// How many times a text stands in another.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The text a widget shows in its field, or a marker when the control draws no field.
std::string ShownText(const std::string& body) {
  const std::string key = "<span class=\"shown\">";
  std::size_t at = body.find(key);
  if (at == std::string::npos) return "\x01none";
  std::size_t end = body.find("</span>", at);
  std::string text = Unescape(body.substr(at + key.size(), end - at - key.size()));
  const std::string unit = "<span class=\"unit\">";
  if (std::size_t u = body.find(unit, end); u != std::string::npos) {
    std::size_t ue = body.find("</span>", u);
    std::string symbol = Unescape(body.substr(u + unit.size(), ue - u - unit.size()));
    if (!symbol.empty()) text += " " + symbol;
  }
  return text;
}

// "#rrggbb" of a JSON colour value "R,G,B".
std::string CssColor(const std::string& rgb) {
  unsigned int c[3] = {0, 0, 0};
  if (std::sscanf(rgb.c_str(), "%u,%u,%u", &c[0], &c[1], &c[2]) != 3)
    return "\x01"
           "bad colour " +
           rgb;
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", c[0] & 0xFF, c[1] & 0xFF, c[2] & 0xFF);
  return css;
}

// Plays the script with --json --full into a page, opens the page in Chromium and checks every
// action's toolbar against the JSON lines; the screenshot is NAME.png beside the page.
void CheckPageInBrowser(const std::string& chromium, const std::string& name, std::istream& script) {
  KELTestSettingsFolder settings;
  const fs::path out = fs::path(KEL_TEST_BINARY_DIR) / "session-page";
  fs::create_directories(out);
  const fs::path page = out / (name + ".html");
  std::ostringstream json, err;
  {
    KELSessionOptions options;
    options.json = true;
    options.full = true;
    options.html = page.string();
    KELSessionRunner runner(json, err, options);
    runner.Play(script);
    std::string error;
    std::vector<std::string> missing;
    ASSERT_TRUE(runner.WriteHtml(error, &missing)) << error;
    EXPECT_TRUE(missing.empty()) << name << ": every icon exists: " << missing.front();
  }
  KELTestResetHostState();

  // A fresh profile, nothing fetched, no sandbox only where it cannot work (as root).
  const fs::path profile = out / ("profile-" + name);
  fs::remove_all(profile);
  std::string flags =
      " --headless --disable-gpu --no-first-run --disable-background-networking"
      " --disable-component-update --disable-sync --hide-scrollbars --user-data-dir=" +
      Quoted(profile.string());
  if (geteuid() == 0) flags += " --no-sandbox";
  const std::string url = Quoted("file://" + page.string());
  std::string dom, ignored;
  ASSERT_EQ(RunCommand(Quoted(chromium) + flags + " --dump-dom " + url + " 2>/dev/null", dom), 0);
  ASSERT_NE(dom.find("<h1>Drafting session</h1>"), std::string::npos) << dom.substr(0, 500);
  const fs::path shot = out / (name + ".png");
  fs::remove(shot);
  RunCommand(Quoted(chromium) + flags + " --window-size=1200,2400 --screenshot=" + Quoted(shot.string()) + " " + url +
                 " >/dev/null 2>&1",
             ignored);
  EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 0) << "the screenshot " << shot;

  // Each JSON line of an action against the section the browser built for it; a line listed
  // compactly shows what the action before it showed.
  const auto drawn = DrawnSections(dom);
  const std::vector<int> quiet = QuietLines(dom);
  std::istringstream lines(json.str());
  std::string line, previous = "\x01none", dialogRows;
  int actions = 0, lastLine = 0;
  std::size_t dialogs = 0;
  while (std::getline(lines, line)) {
    // What the dialog a press opened lists, and the row picked in it, told after the state.
    if (line.rfind("{\"note\":\"dialog ", 0) == 0 && drawn.count(lastLine)) {
      const std::string& dialog = drawn.at(lastLine).dialog;
      EXPECT_FALSE(dialog.empty()) << name << " line " << lastLine << ": the dialog is drawn";
      std::size_t from = 0;
      const std::string note = JsonMember(line, "note", from);
      const std::size_t rows = Count(dialog, "<div class=\"row\"") + Count(dialog, "<div class=\"row picked\"");
      EXPECT_EQ(rows, Count(note, ", #") + 1) << name << " line " << lastLine << ": " << note;
      EXPECT_EQ(Count(dialog, "<svg"), rows) << name << ": every row has its picture";
      EXPECT_EQ(Count(dialog, "<desc>0 primitives"), 0u) << name << ": every row's picture draws its pattern";
      const std::size_t picked = note.find("; picked #");
      const std::string pickedRow = picked == std::string::npos ? "-1" : note.substr(picked + 10);
      EXPECT_EQ(Attribute(dialog.substr(0, dialog.find('>')), "data-picked"), pickedRow)
          << name << " line " << lastLine;
      EXPECT_EQ(Count(dialog, "class=\"row picked\""), pickedRow == "-1" ? 0u : 1u) << name << " line " << lastLine;
      ++dialogs;
    }
    if (line.rfind("{\"line\":", 0) != 0) continue;  // creation values are not an action's state
    ++actions;
    const int number = std::atoi(line.c_str() + 8);
    lastLine = number;
    // What the page draws of the state: each control's identifier, value, sensitivity and status
    // (the work-list sizes of --full are not drawn), and the history.
    std::string state;
    for (std::size_t at = line.find("{\"id\":"); at != std::string::npos; at = line.find("{\"id\":", at + 1)) {
      std::size_t p = at;
      for (const char* member : {"id", "value", "sensitivity", "status"}) state += JsonMember(line, member, p) + "|";
    }
    state += line.substr(line.find("],\"undo\":"));
    const std::string before = previous;
    previous = state;
    auto it = drawn.find(number);
    if (std::find(quiet.begin(), quiet.end(), number) != quiet.end()) {
      EXPECT_EQ(it, drawn.end()) << name << " line " << number << " is drawn once";
      EXPECT_TRUE(state == before || (before == "\x01none" && line.find("\"controls\":[]") != std::string::npos))
          << name << " line " << number << " is listed as changing nothing, yet shows " << state << "\nafter "
          << before;
      continue;
    }
    if (it == drawn.end()) {
      ADD_FAILURE() << name << ": no section for line " << number;
      continue;
    }
    std::vector<Control> expected;
    std::vector<std::vector<std::pair<std::string, std::string>>> holds;  // (value, count) per control
    std::size_t from = line.find("\"controls\":[");
    const std::size_t end = line.find("],\"undo\":");
    while (true) {
      std::size_t at = line.find("{\"id\":", from);
      if (at == std::string::npos || at > end) break;
      Control c;
      c.id = JsonMember(line, "id", at);
      c.value = JsonMember(line, "value", at);
      c.sensitivity = JsonMember(line, "sensitivity", at);
      c.status = JsonMember(line, "status", at);
      expected.push_back(c);
      // What a neutral control's objects hold, up to the next control.
      std::size_t next = line.find("{\"id\":", at);
      if (next == std::string::npos || next > end) next = end;
      auto& held = holds.emplace_back();
      for (std::size_t v = line.find("{\"value\":", at); v < next; v = line.find("{\"value\":", v + 1)) {
        std::size_t p = v;
        const std::string value = JsonMember(line, "value", p);
        const std::size_t count = line.find("\"count\":", p) + 8;
        held.emplace_back(value, line.substr(count, line.find('}', count) - count));
      }
      from = at;
    }
    EXPECT_EQ(it->second.controls.size(), expected.size()) << name << " line " << number;
    EXPECT_EQ(it->second.legend.size(), expected.size()) << name << " line " << number << ": the legend";
    if (it->second.controls.size() != expected.size() || it->second.legend.size() != expected.size()) continue;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Control& e = expected[i];
      const Control& d = it->second.controls[i];
      const std::string where = name + " line " + std::to_string(number) + " " + e.id;
      EXPECT_EQ(d.id, e.id) << where;
      EXPECT_EQ(d.value, e.value) << where;
      EXPECT_EQ(d.sensitivity, e.sensitivity) << where;
      EXPECT_EQ(d.status, e.status) << where;
      // What the widget draws: a field shows the value, a colour combo its swatch (and the
      // colour's name); a lone check button is pressed when on.
      const bool colour = d.body.find("data-widget=\"KELComboColor\"") != std::string::npos;
      const std::string shown = ShownText(d.body);
      if (colour) {
        const std::string swatch = "data-color=\"" + (e.value.empty() ? "" : CssColor(e.value)) + "\"";
        EXPECT_EQ(d.body.find("data-color=") != std::string::npos, !e.value.empty()) << where;
        if (!e.value.empty()) {
          EXPECT_NE(d.body.find(swatch), std::string::npos) << where << ": " << swatch;
        }
      } else if (shown != "\x01none") {
        EXPECT_EQ(shown, e.value) << where;
      }
      const bool check = d.body.find("data-widget=\"KELDlgCheckButton\"") != std::string::npos &&
                         d.body.find("class=\"iconbox") == std::string::npos;
      if (check) {
        EXPECT_EQ(d.body.find("data-pressed=\"true\"") != std::string::npos, e.value == "on") << where;
      }
      if (e.sensitivity == "disabled") {
        EXPECT_NE(d.body.find("sens-disabled"), std::string::npos) << where;
      }
      if (e.sensitivity == "neutral") {
        EXPECT_EQ(d.body.find("data-pressed=\"true\""), std::string::npos) << where;
      }
      // A neutral control has a look of its own, which no other control has.
      const bool neutralLook =
          d.body.find(" neutral\"") != std::string::npos || d.body.find(" neutral ") != std::string::npos;
      EXPECT_EQ(neutralLook, e.sensitivity == "neutral") << where;
      // Its title from the catalog on hover and in the legend; no hover names an icon.
      EXPECT_NE(d.title, e.id) << where << ": a title, not the identifier";
      EXPECT_EQ(d.hover.rfind(d.title, 0), 0u) << where << ": " << d.hover;
      EXPECT_EQ(it->second.legend[i], d.title) << where;
      EXPECT_EQ(d.body.find("title=\"I_"), std::string::npos) << where;
      // The hover of a neutral control names each value the JSON gives, with its count.
      for (const auto& [value, count] : holds[i]) {
        EXPECT_NE(d.hover.find(value + " \u00d7" + count), std::string::npos) << where << ": " << d.hover;
      }
      if (holds[i].empty()) {
        EXPECT_EQ(d.hover.find("holds:"), std::string::npos) << where;
      }
    }
  }
  EXPECT_EQ(static_cast<std::size_t>(actions), drawn.size() + quiet.size())
      << name << ": one section or compact line per action";
  EXPECT_GT(actions, 10) << name;
  if (name == "pattern") {
    EXPECT_GT(dialogs, 0u) << name << ": the dialog a press opened is drawn";
  }
}

}  // namespace

TEST(SessionPageInBrowser, EveryActionsToolbarIsThereWithTheStatesOfTheJsonOutput) {
  const std::string chromium = FindChromium();
  if (chromium.empty()) GTEST_SKIP() << "no Chromium (tools/install-chromium installs it as root)";
  fs::remove_all(fs::path(KEL_TEST_BINARY_DIR) / "session-page");
  std::istringstream tour(KELSessionRunner::Tour());
  CheckPageInBrowser(chromium, "tour", tour);
  // The graphic toolbar: colour swatches, attribute combos and what their mixed selections hold.
  std::ifstream graphic(KEL_EXAMPLES_DIR "/graphic-toolbar.session");
  ASSERT_TRUE(graphic) << KEL_EXAMPLES_DIR;
  CheckPageInBrowser(chromium, "graphic-toolbar", graphic);
  // The pattern chooser: its dialog drawn with its rows' pictures and the picked row.
  std::ifstream pattern(KEL_EXAMPLES_DIR "/pattern.session");
  ASSERT_TRUE(pattern) << KEL_EXAMPLES_DIR;
  CheckPageInBrowser(chromium, "pattern", pattern);
}
