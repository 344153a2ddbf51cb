// A drawing with a drafting standard and the dimension toolbar built by the header factory:
// the precision, tolerance description and tolerance value combos share the factory's values
// holder and stand in one shown toolbar, with dimensions to select.
#pragma once
#include <string>
#include <vector>

#include "KELDrwFaults.h"
#include "KELDrwHeaderPrecision.h"
#include "KELDrwHeaderTolerance.h"
#include "KELDrwHeaderToleranceDescription.h"
#include "KELDrwStandardCatalog.h"
#include "KELEnvironment.h"
#include "KELTestTextToolbar.h"

class KELTestDimensionToolbar : public KELTestTextToolbar {
 protected:
  void SetUp() override {
    KELTestTextToolbar::SetUp();
    static const bool oddLoaded =
        KELDrwStandardCatalog::Get().LoadFile(std::string(KEL_TEST_DATA_DIR) + "/KELTestOdd.std");
    ASSERT_TRUE(oddLoaded);
    UseStandard("ISO");
  }
  void TearDown() override {
    HideAll();
    document->SetStandard(nullptr);
    if (standard) standard->Release();
    KELSysSetLocalDecimalChar('.');
    KELTestTextToolbar::TearDown();
  }
  void HideAll() {
    if (toolbar->IsShown()) toolbar->Hide();
    for (KELCommandHeader* h : headers) {
      toolbar->RemoveHeader(h);
      h->Release();
    }
    headers.clear();
    KELHostIdle();
  }
  KELDrwStandard* UseStandard(const char* name) {
    if (standard) standard->Release();
    standard = KELDrwStandardCatalog::Get().CreateStandard(name);
    document->SetStandard(standard);
    return standard;
  }
  // The tolerance pair, shown description first as a workbench places them.
  void ShowTolerancePair() {
    description = Show<KELDrwHeaderToleranceDescription>("DrwTolDescrip");
    tolerance = Show<KELDrwHeaderTolerance>("DrwTolerance");
  }
  // A distance dimension (or another type) with a tolerance of the standard, deviations in mm.
  KELDrwElement* Dim(const char* tolerance = "", double upper = 0, double lower = 0, double value = 25, int type = 0) {
    const std::string name = "dim" + std::to_string(++dimensions);
    KELDrwElement* d = Make(KELDrwElementKind::Dimension, name.c_str());
    d->SetDimType(type);
    d->SetNominalValue(value);
    d->Dimension().main.displays[0].name = Padded("NUM.DIMM");
    d->Dimension().main.toleranceName = Padded(tolerance);
    d->Dimension().main.upper = upper;
    d->Dimension().main.lower = lower;
    return d;
  }
  static KELUnicodeString Padded(const char* name) {
    std::string s = name;
    if (!s.empty()) s.resize(16, ' ');
    return KELUnicodeString(s);
  }
  static std::string Trimmed(const KELUnicodeString& s) {
    std::string t = s.str();
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  }
  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const auto& e : KELDrwError::GetShownErrors()) out.push_back(e.key.str());
    KELDrwError::ClearShownErrors();
    return out;
  }
  // The user types into a combo and validates.
  static void Type(KELDlgCombo* c, const char* text) { ASSERT_TRUE(c->TypeText(KELUnicodeString(text))); }

  KELDrwStandard* standard = nullptr;
  KELDrwHeaderToleranceDescription* description = nullptr;
  KELDrwHeaderTolerance* tolerance = nullptr;
  int dimensions = 0;
};
