// A fixture with the smallest frame the toolbars need: a layout, a drawing document open in an
// editor, and a toolbar to show headers in. It puts the host's global state back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "KELCSO.h"
#include "KELCommand.h"
#include "KELCommandHeader.h"
#include "KELDiagnostics.h"
#include "KELDocument.h"
#include "KELDrwCmdHeaderManager.h"
#include "KELDrwModel.h"
#include "KELDrwPropTbManagerImpl.h"
#include "KELFrmAutomation.h"
#include "KELFrmEditor.h"
#include "KELFrmLayout.h"
#include "KELFrmSettings.h"
#include "KELGraphicPropertiesToolbarManager.h"
#include "KELIDrwPropTBManager.h"
#include "KELUndo.h"

class KELTestDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    KELDiagnostics::Clear();
    KELUndoStack::Get().Clear();
    layout = KELFrmLayout::CreateLayout();
    document = new KELDocument("Drawing1");
    editor = layout->OpenEditor(document);
    editor->SetUIActiveObject(document->GetDrawing()->AsUnknown());
    toolbar = new KELFrmToolbar("Text");
  }

  void TearDown() override {
    if (toolbar) toolbar->Release();
    KELHostIdle();
    KELDrwPropTbManagerImpl::ReleaseManager();
    KELUndoStack::Get().Clear();
    // The host's graphic toolbar holds the paths of the objects commands handed to it.
    KELGraphicPropertiesToolbarManager::GetManager()->Reset();
    KELFrmLayout::DestroyLayout();
    document->Release();
    KELHostIdle();
    KELSetMaxSelectionMove(1000);
    KELFrmAutomation::SetScriptFromDocument(false);
    KELFrmAutomation::SetMacroPlayerOn(false);
    KELFrmAutomation::SetMacroRecorderOn(false);
    KELDiagnostics::Clear();
  }

  KELDrwElement* Text(const char* name, bool bold = false) {
    KELDrwElement* e = document->CreateElement(KELDrwElementKind::Text, name);
    e->Text().bold = bold ? 1 : 0;
    return e;
  }
  KELDrwElement* Make(KELDrwElementKind kind, const char* name, KELDrwElement* father = nullptr) {
    return document->CreateElement(kind, name, father);
  }
  // Selects the elements (one notification), as the user would by picking them.
  void Select(std::initializer_list<KELDrwElement*> elements) {
    KELListValKELBaseUnknown_var paths;
    for (KELDrwElement* e : elements) paths.Append(KELBaseUnknown_var::Adopt(document->MakePath(e)));
    editor->GetCSO()->AddElements(paths);
  }
  // Removes from the selection the paths whose leaf is one of the elements.
  void Deselect(std::initializer_list<KELDrwElement*> elements) { Deselect(std::vector<KELDrwElement*>(elements)); }
  void Deselect(const std::vector<KELDrwElement*>& elements) {
    KELCSO* cso = editor->GetCSO();
    KELListValKELBaseUnknown_var paths;
    for (int i = 1; i <= cso->GetSize(); ++i) {
      auto* path = static_cast<KELPathElement*>(cso->Get(i));
      for (KELDrwElement* e : elements)
        if (path->GetLeaf() == e->AsUnknown()) paths.Append(KELBaseUnknown_var(path));
    }
    cso->RemoveElements(paths);
  }
  static KELBaseUnknown* Id(KELDrwElement* e) { return e->AsUnknown(); }
  static std::vector<KELBaseUnknown*> Ids(std::initializer_list<KELDrwElement*> elements) {
    std::vector<KELBaseUnknown*> out;
    for (KELDrwElement* e : elements) out.push_back(e->AsUnknown());
    return out;
  }
  // The automation interface and the header registry served on an editor.
  KELIDrwPropTBManager_var Automation(KELFrmEditor* on = nullptr) { return KELIDrwPropTBManager_var(on ? on : editor); }
  KELDrwCmdHeaderManager* Registry(KELFrmEditor* on = nullptr) {
    KELIDrwCmdHeaderManager_var registry(on ? on : editor);
    return dynamic_cast<KELDrwCmdHeaderManager*>(registry.get());
  }
  // Assertion reports since the last Clear with that kind and text.
  static int Reports(const char* kind, const char* text = nullptr) {
    int n = 0;
    for (const KELAssertionRecord& r : KELDiagnostics::Assertions())
      if (r.kind == kind && (!text || r.text == text)) ++n;
    return n;
  }
  static std::vector<KELBaseUnknown*> Objects(const KELRawCollPV& list) {
    std::vector<KELBaseUnknown*> out;
    for (void* p : list) out.push_back(static_cast<KELBaseUnknown*>(p));
    return out;
  }

  KELFrmLayout* layout = nullptr;
  KELDocument* document = nullptr;
  KELFrmEditor* editor = nullptr;
  KELFrmToolbar* toolbar = nullptr;
};
