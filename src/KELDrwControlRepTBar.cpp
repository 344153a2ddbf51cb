/*
 * Gives a toolbar control a setup menu for its width, height, step, precision and similar
 * settings, and carries each choice through to the header. BuildSetupMenu picks the items by the
 * header's kind, OnSetupItemActivated opens a small panel with the current value, and
 * OnEditionPanelOK writes the entered value to the header and has the workshop set again. The item
 * name, such as SetWidth, is the key that links the three steps, so it must be spelled alike in
 * each. Reset skips the panel and acts at once on the style toolbar.
 */
#include "KELDrwControlRepTBar.h"

#include "KELApplicationFrame.h"
#include "KELCatalogs.h"
#include "KELDftEditorToolbox.h"
#include "KELDfuFrameToolbox.h"
#include "KELDlgMenu.h"
#include "KELDrwComboHeader.h"
#include "KELDrwEditionPanel.h"
#include "KELDrwError.h"
#include "KELDrwSpinnerHeaderHooks.h"
#include "KELFrmEditor.h"
#include "KELIDrwPropTBManager.h"
#include "KELKindCast.h"

KEL_IMPLEMENT_CLASS(KELDrwControlRepTBar, KELCmdStarterRep);

namespace {
const KELString kCatalog("KELDrwControlHeader");
// Refresh kind of the automation interface: reload the current style, then every header.
constexpr int kReloadStyle = 2;

KELDrwComboHeader* AsCombo(KELDrwPropertiesHeader* h) { return KELKindCast<KELDrwComboHeader>(h); }
// KELDrwSpinnerHeaderHooks declares no KEL class of its own, so the kind to test for is named:
// KELDrwSpinnerHeader.
KELDrwSpinnerHeaderHooks* AsSpinner(KELDrwPropertiesHeader* h) {
  return KELKindCast<KELDrwSpinnerHeaderHooks>(h, "KELDrwSpinnerHeader");
}
KELDrwControlHeader* AsControl(KELDrwPropertiesHeader* h) { return KELKindCast<KELDrwControlHeader>(h); }
bool IsStyleHeader(KELDrwPropertiesHeader* h) { return h && h->IsAKindOf("KELDrwHeaderStyleR11"); }

KELUnicodeString Message(const KELString& key, const KELUnicodeString& fallback = KELUnicodeString()) {
  return KELMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, fallback);
}
}  // namespace

// The header goes to the base twice: as the host's command header and cast to
// KELDrwPropertiesHeader.
KELDrwControlRepTBar::KELDrwControlRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header)
    : KELDrwRepTBar(starter, parent, header, KELKindCast<KELDrwPropertiesHeader>(header)) {}

KELDrwControlRepTBar::~KELDrwControlRepTBar() = default;

// ---- the menu ----

void KELDrwControlRepTBar::BuildSetupMenu(KELDialog* widget) {
  // Without a control header no menu is made, as there would be nothing to set.
  if (!widget || !AsControl(_header)) return;
  auto* menu = new KELDlgContextualMenu(widget, "DrwHeaderSetupMenu", 0);
  // The name is what OnSetupItemActivated compares; titleKey finds the title, WIDTH giving the
  // catalog key WIDTH.Title.
  auto push = [&](const char* name, const char* titleKey) {
    auto* item = new KELDlgPushItem(menu, name, 0);
    item->SetTitle(Message(KELString(titleKey) + ".Title"));
    // The item is passed as the callback's data, from which OnSetupItemActivated takes its name.
    AddCallback(item, KELDlgPushItem::GetMenuIActivateNotification(),
                [this](const KELCallbackEvent& e) { OnSetupItemActivated(e); }, item);
  };
  auto separator = [&](const char* name) { new KELDlgSeparatorItem(menu, name, 0); };

  if (KELDrwComboHeader* combo = AsCombo(_header)) {
    if (IsStyleHeader(_header)) {
      separator("DrwSeparatorSetupMenuReset");
      push("Reset", "RESET");
    }
    separator("DrwSeparatorSetupMenu");
    push("SetWidth", "WIDTH");
    push("SetDdWidth", "DDWIDTH");
    push("SetHeight", "HEIGHT");
    // The style bits decide: a combo without the numeric bit gets no precision item, one without
    // the icon bit no icon item.
    if (combo->GetStyle() & KELDrwComboHeader::NumericStyle) push("SetPrecision", "PRECISION");
    if (combo->GetStyle() & KELDrwComboHeader::IconDisplayStyle) push("SetIconDisplay", "ICONDISPLAY");
  } else if (_header->IsAKindOf("KELDrwSpinnerHeader")) {
    separator("DrwSeparatorSetupMenu");
    push("SetWidth", "WIDTH");
    push("SetStep", "STEP");
    push("SetPrecision", "PRECISION");
  } else {
    separator("DrwSeparatorSetupMenu");
    push("SetWidth", "WIDTH");
    // A color combo gets the width item only.
    if (!_header->IsAKindOf("KELDrwComboColorHeader")) push("SetHeight", "HEIGHT");
  }
}

