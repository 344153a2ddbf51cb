#include "KELDrwEnvironmentFlags.h"

#include "KELEnvironment.h"

namespace {
// Read by static initialisers: the values are those of the environment when the library loaded.
const bool kQrvOdtIn = KELGetEnv("QRV_ODT_IN") != nullptr;
const bool kDrwTstTb = KELGetEnv("DRW_TST_TB") != nullptr;
const bool kDrwRuntimeWkb = KELGetEnv("DRW_RUNTIME_WKB") != nullptr;
const bool kKelTocLa = KELGetEnv("KEL_TOC_LA") != nullptr;
}  // namespace

bool KELDrwEnvironmentFlags::QrvOdtIn() { return kQrvOdtIn; }
bool KELDrwEnvironmentFlags::DrwTstTb() { return kDrwTstTb; }
bool KELDrwEnvironmentFlags::DrwRuntimeWkb() { return kDrwRuntimeWkb; }
bool KELDrwEnvironmentFlags::KelTocLa() { return kKelTocLa; }
