#include "KELDrwPropTbManagerExt.h"

#include "KELCommandHeader.h"
#include "KELDrwReport.h"
#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwStyleHeaderHooks.h"
#include "KELFrmAutomation.h"

KEL_IMPLEMENT_CLASS_FW(KELDrwPropTbManagerExt, KELBaseUnknown, KELClassKind::DataExtension, "DraftingUI",
                       "KELFrmEditor");
static const KELExtensionRegistration kel_extension_KELDrwPropTbManagerExt(
    KELDrwPropTbManagerExt::MetaObject(), &KELMakeExtension<KELDrwPropTbManagerExt>,
    {KELIDrwPropTBManager::ClassId()});

namespace {
// A script started from a document, or a macro replay, may not drive the toolbars unless the
// macro recorder is on.
bool Refused() {
  return (KELFrmAutomation::IsScriptFromDocument() || KELFrmAutomation::IsMacroPlayerOn()) &&
         !KELFrmAutomation::IsMacroRecorderOn();
}

KELDrwPropTbManagerImpl* Manager() { return KELDrwPropTbManagerImpl::PeekManager(); }

// The manager when a command may drive its work list: none without a manager or while it follows
// the selection.
KELDrwPropTbManagerImpl* DrivenManager() {
  KELDrwPropTbManagerImpl* manager = Manager();
  int following = 0;
  if (manager) manager->GetFollowingSelection(following);
  return following ? nullptr : manager;
}

// The style header, only while a manager runs.
KELDrwStyleHeaderHooks* StyleHeader(KELDrwPropTbManagerImpl* manager) {
  return manager ? KELDrwStyleHeaderHooks::Find() : nullptr;
}
}  // namespace

KELDrwPropTbManagerExt::KELDrwPropTbManagerExt() = default;
KELDrwPropTbManagerExt::~KELDrwPropTbManagerExt() = default;

// ---- style header entries ----

HRESULT KELDrwPropTbManagerExt::RestrictStylesToTypeAndNames(const KELUnicodeString& type,
                                                             const KELListValKELUnicodeString& names,
                                                             const unsigned char& force) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  if (!style) return E_FAIL;
  style->RestrictStylesToTypeAndNames(type, names, force);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::RestrictStylesToTypes(const KELListValKELUnicodeString& types,
                                                      const KELUnicodeString& name, const unsigned char& force) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  if (!style) return E_FAIL;
  style->RestrictStylesToTypes(types, name, force);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::RestrictStylesToType(const KELUnicodeString& type, const KELUnicodeString& name,
                                                     const unsigned char& force) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->RestrictStylesToType(type, name, force) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetSelectedStyle(KELUnicodeString& type, KELUnicodeString& name) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->GetSelectedStyle(type, name) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetCurrentStyleName(const KELUnicodeString& type, KELUnicodeString& name) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->GetCurrentStyleName(type, KELUnicodeString(), name) : E_FAIL;
}

unsigned char KELDrwPropTbManagerExt::IsCreationWithoutStyle() {
  if (Refused()) return 0;
  if (KELDrwPropTbManagerImpl* manager = Manager()) {
    KELDrwStyleHeaderHooks* style = StyleHeader(manager);
    return style ? style->IsCreationWithoutStyle() : 0;
  }
  // Without toolbars the host's graphic-properties toolbox decides; it is not served here yet.
  return 0;
}

unsigned char KELDrwPropTbManagerExt::IsUserDefaultMode() {
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->IsUserDefaultMode() : 0;
}

unsigned char KELDrwPropTbManagerExt::UsesStyleForCreation() {
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? !style->IsCreationWithoutStyle() : 1;
}

// ---- values applied to new objects: they need the value headers, which are served later ----

HRESULT KELDrwPropTbManagerExt::ApplyTextPropertiesTo(KELIDrwTextProperties*, unsigned char, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyTextProperties(KELBaseUnknown*, unsigned char, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredTextPropertiesTo(KELIDrwTextProperties*, unsigned char, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredTextProperties(KELBaseUnknown*, unsigned char, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyDimPropertiesTo(KELIDrwDimDimension*, unsigned char, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyDimProperties(KELBaseUnknown*, unsigned char, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredDimPropertiesTo(KELIDrwDimDimension*, unsigned char, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredDimProperties(KELBaseUnknown*, unsigned char, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::GetPatternIndex(unsigned int& index) {
  index = 0;
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyPatternTo(KELIDrwPattern*, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyPattern(KELBaseUnknown*, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredPatternTo(KELIDrwPattern*, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredPattern(KELBaseUnknown*, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyVisPropertiesTo(KELIVisProperties*, unsigned int, unsigned int, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyVisProperties(KELBaseUnknown*, unsigned int, unsigned int, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredVisPropertiesTo(KELIVisProperties*, unsigned int, unsigned int,
                                                           unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredVisProperties(KELBaseUnknown*, unsigned int, unsigned int, unsigned char) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::FillVisPropertiesValues(KELVisPropertiesValues&, int) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::FillStoredVisPropertiesValues(KELVisPropertiesValues&, int) {
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}
HRESULT KELDrwPropTbManagerExt::GetPrecision(double& precision) {
  precision = 0;
  return Refused() ? E_ACCESSDENIED : E_NOTIMPL;
}

// ---- driving the manager ----

HRESULT KELDrwPropTbManagerExt::FollowSelection(int follow) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  return manager ? manager->FollowSelection(follow) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetFollowingSelection(int& follow) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  return manager ? manager->GetFollowingSelection(follow) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::Refresh(int kind) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  if (kind == 1 || kind == 2)
    if (KELDrwStyleHeaderHooks* style = StyleHeader(manager)) style->ReloadCurrentStyle();
  manager->RefreshHeaders(kind);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::SetUndoSuppression(int suppress) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  return manager ? manager->SetUndoSuppression(suppress) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetUndoSuppression(int& suppress) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  return manager ? manager->GetUndoSuppression(suppress) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::ClearObjects() {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  return manager ? manager->ClearObjects() : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::AddObject(KELBaseUnknown* object, unsigned char refresh) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  return manager ? manager->AddObject(object, refresh != 0) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::RemoveObject(KELBaseUnknown* object, unsigned char refresh) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  return manager ? manager->RemoveObject(object, refresh != 0) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetTextProperties(KELIDrwTextProperties** text) {
  if (Refused()) return E_ACCESSDENIED;
  if (!text) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  *text = nullptr;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  void* out = nullptr;
  if (FAILED(manager->QueryInterface(KELIDrwTextProperties::ClassId(), &out))) return E_FAIL;
  *text = static_cast<KELIDrwTextProperties*>(out);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::GetTextProperties2(KELIDrwTextProperties** text) { return GetTextProperties(text); }

HRESULT KELDrwPropTbManagerExt::GetLineicGraphicProperties(KELILineicGraphicProperties_var& out) {
  out = nullptr;
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::GetPointGraphicProperties(KELIPointGraphicProperties_var& out) {
  out = nullptr;
  return S_OK;
}
