/*
 * Builds the symbol combo for a toolbar and hands it to the shared attribute-combo base, which
 * connects it to the header and takes it down.
 */
#include "KELDrwAttributeComboRepTBar.h"
#include "KELComboSymbol.h"

KEL_IMPLEMENT_CLASS(KELDrwComboSymbolRepTBar, KELDrwControlRepTBar);

namespace {
constexpr unsigned long long kToolbarWidget = 0x80000000ull;

KELComboSymbol* MakeKELComboSymbol(KELDialog* parent, KELCommandHeader* header, unsigned long long style) {
  // The header's style with the toolbar-widget bit.
  auto* combo = new KELComboSymbol(parent, KELDrwAttributeComboRepTBar::WidgetName(header, "KELDrwComboSymbolHeader"),
                              static_cast<unsigned long>(style | kToolbarWidget), 1, 0);
  return combo;
}
}  // namespace

// The base's destructor reports this text if the dialog is missing or is not a frame by then.
KELDrwComboSymbolRepTBar::KELDrwComboSymbolRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                                                       unsigned long long style)
    : KELDrwAttributeComboRepTBar(starter, parent, header, MakeKELComboSymbol(parent, header, style), "It is not a KELComboSymbol???") {}

KELDrwComboSymbolRepTBar::~KELDrwComboSymbolRepTBar() = default;
