/*
 * Keeps a list of command headers for a frame editor and has them refreshed when the drafting
 * standard changes. The first AddHeader call subscribes to the document of the active object. From
 * then on OnStandardModified drops the remembered standard lists, renews the standard held by the
 * style header when the whole drawing changed, and requests a refresh of the toolbars. If that
 * request fails with E_FAIL, the listed headers are reset one by one.
 */
#include "KELDrwCmdHeaderManager.h"

#include "KELDftEditorToolbox.h"
#include "KELDocument.h"
#include "KELDrwInitFromStdHelpers.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwModel.h"
#include "KELDrwPropertiesHeader.h"
#include "KELDrwRefreshKind.h"
#include "KELDrwReport.h"
#include "KELDrwStyleHeaderHooks.h"
#include "KELFrmEditor.h"
#include "KELIDrwPropTBManager.h"
#include "KELKindCast.h"

// The class extends KELFrmEditor, which is why Editor can reach its editor through GetImpl(0).
KEL_IMPLEMENT_CLASS_FW(KELDrwCmdHeaderManager, KELBaseUnknown, KELClassKind::DataExtension, "DraftingUI",
                       "KELFrmEditor");
static const KELExtensionRegistration kel_extension_KELDrwCmdHeaderManager(KELDrwCmdHeaderManager::MetaObject(),
                                                                           &KELMakeExtension<KELDrwCmdHeaderManager>,
                                                                           {KELIDftStdModifObserver::ClassId(),
                                                                            KELIDrwCmdHeaderManager::ClassId()});
KEL_REGISTER_INTERFACE_FW(KELIDrwCmdHeaderManager, "DraftingUI");
static const KELMetaClass kel_meta_KELIDrwCmdHeaderManager("KELIDrwCmdHeaderManager", "KELBaseUnknown",
                                                           KELClassKind::Interface, "DraftingUI");
static const KELMetaClassRegistration kel_meta_registration_KELIDrwCmdHeaderManager(kel_meta_KELIDrwCmdHeaderManager);

KELDrwCmdHeaderManager::KELDrwCmdHeaderManager() = default;

KELDrwCmdHeaderManager::~KELDrwCmdHeaderManager() {
  // When no observable was found, or the observed one no longer exists, there is nothing to
  // unsubscribe from.
  if (KELIDftStdModifObservable_var observable{_observed.Get()})
    observable->RemoveStdModifObserver(static_cast<KELIDftStdModifObserver*>(this));
}

KELFrmEditor* KELDrwCmdHeaderManager::Editor() { return dynamic_cast<KELFrmEditor*>(GetImpl(0)); }

// Goes from the editor's active object to its document and asks that for the observable interface.
// An empty result means that some step had no answer, and the caller then observes nothing.
KELIDftStdModifObservable_var KELDrwCmdHeaderManager::FindObservable() {
  KELFrmEditor* editor = Editor();
  if (!editor) return {};
  void* out = nullptr;
  if (FAILED(KELDftEditorToolbox::GetUIActiveObject(KELILinkableObject::ClassId(), &out, editor))) return {};
  // Takes over the reference handed out through the untyped pointer, so that it is released on
  // every return below.
  auto linkable = KELILinkableObject_var::Adopt(static_cast<KELILinkableObject*>(out));
  KELDocument* document = linkable->GetDocument();
  return document ? KELIDftStdModifObservable_var(document) : KELIDftStdModifObservable_var();
}

void KELDrwCmdHeaderManager::AddHeader(KELBaseUnknown* header) {
  if (!_observing) StartObserving();
  if (!header) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  // AddHeader and RemoveHeader both go through GetImpl(0), so an entry is found again whichever
  // interface pointer the caller holds. The list keeps weak references and does not keep a header
  // alive; adding the same header twice leaves one entry.
  KELBaseUnknown_WR weak(header->GetImpl(0));
  if (!_headers.Locate(weak)) _headers.Append(weak);
}

void KELDrwCmdHeaderManager::RemoveHeader(KELBaseUnknown* header) {
  if (!header) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  _headers.RemoveValue(KELBaseUnknown_WR(header->GetImpl(0)));
}

