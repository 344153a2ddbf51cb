// A drawing with the text toolbar built by the header factory, as a workbench builds it: every
// header shares the factory's values holder and stands in one shown toolbar.
#pragma once
#include <string>
#include <vector>

#include "KELDrwPropTbServices.h"
#include "KELDrwPropertiesTBEvent.h"
#include "KELDrwStandardCatalog.h"
#include "KELTestToolbars.h"

class KELTestTextToolbar : public KELTestToolbars {
 protected:
  void SetUp() override {
    KELTestToolbars::SetUp();
    services = new KELDrwPropTbServices(0);
    listener = new KELEventSubscriber();
    listener->AddCallback(layout->GetCallbackManager(), "KELDrwTextPropertiesTBEvent",
                          [this](const KELCallbackEvent&) { ++textEvents; });
  }
  void TearDown() override {
    toolbar->Hide();
    for (KELCommandHeader* h : headers) h->Release();
    headers.clear();
    listener->Release();
    delete services;
    KELTestToolbars::TearDown();
  }
  // The header of a factory key, shown in the toolbar.
  template <class H = KELCommandHeader>
  H* Show(const char* key) {
    KELCommandHeader* h = services->CreateWksPropHeader(key, 0);
    if (!h) return nullptr;
    headers.push_back(h);
    toolbar->AddHeader(h);
    if (!toolbar->IsShown()) toolbar->Show();
    return dynamic_cast<H*>(h);
  }
  KELDlgCheckButton* Button(KELCommandHeader* h) { return Widget<KELDlgCheckButton>(toolbar, h); }
  KELDlgCombo* Combo(KELCommandHeader* h) { return Widget<KELDlgCombo>(toolbar, h); }
  // What a combo shows: its selected line, else its field; trailing blanks left out.
  static std::string Shown(KELDlgCombo* c) {
    std::string s = c->GetSelect() >= 0 ? c->GetLineText(c->GetSelect()).str() : c->GetField().str();
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  std::string Shown(KELCommandHeader* h) { return Shown(Combo(h)); }
  // The user picks the line of that text (trailing blanks left out).
  static void Pick(KELDlgCombo* c, const std::string& text) {
    for (int i = 0; i < c->GetLineCount(); ++i) {
      std::string t = c->GetLineText(i).str();
      while (!t.empty() && t.back() == ' ') t.pop_back();
      if (t == text) {
        ASSERT_TRUE(c->PickLine(i));
        return;
      }
    }
    FAIL() << "no line " << text;
  }
  void Pick(KELCommandHeader* h, const std::string& text) { Pick(Combo(h), text); }
  static std::vector<std::string> UndoNames() { return KELUndoStack::Get().GetUndoNames(); }
  static std::vector<std::string> LineTexts(KELDlgCombo* c) {
    std::vector<std::string> out;
    for (int i = 0; i < c->GetLineCount(); ++i) out.push_back(c->GetLineText(i).str());
    return out;
  }

  KELDrwPropTbServices* services = nullptr;
  std::vector<KELCommandHeader*> headers;
  KELEventSubscriber* listener = nullptr;
  int textEvents = 0;
};

// The same toolbar over a drawing of the "ISO" standard, for the headers whose lists come from it.
class KELTestIsoTextToolbar : public KELTestTextToolbar {
 protected:
  void SetUp() override {
    KELTestTextToolbar::SetUp();
    standard = KELDrwStandardCatalog::Get().CreateStandard("ISO");
    document->SetStandard(standard);
  }
  void TearDown() override {
    KELTestTextToolbar::TearDown();
    if (standard) standard->Release();
  }
  KELDrwStandard* standard = nullptr;
};
