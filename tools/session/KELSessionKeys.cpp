/*
 * Walks the factory's key list through GetKey until it answers null, once to describe the keys and
 * once to match a mistyped word against them. The description makes a real header for a key, gives
 * it its texts, copies them and releases it; the printed table works on these copies alone. The
 * matching compares lower-cased names by edit distance and makes no header.
 */
#include "KELSessionKeys.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "KELDrwAttributeComboHeader.h"
#include "KELDrwCheckButtonHeader.h"
#include "KELDrwComboColorHeader.h"
#include "KELDrwComboHeader.h"
#include "KELDrwComboLineTypeHeader.h"
#include "KELDrwComboSymbolHeader.h"
#include "KELDrwComboThicknessHeader.h"
#include "KELDrwGraphicChooserHeader.h"
#include "KELDrwHeaderEngineeringSymbols.h"
#include "KELDrwIconBoxHeader.h"
#include "KELDrwPropTbServices.h"
#include "KELDrwSpinnerHeader.h"
#include "KELDrwToolbarRepServices.h"

// The first class that matches gives the name, so a class derived from another one listed here has
// to be tested before its base. A null header fails each cast and answers "control".
std::string KELSessionControlKind(KELCommandHeader* header) {
  if (dynamic_cast<KELDrwCheckButtonHeader*>(header)) return "check button";
  if (dynamic_cast<KELDrwComboColorHeader*>(header)) return "colour combo";
  if (dynamic_cast<KELDrwComboLineTypeHeader*>(header)) return "line-type combo";
  if (dynamic_cast<KELDrwComboThicknessHeader*>(header)) return "thickness combo";
  if (dynamic_cast<KELDrwComboSymbolHeader*>(header)) return "point-type combo";
  if (dynamic_cast<KELDrwAttributeComboHeader*>(header)) return "attribute combo";
  if (dynamic_cast<KELDrwComboHeader*>(header)) return "combo";
  if (dynamic_cast<KELDrwSpinnerHeader*>(header)) return "spinner";
  if (dynamic_cast<KELDrwIconBoxHeader*>(header)) return "icon box";
  if (dynamic_cast<KELDrwGraphicChooserHeader*>(header)) return "chooser";
  if (dynamic_cast<KELDrwHeaderEngineeringSymbols*>(header)) return "symbol box";
  return "control";
}

std::vector<KELSessionKey> KELSessionKeys() {
  std::vector<KELSessionKey> keys;
  for (int i = 0; const char* key = KELDrwPropTbServices::GetKey(i); ++i) {
    KELSessionKey k{key, KELDrwPropTbServices::GetKeyToolbar(i), "", "", ""};
    // A key whose header cannot be made stays in the list, with its kind, identifier and title
    // empty.
    if (KELCommandHeader* header = KELDrwPropTbServices::CreatePropHeader(key, 0)) {
      KELDrwToolbarRepServices::SetHeaderTexts(header);  // as a toolbar showing it does
      k.kind = KELSessionControlKind(header);
      k.id = header->GetID().str();
      k.title = header->GetTitle().str();
      header->Release();
    }
    keys.push_back(k);
  }
  return keys;
}

void KELSessionPrintKeys(std::ostream& out) {
  const std::vector<KELSessionKey> keys = KELSessionKeys();
  KELSessionKey head{"key", "toolbar", "control", "identifier", "title"};
  std::size_t width[4] = {head.key.size(), head.toolbar.size(), head.kind.size(), head.id.size()};
  for (const KELSessionKey& k : keys) {
    width[0] = std::max(width[0], k.key.size());
    width[1] = std::max(width[1], k.toolbar.size());
    width[2] = std::max(width[2], k.kind.size());
    width[3] = std::max(width[3], k.id.size());
  }
  auto line = [&](const KELSessionKey& k) {
    // The width is at least the length of the text, so the subtraction cannot wrap: a 7-byte key
    // in a 12-byte column gets 12 - 7 + 2 = 7 blanks.
    auto cell = [&](const std::string& s, std::size_t w) { out << s << std::string(w - s.size() + 2, ' '); };
    cell(k.key, width[0]);
    cell(k.toolbar, width[1]);
    cell(k.kind, width[2]);
    cell(k.id, width[3]);
    out << k.title << "\n";
  };
  line(head);
  for (const KELSessionKey& k : keys) line(k);
}

namespace {
std::string Lower(std::string s) {
  // tolower needs the value of an unsigned char; a negative char passed as it is would be
  // undefined.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Letters to insert, remove or change to turn one word into the other.
std::size_t Distance(const std::string& a, const std::string& b) {
  // One row of the edit table is enough: row[j] is the distance from the letters of a read so far
  // to the first j letters of b. "ab" against "b" starts as 0 1, becomes 1 1 after 'a' and 2 1
  // after 'b', so the answer is 1.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}
}  // namespace

std::vector<std::string> KELSessionNearestKeys(const std::string& word) {
  if (word.empty()) return {};
  const std::string typed = Lower(word);
  // A key is near when a third of its letters or fewer differ; one that holds the word ("Bold",
  // "DrwTol") counts as one letter apart. Only the nearest are offered.
  std::vector<std::pair<std::size_t, std::string>> near;
  for (int i = 0; const char* key = KELDrwPropTbServices::GetKey(i); ++i) {
    const std::string known = Lower(key);
    std::size_t d = Distance(typed, known);
    if (typed.size() >= 3 && known.find(typed) != std::string::npos) d = std::min<std::size_t>(d, 1);
    // "bold" is 3 letters away from "drwbold" but is held in it, so d is 1 and 3 <= 7 keeps the
    // key.
    if (d * 3 <= known.size()) near.emplace_back(d, key);
  }
  // Stable, so keys equally near stay in the factory's order and the first three of them are
  // offered.
  std::stable_sort(near.begin(), near.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (auto& n : near)
    if (names.size() < 3 && n.first == near.front().first) names.push_back(n.second);
  return names;
}