void KELDrwControlRepTBar::OnSetupItemActivated(const KELCallbackEvent& event) {
  auto* item = static_cast<KELDialog*>(event.data);
  if (!item) return;
  const KELString& name = item->GetName();
  KELDrwControlHeader* control = AsControl(_header);
  KELDrwComboHeader* combo = AsCombo(_header);
  KELDrwSpinnerHeaderHooks* spinner = AsSpinner(_header);
  using Unit = KELDrwControlHeaderUnit;

  if (name == "SetWidth") {
    if (control)
      OpenSpinnerPanel(name, "WIDTH", 1, KELDrwControlHeader::MaxVisibleTextWidth, 1, 0, Unit::NoUnit,
                       control->GetVisibleTextWidth());
  } else if (name == "SetDdWidth") {
    if (control)
      OpenSpinnerPanel(name, "DDWIDTH", 1, KELDrwControlHeader::MaxDropDownTextWidth, 1, 0, Unit::NoUnit,
                       control->GetDropDownTextWidth());
  } else if (name == "SetHeight") {
    if (control)
      OpenSpinnerPanel(name, "HEIGHT", 1, KELDrwControlHeader::MaxVisibleTextHeight, 1, 0, Unit::NoUnit,
                       control->GetVisibleTextHeight());
  } else if (name == "SetStep") {
    if (!spinner) return;
    double min = 0, max = 0, step = 0;
    // The hook returns all three numbers; the panel needs only the step.
    spinner->GetMinMaxStep(min, max, step);
    // The unit chooses the panel's bounds, 0.1 to 180 for an angle and 0.1 to 100 without a unit;
    // 1 is the panel's own increment and 3 its decimals.
    switch (spinner->GetSpinnerUnit()) {
      case Unit::LengthUnit:
        OpenSpinnerPanel(name, "STEP", KELDrwControlHeader::MinStep, KELDrwControlHeader::MaxStep, 1, 3,
                         Unit::LengthUnit, step);
        break;
      case Unit::AngleUnit: OpenSpinnerPanel(name, "STEP", 0.1, 180, 1, 3, Unit::AngleUnit, step); break;
      default: OpenSpinnerPanel(name, "STEP", 0.1, 100, 1, 3, Unit::NoUnit, step); break;
    }
  } else if (name == "SetPrecision") {
    // The combo is asked first, then the spinner; 1 is used when the header is neither.
    int current = combo ? combo->GetPrecision() : spinner ? spinner->GetSpinnerPrecision() : 1;
    OpenSpinnerPanel(name, "PRECISION", 0, KELDrwControlHeader::MaxPrecision, 1, 0, Unit::NoUnit, current);
  } else if (name == "SetIconDisplay") {
    // The box starts unchecked unless the combo has the icon style and its icon display is on.
    bool on = combo && (combo->GetStyle() & KELDrwComboHeader::IconDisplayStyle) && combo->GetIconDisplay() != 0;
    OpenCheckPanel(name, "ICONDISPLAY", on ? 1 : 0);
  } else if (name == "Reset") {
    if (combo && IsStyleHeader(_header)) ResetStyleToolbar();
  }
}

// ---- the panels ----

void KELDrwControlRepTBar::OpenSpinnerPanel(const KELString& item, const char* key, double min, double max,
                                            double step, int precision, KELDrwControlHeaderUnit unit, double value) {
  KELString k(key);
  // No pointer to the panel is kept here: it lives until OnEditionPanelOK or OnEditionPanelClose
  // requests its destruction.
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
  // Cancel and closing the window share one handler, which drops the panel without touching the
  // header.
  auto close = [this](const KELCallbackEvent& e) { OnEditionPanelClose(e); };
  AddCallback(panel, KELFrmDialog::GetDiaCANCELNotification(), close);
  AddCallback(panel, KELFrmDialog::GetWindCloseNotification(), close);
}

