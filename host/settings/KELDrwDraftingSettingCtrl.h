// The drafting settings component ("KELDrwDraftingSettingCtrl", made by name): the user's
// drafting options as booleans, read from the settings repository "DraftingOptions" when asked.
//   LockUserDefault        setting "DrwOnlyUserDefault": drawings without styles always create
//                          with the user's defaults;
//   UseStyleCreateObjects  setting "DrwStyleCreation": new objects take their values from the
//                          current style of their type.
#pragma once
#include "KELBaseUnknown.h"

class KELIDrwDraftingSettingAtt : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELIDrwDraftingSettingAtt, 0x6B3F1C20, 0x84D9, 0x4A57, 0xB1, 0x0E, 0x5D, 0x27, 0xC9, 0x43, 0x8A,
                        0xF6)
 public:
  // E_FAIL (and false) when the repository cannot give the setting.
  virtual HRESULT GetLockUserDefault(bool& on) = 0;
  virtual HRESULT GetUseStyleCreateObjects(bool& on) = 0;
};
KEL_DECLARE_VAR(KELIDrwDraftingSettingAtt);

// The repository and setting names the component reads.
inline constexpr const char* KELDrwDraftingOptions = "DraftingOptions";
inline constexpr const char* KELDrwLockUserDefaultSetting = "DrwOnlyUserDefault";
inline constexpr const char* KELDrwUseStyleCreateObjectsSetting = "DrwStyleCreation";
