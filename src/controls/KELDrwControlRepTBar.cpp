/*
 * Gives a toolbar control its setup menu and carries the choices made there back to the header.
 * BuildSetupMenu picks the items by the kind and style of the header. Activating one finds its
 * entry in kSetupItems by name, and the entry supplies the panel's contents or asks for a style
 * reset. OK in the panel finds the same entry again through the panel's item name, applies the
 * value to the header, closes the panel and resets the workshop; cancelling just closes the panel.
 */
#include "KELDrwControlRepTBar.h"

#include <optional>

#include "KELApplicationFrame.h"
#include "KELCatalogs.h"
#include "KELDftEditorToolbox.h"
#include "KELDfuFrameToolbox.h"
#include "KELDlgMenu.h"
#include "KELDrwComboHeader.h"
#include "KELDrwEditionPanel.h"
#include "KELDrwError.h"
#include "KELDrwRefreshKind.h"
#include "KELDrwSpinnerHeaderHooks.h"
#include "KELDrwToolbarRepServices.h"
#include "KELFrmEditor.h"
#include "KELIDrwPropTBManager.h"
#include "KELKindCast.h"

KEL_IMPLEMENT_CLASS(KELDrwControlRepTBar, KELCmdStarterRep);

namespace {
const KELString kCatalog("KELDrwControlHeader");

KELDrwComboHeader* AsCombo(KELDrwPropertiesHeader* h) { return KELKindCast<KELDrwComboHeader>(h); }
KELDrwSpinnerHeaderHooks* AsSpinner(KELDrwPropertiesHeader* h) {
  return KELKindCast<KELDrwSpinnerHeaderHooks>(h, "KELDrwSpinnerHeader");
}
KELDrwControlHeader* AsControl(KELDrwPropertiesHeader* h) { return KELKindCast<KELDrwControlHeader>(h); }
bool IsStyleHeader(KELDrwPropertiesHeader* h) { return h && h->IsAKindOf("KELDrwHeaderStyleR11"); }

// The fallback is handed to the catalog as the text to use when the key has no message.
KELUnicodeString Message(const KELString& key, const KELUnicodeString& fallback = KELUnicodeString()) {
  return KELMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, fallback);
}

// ---- the items of the setup menu ----

using Unit = KELDrwControlHeaderUnit;

// What an item acts on: the representation's header as each kind of control header.
struct Targets {
  // A pointer is null when the header is not of that kind, so the functions of an item test the
  // one they use.
  KELDrwControlHeader* control;
  KELDrwComboHeader* combo;
  KELDrwSpinnerHeaderHooks* spinner;
};

// A spinner panel: its range, step, decimals, unit, and the value it starts with.
struct SpinnerPanel {
  // For the step item, min, max and step are in millimetres or degrees while value is in MKS, as
  // InitSpinnerPanel expects.
  double min, max, step;
  int precision;
  Unit unit;
  double value;
};

// One item: its name and the key of its texts, what its activation does (open a spinner panel
// or a check panel, or reset the style toolbar), and what OK in its panel does with the value.
struct SetupItem {
  enum class Action { SpinnerPanel, CheckPanel, ResetStyle };
  // Also the name of the menu widget and of the panel. FindSetupItem maps both back to the entry
  // by this name, so it must be unique in the table.
  const char* name;
  // Prefix of the catalog keys: WIDTH gives WIDTH.Title, WIDTH.Label and WIDTH.LongHelp.
  const char* key;
  Action action;
  // The panel to open; none when the header has nothing the item edits.
  std::optional<SpinnerPanel> (*spinnerPanel)(const Targets&);
  int (*checkState)(const Targets&);
  void (*apply)(const Targets&, const KELDrwEditionPanel&);
};

// Toward zero: a width of 7.9 is 7.
int Whole(const KELDrwEditionPanel& panel) { return static_cast<int>(panel.GetPanelValue()); }

std::optional<SpinnerPanel> GeometryPanel(int max, const KELDrwControlHeader* control,
                                          int (KELDrwControlHeader::*current)() const) {
  if (!control) return std::nullopt;
  // The range is 1 to max in whole steps without decimals, so a max of 50 offers 1, 2, 3 and so on
  // up to 50.
  return SpinnerPanel{1, static_cast<double>(max), 1, 0, Unit::NoUnit, static_cast<double>((control->*current)())};
}

