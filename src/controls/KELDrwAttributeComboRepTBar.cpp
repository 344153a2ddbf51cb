/*
 * Puts an attribute combo for colour, dashes, symbol or weight into a toolbar for a command
 * header, and takes it down again. The traits struct of a combo class builds the widget, the
 * templated class passes it to the shared base constructor, and the base adopts it and listens to
 * the combo inside it. A pick travels from that inner combo through OnSelect to the header, which
 * receives the attribute combo itself and not an index.
 */
#include "KELDrwAttributeComboRepTBar.h"

#include "KELComboAttribute.h"
#include "KELComboColor.h"
#include "KELComboDashed.h"
#include "KELComboSymbol.h"
#include "KELComboWeight.h"
#include "KELDrwAttributeComboHeader.h"
#include "KELDrwReport.h"

// Needs a non-null combo, which is used at once; only its inner combo may be absent, and then no
// selection callback is set. The callback sits on the inner combo but carries the outer one as its
// data, because that is what OnSelect hands on.
KELDrwAttributeComboRepTBar::KELDrwAttributeComboRepTBar(KELCmdStarter* starter, KELDialog* parent,
                                                         KELCommandHeader* header, KELComboAttribute* combo,
                                                         const char* notFrameReport)
    : KELDrwControlRepTBar(starter, parent, header), _attributeHeader(header), _notFrameReport(notFrameReport) {
  combo->SetFather(this);
  if (KELDlgCombo* inner = combo->GetCombo())
    AddCallback(
        inner, KELDlgCombo::GetComboSelectNotification(), [this](const KELCallbackEvent& e) { OnSelect(e); }, combo);
  _marker = 1;
  combo->SetUserData(&_marker);
  SetDialog(combo);
  BuildSetupMenu(combo);
}

KELDrwAttributeComboRepTBar::~KELDrwAttributeComboRepTBar() {
  KELDialog* dialog = GetDialog();
  // A missing dialog and one that is not a frame take the same path: nothing is torn down, and a
  // report is made only for the kinds that supply a text.
  if (dialog && dialog->IsAKindOf("KELDlgFrame")) {
    // The callback captures this object and the widget's destruction is only requested, not
    // immediate, so the father link and the callbacks must go first.
    dialog->SetFather(nullptr);
    if (auto* combo = dynamic_cast<KELComboAttribute*>(dialog))
      if (KELDlgCombo* inner = combo->GetCombo()) RemoveCallbacksOn(inner, KELDlgCombo::GetComboSelectNotification());
    dialog->RequestDelayedDestruction();
  } else if (_notFrameReport) {
    KELDrwReport(KELDrwReportKind::None, _notFrameReport);
  }
  SetDialog(nullptr);
  _attributeHeader = nullptr;
}

// A header with ID "Fill" gives "widgetFill"; with no header the class name stands in, as in
// "widgetKELDrwComboColorHeader".
KELString KELDrwAttributeComboRepTBar::WidgetName(KELCommandHeader* header, const char* headerClass) {
  return KELString("widget") + (header ? header->GetID() : KELString(headerClass));
}

void KELDrwAttributeComboRepTBar::OnSelect(const KELCallbackEvent& event) {
  // A header of another kind, or one that went on without this toolbar, hears nothing.
  auto* header = _header ? dynamic_cast<KELDrwAttributeComboHeader*>(_attributeHeader) : nullptr;
  if (!header || !event.data) return;
  header->GetComboSelectNotification_ForGenericHeader(event.data);
}

// ---- the four kinds ----

namespace {
// The bit is added at full width and the result then narrowed, so where unsigned long has 32 bits
// the higher style bits are dropped.
unsigned long InToolbar(unsigned long long style) { return static_cast<unsigned long>(style | KELDlgToolbarWidget); }
}  // namespace

