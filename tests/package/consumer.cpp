// Another project's program built against the installed package: a workbench builds its text
// toolbar through the factory, the user sets bold with nothing selected, and a creation command
// gives a new text the toolbar's values through the editor's automation interface.
#include <cstdio>

#include "KELCommand.h"
#include "KELCommandHeader.h"
#include "KELDrwCheckButtonHeader.h"
#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELDrwPropTbServices.h"
#include "KELFrmLayout.h"
#include "KELIDrwPropTBManager.h"
#include "KELUndo.h"

// The workbench: one factory (its workshop context's shared values holder) for every control of
// its property toolbars, each header placed in a toolbar.
KELCommandHeader* BuildTextToolbar(KELDrwPropTbServices& factory, KELFrmToolbar& toolbar) {
  KELCommandHeader* bold = factory.CreateWksPropHeader("DrwBold", 0);
  KELCommandHeader* font = factory.CreateWksPropHeader("DrwFontName", 0);
  if (!bold || !font) return nullptr;
  toolbar.AddHeader(bold);
  toolbar.AddHeader(font);
  toolbar.Show();
  font->Release();  // the toolbar holds it
  return bold;
}

// The creation command: it makes its object, then asks the toolbars for the values new objects
// receive, in one undo step.
KELDrwElement* CreateText(KELFrmEditor* editor, KELDocument* document) {
  KELDrwElement* text = document->CreateElementAsUser(KELDrwElementKind::Text, "Note");
  KELIDrwPropTBManager_var toolbars(static_cast<KELBaseUnknown*>(editor));
  if (!toolbars || FAILED(toolbars->ApplyStoredTextProperties(text->AsUnknown(), 1, 1))) return nullptr;
  KELUndoStack::Get().CloseStep("Create Text", "Create Text");
  return text;
}

int main() {
  KELFrmLayout* layout = KELFrmLayout::CreateLayout();
  auto* document = new KELDocument("Consumer");
  KELFrmEditor* editor = layout->OpenEditor(document);
  editor->SetUIActiveObject(document->GetDrawing()->AsUnknown());
  auto* factory = new KELDrwPropTbServices(0);
  auto* toolbar = new KELFrmToolbar("Text");
  KELCommandHeader* bold = BuildTextToolbar(*factory, *toolbar);
  int status = 1;
  if (auto* button = dynamic_cast<KELDrwCheckButtonHeader*>(bold)) {
    button->SetState(KELDlgChkOn, 1);  // the user's click, nothing selected: a creation value
    KELDrwElement* text = CreateText(editor, document);
    if (text) {
      std::printf("%s %s; new text bold %d\n", bold->GetID().c_str(), bold->GetTitle().c_str(), text->Text().bold);
      status = text->Text().bold == 1 ? 0 : 1;
    }
  }
  toolbar->Hide();
  toolbar->Release();
  if (bold) bold->Release();
  delete factory;
  KELHostIdle();
  KELUndoStack::Get().Clear();
  KELFrmLayout::DestroyLayout();
  document->Release();
  return status;
}