bool IconDisplayOn(const KELDrwComboHeader* combo) {
  return combo && (combo->GetStyle() & KELDrwComboHeader::IconDisplayStyle);
}

// The items that edit one of the control's geometry values (a whole number from 1 to Max).
template <int Max, int (KELDrwControlHeader::*Get)() const, void (KELDrwControlHeader::*Set)(int)>
SetupItem GeometryItem(const char* name, const char* key) {
  // Max, Get and Set are template arguments and not parameters, so the lambdas capture nothing and
  // convert to the plain function pointers of SetupItem.
  return {name,
          key,
          SetupItem::Action::SpinnerPanel,
          [](const Targets& t) { return GeometryPanel(Max, t.control, Get); },
          nullptr,
          [](const Targets& t, const KELDrwEditionPanel& p) {
            if (t.control) (t.control->*Set)(Whole(p));
          }};
}

// The order here does not set the order in the menu, which BuildSetupMenu decides. Entries are
// found by name alone.
const SetupItem kSetupItems[] = {
    GeometryItem<KELDrwControlHeader::MaxVisibleTextWidth, &KELDrwControlHeader::GetVisibleTextWidth,
                 &KELDrwControlHeader::SetVisibleTextWidth>("SetWidth", "WIDTH"),
    GeometryItem<KELDrwControlHeader::MaxDropDownTextWidth, &KELDrwControlHeader::GetDropDownTextWidth,
                 &KELDrwControlHeader::SetDropDownTextWidth>("SetDdWidth", "DDWIDTH"),
    GeometryItem<KELDrwControlHeader::MaxVisibleTextHeight, &KELDrwControlHeader::GetVisibleTextHeight,
                 &KELDrwControlHeader::SetVisibleTextHeight>("SetHeight", "HEIGHT"),
    // The step is edited in millimetres or degrees and kept in MKS.
    {"SetStep", "STEP", SetupItem::Action::SpinnerPanel,
     [](const Targets& t) -> std::optional<SpinnerPanel> {
       if (!t.spinner) return std::nullopt;
       double min = 0, max = 0, step = 0;
       // Only step is used: it becomes the value shown, while the panel's own limits are chosen by
       // the unit.
       t.spinner->GetMinMaxStep(min, max, step);
       switch (t.spinner->GetSpinnerUnit()) {
         case Unit::LengthUnit:
           return SpinnerPanel{
               KELDrwControlHeader::MinStep, KELDrwControlHeader::MaxStep, 1, 3, Unit::LengthUnit, step};
         case Unit::AngleUnit: return SpinnerPanel{0.1, 180, 1, 3, Unit::AngleUnit, step};
         default: return SpinnerPanel{0.1, 100, 1, 3, Unit::NoUnit, step};
       }
     },
     nullptr,
     [](const Targets& t, const KELDrwEditionPanel& p) {
       if (!t.spinner) return;
       // The current range is read again and handed back unchanged, because SetMinMaxStep takes
       // all three values together.
       double min = 0, max = 0, step = 0;
       t.spinner->GetMinMaxStep(min, max, step);
       const double value = p.GetPanelValue();
       switch (t.spinner->GetSpinnerUnit()) {
         // The panel gives millimetres: 5 becomes a step of 0.005 metres.
         case Unit::LengthUnit: step = KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, value); break;
         // Likewise 180 degrees becomes about 3.1416 radians.
         case Unit::AngleUnit: step = KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Degree, value); break;
         default: step = value; break;
       }
       t.spinner->SetMinMaxStep(min, max, step);
     }},
    {"SetPrecision", "PRECISION", SetupItem::Action::SpinnerPanel,
     [](const Targets& t) -> std::optional<SpinnerPanel> {
       // A combo is asked before a spinner, and a header that is neither starts at 1. The OK
       // function below tests in the same order, so the value goes back where it came from.
       const int current = t.combo ? t.combo->GetPrecision() : t.spinner ? t.spinner->GetSpinnerPrecision() : 1;
       return SpinnerPanel{0, KELDrwControlHeader::MaxPrecision, 1, 0, Unit::NoUnit, static_cast<double>(current)};
     },
     nullptr,
     [](const Targets& t, const KELDrwEditionPanel& p) {
       if (t.combo) t.combo->SetPrecision(Whole(p));
       else if (t.spinner) t.spinner->SetSpinnerPrecision(Whole(p));
     }},
    {"SetIconDisplay", "ICONDISPLAY", SetupItem::Action::CheckPanel, nullptr,
     [](const Targets& t) { return IconDisplayOn(t.combo) && t.combo->GetIconDisplay() != 0 ? 1 : 0; },
     [](const Targets& t, const KELDrwEditionPanel& p) {
       if (!IconDisplayOn(t.combo)) return;
       t.combo->SetIconDisplay(p.GetPanelState() != 0);
       // The combo's lines are shown again with or without their icons, the selection kept.
       const int selected = t.combo->GetSelect();
       t.combo->SetComboList(false);
       // A negative index means that nothing was selected. KELDlgNoNotify restores a selection
       // without announcing it as a new pick.
       if (selected < 0) t.combo->ClearSelect();
       else t.combo->SetSelect(selected, KELDlgNoNotify);
     }},
    {"Reset", "RESET", SetupItem::Action::ResetStyle, nullptr, nullptr, nullptr},
};

