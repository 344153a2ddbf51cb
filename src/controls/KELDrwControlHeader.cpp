/*
 * Reads and writes a toolbar control's display settings in a preference repository and listens for
 * changes of the unit settings. A key is made of the current workshop, the header's ID and a
 * suffix; reads form the name afresh, while writes reuse it. SetUnit stores the unit and registers
 * OnUnitsOptionsChange once, and the destructor removes that callback.
 */
#include "KELDrwControlHeader.h"

#include "KELApplicationFrame.h"
#include "KELDfuFrameToolbox.h"
#include "KELPreferenceRepository.h"
#include "KELSettingRepository.h"

KEL_IMPLEMENT_CLASS(KELDrwControlHeader, KELDrwPropertiesHeader);

KELDrwControlHeader::KELDrwControlHeader(const KELString& id, unsigned long long, KELDrwPropTbValues* values)
    : KELDrwPropertiesHeader(id, values) {}

KELDrwControlHeader::~KELDrwControlHeader() {
  // An id of -1 means no callback was registered. The callback captures this, so it must not
  // outlive the header.
  if (unitsCallbackId != -1 && _unitsRepository)
    _unitsRepository->GetCallbackManager()->RemoveCallback(static_cast<KELCallback>(unitsCallbackId));
}

void KELDrwControlHeader::SetUnit(KELDrwControlHeaderUnit u) {
  unit = u;
  // The unit changes on each call, but the callback is registered once. If the repository was not
  // available the id stays -1, and a later call tries again.
  if (unitsCallbackId != -1) return;
  _unitsRepository = KELSettingRepository::GetRepository("mgn", 0, 1, nullptr);
  if (!_unitsRepository) return;
  unitsCallbackId = static_cast<int>(AddCallback(_unitsRepository, KELSettingRepository::Repository_Modified(),
                                                 [this](const KELCallbackEvent& e) { OnUnitsOptionsChange(e); }));
}

void KELDrwControlHeader::InitSettingName() {
  KELApplicationFrame* frame = KELApplicationFrame::GetFrame();
  KELString workshop = frame ? frame->GetCurrentWorkshop() : KELString();
  // With workshop W and ID H the name is W.H, and ReadPrecision then looks up W.H_precision.
  settingName = workshop.IsEmpty() ? KELString() : workshop + "." + GetID();
  _settingNameFormed = true;
}

int KELDrwControlHeader::ReadIntSetting(const char* suffix, int min, int max, int fallback) {
  KELSysPreferenceRepository* repository = KELSysPreferenceRepository::GetPreferenceRepository(repositoryName.c_str());
  if (!repository) return fallback;
  // Formed on each read, so that the values come from the workshop current at that moment.
  InitSettingName();
  // Starts as the fallback, which therefore stands if ReadAttr writes nothing.
  int value = fallback;
  repository->ReadAttr((settingName + suffix).c_str(), &value, 1);
  // A value out of range gives the fallback and is not clamped to the nearest bound. With bounds 1
  // and 10 and a fallback of 5, a stored 12 gives 5.
  return value >= min && value <= max ? value : fallback;
}

double KELDrwControlHeader::ReadDoubleSetting(const char* suffix, double min, double max, double fallback) {
  KELSysPreferenceRepository* repository = KELSysPreferenceRepository::GetPreferenceRepository(repositoryName.c_str());
  if (!repository) return fallback;
  InitSettingName();
  double value = fallback;
  repository->ReadAttr((settingName + suffix).c_str(), &value, 1);
  // A NaN fails the comparisons and so also gives the fallback.
  return value >= min && value <= max ? value : fallback;
}

// A write goes under the name formed by the last read, so that a toolbar keeps writing where it
// read its values; a header that never read forms the name now rather than write bare keys.
void KELDrwControlHeader::WriteIntSetting(const char* suffix, int value) {
  KELSysPreferenceRepository* repository = KELSysPreferenceRepository::GetPreferenceRepository(repositoryName.c_str());
  if (!repository) return;
  if (!_settingNameFormed) InitSettingName();
  repository->WriteAttr((settingName + suffix).c_str(), &value, 1);
  repository->SaveRepository();
}

void KELDrwControlHeader::WriteDoubleSetting(const char* suffix, double value) {
  KELSysPreferenceRepository* repository = KELSysPreferenceRepository::GetPreferenceRepository(repositoryName.c_str());
  if (!repository) return;
  if (!_settingNameFormed) InitSettingName();
  repository->WriteAttr((settingName + suffix).c_str(), &value, 1);
  repository->SaveRepository();
}

int KELDrwControlHeader::ReadVisibleTextWidth(int fallback) {
  return ReadIntSetting("_visibleTextWidth", 1, MaxVisibleTextWidth, fallback);
}
int KELDrwControlHeader::ReadDropDownTextWidth(int fallback) {
  return ReadIntSetting("_dropDownTextWidth", 1, MaxDropDownTextWidth, fallback);
}
int KELDrwControlHeader::ReadVisibleTextHeight(int fallback) {
  return ReadIntSetting("_visibleTextHeight", 1, MaxVisibleTextHeight, fallback);
}
// The lower bound is 0 here, since having no decimals is a valid precision; the sizes above start
// at 1.
int KELDrwControlHeader::ReadPrecision(int fallback) { return ReadIntSetting("_precision", 0, MaxPrecision, fallback); }
// A length step is kept in metres but offered in the setup panel from MinStep millimetres: every
// step the panel accepts is read back.
double KELDrwControlHeader::ReadStep(double fallback) {
  // The bound depends on the unit, so SetUnit must have run before a length step is read.
  const double min = unit == KELDrwControlHeaderUnit::LengthUnit
                         ? KELDfuFrameToolbox::ConvertUnitToMKS(KELDrwUnitCode::Millimetre, MinStep)
                         : MinStep;
  return ReadDoubleSetting("_step", min, MaxStep, fallback);
}

// Each suffix must match the one in its reader, or the stored value is not found again.
void KELDrwControlHeader::WriteVisibleTextWidth(int value) { WriteIntSetting("_visibleTextWidth", value); }
void KELDrwControlHeader::WriteDropDownTextWidth(int value) { WriteIntSetting("_dropDownTextWidth", value); }
void KELDrwControlHeader::WriteVisibleTextHeight(int value) { WriteIntSetting("_visibleTextHeight", value); }
void KELDrwControlHeader::WritePrecision(int value) { WriteIntSetting("_precision", value); }
void KELDrwControlHeader::WriteStep(double value) { WriteDoubleSetting("_step", value); }
