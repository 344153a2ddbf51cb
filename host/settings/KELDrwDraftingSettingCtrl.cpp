/*
 * Serves two drafting options as booleans by reading integers from the settings repository at each
 * call, keeping no copy of its own. The component registers itself by name during static
 * initialization.
 */
#include "KELDrwDraftingSettingCtrl.h"

#include "KELComponents.h"
#include "KELSettingRepository.h"

KEL_REGISTER_INTERFACE(KELIDrwDraftingSettingAtt);

namespace {
HRESULT ReadFlag(const char* setting, bool& on) {
  on = false;
  KELSettingRepository* options = KELSettingRepository::GetRepository(KELDrwDraftingOptions);
  int value = 0;
  // Exactly one integer must come back; otherwise the caller gets E_FAIL with the flag already
  // false. Any nonzero value counts as true.
  if (!options || options->ReadAttr(setting, &value, 1) != 1) return E_FAIL;
  on = value != 0;
  return S_OK;
}
}  // namespace

class KELDrwDraftingSettingCtrl : public KELIDrwDraftingSettingAtt {
  KEL_DECLARE_CLASS
 public:
  KELDrwDraftingSettingCtrl() = default;
  HRESULT GetLockUserDefault(bool& on) override { return ReadFlag(KELDrwLockUserDefaultSetting, on); }
  HRESULT GetUseStyleCreateObjects(bool& on) override { return ReadFlag(KELDrwUseStyleCreateObjectsSetting, on); }

 protected:
  ~KELDrwDraftingSettingCtrl() override = default;
};

KEL_IMPLEMENT_HOST_CLASS(KELDrwDraftingSettingCtrl, KELBaseUnknown);
// Each call of the lambda makes a new object.
static const KELComponentRegistration kel_component_KELDrwDraftingSettingCtrl("KELDrwDraftingSettingCtrl", [] {
  return static_cast<KELBaseUnknown*>(new KELDrwDraftingSettingCtrl());
});
