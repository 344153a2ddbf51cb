/*
 * Builds the toolbar widget of the thickness header: a KELComboWeight made from the header's style
 * and handed to the KELDrwAttributeComboRepTBar constructor.
 */
#include "KELDrwAttributeComboRepTBar.h"
#include "KELComboWeight.h"

KEL_IMPLEMENT_CLASS(KELDrwComboThicknessRepTBar, KELDrwControlRepTBar);

namespace {
constexpr unsigned long long kToolbarWidget = 0x80000000ull;

// A free function, because the combo is an argument of the base constructor and so is made before
// any member exists. The added bit is bit 31, so it survives the cast where unsigned long has 32
// bits.
KELComboWeight* MakeKELComboWeight(KELDialog* parent, KELCommandHeader* header, unsigned long long style) {
  // The header's style with the toolbar-widget bit.
  auto* combo = new KELComboWeight(parent, KELDrwAttributeComboRepTBar::WidgetName(header, "KELDrwComboThicknessHeader"),
                              static_cast<unsigned long>(style | kToolbarWidget), 1, 0);
  return combo;
}
}  // namespace

KELDrwComboThicknessRepTBar::KELDrwComboThicknessRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                                                       unsigned long long style)
    : KELDrwAttributeComboRepTBar(starter, parent, header, MakeKELComboWeight(parent, header, style), "It is not a KELComboWeight???") {}

KELDrwComboThicknessRepTBar::~KELDrwComboThicknessRepTBar() = default;
