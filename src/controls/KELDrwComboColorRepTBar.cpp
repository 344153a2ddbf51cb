/*
 * Builds the colour combo for a toolbar and gives it to the shared attribute-combo base, which
 * does the wiring and the teardown.
 */
#include "KELDrwAttributeComboRepTBar.h"
#include "KELComboColor.h"

KEL_IMPLEMENT_CLASS(KELDrwComboColorRepTBar, KELDrwControlRepTBar);

namespace {
constexpr unsigned long long kToolbarWidget = 0x80000000ull;

// Runs before the base is constructed, hence a free function that uses only its arguments; a style
// of 5 becomes 0x80000005.
KELComboColor* MakeKELComboColor(KELDialog* parent, KELCommandHeader* header, unsigned long long style) {
  // The header's style with the toolbar-widget bit.
  auto* combo = new KELComboColor(parent, KELDrwAttributeComboRepTBar::WidgetName(header, "KELDrwComboColorHeader"),
                              static_cast<unsigned long>(style | kToolbarWidget), 255, 255, 255, 0, 0, 0);
  return combo;
}
}  // namespace

// No report text is passed, so the base's destructor stays silent when the dialog is not a frame.
KELDrwComboColorRepTBar::KELDrwComboColorRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                                                       unsigned long long style)
    : KELDrwAttributeComboRepTBar(starter, parent, header, MakeKELComboColor(parent, header, style), nullptr) {}

KELDrwComboColorRepTBar::~KELDrwComboColorRepTBar() = default;
