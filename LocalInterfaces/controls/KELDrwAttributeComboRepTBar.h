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

// What tells the attribute combos apart, given per host combo in the representations' source:
// the header class a widget made without a header is named after, how the combo is made from
// the header's style, and the report when, at destruction, the dialog is not a frame.
template <class Combo>
struct KELDrwAttributeComboKind;

// The presence of an attribute combo header of one kind: the host combo made and handed over.
template <class Combo>
class KELDrwAttributeComboRepOf : public KELDrwAttributeComboRepTBar {
 public:
  KELDrwAttributeComboRepOf(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                            unsigned long long style);
  ~KELDrwAttributeComboRepOf() override;
};

class KELComboColor;
class KELComboDashed;
class KELComboSymbol;
class KELComboWeight;

// The four kinds, each a class of its own for the host's meta-classes.
#define KEL_DRW_ATTRIBUTE_COMBO_REP(Name, Combo)                \
  class Name : public KELDrwAttributeComboRepOf<Combo> {        \
    KEL_DECLARE_CLASS                                           \
   public:                                                      \
    using KELDrwAttributeComboRepOf::KELDrwAttributeComboRepOf; \
    ~Name() override;                                           \
  }
KEL_DRW_ATTRIBUTE_COMBO_REP(KELDrwComboColorRepTBar, KELComboColor);
KEL_DRW_ATTRIBUTE_COMBO_REP(KELDrwComboLineTypeRepTBar, KELComboDashed);
KEL_DRW_ATTRIBUTE_COMBO_REP(KELDrwComboSymbolRepTBar, KELComboSymbol);
KEL_DRW_ATTRIBUTE_COMBO_REP(KELDrwComboThicknessRepTBar, KELComboWeight);
#undef KEL_DRW_ATTRIBUTE_COMBO_REP
