// The tolerance value control on any typed text. The first line sets the scene, "DISPLAY
// DESCRIPTION DECIMAL" (a numerical display and a tolerance description of the ISO standard, the
// user's decimal character; what is missing or unknown takes NUM.DIMM, TOL_NUM2 and "."); every
// other line is typed into the field of a selected dimension of 40 mm. Besides what the
// sanitizers catch, two soft checks (told and counted, not fatal, while the tolerance reader is
// being mended):
// - no silent change: a text of deviations ("+-0.05", "+0,2/-1e-3") that the field takes shows
//   the same deviations afterwards;
// - round trip: typing back the text the field shows leaves the dimension's tolerance as it is.
#include <cctype>
#include <cmath>
#include <optional>

#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELEnvironment.h"
#include "KELFuzzSessionPlayer.h"
#include "KELFuzzSupport.h"

namespace {
const char* const kDisplays[] = {"NUM.DIMM", "NUM,DIMM", "NUM.CM",   "NUM.M",    "NUM,M",
                                 "NUM.UM",   "NUM.INCH", "NUM,INCH", "NUM.FOOT", "FT_IN.DEC"};
const char* const kDescriptions[] = {"TOL_NUM1", "TOL_NUM2", "TOL_NUM_UM", "TOL_ALP1", "TOL_ALP2",
                                     "TOL_ALP3", "TOL_MULT", "TOL_RES1",   "TOL_RES2"};

template <std::size_t N>
const char* Known(const std::vector<std::string>& words, std::size_t i, const char* const (&names)[N]) {
  if (i < words.size())
    for (const char* name : names)
      if (words[i] == name) return name;
  return names[i == 0 ? 0 : 1];
}

// A number as a drafter writes it: digits with one decimal character ('.' or the user's) and an
// optional exponent; pos moves past it.
std::optional<double> Number(const std::string& s, std::size_t& pos, char decimal) {
  std::string digits;
  std::size_t i = pos;
  bool point = false, any = false;
  for (; i < s.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i]))) {
      digits += s[i];
      any = true;
    } else if ((s[i] == '.' || s[i] == decimal) && !point) {
      digits += '.';
      point = true;
    } else {
      break;
    }
  }
  if (!any) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t e = i + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    if (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) {
      digits += s.substr(i, e - i);
      for (i = e; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) digits += s[i];
    }
  }
  pos = i;
  const double v = std::strtod(digits.c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> Signed(const std::string& s, std::size_t& pos, char decimal) {
  double sign = 1;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) sign = s[pos++] == '-' ? -1 : 1;
  std::optional<double> v = Number(s, pos, decimal);
  if (v) *v *= sign;
  return v;
}

// Deviations read from "+-N" or "A/B" (upper, lower), without the field's reader; none for any
// other text.
std::optional<std::pair<double, double>> Deviations(const std::string& s, char decimal) {
  std::size_t pos = 0;
  if (s.rfind("+-", 0) == 0) {
    pos = 2;
    std::optional<double> v = Number(s, pos, decimal);
    if (!v || pos != s.size()) return std::nullopt;
    return std::pair{*v, -*v};
  }
  std::optional<double> upper = Signed(s, pos, decimal);
  if (!upper || pos >= s.size() || s[pos] != '/') return std::nullopt;
  ++pos;
  std::optional<double> lower = Signed(s, pos, decimal);
  if (!lower || pos != s.size()) return std::nullopt;
  return std::pair{*upper, *lower};
}

bool Close(double a, double b) { return std::fabs(a - b) <= 1e-5 * std::max(std::fabs(a), std::fabs(b)) + 1e-300; }

// What the field shows in the last table printed, or none.
std::optional<std::string> Shown(const std::string& printed) {
  std::optional<std::string> shown;
  std::size_t at = 0;
  while ((at = printed.find("\n  DrwTolerance ", at)) != std::string::npos) {
    at += 16;
    std::size_t start = printed.find_first_not_of(' ', at);
    std::size_t end = printed.find(" enabled", start);
    const std::size_t disabled = printed.find(" disabled", start), line = printed.find('\n', start);
    if (disabled < end) end = disabled;
    if (start == std::string::npos || end == std::string::npos || end > line) continue;
    shown = printed.substr(start, end - start);
    shown->erase(shown->find_last_not_of(' ') + 1);
  }
  return shown;
}

struct Tolerance {
  std::string name, firstFit, secondFit;
  double upper, lower;
  friend bool operator==(const Tolerance&, const Tolerance&) = default;
};
Tolerance Of(KELDrwElement* dimension) {
  const KELDrwDimComponentData& c = dimension->Dimension().main;
  return {c.toleranceName.str(), c.firstFit.str(), c.secondFit.str(), c.upper, c.lower};
}
std::string Describe(const Tolerance& t) {
  return t.name + " " + KELFormatDouble("%.17g", t.upper) + "/" + KELFormatDouble("%.17g", t.lower) + " " + t.firstFit +
         "/" + t.secondFit;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = KELFuzzLines(KELFuzzText(data, size), 65);
  const std::vector<std::string> scene = KELFuzzWords(lines.empty() ? std::string() : lines[0]);
  const std::string display = Known(scene, 0, kDisplays), description = Known(scene, 1, kDescriptions);
  const char decimal = scene.size() > 2 && scene[2] == "," ? ',' : '.';
  KELSysSetLocalDecimalChar(decimal);
  {
    KELFuzzSessionPlayer player;
    player.Play("make dimension M type=distance value=40 tolerance=" + description + ":+0.2/-0.1 display=" + display);
    player.Play("show DrwTolDescrip DrwTolerance DrwNumDisp");
    player.Play("select M");
    KELDrwElement* dimension = player.Runner().GetDocument()->FindElement("M");
    for (std::size_t i = 1; i < lines.size(); ++i) {
      std::string typed = lines[i];
      if (typed.size() > 128 || typed.find_first_not_of(" \t\r") == std::string::npos) continue;
      const Tolerance before = Of(dimension);
      player.Play("type DrwTolerance " + typed);
      const bool refused = player.Printed().find("\n  error: ") != std::string::npos || !player.Message().empty();
      const std::optional<std::string> shown = Shown(player.Printed());
      if (refused || !shown) {
        KEL_FUZZ_SOFT_CHECK(Of(dimension) == before, "a refused text changed the tolerance: " + typed);
        continue;
      }
      typed.erase(0, typed.find_first_not_of(" \t"));
      typed.erase(typed.find_last_not_of(" \t\r") + 1);
      if (const auto asTyped = Deviations(typed, decimal)) {
        const auto asShown = Deviations(*shown, decimal);
        KEL_FUZZ_SOFT_CHECK(asShown && Close(asShown->first, asTyped->first) && Close(asShown->second, asTyped->second),
                            "typed '" + typed + "', the field shows '" + *shown + "'");
      }
      const Tolerance held = Of(dimension);
      if (*shown == "-" || shown->find(' ') != std::string::npos) continue;
      player.Play("type DrwTolerance " + *shown);
      KEL_FUZZ_SOFT_CHECK(Of(dimension) == held, "typing back '" + *shown + "' (after '" + typed + "') changed " +
                                                     Describe(held) + " into " + Describe(Of(dimension)));
    }
  }
  KELSysSetLocalDecimalChar('.');
  return 0;
}
