// The behaviour shared by the ten text style toggles (bold … right justification): a check button
// that shows whether the selected texts share one attribute value and writes it into all of them,
// or, with nothing selected, keeps it for the texts created next. Each toggle is a thin subclass
// that hands its row of KELDrwTextToggleTraits to this class.
#pragma once
#include "KELDrwCheckButtonHeader.h"
#include "KELIDrwTextProperties.h"

class KELDrwPropTbValues;

struct KELDrwTextToggleTraits {
  const char* id = nullptr;
  const char* icon = nullptr;
  // The flag attribute read and written; null for a justification toggle.
  HRESULT (*get)(KELIDrwTextProperties& text, unsigned char& on) = nullptr;
  HRESULT (*set)(KELIDrwTextProperties& text, unsigned char on) = nullptr;
  // The justification code of a justification toggle (1 left, 2 centre, 3 right), else 0.
  int justification = 0;
  bool initiallyOn = false;
  // Where a creation-mode click is remembered in the values holder; null when it is not.
  HRESULT (*remember)(KELDrwPropTbValues& values, unsigned char on) = nullptr;
  // One KELDrwTextPropertiesTBEvent per text changed.
  bool sendsEvent = false;
  // The under/overline choice is refreshed after a successful apply.
  bool refreshesXLine = false;
  // The toggles switched off after applying: identifier and class name (null when unused).
  struct Sibling {
    const char* id = nullptr;
    const char* className = nullptr;
  } siblings[2] = {};
};

class KELDrwTextToggleHeader : public KELDrwCheckButtonHeader {
 public:
  ~KELDrwTextToggleHeader() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetChkBModifyNotification() override;

  // 1 when the button is on, else 0; answers the status.
  long GetSelectedValue(unsigned char& value);
  // The creation flag; answers the status.
  long GetStoredValue(unsigned char& value);
  // Sets the button (and the creation flag) without notification; applyNow also applies it.
  long SetValue(unsigned char value, int applyNow);

  bool GetCreationFlag() const { return _creation; }
  const KELDrwTextToggleTraits& GetTraits() const { return _traits; }

 protected:
  KELDrwTextToggleHeader(const KELDrwTextToggleTraits& traits, KELDrwPropTbValues* values);

 private:
  bool IsJustification() const { return _traits.justification != 0; }
  // The attribute of one text, as the value compared with the "on" value.
  HRESULT Read(KELIDrwTextProperties* text, int& value) const;
  HRESULT Write(KELIDrwTextProperties* text) const;
  void SwitchOffSiblings();

  const KELDrwTextToggleTraits& _traits;
  bool _creation = false;
};