void KELDrwControlRepTBar::OnEditionPanelOK(const KELCallbackEvent& event) {
  auto* panel = dynamic_cast<KELDrwEditionPanel*>(event.sender);
  if (!panel) return;
  const KELString& item = panel->GetItemName();
  double value = panel->GetPanelValue();
  int whole = static_cast<int>(value);  // toward zero: a width of 7.9 is 7
  KELDrwControlHeader* control = AsControl(_header);
  KELDrwComboHeader* combo = AsCombo(_header);
  KELDrwSpinnerHeaderHooks* spinner = AsSpinner(_header);

  if (item == "SetWidth") {
    if (control) control->SetVisibleTextWidth(whole);
  } else if (item == "SetDdWidth") {
    if (control) control->SetDropDownTextWidth(whole);
  } else if (item == "SetHeight") {
    if (control) control->SetVisibleTextHeight(whole);
  } else if (item == "SetStep") {
    if (spinner) {
      double min = 0, max = 0, step = 0;
      // The bounds are read so that they can be written back unchanged with the new step.
      spinner->GetMinMaxStep(min, max, step);
      switch (spinner->GetSpinnerUnit()) {
        case KELDrwControlHeaderUnit::LengthUnit:
          // The panel's number is taken as millimetres: 5 becomes 0.005 m.
          step = KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, value);
          break;
        // The number is taken as degrees: 180 becomes about 3.1416 rad.
        case KELDrwControlHeaderUnit::AngleUnit: step = KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Degree, value); break;
        default: step = value; break;
      }
      spinner->SetMinMaxStep(min, max, step);
    }
  } else if (item == "SetPrecision") {
    if (combo)
      combo->SetPrecision(whole);
    else if (spinner)
      spinner->SetSpinnerPrecision(whole);
  } else if (item == "SetIconDisplay") {
    if (combo && (combo->GetStyle() & KELDrwComboHeader::IconDisplayStyle)) {
      combo->SetIconDisplay(panel->GetPanelState() != 0);
      // Read before SetComboList sets the list again, so that the same entry can be selected
      // afterwards; a negative index means that none was selected.
      int selected = combo->GetSelect();
      combo->SetComboList(false);
      if (selected < 0)
        combo->ClearSelect();
      else
        combo->SetSelect(selected, 0);
    }
  }

  panel->SetVisibility(KELDlgHide);
  // Delayed, because this code runs inside a callback sent by the panel.
  panel->RequestDelayedDestruction();
  // The workshop is set again so that its toolbars are built anew with the values just saved.
  KELApplicationFrame* frame = KELApplicationFrame::GetFrame();
  // The name is copied before the unset, since it is needed to set the same workshop again.
  // Building the toolbars anew may replace this representation, so any use of _header belongs
  // above this line.
  KELString workshop = frame->GetCurrentWorkshop();
  frame->UnsetCurrentWorkshop();
  KELDftEditorToolbox::SetCurrentWorkshop(workshop, nullptr, 0);
}

void KELDrwControlRepTBar::OnEditionPanelClose(const KELCallbackEvent& event) {
  // A plain KELFrmDialog is enough here, as no value is read from the panel.
  auto* panel = dynamic_cast<KELFrmDialog*>(event.sender);
  if (!panel) return;
  panel->SetVisibility(KELDlgHide);
  panel->RequestDelayedDestruction();
}

// ---- reset of the style toolbar ----

void KELDrwControlRepTBar::ResetStyleToolbar() {
  KELFrmEditor* editor = KELFrmEditor::GetCurrentEditor();
  if (!editor) return;
  // A missing selection set counts as an empty selection.
  int selected = editor->GetCSO() ? editor->GetCSO()->GetSize() : 0;
  KELIDrwPropTBManager_var manager(editor);
  if (!manager) return;
  manager->IsCreationWithoutStyle();
  // The style is reloaded only with nothing selected; with one object or more the KELDrwError is
  // raised instead.
  if (selected == 0)
    manager->Refresh(kReloadStyle);
  else
    KELDrwError::ThrowOrShow(KELDrwError("KELDrwError.CanNotResetToStandardProperties", "KELDrwError", 0));
}
