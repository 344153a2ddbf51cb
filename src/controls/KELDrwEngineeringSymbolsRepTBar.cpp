/*
 * Builds a toolbar icon box for engineering symbols and carries the user's choices to the header
 * of the toolbar entry. A selection in the box runs through OnSelect to OnSymbolChosen on the
 * header. The box's context menu has an item that opens a spinner panel; its OK notification leads
 * to OnPanelOK, which gives the new icons per row to the header, closes the panel and resets the
 * current workshop. The two box callbacks share skipNextSelect, so the order in which they arrive
 * matters.
 */
#include "KELDrwEngineeringSymbolsRepTBar.h"

#include "KELCatalogs.h"
#include "KELDlgMenu.h"
#include "KELDrwEditionPanel.h"
#include "KELDrwEngineeringSymbolsIconBox.h"
#include "KELDrwHeaderEngineeringSymbols.h"
#include "KELDrwReport.h"
#include "KELDrwToolbarRepServices.h"
#include "KELKindCast.h"

KEL_IMPLEMENT_CLASS(KELDrwEngineeringSymbolsRepTBar, KELCmdStarterRep);

namespace {
constexpr unsigned long long kBoxStyle = 0x81800000ull;

KELUnicodeString ControlMessage(const char* key) { return KELMsgCatalog::BuildMessage("KELDrwControlHeader", key); }
}  // namespace

KELDrwEngineeringSymbolsRepTBar::KELDrwEngineeringSymbolsRepTBar(KELCmdStarter* starter, KELDialog* parent,
                                                                 KELCommandHeader* header, const int& iconsPerRow)
    : KELDrwHeaderRepTBar(starter, parent, header, KELKindCast<KELDrwHeaderEngineeringSymbols>(header)),
      _iconsPerRow(iconsPerRow) {
  // Without a header of the expected class no box is built and _box stays empty, so GetDialog
  // returns null and the destructor takes its reporting branch.
  if (!OwnHeader()) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  auto* box = new KELDrwEngineeringSymbolsIconBox(parent, "widget" + header->GetID(), kBoxStyle, iconsPerRow);
  AddCallback(box, KELDlgIconBox::GetIBoxSelectNotification(), [this](const KELCallbackEvent&) { OnSelect(); });
  // A modify notification only raises the flag; OnSelect then swallows the next select
  // notification instead of passing it on as a new choice.
  AddCallback(box, KELDlgIconBox::GetIBoxModifyNotification(),
              [this](const KELCallbackEvent&) { skipNextSelect = true; });
  box->SetFather(this);
  box->SetUserData(&_marker);
  _box = KELBaseUnknown_WR(box);
  SetDialog(box);

  auto* menu = new KELDlgContextualMenu(box, "EngineeringSymbolsCtxMenu", 0);
  new KELDlgSeparatorItem(menu, "SeparatorEngineeringSymbolsCtxMenu", 0);
  auto* item = new KELDlgPushItem(menu, "IconsPerRow", 0);
  item->SetTitle(ControlMessage("IconsPerRow.Title"));
  AddCallback(item, KELDlgPushItem::GetMenuIActivateNotification(),
              [this](const KELCallbackEvent& e) { OnIconsPerRow(e); });
}

KELDrwEngineeringSymbolsRepTBar::~KELDrwEngineeringSymbolsRepTBar() {
  // The box outlives this object because its destruction is delayed, and its callbacks capture
  // this. The father link and both callbacks are therefore cut before the request.
  if (auto* box = KELKindCast<KELDrwEngineeringSymbolsIconBox>(GetDialog())) {
    box->SetFather(nullptr);
    RemoveCallbacksOn(box, KELDlgIconBox::GetIBoxSelectNotification());
    RemoveCallbacksOn(box, KELDlgIconBox::GetIBoxModifyNotification());
    box->RequestDelayedDestruction();
  } else {
    KELDrwReport(KELDrwReportKind::OnPointer);
  }
  SetDialog(nullptr);
  ForgetHeader();
}

KELDialog* KELDrwEngineeringSymbolsRepTBar::GetDialog() const {
  KELBaseUnknown* object = _box.Get();
  return object ? dynamic_cast<KELDialog*>(object) : nullptr;
}

KELDrwEngineeringSymbolsIconBox* KELDrwEngineeringSymbolsRepTBar::GetIconBox() const {
  auto* box = KELKindCast<KELDrwEngineeringSymbolsIconBox>(GetDialog());
  if (!box) KELDrwReport(KELDrwReportKind::OnPointer);
  return box;
}

void KELDrwEngineeringSymbolsRepTBar::OnSelect() {
  if (skipNextSelect) {
    skipNextSelect = false;
    return;
  }
  KELDrwEngineeringSymbolsIconBox* box = GetIconBox();
  if (!OwnHeader() || !box) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  OwnHeader()->OnSymbolChosen(box->GetSelect());
}

void KELDrwEngineeringSymbolsRepTBar::OnIconsPerRow(const KELCallbackEvent& event) {
  // The menu item is needed for its name, which becomes the name of the panel.
  auto* item = dynamic_cast<KELDlgPushItem*>(event.sender);
  if (!item) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  auto* panel = new KELDrwEditionPanel(item->GetName());
  panel->InitSpinnerPanel(1, 40, 1, 0, KELDrwControlHeaderUnit::NoUnit, _iconsPerRow,
                          ControlMessage("IconsPerRow.Title"), ControlMessage("IconsPerRow.Label"),
                          ControlMessage("IconsPerRow.LongHelp"));
  panel->SetFather(this);
  AddCallback(panel, KELFrmDialog::GetDiaOKNotification(), [this](const KELCallbackEvent& e) { OnPanelOK(e); });
  // Cancel and the closing of the window share this handler: it closes the panel without touching
  // the header, and it captures nothing, so it does not depend on this object.
  auto close = [](const KELCallbackEvent& e) {
    KELDrwToolbarRepServices::ClosePanel(dynamic_cast<KELDialog*>(e.sender));
  };
  AddCallback(panel, KELFrmDialog::GetDiaCANCELNotification(), close);
  AddCallback(panel, KELFrmDialog::GetWindCloseNotification(), close);
}

void KELDrwEngineeringSymbolsRepTBar::OnPanelOK(const KELCallbackEvent& event) {
  auto* panel = dynamic_cast<KELDrwEditionPanel*>(event.sender);
  if (!panel || !OwnHeader()) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  // The value is read before ClosePanel, while the panel is still there to ask; the cast drops any
  // fraction.
  OwnHeader()->SetIconsPerRow(static_cast<int>(panel->GetPanelValue()));
  KELDrwToolbarRepServices::ClosePanel(panel);
  KELDrwToolbarRepServices::ResetCurrentWorkshop();
}
