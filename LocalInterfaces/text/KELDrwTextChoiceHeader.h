// The behaviour shared by the text headers whose control is a box of push icons, one of which is
// always the current choice (justification, anchor point): the icon of the code the selected
// texts share, the code of a picked icon written into every text, or kept for the texts created
// next. Each is a thin subclass that hands its row of KELDrwTextChoiceTraits to this class.
#pragma once
#include "KELDrwIconBoxHeader.h"
#include "KELIDrwTextProperties.h"

struct KELDrwTextChoiceTraits {
  const char* id = nullptr;
  // The icons in index order.
  const char* const* icons = nullptr;
  int iconCount = 0;
  HRESULT (*get)(KELIDrwTextProperties& text, int& code) = nullptr;
  HRESULT (*set)(KELIDrwTextProperties& text, int code) = nullptr;
  // Code of an icon index, icon index of a code (for any value).
  int (*codeOf)(int index) = nullptr;
  int (*indexOf)(int code) = nullptr;
  // A text's code carries a tens part of its own (10, 20 or 30), kept when a code is written.
  bool keepsTens = false;
  HRESULT (*remember)(KELDrwPropTbValues& values, int code) = nullptr;
  // The header that shows the other half of a table's alignment, refreshed after a change written
  // into a table whose editor links the two.
  struct Partner {
    const char* id = nullptr;
    const char* className = nullptr;
  } partner;
};

class KELDrwTextChoiceHeader : public KELDrwIconBoxHeader {
 public:
  ~KELDrwTextChoiceHeader() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetIBoxSelectNotification(int index) override;

  // The code of the selected icon; answers the status.
  long GetSelectedValue(int& code);
  // Selects the icon of the code without notification (a code without an icon selects that of
  // code 1) and makes its code the creation value; applyNow also applies it. Answers 0.
  int SetValue(int code, int applyNow);
  int GetCurrentCode() const { return _current; }

  // The tens part of an anchor code: 30, 20, 10 or 0.
  static int TensOf(int code) { return code >= 30 ? 30 : code >= 20 ? 20 : code >= 10 ? 10 : 0; }

 protected:
  KELDrwTextChoiceHeader(const KELDrwTextChoiceTraits& traits, KELDrwPropTbValues* values);

 private:
  // Some selected object is a table whose editor links its anchor and justification.
  bool HoldsLinkedTable() const;

  const KELDrwTextChoiceTraits& _traits;
  int _current = 1;
};
