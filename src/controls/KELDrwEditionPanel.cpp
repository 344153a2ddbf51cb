/*
 * Shows a small dialog that edits one value, through a spinner or a check button. The caller
 * creates it with an item name, then calls InitSpinnerPanel or InitCheckPanel, which builds the
 * widgets and shows the dialog. GetPanelValue and GetPanelState later read the widget back, and
 * the item name tells the caller which setting was edited.
 */
#include "KELDrwEditionPanel.h"

#include "KELApplicationFrame.h"
#include "KELDfuFrameToolbox.h"
#include "KELDlgLabel.h"
#include "KELDlgSpinner.h"

KEL_IMPLEMENT_CLASS(KELDrwEditionPanel, KELFrmDialog);

namespace {
constexpr unsigned long kPanelStyle = 0x1440E00;
constexpr unsigned long kSpinnerStyle = 0x60000;
constexpr int kSideBySide = 5;
}  // namespace

// The application frame must exist, since its main window becomes the parent.
KELDrwEditionPanel::KELDrwEditionPanel(const KELString& itemName)
    : KELFrmDialog(KELApplicationFrame::GetFrame()->GetMainWindow(), "EditionPanel", kPanelStyle),
      _itemName(itemName) {}

KELDrwEditionPanel::~KELDrwEditionPanel() = default;

void KELDrwEditionPanel::InitSpinnerPanel(double min, double max, double step, int precision,
                                          KELDrwControlHeaderUnit unit, double value, const KELUnicodeString& title,
                                          const KELUnicodeString& label, const KELUnicodeString& longHelp) {
  // Kept for GetPanelValue, which must convert back with the same unit.
  _unit = unit;
  SetTitle(title);
  _label = new KELDlgLabel(this, "_labelItem", 0);
  _label->SetTitle(label);
  _label->SetLongHelp(longHelp);
  _spinner = new KELDlgSpinner(this, "_spinnerItem", kSpinnerStyle);
  _spinner->SetVisibleTextWidth(6);
  if (unit == KELDrwControlHeaderUnit::LengthUnit) {
    KELDfuFrameToolbox::SetLengthUnitToDlgControl(_spinner, 0, 3, KELDlgNotify);
    // The limits are given in millimetres here, whereas the value set below is in metres.
    KELDfuFrameToolbox::SetLengthMinMaxStep(_spinner, KELDrwUnitCode::Millimetre, min, max, step, 0, KELDlgNotify);
  } else if (unit == KELDrwControlHeaderUnit::AngleUnit) {
    KELDfuFrameToolbox::SetAngleUnitToDlgControl(_spinner, 3, KELDlgNotify);
    KELDfuFrameToolbox::SetAngleMinMaxStep(_spinner, min, max, step, KELDlgNotify);
  } else {
    _spinner->SetMinMaxStep(min, max, step, KELDlgNotify);
  }
  _spinner->SetPrecision(precision, KELDlgNotify);
  // Set after the unit, range and precision, so the value meets the final limits and not the
  // spinner's initial ones.
  _spinner->SetValue(value, KELDlgNotify);
  _spinner->SetLongHelp(longHelp);
  SetHorizontalAttachment(0, kSideBySide, {_label, _spinner});
  SetVisibility(KELDlgShow);
}

void KELDrwEditionPanel::InitCheckPanel(int checked, const KELUnicodeString& title, const KELUnicodeString& label,
                                        const KELUnicodeString& longHelp) {
  SetTitle(title);
  _checkButton = new KELDlgCheckButton(this, "_checkItem", 0);
  _checkButton->SetTitle(label);
  _checkButton->SetLongHelp(longHelp);
  _checkButton->SetState(checked ? KELDlgChkOn : KELDlgChkOff, KELDlgNotify);
  SetVisibility(KELDlgShow);
}

double KELDrwEditionPanel::GetPanelValue() const {
  // A panel without a spinner gives 0. Otherwise the spinner holds MKS for a length or an angle:
  // 0.005 metres comes back as 5.
  if (!_spinner) return 0;
  double value = _spinner->GetValue();
  switch (_unit) {
    case KELDrwControlHeaderUnit::LengthUnit:
      return KELDfuFrameToolbox::ConvertMKSToUnit(KELDrwUnitCode::Millimetre, value);
    case KELDrwControlHeaderUnit::AngleUnit: return KELDfuFrameToolbox::ConvertMKSToUnit(KELDrwUnitCode::Degree, value);
    default: return value;
  }
}

int KELDrwEditionPanel::GetPanelState() const {
  // Gives 0 for a panel without a check button, as for one that is not checked.
  return _checkButton && _checkButton->GetState() == KELDlgChkOn ? 1 : 0;
}
