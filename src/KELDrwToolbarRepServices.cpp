/*
 * Helpers for toolbar headers: one fills a header's texts from its message catalog, the other
 * detaches a representation from its starter.
 */
#include "KELDrwToolbarRepServices.h"

#include "KELApplicationFrame.h"
#include "KELCatalogs.h"

KELString KELDrwToolbarRepServices::SetHeaderTexts(KELCommandHeader* header) {
  if (!header) return {};
  KELString catalog = header->GetResourceFile(0);
  KELString prefix = catalog + "." + header->GetID() + ".";
  // Keys are built as catalog, identifier and suffix: catalog "Cat" and identifier "Hdr" give
  // "Cat.Hdr.Title".
  auto message = [&](const char* suffix) { return KELMsgCatalog::BuildMessage(catalog, prefix + suffix); };
  header->SetTitle(message("Title"));
  if (KELFrmBalloons::IsOn()) header->SetShortHelp(message("ShortHelp"));
  header->SetHelp(message("Help"));
  header->SetLongHelp(message("LongHelp"));
  return KELRscCatalog::GetResource(catalog, prefix + "LongHelpId");
}

KELCmdStarterRep* KELDrwToolbarRepServices::TakeRep(KELCmdStarter* starter, KELListPtrKELCommand& reps) {
  if (!starter) return nullptr;
  KELCmdStarterRep* rep = starter->GetRep();
  if (!rep) return nullptr;
  // The representation leaves both the list and the starter, so neither still refers to it when
  // the caller receives it.
  reps.RemoveValue(rep);
  starter->SetRep(nullptr);
  return rep;
}
