// A drawing with a drafting standard of the catalog ("ISO", "ANSI", or the test standard "ODD"
// of tests/data), and dimensions with their descriptions. The units, the decimal character and
// the default font are put back afterwards.
#pragma once
#include <string>

#include "KELDrwFontList.h"
#include "KELDrwStandardCatalog.h"
#include "KELEnvironment.h"
#include "KELMgnMagnitude.h"
#include "KELTestDrawing.h"

class KELTestStandardDrawing : public KELTestDrawing {
 protected:
  void SetUp() override {
    KELTestDrawing::SetUp();
    static const bool oddLoaded =
        KELDrwStandardCatalog::Get().LoadFile(std::string(KEL_TEST_DATA_DIR) + "/KELTestOdd.std");
    ASSERT_TRUE(oddLoaded) << (KELDrwStandardCatalog::Get().GetRefusals().empty()
                                   ? std::string()
                                   : KELDrwStandardCatalog::Get().GetRefusals().back());
  }

  void TearDown() override {
    if (standard) standard->Release();
    KELMgnMagnitude::Length()->SetCurrentUnit("MM");
    KELMgnMagnitude::Angle()->SetCurrentUnit("DEGREE");
    KELSysSetLocalDecimalChar('.');
    KELDrwFontList::sGetDrwFontList()->SetDefaultFont("SSS1");
    KELTestDrawing::TearDown();
  }

  // Gives the drawing the standard of that name (none for an empty name).
  KELDrwStandard* UseStandard(const char* name) {
    if (standard) standard->Release();
    standard = *name ? KELDrwStandardCatalog::Get().CreateStandard(name) : nullptr;
    document->SetStandard(standard);
    return standard;
  }

  // A dimension of that type whose main value uses those descriptions (names as written in the
  // standard, padded here).
  KELDrwElement* Dim(int type, const char* numericalDisplay = "", const char* tolerance = "") {
    const std::string name = std::string("dim").append(std::to_string(++dimensions));
    KELDrwElement* d = Make(KELDrwElementKind::Dimension, name.c_str());
    d->SetDimType(type);
    d->Dimension().main.displays[0].name = Padded(numericalDisplay);
    d->Dimension().main.toleranceName = Padded(tolerance);
    return d;
  }

  static KELUnicodeString Padded(const char* name) {
    std::string s = name;
    if (!s.empty()) s.resize(16, ' ');
    return KELUnicodeString(s);
  }

  // The assertion reports since the last call, as "kind|text" each.
  std::vector<std::string> Reports() {
    std::vector<std::string> out;
    for (const auto& r : KELDiagnostics::Assertions()) out.push_back(r.kind + "|" + r.text);
    KELDiagnostics::Clear();
    return out;
  }

  KELDrwStandard* standard = nullptr;
  int dimensions = 0;
};
