// The presence of a graphic attribute combo header in one toolbar: it owns the host attribute
// combo (a frame holding a combo) and hands a pick in the inner combo to the header.
#pragma once
#include "KELDrwControlRepTBar.h"

class KELComboAttribute;

class KELDrwAttributeComboRepTBar : public KELDrwControlRepTBar {
 public:
  ~KELDrwAttributeComboRepTBar() override;
  KELCommandHeader* GetHeader() const { return _attributeHeader; }
  // "widget" followed by the header identifier, or by the class name without a header.
  static KELString WidgetName(KELCommandHeader* header, const char* headerClass);

 protected:
  // combo: the attribute combo just made in the parent. notFrameReport: the text of the assertion
  // report when, at destruction, the dialog is not a frame (null: nothing is said).
  KELDrwAttributeComboRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                              KELComboAttribute* combo, const char* notFrameReport);

 private:
  void OnSelect(const KELCallbackEvent& event);

  KELCommandHeader* _attributeHeader;  // the header given, whatever its kind; not counted
  int _marker = 1;
  const char* _notFrameReport;
};

class KELDrwComboColorRepTBar : public KELDrwAttributeComboRepTBar {
  KEL_DECLARE_CLASS
 public:
  KELDrwComboColorRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                          unsigned long long style);
  ~KELDrwComboColorRepTBar() override;
};

class KELDrwComboLineTypeRepTBar : public KELDrwAttributeComboRepTBar {
  KEL_DECLARE_CLASS
 public:
  KELDrwComboLineTypeRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                             unsigned long long style);
  ~KELDrwComboLineTypeRepTBar() override;
};

class KELDrwComboSymbolRepTBar : public KELDrwAttributeComboRepTBar {
  KEL_DECLARE_CLASS
 public:
  KELDrwComboSymbolRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                           unsigned long long style);
  ~KELDrwComboSymbolRepTBar() override;
};

class KELDrwComboThicknessRepTBar : public KELDrwAttributeComboRepTBar {
  KEL_DECLARE_CLASS
 public:
  KELDrwComboThicknessRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                              unsigned long long style);
  ~KELDrwComboThicknessRepTBar() override;
};
