/*
 * Gives commands an interface on the editor for querying and driving the drafting property
 * toolbars and for putting toolbar values on new objects. A typical call asks Refused first, then
 * looks up the running manager and through it a style, pattern or precision header, and fails when
 * one of them is absent. The Apply and Fill calls end in KELDrwCreationValues, where the last
 * argument separates the stored variants from the plain ones. The object calls feed both the
 * host's graphic-properties toolbar and the manager's work list, the latter only while the manager
 * does not follow the selection. Manager and header pointers are not kept between calls.
 */
#include "KELDrwPropTbManagerExt.h"

#include <memory>

#include "KELDrwCreationValues.h"
#include "KELDrwDraftingSettingCtrl.h"
#include "KELDrwGraphPropTbToolbox.h"
#include "KELDrwHeaderPattern.h"
#include "KELDrwHeaderPrecision.h"
#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwRefreshKind.h"
#include "KELDrwReport.h"
#include "KELDrwStyleHeaderHooks.h"
#include "KELFrmAutomation.h"
#include "KELFrmEditor.h"
#include "KELKindCast.h"
#include "KELPatternVisu.h"
#include "KELSettingRepository.h"

// The class extends KELFrmEditor, which is why EditorOf can look for the editor behind GetImpl().
KEL_IMPLEMENT_CLASS_FW(KELDrwPropTbManagerExt, KELBaseUnknown, KELClassKind::DataExtension, "DraftingUI",
                       "KELFrmEditor");
// Static initialization ties the meta object, the factory and the interface id together, before a
// command can ask an editor for KELIDrwPropTBManager.
static const KELExtensionRegistration kel_extension_KELDrwPropTbManagerExt(KELDrwPropTbManagerExt::MetaObject(),
                                                                           &KELMakeExtension<KELDrwPropTbManagerExt>,
                                                                           {KELIDrwPropTBManager::ClassId()});

namespace {
// A script started from a document, or a macro replay, may not drive the toolbars unless the
// macro recorder is on.
bool Refused() { return KELDrwCreationValues::Refused(); }

// The result may be null, and callers have to test it on each use.
KELDrwPropTbManagerImpl* Manager() { return KELDrwPropTbManagerImpl::PeekManager(); }

// The manager when a command may drive its work list: none without a manager or while it follows
// the selection.
KELDrwPropTbManagerImpl* DrivenManager() {
  // following starts at 0, so without a manager the last line returns the null manager itself.
  // With a manager, a reported 1 gives nullptr and a reported 0 gives the manager.
  KELDrwPropTbManagerImpl* manager = Manager();
  int following = 0;
  if (manager) manager->GetFollowingSelection(following);
  return following ? nullptr : manager;
}

// The style header, only while a manager runs.
KELDrwStyleHeaderHooks* StyleHeader(KELDrwPropTbManagerImpl* manager) {
  // Find() can come back null even while a manager runs, so callers test the result and not just
  // the manager.
  return manager ? KELDrwStyleHeaderHooks::Find() : nullptr;
}

// The object's interface for the Apply... operations that take any object.
template <class I, class F>
HRESULT WithInterface(KELBaseUnknown* object, F apply) {
  if (Refused()) return E_ACCESSDENIED;
  if (!object || object->IsNull()) return E_INVALIDARG;
  // typed stays in scope until apply has returned, so the raw pointer it hands over is meant for
  // that call only.
  auto typed = KELVar<I>(object);
  return typed ? apply(typed.get()) : E_FAIL;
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
  // S_OK here says only that a style header was found and asked; the hook's outcome is not
  // reported.
  style->RestrictStylesToTypeAndNames(type, names, force);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::RestrictStylesToTypes(const KELListValKELUnicodeString& types,
                                                      const KELUnicodeString& name, const unsigned char& force) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  if (!style) return E_FAIL;
  // As in RestrictStylesToTypeAndNames, the caller learns only that the request was passed on.
  style->RestrictStylesToTypes(types, name, force);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::RestrictStylesToType(const KELUnicodeString& type, const KELUnicodeString& name,
                                                     const unsigned char& force) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  // Unlike the two variants above, this one returns the hook's own result.
  return style ? style->RestrictStylesToType(type, name, force) : E_FAIL;
}

// When access is refused or there is no style header, type and name keep what the caller had in
// them, so they mean something only on success.
HRESULT KELDrwPropTbManagerExt::GetSelectedStyle(KELUnicodeString& type, KELUnicodeString& name) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->GetSelectedStyle(type, name) : E_FAIL;
}

