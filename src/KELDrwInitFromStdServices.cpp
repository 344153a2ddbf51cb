/*
 * Finds the drafting standard that applies in an editor, and from it the style manager. The
 * UI-active object is asked first; if it has no standard of its own, the one cached in the style
 * header is used, and last the standard of the document's drafting container, which is then
 * cached. Returned interfaces carry a reference that the caller must release.
 */
#include "KELDrwInitFromStdServices.h"

#include "KELCommandHeader.h"
#include "KELDftEditorToolbox.h"
#include "KELDiagnostics.h"
#include "KELDrwModel.h"
#include "KELDrwStyleHeaderHooks.h"
#include "KELFrmEditor.h"

namespace {
KELDrwStyleHeaderHooks* StyleHeader() {
  KELCommandHeader* header = KELCommandHeader::GetHeaderFromList("DrwStyle", 0);
  if (!header || !header->IsAKindOf("KELDrwHeaderStyleR11")) return nullptr;
  return dynamic_cast<KELDrwStyleHeaderHooks*>(header);
}

// Success with a null standard counts as failure, so 0 guarantees a usable pointer.
long StandardOf(KELIDftElementWithStandard* element, KELIDftStandard** out) {
  return SUCCEEDED(element->GetStandard(out)) && *out ? 0 : E_FAIL;
}
}  // namespace

long KELDrwInitFromStdServices::GetStandardFromEditor(KELFrmEditor* editor, KELIDftStandard** oStandard) {
  if (!editor || !oStandard) {
    KEL_ASSERT_REPORT("ON POINTER ", "");
    return E_UNEXPECTED;
  }
  *oStandard = nullptr;
  void* out = nullptr;
  if (FAILED(KELDftEditorToolbox::GetUIActiveObject(KELBaseUnknown::ClassId(), &out, editor))) return E_FAIL;
  auto active = KELBaseUnknown_var::Adopt(static_cast<KELBaseUnknown*>(out));
  // An active object with its own standard bypasses the cache and leaves it unchanged.
  if (KELIDftElementWithStandard_var element{active.get()}) return StandardOf(element, oStandard);
  KELISpecObject_var spec(active.get());
  if (!spec) return E_FAIL;
  KELDrwStyleHeaderHooks* style = StyleHeader();
  if (style && style->GetCachedStandard()) {
    void* std = nullptr;
    // QueryInterface supplies a new reference for the caller, apart from the one the cache holds.
    long status = style->GetCachedStandard()->QueryInterface(KELIDftStandard::ClassId(), &std);
    *oStandard = static_cast<KELIDftStandard*>(std);
    return status;
  }
  auto container = KELBaseUnknown_var::Adopt(spec->GetFeatContainer());
  KELILinkableObject_var linkable(container.get());
  if (!linkable) {
    KEL_ASSERT_REPORT("ON POINTER ", "NULL handler");
    return E_UNEXPECTED;
  }
  // The drawing's drafting container carries its standard; without one nothing applies (1).
  long result = S_FALSE;
  if (KELDocument* document = linkable->GetDocument()) {
    auto drafting = KELBaseUnknown_var::Adopt(document->GetContainer("KELDrwCont"));
    if (KELIDftElementWithStandard_var element{drafting.get()}) result = StandardOf(element, oStandard);
  }
  if (style) style->SetCachedStandard(*oStandard);
  return result;
}

long KELDrwInitFromStdServices::GetStyleManagerFromEditor(KELFrmEditor* editor, KELIDftStyleManager** oManager) {
  if (!editor || !oManager) {
    KEL_ASSERT_REPORT("ON POINTER ", "");
    return E_UNEXPECTED;
  }
  *oManager = nullptr;
  KELIDftStandard* standard = nullptr;
  long status = GetStandardFromEditor(editor, &standard);
  // S_FALSE passes through here with a null manager, and SUCCEEDED accepts S_FALSE, so callers
  // must test the pointer too.
  if (!standard) return status;
  void* out = nullptr;
  long result = SUCCEEDED(standard->QueryInterface(KELIDftStyleManager::ClassId(), &out)) ? 0 : E_FAIL;
  *oManager = static_cast<KELIDftStyleManager*>(out);
  // Gives back the reference from GetStandardFromEditor; the manager interface holds its own.
  standard->Release();
  return result;
}

long KELDrwInitFromStdServices::GetStyleManagerFromCurrentView(KELIDftStyleManager** oManager) {
  KELFrmEditor* editor = KELFrmEditor::GetCurrentEditor();
  if (!editor) return E_UNEXPECTED;
  return GetStyleManagerFromEditor(editor, oManager);
}
