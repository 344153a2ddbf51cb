/*
 * Compares pattern descriptions and turns them into a short text and back. Writing picks the form
 * by the dynamic type of the description and joins the hatchings with " + ". Reading splits the
 * text into words, groups them into items at each "+", and fills one hatching per item or builds a
 * solid fill. The small readers check a whole word and write their result only on success, while
 * the hatching reader returns the reason for a refusal as text. The caller's pattern is replaced
 * only once everything has been accepted.
 */
#include "KELPatternVisu.h"

#include <charconv>
#include <cmath>
#include <typeinfo>

KELPatternVisu::~KELPatternVisu() = default;

// Works on the two arguments alone; the object it is called on plays no part. The exact type check
// must come before SameAs, whose overrides cast the other pattern with static_cast and no check of
// their own.
int KELPatternVisu::IsEqual(const KELPatternVisu* a, const KELPatternVisu* b) const {
  if (!a || !b) return a == b ? 1 : 0;
  if (typeid(*a) != typeid(*b)) return 0;
  return a->SameAs(*b) ? 1 : 0;
}

bool KELHatchingPattern::SameAs(const KELPatternVisu& other) const {
  const auto& o = static_cast<const KELHatchingPattern&>(other);
  // The sizes must match before the loop, which indexes both lists with one counter. Hatchings are
  // compared by position and floats exactly, so the same families in another order count as
  // different.
  if (_kind != o._kind || flag != o.flag || _hatchings.size() != o._hatchings.size()) return false;
  for (std::size_t i = 0; i < _hatchings.size(); ++i) {
    const Hatching &x = _hatchings[i], &y = o._hatchings[i];
    if (x.offset != y.offset || x.angle != y.angle || x.pitch != y.pitch || x.thickness != y.thickness ||
        x.lineType != y.lineType || x.color != y.color)
      return false;
  }
  return true;
}

bool KELSolidPattern::SameAs(const KELPatternVisu& other) const {
  const auto& o = static_cast<const KELSolidPattern&>(other);
  return _r == o._r && _g == o._g && _b == o._b;
}

// ---- the short text ----

namespace {
// The sign takes two bytes in UTF-8, so code that strips it must go by its size and not by one
// character.
constexpr std::string_view kDegree = "\xC2\xB0";  // °
const KELHatchingPattern::Hatching kDefaultHatching{};

// The shortest text that reads back as the same float.
std::string Number(float v) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// The shift binds tighter than the mask, so each part is moved down and then cut to eight bits:
// 112 gives "0,0,112".
std::string Rgb(int packed) {
  return std::to_string(packed >> 16 & 0xFF) + "," + std::to_string(packed >> 8 & 0xFF) + "," +
         std::to_string(packed & 0xFF);
}

std::string DescribeHatching(const KELHatchingPattern::Hatching& h) {
  // Angle and pitch are written even at their defaults, because ReadHatching refuses an item that
  // lacks either.
  std::string s = "hatch " + Number(h.angle) + std::string(kDegree) + " pitch " + Number(h.pitch);
  if (h.offset != 0) s += " offset " + Number(h.offset);
  if (h.thickness != kDefaultHatching.thickness) s += " thickness " + std::to_string(h.thickness);
  if (h.lineType != kDefaultHatching.lineType) s += " linetype " + std::to_string(h.lineType);
  if (h.color != kDefaultHatching.color) s += " colour " + Rgb(h.color);
  return s;
}
}  // namespace

// The kind, flag and index of a pattern do not appear in the text, so they are lost on a round
// trip. "empty hatching" and "pattern" are for display only: KELParsePattern refuses both.
std::string KELDescribePattern(const KELPatternVisu* pattern) {
  if (!pattern) return "none";
  if (const auto* solid = dynamic_cast<const KELSolidPattern*>(pattern))
    return "solid " + Rgb(KELPatternRgb(solid->GetRed(), solid->GetGreen(), solid->GetBlue()));
  if (const auto* hatching = dynamic_cast<const KELHatchingPattern*>(pattern)) {
    if (hatching->GetHatchCount() == 0) return "empty hatching";
    std::string s;
    for (int i = 1; i <= hatching->GetHatchCount(); ++i)
      s += (i > 1 ? " + " : "") + DescribeHatching(hatching->GetHatching(i));
    return s;
  }
  return "pattern";
}