// The caller fixes the type here and gets back just the name, whereas GetSelectedStyle reports
// both.
HRESULT KELDrwPropTbManagerExt::GetCurrentStyleName(const KELUnicodeString& type, KELUnicodeString& name) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->GetCurrentStyleName(type, KELUnicodeString(), name) : E_FAIL;
}

// Answers 1 when new objects are to be created without a style. A refused caller gets 0, which
// cannot be told apart from a real 0.
unsigned char KELDrwPropTbManagerExt::IsCreationWithoutStyle() {
  if (Refused()) return 0;
  // With a manager the style header alone decides, and a missing header means 0. The drafting
  // option further down is consulted only when no manager runs.
  if (KELDrwPropTbManagerImpl* manager = Manager()) {
    KELDrwStyleHeaderHooks* style = StyleHeader(manager);
    return style ? style->IsCreationWithoutStyle() : 0;
  }
  // Without toolbars, where the host's graphic-properties toolbar stands in for them, the user's
  // drafting option decides.
  if (!KELDrwGraphPropTbToolbox::GetManager()) return 0;
  KELSettingRepository* options = KELSettingRepository::GetRepository(KELDrwDraftingOptions);
  // A missing repository is reported and then answered with 1, the same answer as for an option
  // that is off.
  if (!options) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return 1;
  }
  // Preset to 0, so if the read leaves it untouched the option counts as off and the answer is 1.
  int fromStyles = 0;
  options->ReadAttr(KELDrwUseStyleCreateObjectsSetting, &fromStyles, 1);
  // The setting says whether styles are used and the method says whether they are not, so the
  // value is inverted: 0 gives 1, and 1 gives 0.
  return fromStyles == 0 ? 1 : 0;
}

// Answers without asking Refused, so a script gets the same reply as an interactive command. No
// style header means 0.
unsigned char KELDrwPropTbManagerExt::IsUserDefaultMode() {
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->IsUserDefaultMode() : 0;
}

// Not a plain negation of IsCreationWithoutStyle: without a style header this answers 1 and never
// reads the drafting option. With no manager, the host toolbar present and the option off, both
// methods return 1.
unsigned char KELDrwPropTbManagerExt::UsesStyleForCreation() {
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? !style->IsCreationWithoutStyle() : 1;
}

// ---- values applied to new objects: they need the value headers, which are served later ----

