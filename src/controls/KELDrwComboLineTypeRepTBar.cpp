/*
 * Builds the dashed-line combo for a toolbar, adds a break-line entry to it, and leaves callbacks
 * and teardown to the shared attribute-combo base.
 */
#include "KELDrwAttributeComboRepTBar.h"
#include "KELComboDashed.h"

KEL_IMPLEMENT_CLASS(KELDrwComboLineTypeRepTBar, KELDrwControlRepTBar);

namespace {
KELComboDashed* MakeKELComboDashed(KELDialog* parent, KELCommandHeader* header, unsigned long long style) {
  // The header's style as it is: no bit added.
  auto* combo = new KELComboDashed(parent, KELDrwAttributeComboRepTBar::WidgetName(header, "KELDrwComboLineTypeHeader"),
                              static_cast<unsigned long>(style), 1, 0);
  // Done before the base constructor receives the combo, so the extra entry is in place when the
  // setup menu is built.
  combo->AddOtherType("S_DrwBreakLine", 0);
  return combo;
}
}  // namespace

KELDrwComboLineTypeRepTBar::KELDrwComboLineTypeRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                                                       unsigned long long style)
    : KELDrwAttributeComboRepTBar(starter, parent, header, MakeKELComboDashed(parent, header, style), nullptr) {}

KELDrwComboLineTypeRepTBar::~KELDrwComboLineTypeRepTBar() = default;
