// The presence of an icon-box header in one toolbar: the host icon box with one button per icon.
// It hands the box's select and modify notifications to the header, ignoring the select that a
// box sends right after a modify.
#pragma once
#include "KELCollections.h"
#include "KELDrwRepTBar.h"

class KELDlgIconBox;
class KELDrwIconBoxHeader;

class KELDrwIconBoxRepTBar : public KELDrwHeaderRepTBar<KELDrwIconBoxHeader> {
  KEL_DECLARE_CLASS
 public:
  KELDrwIconBoxRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header, int iconsPerRow,
                       const KELListValKELString& iconNames, unsigned char pushMode);
  ~KELDrwIconBoxRepTBar() override;

  // The icon box, or null once it is gone.
  KELDialog* GetDialog() const override;
  KELDlgIconBox* GetIconBox() const;
  // Button i (1-based), or null when there is no box, no such button, or it is gone.
  KELDialog* GetIconButton(int i) const;
  int GetButtonCount() const { return _buttons.Size(); }

 private:
  void OnSelect(const KELCallbackEvent& event);
  void OnModify(const KELCallbackEvent& event);

  KELBaseUnknown_WR _box;
  KELListPtrKELDialog _buttons;
  int skipNextSelect = 0;
  int _marker = 1;
};