template <>
struct KELDrwAttributeComboKind<KELComboColor> {
  static constexpr const char* headerClass = "KELDrwComboColorHeader";
  static constexpr const char* notFrameReport = nullptr;
  static KELComboColor* Make(KELDialog* parent, const KELString& name, unsigned long long style) {
    return new KELComboColor(parent, name, InToolbar(style), 255, 255, 255, 0, 0, 0);
  }
};

template <>
struct KELDrwAttributeComboKind<KELComboDashed> {
  static constexpr const char* headerClass = "KELDrwComboLineTypeHeader";
  static constexpr const char* notFrameReport = nullptr;
  // The header's style as it is, and the break line beside the dashes.
  static KELComboDashed* Make(KELDialog* parent, const KELString& name, unsigned long long style) {
    auto* combo = new KELComboDashed(parent, name, static_cast<unsigned long>(style), 1, 0);
    // Added before the combo is returned, so the entry is there when the base constructor builds
    // the setup menu.
    combo->AddOtherType("S_DrwBreakLine", 0);
    return combo;
  }
};

// A combo of numbered entries, in the toolbar, showing the first.
template <class Combo>
struct KELDrwNumberedComboKind {
  static Combo* Make(KELDialog* parent, const KELString& name, unsigned long long style) {
    return new Combo(parent, name, InToolbar(style), 1, 0);
  }
};

template <>
struct KELDrwAttributeComboKind<KELComboSymbol> : KELDrwNumberedComboKind<KELComboSymbol> {
  static constexpr const char* headerClass = "KELDrwComboSymbolHeader";
  static constexpr const char* notFrameReport = "It is not a KELComboSymbol???";
};

template <>
struct KELDrwAttributeComboKind<KELComboWeight> : KELDrwNumberedComboKind<KELComboWeight> {
  static constexpr const char* headerClass = "KELDrwComboThicknessHeader";
  static constexpr const char* notFrameReport = "It is not a KELComboWeight???";
};

// Make and WidgetName run while the base's arguments are evaluated, before any part of this object
// exists, so both have to be static.
template <class Combo>
KELDrwAttributeComboRepOf<Combo>::KELDrwAttributeComboRepOf(KELCmdStarter* starter, KELDialog* parent,
                                                            KELCommandHeader* header, unsigned long long style)
    : KELDrwAttributeComboRepTBar(starter, parent, header,
                                  KELDrwAttributeComboKind<Combo>::Make(
                                      parent, WidgetName(header, KELDrwAttributeComboKind<Combo>::headerClass), style),
                                  KELDrwAttributeComboKind<Combo>::notFrameReport) {}

template <class Combo>
KELDrwAttributeComboRepOf<Combo>::~KELDrwAttributeComboRepOf() = default;

// The template's members are defined in a source file, so other sources can link just the kinds
// instantiated here; a new kind needs its traits above and a line here.
template class KELDrwAttributeComboRepOf<KELComboColor>;
template class KELDrwAttributeComboRepOf<KELComboDashed>;
template class KELDrwAttributeComboRepOf<KELComboSymbol>;
template class KELDrwAttributeComboRepOf<KELComboWeight>;

KEL_IMPLEMENT_CLASS(KELDrwComboColorRepTBar, KELDrwControlRepTBar);
KEL_IMPLEMENT_CLASS(KELDrwComboLineTypeRepTBar, KELDrwControlRepTBar);
KEL_IMPLEMENT_CLASS(KELDrwComboSymbolRepTBar, KELDrwControlRepTBar);
KEL_IMPLEMENT_CLASS(KELDrwComboThicknessRepTBar, KELDrwControlRepTBar);
KELDrwComboColorRepTBar::~KELDrwComboColorRepTBar() = default;
KELDrwComboLineTypeRepTBar::~KELDrwComboLineTypeRepTBar() = default;
KELDrwComboSymbolRepTBar::~KELDrwComboSymbolRepTBar() = default;
KELDrwComboThicknessRepTBar::~KELDrwComboThicknessRepTBar() = default;
