// Fixture and headers for the suites of the control framework: a drawing with a toolbar (as in
// KELTestDrawing), a fresh settings folder of its own for every test, the host settings back to
// their defaults, and small check-button, combo and control headers that record what reaches them.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "KELApplicationFrame.h"
#include "KELDlgCombo.h"
#include "KELDlgMenu.h"
#include "KELDrwCheckButtonHeader.h"
#include "KELDrwComboHeader.h"
#include "KELDrwControlRepTBar.h"
#include "KELDrwEditionPanel.h"
#include "KELDrwError.h"
#include "KELDrwIconBoxHeader.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwSpinnerHeader.h"
#include "KELDrwSpinnerHeaderHooks.h"
#include "KELPreferenceRepository.h"
#include "KELSettingRepository.h"
#include "KELTestDrawing.h"
#include "KELTestStyleHooks.h"

// A test class answers class tests under the meta-class name and base it is given, without
// taking the name in the host's registry (where the library's own class may stand).
#define KEL_TEST_META(Class, Name, Base)                                                    \
 public:                                                                                    \
  const KELMetaClass* GetMetaObject() const override {                                      \
    static const KELMetaClass meta(Name, Base, KELClassKind::Implementation, "DraftingUI"); \
    return &meta;                                                                           \
  }                                                                                         \
                                                                                            \
 private:

// A private settings folder for one test: KEL_SETTINGS_DIR points to it while the test runs.
class KELTestSettingsFolder {
 public:
  KELTestSettingsFolder();
  ~KELTestSettingsFolder();
  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path File(const std::string& repository) const { return _path / (repository + ".prefs"); }

 private:
  std::filesystem::path _path;
  std::string _previous;
  bool _hadPrevious = false;
};

// The host as a new session would find it: default settings and units, no workshop, tool-tips on,
// no drafting error shown.
void KELTestResetHostState();

class KELTestToolbars : public KELTestDrawing {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The host stops and starts again: preference repositories are read back from their files.
  static void RestartHost() { KELSysPreferenceRepository::CloseAll(); }
  static KELSysPreferenceRepository* Preferences() {
    return KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
  }
  static void SetWorkshop(const char* name) { KELApplicationFrame::GetFrame()->SetCurrentWorkshop(name); }
  // A second toolbar, released by the fixture.
  KELFrmToolbar* SecondToolbar();
  // The widget of a header in a toolbar (its starter's representation's dialog).
  template <class W>
  static W* Widget(KELFrmToolbar* bar, KELCommandHeader* header) {
    KELCmdStarter* s = bar->FindStarter(header);
    return s && s->GetRep() ? dynamic_cast<W*>(s->GetRep()->GetDialog()) : nullptr;
  }
  static KELCmdStarterRep* Rep(KELFrmToolbar* bar, KELCommandHeader* header) {
    KELCmdStarter* s = bar->FindStarter(header);
    return s ? s->GetRep() : nullptr;
  }
  // The names of the setup menu's items on a widget (empty without a menu).
  static std::vector<std::string> MenuItems(KELDialog* widget);
  static KELDlgPushItem* MenuItem(KELDialog* widget, const char* name);
  // The edition panel a representation opened, or null.
  static KELDrwEditionPanel* OpenPanel(KELCmdStarterRep* rep);

  KELTestSettingsFolder* settings = nullptr;
  KELFrmToolbar* second = nullptr;
};

// A check-button header counting its reactions to clicks.
class KELTestToggle : public KELDrwCheckButtonHeader {
 public:
  explicit KELTestToggle(const KELString& id = "DrwBold", KELDrwPropTbValues* values = nullptr)
      : KELDrwCheckButtonHeader(id, "I_Bold", values) {}
  void GetChkBModifyNotification() override { ++reactions; }
  void ResetValue() override {}
  void UpdateFromWorkList() override {}
  void ApplyToWorkList(const int&) override {}
  using KELDrwCheckButtonHeader::DoGetSensitivity;
  int reactions = 0;
};

// A combo header recording the notifications that reach it.
class KELTestCombo : public KELDrwComboHeader {
 public:
  explicit KELTestCombo(const KELString& id = "DrwFontName", unsigned long long style = 0x40000,
                        KELDrwPropTbValues* values = nullptr)
      : KELDrwComboHeader(id, style, values) {}
  void ResetValue() override {}
  void UpdateFromWorkList() override {}
  void ApplyToWorkList(const int&) override {}
  void GetComboSelectNotification() override { calls.push_back("select " + std::to_string(GetSelect())); }
  void GetComboModifyNotification(void* c) override { calls.push_back("modify"), lastCombo = c; }
  void GetComboDropNotification(void* c) override { calls.push_back("drop"), lastCombo = c; }
  void GetEditModifyNotification(void* c) override { calls.push_back("edit"), lastCombo = c; }
  void SetComboList(unsigned char dropped) override { calls.push_back(dropped ? "list 1" : "list 0"); }
  void ResetComboList(int& previous) override { resetUnits.push_back(previous); }
  using KELDrwComboHeader::DoGetSensitivity;
  using KELDrwComboHeader::DoSetSensitivity;
  using KELDrwControlHeader::ReadStep;
  using KELDrwControlHeader::WriteStep;
  std::vector<std::string> calls;
  std::vector<int> resetUnits;
  void* lastCombo = nullptr;
};