// Returns a pointer into the static table, which callers may keep without owning it, or null for
// an unknown name.
const SetupItem* FindSetupItem(const KELString& name) {
  for (const SetupItem& item : kSetupItems)
    if (name == item.name) return &item;
  return nullptr;
}
}  // namespace

KELDrwControlRepTBar::KELDrwControlRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header)
    : KELDrwRepTBar(starter, parent, header, KELKindCast<KELDrwPropertiesHeader>(header)) {}

KELDrwControlRepTBar::~KELDrwControlRepTBar() = default;

// ---- the menu ----

void KELDrwControlRepTBar::BuildSetupMenu(KELDialog* widget) {
  // A header that is not a KELDrwControlHeader gets no menu, so _header can be used below without
  // a null test.
  if (!widget || !AsControl(_header)) return;
  auto* menu = new KELDlgContextualMenu(widget, "DrwHeaderSetupMenu", 0);
  auto push = [&](const char* name) {
    auto* item = new KELDlgPushItem(menu, name, 0);
    // The lookup result is used without a test, so a name pushed below must have an entry in
    // kSetupItems.
    item->SetTitle(Message(KELString(FindSetupItem(name)->key) + ".Title"));
    // The item is passed as the callback's data too; OnSetupItemActivated takes the name from it.
    AddCallback(
        item, KELDlgPushItem::GetMenuIActivateNotification(),
        [this](const KELCallbackEvent& e) { OnSetupItemActivated(e); }, item);
  };
  auto separator = [&](const char* name) { new KELDlgSeparatorItem(menu, name, 0); };

  if (KELDrwComboHeader* combo = AsCombo(_header)) {
    if (IsStyleHeader(_header)) {
      separator("DrwSeparatorSetupMenuReset");
      push("Reset");
    }
    separator("DrwSeparatorSetupMenu");
    push("SetWidth");
    push("SetDdWidth");
    push("SetHeight");
    // Precision and icon display depend on style bits: a combo with neither bit ends its menu with
    // SetHeight.
    if (combo->GetStyle() & KELDrwComboHeader::NumericStyle) push("SetPrecision");
    if (combo->GetStyle() & KELDrwComboHeader::IconDisplayStyle) push("SetIconDisplay");
  } else if (_header->IsAKindOf("KELDrwSpinnerHeader")) {
    separator("DrwSeparatorSetupMenu");
    push("SetWidth");
    push("SetStep");
    push("SetPrecision");
  } else {
    separator("DrwSeparatorSetupMenu");
    push("SetWidth");
    if (!_header->IsAKindOf("KELDrwComboColorHeader")) push("SetHeight");
  }
}