HRESULT KELDrwPropTbManagerExt::ApplyTextPropertiesTo(KELIDrwTextProperties* text, unsigned char refresh,
                                                      unsigned char withSymbol) {
  // The final false asks for the plain values; ApplyStoredTextPropertiesTo makes the same call
  // with true. The dimension, pattern and graphic pairs below follow the same scheme, so a change
  // to one half of a pair usually concerns the other.
  return KELDrwCreationValues::ApplyText(text, refresh, withSymbol, false);
}
HRESULT KELDrwPropTbManagerExt::ApplyTextProperties(KELBaseUnknown* object, unsigned char refresh,
                                                    unsigned char withSymbol) {
  // E_FAIL from this form can mean that the object has no text interface or that applying the
  // values failed; the two are not told apart.
  return WithInterface<KELIDrwTextProperties>(
      object, [&](KELIDrwTextProperties* t) { return ApplyTextPropertiesTo(t, refresh, withSymbol); });
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredTextPropertiesTo(KELIDrwTextProperties* text, unsigned char refresh,
                                                            unsigned char withSymbol) {
  return KELDrwCreationValues::ApplyText(text, refresh, withSymbol, true);
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredTextProperties(KELBaseUnknown* object, unsigned char refresh,
                                                          unsigned char withSymbol) {
  // Goes through the stored typed form, not the plain one; this call is all that separates the two
  // object forms.
  return WithInterface<KELIDrwTextProperties>(
      object, [&](KELIDrwTextProperties* t) { return ApplyStoredTextPropertiesTo(t, refresh, withSymbol); });
}
HRESULT KELDrwPropTbManagerExt::ApplyDimPropertiesTo(KELIDrwDimDimension* dimension, unsigned char refresh,
                                                     unsigned char withTolerance) {
  return KELDrwCreationValues::ApplyDimension(dimension, refresh, withTolerance, false);
}
HRESULT KELDrwPropTbManagerExt::ApplyDimProperties(KELBaseUnknown* object, unsigned char refresh,
                                                   unsigned char withTolerance) {
  return WithInterface<KELIDrwDimDimension>(
      object, [&](KELIDrwDimDimension* d) { return ApplyDimPropertiesTo(d, refresh, withTolerance); });
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredDimPropertiesTo(KELIDrwDimDimension* dimension, unsigned char refresh,
                                                           unsigned char withTolerance) {
  return KELDrwCreationValues::ApplyDimension(dimension, refresh, withTolerance, true);
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredDimProperties(KELBaseUnknown* object, unsigned char refresh,
                                                         unsigned char withTolerance) {
  return WithInterface<KELIDrwDimDimension>(
      object, [&](KELIDrwDimDimension* d) { return ApplyStoredDimPropertiesTo(d, refresh, withTolerance); });
}
HRESULT KELDrwPropTbManagerExt::GetPatternIndex(unsigned int& index) {
  // Cleared before the first test, so every failing path leaves 0. Callers should go by the
  // result, not by the index.
  index = 0;
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  auto* header = manager ? manager->FindHeader<KELDrwHeaderPattern>() : nullptr;
  KELPatternVisu* pattern = nullptr;
  // Three cases end in E_FAIL: no pattern header, a failed read, and a read that succeeds but
  // yields no pattern.
  if (!header || FAILED(header->GetSelectedValue(&pattern)) || !pattern) return E_FAIL;
  // The pattern handed out by GetSelectedValue belongs to this method, and owned deletes it on
  // return. The index has to be read before that, and the pointer must not be passed on.
  const std::unique_ptr<KELPatternVisu> owned(pattern);
  index = pattern->GetIndex();
  return S_OK;
}
HRESULT KELDrwPropTbManagerExt::ApplyPatternTo(KELIDrwPattern* pattern, unsigned char refresh) {
  return KELDrwCreationValues::ApplyPattern(pattern, refresh, false);
}
HRESULT KELDrwPropTbManagerExt::ApplyPattern(KELBaseUnknown* object, unsigned char refresh) {
  return WithInterface<KELIDrwPattern>(object, [&](KELIDrwPattern* p) { return ApplyPatternTo(p, refresh); });
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredPatternTo(KELIDrwPattern* pattern, unsigned char refresh) {
  return KELDrwCreationValues::ApplyPattern(pattern, refresh, true);
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredPattern(KELBaseUnknown* object, unsigned char refresh) {
  return WithInterface<KELIDrwPattern>(object, [&](KELIDrwPattern* p) { return ApplyStoredPatternTo(p, refresh); });
}
HRESULT KELDrwPropTbManagerExt::ApplyVisPropertiesTo(KELIVisProperties* object, unsigned int geomType,
                                                     unsigned int propertyType, unsigned char dispatch) {
  // geomType and propertyType are passed through without a range check, so their meaning is
  // settled entirely in KELDrwCreationValues.
  return KELDrwCreationValues::ApplyGraphic(object, geomType, propertyType, dispatch, false);
}
HRESULT KELDrwPropTbManagerExt::ApplyVisProperties(KELBaseUnknown* object, unsigned int geomType,
                                                   unsigned int propertyType, unsigned char dispatch) {
  return WithInterface<KELIVisProperties>(
      object, [&](KELIVisProperties* v) { return ApplyVisPropertiesTo(v, geomType, propertyType, dispatch); });
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredVisPropertiesTo(KELIVisProperties* object, unsigned int geomType,
                                                           unsigned int propertyType, unsigned char dispatch) {
  return KELDrwCreationValues::ApplyGraphic(object, geomType, propertyType, dispatch, true);
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredVisProperties(KELBaseUnknown* object, unsigned int geomType,
                                                         unsigned int propertyType, unsigned char dispatch) {
  return WithInterface<KELIVisProperties>(
      object, [&](KELIVisProperties* v) { return ApplyStoredVisPropertiesTo(v, geomType, propertyType, dispatch); });
}
// Fills a values structure instead of changing an object, so there is no interface to look up and
// WithInterface plays no part.
HRESULT KELDrwPropTbManagerExt::FillVisPropertiesValues(KELVisPropertiesValues& values, int propertyType) {
  return KELDrwCreationValues::FillGraphic(values, propertyType, false);
}
HRESULT KELDrwPropTbManagerExt::FillStoredVisPropertiesValues(KELVisPropertiesValues& values, int propertyType) {
  return KELDrwCreationValues::FillGraphic(values, propertyType, true);
}
HRESULT KELDrwPropTbManagerExt::GetPrecision(double& precision) {
  precision = 0;
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  auto* header = manager ? manager->FindHeader<KELDrwHeaderPrecision>() : nullptr;
  if (!header) return E_FAIL;
  // Read into a local first, so a failed read leaves precision at 0 even if the header has already
  // written something.
  double value = 0;
  if (FAILED(header->GetSelectedValue(value))) return E_FAIL;
  precision = value;
  return S_OK;
}

// ---- driving the manager ----

HRESULT KELDrwPropTbManagerExt::FollowSelection(int follow) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  return manager ? manager->FollowSelection(follow) : E_FAIL;
}

// Without a manager this fails and leaves follow untouched, so a caller should not read it as "not
// following".
HRESULT KELDrwPropTbManagerExt::GetFollowingSelection(int& follow) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  return manager ? manager->GetFollowingSelection(follow) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::Refresh(int kind) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  // Tested before the kind is looked at, so without a manager neither the style nor the headers
  // are refreshed.
  if (!manager) return E_FAIL;
  // The current style is reloaded before the headers are refreshed, so they refresh against the
  // reloaded style. A missing style header just skips this step and does not fail the call.
  if (KELDrwRefreshKind::ReloadsStyle(kind))
    if (KELDrwStyleHeaderHooks* style = StyleHeader(manager)) style->ReloadCurrentStyle();
  manager->RefreshHeaders(kind);
  return S_OK;
}

// Without a manager the request fails and is not remembered, so it has to be repeated once a
// manager runs.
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

namespace {
// The dynamic_cast gives null when the implementation is not a KELFrmEditor, and AddObject and
// RemoveObject pass the result on as it is.
KELFrmEditor* EditorOf(KELBaseUnknown* extension) { return dynamic_cast<KELFrmEditor*>(extension->GetImpl()); }
}  // namespace

// The host's graphic-properties toolbar shows a command's objects as well (it answers only while
// the drafting graphic toolbar is not shown); a null or null-reporting object is handed to neither.
HRESULT KELDrwPropTbManagerExt::ClearObjects() {
  if (Refused()) return E_ACCESSDENIED;
  // Emptied before the manager is looked up, so the host toolbar is cleared even when the call
  // then returns E_FAIL.
  KELDrwGraphPropTbToolbox::Empty();
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  return manager ? manager->ClearObjects() : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::AddObject(KELBaseUnknown* object, unsigned char refresh) {
  if (Refused()) return E_ACCESSDENIED;
  // The null test covers only the host toolbar; the manager gets the pointer as the caller gave
  // it. The two steps are independent, so E_FAIL can come back although the host toolbar already
  // shows the object.
  if (object && !object->IsNull()) KELDrwGraphPropTbToolbox::AddElement(EditorOf(this), object, refresh != 0);
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  return manager ? manager->AddObject(object, refresh != 0) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::RemoveObject(KELBaseUnknown* object, unsigned char refresh) {
  if (Refused()) return E_ACCESSDENIED;
  // Taken back from the host toolbar whatever the manager does, as AddObject handed it over.
  if (object && !object->IsNull()) KELDrwGraphPropTbToolbox::RemoveElement(EditorOf(this), object, refresh != 0);
  // Looked up after the host toolbar has let go of the object, so a manager that follows the
  // selection makes the call fail but does not undo that step.
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  return manager ? manager->RemoveObject(object, refresh != 0) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetTextProperties(KELIDrwTextProperties** text) {
  if (Refused()) return E_ACCESSDENIED;
  // Refused comes first, so a refused caller's pointer is neither checked nor written. After this
  // test *text is null on each failing path.
  if (!text) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  *text = nullptr;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  void* out = nullptr;
  // The manager itself is asked for the text interface, so the caller works on the toolbar's
  // values and not on those of a drawing object. No reference is released here; whatever
  // QueryInterface took passes to the caller.
  if (FAILED(manager->QueryInterface(KELIDrwTextProperties::ClassId(), &out))) return E_FAIL;
  *text = static_cast<KELIDrwTextProperties*>(out);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::GetTextProperties2(KELIDrwTextProperties** text) { return GetTextProperties(text); }

// Succeeds with an empty handle, so a caller has to test out and not only the result.
HRESULT KELDrwPropTbManagerExt::GetLineicGraphicProperties(KELILineicGraphicProperties_var& out) {
  out = nullptr;
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::GetPointGraphicProperties(KELIPointGraphicProperties_var& out) {
  out = nullptr;
  return S_OK;
}
