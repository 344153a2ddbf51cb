#include "KELDrwAttributeComboRepTBar.h"

#include "KELComboAttribute.h"
#include "KELDrwReport.h"
#include "KELDrwAttributeComboHeader.h"

KELDrwAttributeComboRepTBar::KELDrwAttributeComboRepTBar(KELCmdStarter* starter, KELDialog* parent,
                                                         KELCommandHeader* header, KELComboAttribute* combo,
                                                         const char* notFrameReport)
    : KELDrwControlRepTBar(starter, parent, header), _attributeHeader(header), _notFrameReport(notFrameReport) {
  combo->SetFather(this);
  if (KELDlgCombo* inner = combo->GetCombo())
    AddCallback(inner, KELDlgCombo::GetComboSelectNotification(), [this](const KELCallbackEvent& e) { OnSelect(e); },
                combo);
  _marker = 1;
  combo->SetUserData(&_marker);
  SetDialog(combo);
  BuildSetupMenu(combo);
}

KELDrwAttributeComboRepTBar::~KELDrwAttributeComboRepTBar() {
  KELDialog* dialog = GetDialog();
  if (dialog && dialog->IsAKindOf("KELDlgFrame")) {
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

KELString KELDrwAttributeComboRepTBar::WidgetName(KELCommandHeader* header, const char* headerClass) {
  return KELString("widget") + (header ? header->GetID() : KELString(headerClass));
}

void KELDrwAttributeComboRepTBar::OnSelect(const KELCallbackEvent& event) {
  // A header of another kind, or one that went on without this toolbar, hears nothing.
  auto* header = _header ? dynamic_cast<KELDrwAttributeComboHeader*>(_attributeHeader) : nullptr;
  if (!header || !event.data) return;
  header->GetComboSelectNotification_ForGenericHeader(event.data);
}
