/*
 * Helpers for toolbar headers, starters and panels, each call standing alone. One fills a header's
 * texts from its message catalog; the others detach a starter's representation, hide and discard a
 * panel, or hand the current workshop to the editor toolbox. A null header, starter or panel is
 * quietly ignored.
 */
#include "KELDrwToolbarRepServices.h"

#include "KELApplicationFrame.h"
#include "KELCatalogs.h"
#include "KELDftEditorToolbox.h"
#include "KELDialog.h"
#include "KELDrwReport.h"

KELString KELDrwToolbarRepServices::SetHeaderTexts(KELCommandHeader* header) {
  if (!header) return {};
  KELString catalog = header->GetResourceFile(0);
  // Catalog C and header H give the prefix "C.H.", so the title is looked up as "C.H.Title".
  KELString prefix = catalog + "." + header->GetID() + ".";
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
  // Leaves the list as well as the starter, so neither still refers to what the caller gets.
  reps.RemoveValue(rep);
  starter->SetRep(nullptr);
  return rep;
}

void KELDrwToolbarRepServices::ClosePanel(KELDialog* panel) {
  if (!panel) return;
  panel->SetVisibility(KELDlgHide);
  panel->RequestDelayedDestruction();
}

void KELDrwToolbarRepServices::ResetCurrentWorkshop() {
  KELApplicationFrame* frame = KELApplicationFrame::GetFrame();
  if (!frame) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  // Read before the unset, because the toolbox needs the name afterwards.
  KELString workshop = frame->GetCurrentWorkshop();
  frame->UnsetCurrentWorkshop();
  KELDftEditorToolbox::SetCurrentWorkshop(workshop, nullptr, 0);
}