void KELDrwCmdHeaderManager::StartObserving() {
  _observing = true;  // not retried, whatever happens next
  KELFrmEditor* editor = Editor();
  if (!editor) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  _firstChange = true;
  KELIDftStyleManager* styles = nullptr;
  // When a style manager is found, the cleared flag makes OnStandardModified send the first change
  // as kReloadAndPropagateStyle. The flag is set again after that, so later changes go out as
  // kReloadStyle. Without a style manager even the first change is kReloadStyle.
  if (KELDrwInitFromStdServices::GetStyleManagerFromEditor(editor, &styles) == 1) _firstChange = false;
  // Nothing reads this variable; it exists to release the reference that the call above handed
  // out.
  const auto held = KELIDftStyleManager_var::Adopt(styles);
  if (KELIDftStdModifObservable_var observable = FindObservable()) {
    observable->AddStdModifObserver(static_cast<KELIDftStdModifObserver*>(this));
    _observed = KELBaseUnknown_WR(observable.get());
  }
}

void KELDrwCmdHeaderManager::OnStandardModified(KELBaseUnknown*) {
  // Comes before the early returns, so the lists are dropped even when no active object is found,
  // and before the refresh, so that the headers do not pick up the old ones.
  KELDrwInitFromStdHelpers::ForgetStandardLists();
  KELFrmEditor* editor = Editor();
  void* out = nullptr;
  if (FAILED(KELDftEditorToolbox::GetUIActiveObject(KELBaseUnknown::ClassId(), &out, editor))) return;
  auto active = KELBaseUnknown_var::Adopt(static_cast<KELBaseUnknown*>(out));
  KELISpecObject_var feature(active.get());
  if (!feature) return;
  // A change of the whole drawing: the style header keeps the drawing's standard for later look-ups.
  if (!KELIDftElementWithStandard_var(active.get())) CacheDrawingStandard(*feature);
  // Every shown header takes the new lists and defaults and shows its objects again, whether or
  // not a style header is shown.
  RequestRefresh(_firstChange ? KELDrwRefreshKind::kReloadStyle : KELDrwRefreshKind::kReloadAndPropagateStyle);
  _firstChange = true;
}

// Walks from the feature's container to its document, on to the compound container, and there to
// "KELDrwCont", whose standard goes to the style header. If one of these links is missing, the
// standard cached earlier stays in place.
void KELDrwCmdHeaderManager::CacheDrawingStandard(KELISpecObject& feature) {
  KELDrwStyleHeaderHooks* style = KELDrwStyleHeaderHooks::Find();
  if (!style) return;
  auto container = KELBaseUnknown_var::Adopt(feature.GetFeatContainer());
  KELILinkableObject_var linkable(container.get());
  if (!linkable) return;
  KELDocument* document = linkable->GetDocument();
  if (!document) return;
  auto compound = KELBaseUnknown_var::Adopt(document->GetCompoundContainer());
  KELICompoundContainer_var containers(compound.get());
  if (!containers) return;
  auto drafting = KELBaseUnknown_var::Adopt(containers->GetContainer("KELDrwCont"));
  KELIDftElementWithStandard_var element(drafting.get());
  if (!element) return;
  KELIDftStandard* standard = nullptr;
  element->GetStandard(&standard);
  const auto held = KELIDftStandard_var::Adopt(standard);
  style->SetCachedStandard(standard);
}

void KELDrwCmdHeaderManager::RequestRefresh(int kind) {
  KELFrmEditor* editor = Editor();
  if (!editor) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  KELIDrwPropTBManager_var automation(editor);
  if (!automation) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return;
  }
  // Only E_FAIL starts the fallback below; any other result, another failure code included, ends
  // the request here.
  if (automation->Refresh(kind) != E_FAIL) return;
  // No toolbar is shown: the headers go back to their defaults themselves.
  KELListValKELBaseUnknown_WR headers = _headers;  // a reset may create or destroy headers
  for (const KELBaseUnknown_WR& weak : headers) {
    // The copied list still holds weak references, so a header destroyed by an earlier reset in
    // this loop is not kept alive by it.
    KELBaseUnknown* object = weak.Get();
    if (auto* header = KELKindCast<KELDrwPropertiesHeader>(object)) header->ResetValue();
  }
}
