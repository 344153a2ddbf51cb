// Small property headers for the suites and benchmarks: they record what the manager and the
// registry give them, and read or write the bold flag of the texts of their work list.
#pragma once
#include <string>
#include <vector>

#include "KELCommandHeader.h"
#include "KELDrwPropertiesHeader.h"
#include "KELTestStyleHooks.h"

class KELTestHeader : public KELDrwPropertiesHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELTestHeader(const KELString& id, KELDrwPropTbValues* values = nullptr);
  explicit KELTestHeader(KELCommandHeader* source);

  KELCmdStarterRep* CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) override;
  void DestroyToolbarRep(KELCmdStarter* starter) override;
  void ResetValue() override {
    ++resets;
    Note("reset");
  }
  // Counts the calls and reads the bold flag of every text (the work a real toggle does).
  void UpdateFromWorkList() override;
  // Writes the bold value into every text, then records the undo step.
  void ApplyToWorkList(const int& flag) override;

  using KELDrwPropertiesHeader::Register;
  using KELDrwPropertiesHeader::ToDoAfterApply;
  using KELDrwPropertiesHeader::Unregister;

  int resets = 0;
  int updates = 0;
  int boldCount = 0;       // texts found bold by the last update
  unsigned char bold = 1;  // value written by ApplyToWorkList
  unsigned long sensitivity = 8;
  int lastRegisterAnswer = 0;
  int lastUnregisterAnswer = 0;
  std::vector<std::string> calls;  // "reset", "update", "mode0"/"mode1" in order
  // When set, the same calls prefixed by the identifier, shared between headers to see their order.
  std::vector<std::string>* journal = nullptr;
  std::vector<KELCmdStarterRep*> reps;

  void SetEditionModeOn() override;
  void SetCreationModeOn() override;

 protected:
  void Note(const std::string& what) {
    calls.push_back(what);
    if (journal) journal->push_back(GetID().str() + " " + what);
  }
  unsigned long DoGetSensitivity() override { return sensitivity; }
  void DoSetSensitivity(unsigned long s) override { sensitivity = s; }
};

// A style header for the manager's style steps. Its meta-class descends from the style header
// class name, so that the manager's class test accepts it.
class KELTestStyleHeader : public KELTestHeader, public KELTestStyleHooks {
  KEL_DECLARE_CLASS
 public:
  explicit KELTestStyleHeader(KELDrwPropTbValues* values = nullptr) : KELTestHeader("DrwStyle", values) {}

  void ShowCurrentStyle() override { Note("show"); }
  unsigned char IsCreationWithoutStyle() override { return creationWithoutStyle; }
  unsigned char HasStyles() override { return hasStyles; }
  long GetSelectedStyle(KELUnicodeString& type, KELUnicodeString& name) override {
    Note("selected");
    type = selectedType;
    name = selectedName;
    return 0;
  }
  void PropagateStyle(const KELUnicodeString& name, const KELUnicodeString& type, const unsigned char&) override {
    Note("propagate " + name.str() + "/" + type.str());
  }
  long ReloadCurrentStyle() override {
    Note("reload");
    return 0;
  }
  void SetCachedStandard(KELIDftStandard* standard) override { cached = KELBaseUnknown_WR(standard); }
  KELBaseUnknown* GetCachedStandard() override { return cached.Get(); }
  long GetCurrentStyleName(const KELUnicodeString&, const KELUnicodeString&, KELUnicodeString& name) override {
    name = selectedName;
    return 0;
  }

  unsigned char creationWithoutStyle = 0;
  unsigned char hasStyles = 1;
  KELUnicodeString selectedType, selectedName;
  KELBaseUnknown_WR cached;
};
