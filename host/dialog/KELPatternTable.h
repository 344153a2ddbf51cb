// The patterns a pattern dialog offers: those of a drafting standard (its pattern file) or a
// built-in table of solid colour fills. The table owns its entries.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "KELIDftDocument.h"
#include "KELPatternVisu.h"

class KELPatternTable {
 public:
  KELPatternTable();
  KELPatternTable(const KELPatternTable&) = delete;
  KELPatternTable& operator=(const KELPatternTable&) = delete;
  ~KELPatternTable();

  // The patterns of the element's standard, in its file's order, in place of the entries. The
  // reader's answer: E_INVALIDARG for a null element, E_FAIL without a standard, its pattern file,
  // or for a standard whose name is no plain file name (the table is then empty).
  HRESULT InitDynamicPrjFromStdr(KELIDftElementWithStandard* standardElement);
  // The built-in solid colour fills, in place of the entries.
  HRESULT InitDynamicPrjRGB();

  int GetSize() const { return static_cast<int>(_entries.size()); }
  // 0-based; null outside the table (and for a "none" entry).
  const KELPatternVisu* GetEntry(int index) const;
  // Empty outside the table.
  std::string GetEntryName(int index) const;

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<KELPatternVisu> pattern;
  };
  std::vector<Entry> _entries;
};
