/*
 * Wraps a combo in a frame and lets callers set and read it by attribute number instead of by
 * line. KELComboNumbered keeps a list of numbers parallel to the combo's lines. The dashed, symbol
 * and weight combos fill both through AddNumbered in their constructors, then select the initial
 * number. SetSelect translates a number to a line, and GetSelect translates the selected line
 * back.
 */
#include "KELComboAttribute.h"

#include <algorithm>
#include <cstdio>

#include "KELComboDashed.h"
#include "KELComboSymbol.h"
#include "KELComboWeight.h"

KEL_IMPLEMENT_HOST_CLASS(KELComboAttribute, KELDlgFrame);
KEL_IMPLEMENT_HOST_CLASS(KELComboNumbered, KELComboAttribute);
KEL_IMPLEMENT_HOST_CLASS(KELComboDashed, KELComboNumbered);
KEL_IMPLEMENT_HOST_CLASS(KELComboSymbol, KELComboNumbered);
KEL_IMPLEMENT_HOST_CLASS(KELComboWeight, KELComboNumbered);

// ---- the frame and its combo ----

KELComboAttribute::KELComboAttribute(KELDialog* father, const KELString& name, unsigned long style,
                                     std::vector<int> options)
    : KELDlgFrame(father, name, style), _combo(new KELDlgCombo(this, "combo", 0)), _options(std::move(options)) {}

// The inner combo is a child of the frame and dies with it.
KELComboAttribute::~KELComboAttribute() = default;

void KELComboAttribute::SetSensitivity(unsigned long sensitivity) {
  KELDlgFrame::SetSensitivity(sensitivity);
  _combo->SetSensitivity(sensitivity);
}

// ---- numbered attributes ----

KELComboNumbered::KELComboNumbered(KELDialog* father, const KELString& name, unsigned long style,
                                   std::vector<int> options)
    : KELComboAttribute(father, name, style, std::move(options)) {}
KELComboNumbered::~KELComboNumbered() = default;

// A number's position in _numbers is its line in the combo, so both must grow together and in the
// same order. Duplicates are not checked here; with two equal numbers FindLine would only ever
// find the first.
void KELComboNumbered::AddNumbered(unsigned int number, const KELUnicodeString& text, const KELString& icon) {
  _numbers.push_back(number);
  GetCombo()->SetLine(text, icon, -1, KELDlgLineInsert);
}

int KELComboNumbered::FindLine(unsigned int number) const {
  for (std::size_t i = 0; i < _numbers.size(); ++i)
    if (_numbers[i] == number) return static_cast<int>(i);
  return -1;
}

// Answers 0 for a line outside the list. Where 0 is also a real number, as in the weight combo,
// check the line against GetNumberCount first.
unsigned int KELComboNumbered::GetNumber(int line) const {
  return line >= 0 && line < GetNumberCount() ? _numbers[static_cast<std::size_t>(line)] : 0;
}

void KELComboNumbered::SetSelect(unsigned int number) {
  int line = FindLine(number);
  if (line < 0) GetCombo()->ClearSelect();
  else GetCombo()->SetSelect(line, 0);
}

int KELComboNumbered::GetSelect() const {
  int line = GetCombo()->GetSelect();
  // The line is checked against the list before it is used as an index, so a line without a number
  // reads as -1, just like no selection.
  return line >= 0 && line < GetNumberCount() ? static_cast<int>(_numbers[static_cast<std::size_t>(line)]) : -1;
}

// ---- line types ----

namespace {
// Entry n - 1 is the text of type n, so the order of this table fixes which number each name gets.
const char* const kLineTypes[KELComboDashed::StandardTypeCount] = {
    "Solid", "Dashed", "Dotted", "Dot-dashed", "Phantom", "Long dashed", "Dot-dot-dashed"};
const char* const kPointTypes[KELComboSymbol::TypeCount] = {
    "Cross",       "Plus",        "Circle", "Double circle", "Dot",           "Small dot", "Star",
    "Full circle", "Full square", "Square", "Triangle",      "Full triangle", "Diamond"};
// Indexed directly by the weight number, which starts at 0, unlike the line and point types.
constexpr double kStepsMM[KELComboWeight::StepCount] = {0.1, 0.35, 0.7, 1.05, 1.4, 1.75, 2.1};

KELString NumberedIcon(const char* prefix, unsigned int n) { return KELString(prefix) + std::to_string(n).c_str(); }
}  // namespace

KELComboDashed::KELComboDashed(KELDialog* father, const KELString& name, unsigned long style, unsigned int initial,
                               int options)
    : KELComboNumbered(father, name, style, {options}) {
  for (unsigned int n = 1; n <= StandardTypeCount; ++n)
    AddNumbered(n, KELUnicodeString(kLineTypes[n - 1]), NumberedIcon("I_LineType", n));
  // Must follow the loop, since the number is looked up among the lines just added; an initial
  // value outside 1 to 7 leaves nothing selected.
  SetSelect(initial);
}
KELComboDashed::~KELComboDashed() = default;

unsigned int KELComboDashed::AddOtherType(const KELString& name, unsigned int number) {
  if (name.IsEmpty()) return 0;
  if (number == 0) {
    // Takes one more than the highest number in use and does not fill gaps: with 1 to 7 and an
    // extra type 12, the next one is 13.
    number = StandardTypeCount;
    for (int i = 0; i < GetNumberCount(); ++i) number = std::max(number, GetNumber(i));
    ++number;
  } else if (FindLine(number) >= 0) {
    return 0;
  }
  // The resource name serves as both the line's text and its icon.
  AddNumbered(number, KELUnicodeString(name), name);
  return number;
}

// ---- point types ----

KELComboSymbol::KELComboSymbol(KELDialog* father, const KELString& name, unsigned long style, unsigned int initial,
                               int options)
    : KELComboNumbered(father, name, style, {options}) {
  for (unsigned int n = 1; n <= TypeCount; ++n)
    AddNumbered(n, KELUnicodeString(kPointTypes[n - 1]), NumberedIcon("I_PointType", n));
  SetSelect(initial);
}
KELComboSymbol::~KELComboSymbol() = default;

// ---- line weights ----

KELComboWeight::KELComboWeight(KELDialog* father, const KELString& name, unsigned long style, unsigned int initial,
                               int options)
    : KELComboNumbered(father, name, style, {options}) {
  for (int i = 0; i < StepCount; ++i) {
    char text[32];
    // Two decimals are always written, so index 0 reads "0.10 mm".
    std::snprintf(text, sizeof text, "%.2f mm", kStepsMM[i]);
    AddNumbered(static_cast<unsigned int>(i), KELUnicodeString(text),
                NumberedIcon("I_Weight", static_cast<unsigned int>(i)));
  }
  SetSelect(initial);
}
KELComboWeight::~KELComboWeight() = default;

double KELComboWeight::GetStepMM(int index) { return index >= 0 && index < StepCount ? kStepsMM[index] : 0.0; }
