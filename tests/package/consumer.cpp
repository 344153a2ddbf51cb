// Makes a bold toggle through the installed factory and shows it in a toolbar of the host.
#include <cstdio>

#include "KELCommand.h"
#include "KELCommandHeader.h"
#include "KELDrwModel.h"
#include "KELDrwPropTbServices.h"
#include "KELFrmLayout.h"

int main() {
  KELFrmLayout* layout = KELFrmLayout::CreateLayout();
  auto* document = new KELDocument("Consumer");
  KELFrmEditor* editor = layout->OpenEditor(document);
  editor->SetUIActiveObject(document->GetDrawing()->AsUnknown());
  KELCommandHeader* bold = KELDrwPropTbServices::CreatePropHeader("DrwBold", 0);
  if (!bold) return 1;
  auto* toolbar = new KELFrmToolbar("Text");
  toolbar->AddHeader(bold);
  toolbar->Show();
  std::printf("%s %s\n", bold->GetID().c_str(), bold->GetTitle().c_str());
  toolbar->Release();
  bold->Release();
  KELHostIdle();
  KELFrmLayout::DestroyLayout();
  document->Release();
  return 0;
}