void KELDrwControlRepTBar::OnSetupItemActivated(const KELCallbackEvent& event) {
  auto* menuItem = static_cast<KELDialog*>(event.data);
  const SetupItem* item = menuItem ? FindSetupItem(menuItem->GetName()) : nullptr;
  if (!item) return;
  // Resolved from _header at each event and not stored, so the entry acts on the header as it is
  // now.
  const Targets targets{AsControl(_header), AsCombo(_header), AsSpinner(_header)};
  switch (item->action) {
    case SetupItem::Action::SpinnerPanel:
      if (std::optional<SpinnerPanel> p = item->spinnerPanel(targets))
        OpenSpinnerPanel(item->name, item->key, p->min, p->max, p->step, p->precision, p->unit, p->value);
      break;
    case SetupItem::Action::CheckPanel: OpenCheckPanel(item->name, item->key, item->checkState(targets)); break;
    case SetupItem::Action::ResetStyle:
      // The menu offers Reset on style combos alone; the same two conditions are tested again
      // before resetting.
      if (targets.combo && IsStyleHeader(_header)) ResetStyleToolbar();
      break;
  }
}

// ---- the panels ----

void KELDrwControlRepTBar::OpenSpinnerPanel(const KELString& item, const char* key, double min, double max, double step,
                                            int precision, KELDrwControlHeaderUnit unit, double value) {
  KELString k(key);
  // The panel outlives this function: OnEditionPanelOK or OnEditionPanelClose passes it to
  // ClosePanel.
  auto* panel = new KELDrwEditionPanel(item);
  panel->InitSpinnerPanel(min, max, step, precision, unit, value, Message(k + ".Title", "Set item"),
                          Message(k + ".Label", "Item : "),
                          Message(k + ".LongHelp", "Set item\n Sets item value for this field"));
  Follow(panel);
}

void KELDrwControlRepTBar::OpenCheckPanel(const KELString& item, const char* key, int checked) {
  KELString k(key);
  auto* panel = new KELDrwEditionPanel(item);
  panel->InitCheckPanel(checked, Message(k + ".Title", "Set item"), Message(k + ".Label", "Item : "),
                        Message(k + ".LongHelp", "Set item\n Sets item value for this field"));
  Follow(panel);
}

void KELDrwControlRepTBar::Follow(KELDrwEditionPanel* panel) {
  panel->SetFather(this);
  AddCallback(panel, KELFrmDialog::GetDiaOKNotification(), [this](const KELCallbackEvent& e) { OnEditionPanelOK(e); });
  auto close = [this](const KELCallbackEvent& e) { OnEditionPanelClose(e); };
  // Cancelling and closing the window share one handler, which applies nothing.
  AddCallback(panel, KELFrmDialog::GetDiaCANCELNotification(), close);
  AddCallback(panel, KELFrmDialog::GetWindCloseNotification(), close);
}

void KELDrwControlRepTBar::OnEditionPanelOK(const KELCallbackEvent& event) {
  auto* panel = dynamic_cast<KELDrwEditionPanel*>(event.sender);
  if (!panel) return;
  // An entry without an apply function, such as Reset, is passed over; the panel is closed all the
  // same.
  if (const SetupItem* item = FindSetupItem(panel->GetItemName()); item && item->apply)
    item->apply(Targets{AsControl(_header), AsCombo(_header), AsSpinner(_header)}, *panel);

  // Closed only after apply, which still reads the value from the panel. The workshop is reset
  // last, with the new value already handed to the header.
  KELDrwToolbarRepServices::ClosePanel(panel);
  KELDrwToolbarRepServices::ResetCurrentWorkshop();
}

void KELDrwControlRepTBar::OnEditionPanelClose(const KELCallbackEvent& event) {
  KELDrwToolbarRepServices::ClosePanel(dynamic_cast<KELFrmDialog*>(event.sender));
}

// ---- reset of the style toolbar ----

void KELDrwControlRepTBar::ResetStyleToolbar() {
  KELFrmEditor* editor = KELFrmEditor::GetCurrentEditor();
  if (!editor) return;
  // Without a CSO the selection counts as empty.
  int selected = editor->GetCSO() ? editor->GetCSO()->GetSize() : 0;
  KELIDrwPropTBManager_var manager(editor);
  if (!manager) return;
  manager->IsCreationWithoutStyle();
  // The style is reloaded only with nothing selected; with one or more objects selected an error
  // is raised and the toolbar is not refreshed.
  if (selected == 0) manager->Refresh(KELDrwRefreshKind::kReloadStyle);
  else KELDrwError::ThrowOrShow(KELDrwError("KELDrwError.CanNotResetToStandardProperties", "KELDrwError", 0));
}