namespace {
// The words are views into the text, so they must not outlive the characters it refers to.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // Trailing blanks leave an empty run at the end, which is not a word.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// A finite number written whole, read as the float of the description holds it (so that the
// text written back reads as the same float).
bool ReadFloat(std::string_view word, float& out) {
  float v = 0;
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, v);
  // from_chars stops at the first character it cannot use, so "3mm" is caught by the end check. It
  // also accepts "inf" and "nan", hence the test for a finite value.
  if (ec != std::errc() || p != end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ReadInt(std::string_view word, int low, int high, int& out) {
  int v = 0;
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, v);
  // A number too large for int is reported through ec, so it is refused like any other bad word.
  if (ec != std::errc() || p != end || v < low || v > high) return false;
  out = v;
  return true;
}

bool ReadRgb(std::string_view word, int& packed) {
  int c[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    // The last part takes all that remains, so in "1,2,3,4" it is "3,4", which is not a whole
    // number and fails. "255,128,0" packs to 0xFF8000.
    std::size_t comma = i < 2 ? word.find(',') : word.size();
    if (comma == std::string_view::npos || !ReadInt(word.substr(0, comma), 0, 255, c[i])) return false;
    word = i < 2 ? word.substr(comma + 1) : std::string_view();
  }
  packed = KELPatternRgb(c[0], c[1], c[2]);
  return true;
}

// One "hatch ..." item; an empty answer is success.
std::string ReadHatching(const std::vector<std::string_view>& w, KELHatchingPattern::Hatching& h) {
  if (w.size() < 2) return "a hatching needs its angle, as in \"hatch 45\xC2\xB0 pitch 3\"";
  std::string_view angle = w[1];
  // The sign is optional. A word that is only the sign keeps it and is then refused as a number.
  if (angle.size() > kDegree.size() && angle.substr(angle.size() - kDegree.size()) == kDegree)
    angle.remove_suffix(kDegree.size());
  if (!ReadFloat(angle, h.angle)) return "the angle \"" + std::string(w[1]) + "\" is not a number of degrees";
  bool pitch = false, offset = false, thickness = false, lineType = false, colour = false;
  // After the angle the words come in pairs of key and value, in any order; a key left without a
  // value ends the reading.
  for (std::size_t i = 2; i < w.size(); i += 2) {
    const std::string_view key = w[i];
    if (i + 1 >= w.size()) return "\"" + std::string(key) + "\" needs a value";
    const std::string_view value = w[i + 1];
    // Answers true the first time a key is met and marks it, so a repeated key is an error and
    // does not overwrite the earlier value.
    auto once = [&](bool& seen) {
      const bool first = !seen;
      seen = true;
      return first;
    };
    if (key == "pitch") {
      if (!once(pitch)) return "the pitch is given twice";
      if (!ReadFloat(value, h.pitch) || !(h.pitch > 0))
        return "the pitch \"" + std::string(value) + "\" must be a number above 0";
    } else if (key == "offset") {
      if (!once(offset)) return "the offset is given twice";
      if (!ReadFloat(value, h.offset)) return "the offset \"" + std::string(value) + "\" is not a number";
    } else if (key == "thickness") {
      if (!once(thickness)) return "the thickness is given twice";
      if (!ReadInt(value, 0, 63, h.thickness)) return "the thickness \"" + std::string(value) + "\" is not 0 to 63";
    } else if (key == "linetype") {
      if (!once(lineType)) return "the line type is given twice";
      if (!ReadInt(value, 0, 63, h.lineType)) return "the line type \"" + std::string(value) + "\" is not 0 to 63";
    } else if (key == "colour" || key == "color") {
      if (!once(colour)) return "the colour is given twice";
      if (!ReadRgb(value, h.color)) return "the colour \"" + std::string(value) + "\" is not R,G,B from 0 to 255";
    } else {
      return "unknown word \"" + std::string(key) + "\" (pitch, offset, thickness, linetype, colour)";
    }
  }
  // The default pitch is 0, which the check above would refuse, so it has to be given; the other
  // keys may keep their defaults.
  if (!pitch) return "a hatching needs its pitch, as in \"hatch 45\xC2\xB0 pitch 3\"";
  return {};
}
}  // namespace

bool KELParsePattern(std::string_view text, std::unique_ptr<KELPatternVisu>& out, std::string& error) {
  auto fail = [&](const std::string& why) {
    error = "bad pattern \"" + std::string(text) + "\": " + why;
    return false;
  };
  // Items joined by "+" (several hatchings).
  std::vector<std::vector<std::string_view>> items(1);
  // Only a "+" standing alone as a word separates items: "pitch 3+hatch" yields the word
  // "3+hatch", which fails as a pitch.
  for (std::string_view word : Words(text)) {
    if (word == "+") items.emplace_back();
    else items.back().push_back(word);
  }
  // From here on each item has at least one word, which the [0] accesses below rely on. A single
  // empty item means the text was empty or blank.
  for (const auto& item : items)
    if (item.empty()) return fail(items.size() > 1 ? "nothing on one side of \"+\"" : "no pattern given");
  const std::string_view first = items[0][0];
  if (first == "none" || first == "solid") {
    if (items.size() > 1) return fail("\"" + std::string(first) + "\" stands alone");
    if (first == "none") {
      if (items[0].size() > 1) return fail("\"none\" takes nothing after it");
      out.reset();
      return true;
    }
    int packed = 0;
    if (items[0].size() != 2 || !ReadRgb(items[0][1], packed))
      return fail("a solid fill is \"solid R,G,B\" with each from 0 to 255");
    out = std::make_unique<KELSolidPattern>(packed >> 16, packed >> 8 & 0xFF, packed & 0xFF);
    return true;
  }
  auto hatching = std::make_unique<KELHatchingPattern>(0);
  // The list gets its full size before the loop, since GetHatching hands out references into it
  // and does not check its index.
  hatching->InitHatch(static_cast<int>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i][0] != "hatch")
      return fail("unknown pattern \"" + std::string(items[i][0]) + "\" (hatch, solid or none)");
    std::string why = ReadHatching(items[i], hatching->GetHatching(static_cast<int>(i) + 1));
    if (!why.empty()) return fail(why);
  }
  // Reached only when every item was read; on an earlier failure the half-filled hatching is freed
  // and out keeps its old pattern.
  out = std::move(hatching);
  return true;
}
