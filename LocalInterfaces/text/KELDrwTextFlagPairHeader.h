// The behaviour shared by the text headers whose control is a box of two check icons holding two
// on/off text properties (under/overline, super/subscript): the selected icon names the property
// the box acts on, its state whether that property is on. When a text has both on, the second
// icon is shown on. Each is a thin subclass that hands its row of KELDrwTextFlagPairTraits to
// this class.
#pragma once
#include "KELDrwIconBoxHeader.h"
#include "KELIDrwTextProperties.h"

struct KELDrwTextFlagPairTraits {
  const char* id = nullptr;
  const char* icons[2] = {};
  // Flag A is the property of icon 0, flag B that of icon 1.
  HRESULT (*getA)(KELIDrwTextProperties& text, unsigned char& on) = nullptr;
  HRESULT (*setA)(KELIDrwTextProperties& text, unsigned char on) = nullptr;
  HRESULT (*getB)(KELIDrwTextProperties& text, unsigned char& on) = nullptr;
  HRESULT (*setB)(KELIDrwTextProperties& text, unsigned char on) = nullptr;
  // Where a creation-mode choice (A, B) is remembered; null when the choice stays in the box.
  HRESULT (*remember)(KELDrwPropTbValues& values, unsigned char a, unsigned char b) = nullptr;
  // The strike-through toggle is refreshed after a successful apply.
  bool refreshesStrikeThru = false;
};

class KELDrwTextFlagPairHeader : public KELDrwIconBoxHeader {
 public:
  ~KELDrwTextFlagPairHeader() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ForgetAlikeRead() override;
  void ApplyToWorkList(const int& flag) override;
  void GetIBoxSelectNotification(int index) override;
  void GetIBoxModifyNotification(int index) override;

  // -1 when the box is off, else the index of the icon on (0 flag A, 1 flag B).
  int GetShownFlag() const { return FlagOf(GetSelect(), GetState()); }
  // The same from the creation choice.
  int GetStoredFlag() const { return FlagOf(_storedIndex, _storedState); }

 protected:
  KELDrwTextFlagPairHeader(const KELDrwTextFlagPairTraits& traits, KELDrwPropTbValues* values);
  // Shows flag A on (0), flag B on (1) or the box off (-1) and keeps it as the creation choice;
  // the status becomes 0.
  void ShowFlag(int flag);

 private:
  static int FlagOf(int index, unsigned long state) { return state == KELDlgChkOn ? index : -1; }
  // A choice made with nothing selected: the box's index and state become the creation choice.
  void KeepCreationChoice();
  void OnChoice();

  const KELDrwTextFlagPairTraits& _traits;
  int _storedIndex = 0;
  unsigned long _storedState = KELDlgChkOff;
  KELDrwAlikeRead _alikeReadA;  // flag A's (flag B's is the header's own)
};
