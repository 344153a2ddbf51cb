/*
 * Gives each toolbar test a private settings folder and default host settings, and helps suites
 * reach menus, panels and control widgets. The environment variable and the host settings are
 * shared by the whole process, so set-up and tear-down both reset them. Tear-down runs in the
 * reverse order of set-up, and the folder goes last.
 */
#include "KELTestToolbars.h"

#include <cstdlib>
#include <random>

#include "KELDrwToolbarRepServices.h"
#include "KELFrmSettings.h"
#include "KELMgnMagnitude.h"

namespace fs = std::filesystem;

KELTestSettingsFolder::KELTestSettingsFolder() {
  std::random_device rd;
  _path = fs::temp_directory_path() / ("kel-settings-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(_path);
  if (const char* v = std::getenv("KEL_SETTINGS_DIR")) {
    // Copied, because the setenv below may invalidate the pointer getenv returned. The flag tells
    // an empty variable from one that was not set.
    _previous = v;
    _hadPrevious = true;
  }
  setenv("KEL_SETTINGS_DIR", _path.c_str(), 1);
  // Closed after the variable changes, so that repositories opened earlier are read again from the
  // new folder.
  KELSysPreferenceRepository::CloseAll();
}

KELTestSettingsFolder::~KELTestSettingsFolder() {
  KELSysPreferenceRepository::CloseAll();
  if (_hadPrevious) setenv("KEL_SETTINGS_DIR", _previous.c_str(), 1);
  else unsetenv("KEL_SETTINGS_DIR");
  std::error_code ec;
  // A test may have taken rights away from the folder, which would stop its removal. Errors go to
  // ec, so the destructor does not throw.
  fs::permissions(_path, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(_path, ec);
}

void KELTestResetHostState() {
  KELMgnMagnitude::Length()->SetCurrentUnit("MM");
  KELMgnMagnitude::Angle()->SetCurrentUnit("DEGREE");
  KELSettingRepository::ResetAll();
  KELApplicationFrame::GetFrame()->UnsetCurrentWorkshop();
  KELFrmBalloons::Set(true);
  KELDrwError::ClearShownErrors();
}

void KELTestToolbars::SetUp() {
  // The folder comes first, so the reset and the drawing already run against it.
  settings = new KELTestSettingsFolder();
  KELTestResetHostState();
  KELTestDrawing::SetUp();
}

void KELTestToolbars::TearDown() {
  if (second) second->Release();
  second = nullptr;
  KELTestDrawing::TearDown();
  KELHostIdle();
  KELTestResetHostState();
  delete settings;
  settings = nullptr;
}

KELFrmToolbar* KELTestToolbars::SecondToolbar() {
  if (!second) second = new KELFrmToolbar("Second");
  return second;
}

std::vector<std::string> KELTestToolbars::MenuItems(KELDialog* widget) {
  std::vector<std::string> names;
  auto* menu = widget ? dynamic_cast<KELDlgContextualMenu*>(widget->FindChild("DrwHeaderSetupMenu")) : nullptr;
  if (!menu) return names;
  for (KELDialog* item : menu->GetItems()) names.push_back(item->GetName().str());
  return names;
}

KELDlgPushItem* KELTestToolbars::MenuItem(KELDialog* widget, const char* name) {
  auto* menu = widget ? dynamic_cast<KELDlgContextualMenu*>(widget->FindChild("DrwHeaderSetupMenu")) : nullptr;
  return menu ? dynamic_cast<KELDlgPushItem*>(menu->FindChild(name)) : nullptr;
}

KELDrwEditionPanel* KELTestToolbars::OpenPanel(KELCmdStarterRep* rep) {
  if (!rep) return nullptr;
  for (KELCommand* c : rep->GetChildren())
    if (auto* panel = dynamic_cast<KELDrwEditionPanel*>(c))
      if (!panel->IsDestructionRequested()) return panel;
  return nullptr;
}

KELCmdStarterRep* KELTestControl::CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) {
  if (!starter || !parent) return nullptr;
  auto* rep = new KELDrwControlRepTBar(starter, parent, this);
  auto* combo = new KELDlgCombo(parent, "widget" + GetID(), 0x80000000ul);
  combo->SetFather(rep);
  rep->SetDialog(combo);
  rep->BuildSetupMenu(combo);
  _reps.Append(rep);
  starter->SetRep(rep);
  visibleTextWidth = ReadVisibleTextWidth(visibleTextWidth);
  visibleTextHeight = ReadVisibleTextHeight(visibleTextHeight);
  Register();
  return rep;
}

void KELTestControl::DestroyToolbarRep(KELCmdStarter* starter) {
  if (!starter) return;
  if (KELCmdStarterRep* rep = KELDrwToolbarRepServices::TakeRep(starter, _reps)) {
    // The cast holds because CreateToolbarRep puts nothing but KELDrwControlRepTBar in _reps. The
    // link to this header is cut first, since the representation waits for delayed destruction and
    // the header may be gone by then.
    static_cast<KELDrwControlRepTBar*>(rep)->ForgetHeader();
    if (KELDialog* d = rep->GetDialog()) {
      d->SetFather(nullptr);
      d->RequestDelayedDestruction();
    }
    rep->RequestDelayedDestruction();
  }
  Unregister();
}
