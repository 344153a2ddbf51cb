// The small panel a setup-menu item opens to edit one value of a control: a label and a spinner,
// or a check button, with OK and Cancel. It is made for one item and never reused.
#pragma once
#include "KELDrwControlHeader.h"
#include "KELFrmDialog.h"

class KELDlgLabel;
class KELDlgSpinner;
class KELDlgCheckButton;

class KELDrwEditionPanel : public KELFrmDialog {
  KEL_DECLARE_CLASS
 public:
  // The name of the menu item that opens the panel.
  explicit KELDrwEditionPanel(const KELString& itemName);
  ~KELDrwEditionPanel() override;

  // A numeric value between min and max; the initial value is in MKS for a length or an angle.
  void InitSpinnerPanel(double min, double max, double step, int precision, KELDrwControlHeaderUnit unit, double value,
                        const KELUnicodeString& title, const KELUnicodeString& label, const KELUnicodeString& longHelp);
  void InitCheckPanel(int checked, const KELUnicodeString& title, const KELUnicodeString& label,
                      const KELUnicodeString& longHelp);

  // The spinner's value (0 without one); a length in millimetres, an angle in degrees.
  double GetPanelValue() const;
  // 1 when the check button exists and is on.
  int GetPanelState() const;
  const KELString& GetItemName() const { return _itemName; }
  KELDlgSpinner* GetSpinner() const { return _spinner; }
  KELDlgCheckButton* GetCheckButton() const { return _checkButton; }
  KELDlgLabel* GetLabel() const { return _label; }

 private:
  KELDlgLabel* _label = nullptr;
  KELDlgSpinner* _spinner = nullptr;
  KELDlgCheckButton* _checkButton = nullptr;
  KELDrwControlHeaderUnit _unit = KELDrwControlHeaderUnit::NoUnit;
  KELString _itemName;
};
