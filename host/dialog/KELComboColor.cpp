/*
 * Fills a combo with a fixed palette and keeps at most one further line for a colour outside it.
 * _colors mirrors the combo's lines, so one index gives both the components and the text.
 * SetSelectedColor turns a colour into a line, adding or rewriting the further line when needed,
 * and GetSelectedColor goes from the selected line back to the colour.
 */
#include "KELComboColor.h"

#include <cstdio>

KEL_IMPLEMENT_HOST_CLASS(KELComboColor, KELComboAttribute);

namespace {
struct PaletteColor {
  const char* name;
  unsigned int r, g, b;
};
constexpr PaletteColor kPalette[] = {
    {"White", 255, 255, 255}, {"Black", 0, 0, 0},        {"Red", 255, 0, 0},      {"Green", 0, 255, 0},
    {"Blue", 0, 0, 255},      {"Yellow", 255, 255, 0},   {"Cyan", 0, 255, 255},   {"Magenta", 255, 0, 255},
    {"Grey", 128, 128, 128},  {"Dark grey", 64, 64, 64}, {"Orange", 255, 128, 0}, {"Brown", 128, 64, 0},
};
// Also the index of the extra line, so adding a palette entry moves that line along with it.
constexpr int kPaletteSize = static_cast<int>(sizeof kPalette / sizeof kPalette[0]);

KELUnicodeString OtherColorName(unsigned int r, unsigned int g, unsigned int b) {
  char text[48];
  std::snprintf(text, sizeof text, "Other (%u, %u, %u)", r, g, b);
  return KELUnicodeString(text);
}
}  // namespace

KELComboColor::KELComboColor(KELDialog* father, const KELString& name, unsigned long style, unsigned int red,
                             unsigned int green, unsigned int blue, int option1, int option2, int option3)
    : KELComboAttribute(father, name, style, {option1, option2, option3}) {
  for (const PaletteColor& c : kPalette) {
    _colors.push_back({c.r, c.g, c.b});
    GetCombo()->SetLine(KELUnicodeString(c.name), -1, KELDlgLineInsert);
  }
  SetSelectedColor(red, green, blue);
}
KELComboColor::~KELComboColor() = default;

int KELComboColor::PaletteSize() { return kPaletteSize; }

// Compares exactly, with no nearest match, and searches the extra line too, so selecting its
// colour again rewrites nothing.
int KELComboColor::FindColor(unsigned int r, unsigned int g, unsigned int b) const {
  for (std::size_t i = 0; i < _colors.size(); ++i)
    if (_colors[i].r == r && _colors[i].g == g && _colors[i].b == b) return static_cast<int>(i);
  return -1;
}

bool KELComboColor::GetLineColor(int line, unsigned int& r, unsigned int& g, unsigned int& b) const {
  if (line < 0 || static_cast<std::size_t>(line) >= _colors.size()) return false;
  r = _colors[static_cast<std::size_t>(line)].r, g = _colors[static_cast<std::size_t>(line)].g,
  b = _colors[static_cast<std::size_t>(line)].b;
  return true;
}

void KELComboColor::SetSelectedColor(unsigned int r, unsigned int g, unsigned int b) {
  if (r > 255 || g > 255 || b > 255) return;
  int line = FindColor(r, g, b);
  if (line < 0) {
    // One line for the colour outside the palette, after it.
    KELDlgCombo* combo = GetCombo();
    if (static_cast<int>(_colors.size()) > kPaletteSize) {
      _colors.back() = {r, g, b};
      combo->SetLine(OtherColorName(r, g, b), kPaletteSize, KELDlgLineReplace);
    } else {
      _colors.push_back({r, g, b});
      combo->SetLine(OtherColorName(r, g, b), -1, KELDlgLineInsert);
    }
    line = kPaletteSize;
  }
  GetCombo()->SetSelect(line, 0);
}

int KELComboColor::GetSelectedColor(unsigned int* r, unsigned int* g, unsigned int* b) const {
  return GetSelectedColor(r, g, b, nullptr);
}

int KELComboColor::GetSelectedColor(unsigned int* r, unsigned int* g, unsigned int* b, KELUnicodeString* name) const {
  int line = GetCombo()->GetSelect();
  if (line < 0 || line >= static_cast<int>(_colors.size())) return 0;
  const Rgb& c = _colors[static_cast<std::size_t>(line)];
  if (r) *r = c.r;
  if (g) *g = c.g;
  if (b) *b = c.b;
  if (name) *name = GetCombo()->GetLineText(line);
  return 1;
}