// The style header as the setup menu sees it: a combo of the style header's class.
class KELTestStyleCombo : public KELTestCombo, public KELTestStyleHooks {
  KEL_TEST_META(KELTestStyleCombo, "KELDrwHeaderStyleR11", "KELDrwComboHeader")
 public:
  KELTestStyleCombo() : KELTestCombo("DrwStyle", 0x40000) {}
  unsigned char IsCreationWithoutStyle() override {
    calls.push_back("creation without style?");
    return 0;
  }
  long ReloadCurrentStyle() override {
    calls.push_back("reload");
    return 0;
  }
};

// A control header that is neither a combo nor a spinner (a graphic attribute combo), under the
// class name it is given; its representation is a bare control representation on a combo.
class KELTestControl : public KELDrwControlHeader {
 public:
  KELTestControl(const char* metaName, const KELString& id)
      : KELDrwControlHeader(id, 0, nullptr),
        _meta(metaName, "KELDrwControlHeader", KELClassKind::Implementation, "DraftingUI") {}
  const KELMetaClass* GetMetaObject() const override { return &_meta; }
  KELCmdStarterRep* CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) override;
  void DestroyToolbarRep(KELCmdStarter* starter) override;
  void ResetValue() override {}
  void UpdateFromWorkList() override {}
  void ApplyToWorkList(const int&) override {}
  void SetVisibleTextWidth(int w) override {
    visibleTextWidth = w;
    WriteVisibleTextWidth(w);
  }
  void SetVisibleTextHeight(int h) override {
    visibleTextHeight = h;
    WriteVisibleTextHeight(h);
  }
  using KELDrwControlHeader::ReadDropDownTextWidth;
  using KELDrwControlHeader::ReadPrecision;
  using KELDrwControlHeader::ReadStep;
  using KELDrwControlHeader::ReadVisibleTextHeight;
  using KELDrwControlHeader::ReadVisibleTextWidth;
  using KELDrwControlHeader::settingName;

 protected:
  unsigned long DoGetSensitivity() override { return KELSensEnabled; }
  void DoSetSensitivity(unsigned long) override {}

 private:
  KELMetaClass _meta;
  KELListPtrKELCommand _reps;
};

// A spinner header as the setup menu sees it.
class KELTestSpinner : public KELTestControl, public KELDrwSpinnerHeaderHooks {
 public:
  explicit KELTestSpinner(KELDrwControlHeaderUnit u = KELDrwControlHeaderUnit::NoUnit)
      : KELTestControl("KELDrwSpinnerHeader", "DrwXPosition"), spinnerUnit(u) {}
  void GetMinMaxStep(double& mn, double& mx, double& st) override { mn = min, mx = max, st = step; }
  void SetMinMaxStep(double mn, double mx, double st) override { min = mn, max = mx, step = st; }
  KELDrwControlHeaderUnit GetSpinnerUnit() override { return spinnerUnit; }
  int GetSpinnerPrecision() override { return spinnerPrecision; }
  void SetSpinnerPrecision(int p) override { spinnerPrecision = p; }
  double min = 0, max = 10, step = 2;
  int spinnerPrecision = 3;
  KELDrwControlHeaderUnit spinnerUnit;
};

// A real spinner header noting the spinners whose value changed and every sensitivity it is given.
class KELTestSpinnerHeader : public KELDrwSpinnerHeader {
 public:
  explicit KELTestSpinnerHeader(const KELString& id = "DrwOrientation", unsigned long long style = 0x60000)
      : KELDrwSpinnerHeader(id, style, nullptr) {}
  void ResetValue() override {}
  void UpdateFromWorkList() override {}
  void ApplyToWorkList(const int&) override {}
  void GetSpinnerModifyNotification(void* spinner) override { modified.push_back(spinner); }
  using KELDrwSpinnerHeader::DoGetSensitivity;
  std::vector<void*> modified;
  std::vector<unsigned long> sensitivities;

 protected:
  void DoSetSensitivity(unsigned long s) override {
    sensitivities.push_back(s);
    KELDrwSpinnerHeader::DoSetSensitivity(s);
  }
};

// An icon-box header of count icons "I_Icon1", "I_Icon2", ... noting the notifications that reach
// it and every sensitivity it is given; shortHelps are its own short helps per icon.
class KELTestIconBox : public KELDrwIconBoxHeader {
 public:
  KELTestIconBox(const KELString& id, int count, unsigned char push, int perRow = 3)
      : KELDrwIconBoxHeader(id, perRow, Icons(count), push, nullptr) {}
  static KELListValKELString Icons(int count, const char* stem = "I_Icon") {
    KELListValKELString names;
    for (int i = 1; i <= count; ++i) names.Append(KELString(stem + std::to_string(i)));
    return names;
  }
  void ResetValue() override {}
  void UpdateFromWorkList() override {}
  void ApplyToWorkList(const int&) override {}
  void GetIBoxSelectNotification(int i) override { calls.push_back("select " + std::to_string(i)); }
  void GetIBoxModifyNotification(int i) override { calls.push_back("modify " + std::to_string(i)); }
  void GetShortHelpMessages(KELListValKELUnicodeString& messages) override {
    for (const std::string& m : shortHelps) messages.Append(KELUnicodeString(m));
  }
  using KELDrwIconBoxHeader::DoGetSensitivity;
  using KELDrwIconBoxHeader::SetIconList;
  std::vector<std::string> calls;
  std::vector<std::string> shortHelps;
  std::vector<unsigned long> sensitivities;

 protected:
  void DoSetSensitivity(unsigned long s) override {
    sensitivities.push_back(s);
    KELDrwIconBoxHeader::DoSetSensitivity(s);
  }
};
