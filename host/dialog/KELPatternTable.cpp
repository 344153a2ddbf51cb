/*
 * Holds named patterns in one list that either initialiser clears and refills, from a drafting
 * standard or from fixed colours. The getters hand out pointers into that list, so a pattern
 * obtained from it dies with the next initialisation or with the table.
 */
#include "KELPatternTable.h"

#include "KELDftPatternToolBox.h"

KELPatternTable::KELPatternTable() = default;
KELPatternTable::~KELPatternTable() = default;

HRESULT KELPatternTable::InitDynamicPrjFromStdr(KELIDftElementWithStandard* standardElement) {
  // Cleared before reading, so a failed read cannot leave the former patterns behind under the new
  // status.
  _entries.clear();
  std::vector<KELStdPattern> patterns;
  HRESULT s = KELDftPatternToolBox::ReadStdPatterns(standardElement, patterns);
  for (auto& p : patterns) _entries.push_back({std::move(p.name), std::move(p.pattern)});
  return s;
}

HRESULT KELPatternTable::InitDynamicPrjRGB() {
  static const struct {
    const char* name;
    unsigned char r, g, b;
  } kColours[] = {
      {"Black", 0, 0, 0},       {"White", 255, 255, 255},      {"Red", 255, 0, 0},      {"Green", 0, 255, 0},
      {"Blue", 0, 0, 255},      {"Yellow", 255, 255, 0},       {"Cyan", 0, 255, 255},   {"Magenta", 255, 0, 255},
      {"Grey", 128, 128, 128},  {"Light grey", 192, 192, 192}, {"Dark red", 128, 0, 0}, {"Dark green", 0, 128, 0},
      {"Dark blue", 0, 0, 128}, {"Orange", 255, 128, 0},       {"Brown", 128, 64, 0},   {"Purple", 128, 0, 128},
  };
  // The order of the colours fixes their indices: 0 is Black and 15 is Purple.
  _entries.clear();
  for (const auto& c : kColours) _entries.push_back({c.name, std::make_unique<KELSolidPattern>(c.r, c.g, c.b)});
  return S_OK;
}

const KELPatternVisu* KELPatternTable::GetEntry(int index) const {
  return index >= 0 && index < GetSize() ? _entries[static_cast<std::size_t>(index)].pattern.get() : nullptr;
}

std::string KELPatternTable::GetEntryName(int index) const {
  return index >= 0 && index < GetSize() ? _entries[static_cast<std::size_t>(index)].name : std::string();
}
