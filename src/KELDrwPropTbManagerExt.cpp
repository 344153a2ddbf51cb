/*
 * Gives commands an editor extension through which they drive the properties toolbars and copy
 * toolbar values into texts. Most entries first check whether a script or macro replay is refused,
 * then look up the running manager without creating one, and forward to it or to the style header.
 * Text values follow a table: each row finds its header, reads the shown or stored value into a
 * TextValue and writes it through the text interface. Object-list entries work only while the
 * manager does not follow the selection.
 */
#include "KELDrwPropTbManagerExt.h"

#include "KELCommandHeader.h"
#include "KELDrwHeaderBold.h"
#include "KELDrwHeaderFontName.h"
#include "KELDrwHeaderFontSize.h"
#include "KELDrwHeaderItalic.h"
#include "KELDrwHeaderJustification.h"
#include "KELDrwHeaderStrikeThru.h"
#include "KELDrwHeaderTextAnchorPoint.h"
#include "KELDrwHeaderXLine.h"
#include "KELDrwHeaderXScript.h"
#include "KELDrwReport.h"
#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwStyleHeaderHooks.h"
#include "KELFrmAutomation.h"

KEL_IMPLEMENT_CLASS_FW(KELDrwPropTbManagerExt, KELBaseUnknown, KELClassKind::DataExtension, "DraftingUI",
                       "KELFrmEditor");
// A static object, so the extension is registered during static initialization, before any command
// can ask for the interface.
static const KELExtensionRegistration kel_extension_KELDrwPropTbManagerExt(
    KELDrwPropTbManagerExt::MetaObject(), &KELMakeExtension<KELDrwPropTbManagerExt>,
    {KELIDrwPropTBManager::ClassId()});

namespace {
// A script started from a document, or a macro replay, may not drive the toolbars unless the
// macro recorder is on.
bool Refused() {
  // A replay with the recorder off is refused; the same replay with the recorder on passes. The
  // state is read on each call, so the answer can change between two calls of one command.
  return (KELFrmAutomation::IsScriptFromDocument() || KELFrmAutomation::IsMacroPlayerOn()) &&
         !KELFrmAutomation::IsMacroRecorderOn();
}

// Peeking never creates the manager: without one, most entries answer E_FAIL instead of starting
// the toolbars.
KELDrwPropTbManagerImpl* Manager() { return KELDrwPropTbManagerImpl::PeekManager(); }

// The manager when a command may drive its work list: none without a manager or while it follows
// the selection.
KELDrwPropTbManagerImpl* DrivenManager() {
  KELDrwPropTbManagerImpl* manager = Manager();
  // Starts at 0 because the query is skipped without a manager; the function then returns that
  // null manager.
  int following = 0;
  if (manager) manager->GetFollowingSelection(following);
  return following ? nullptr : manager;
}

// The style header, only while a manager runs.
KELDrwStyleHeaderHooks* StyleHeader(KELDrwPropTbManagerImpl* manager) {
  return manager ? KELDrwStyleHeaderHooks::Find() : nullptr;
}

// ---- the text values a creation command takes from the toolbar ----

// What one row reads from its header, shown or stored.
struct TextValue {
  // Each row fills only the fields it needs: the font name uses name, the on/off rows use first,
  // the underline and overline row uses first and second, and the coded rows use code. ApplyText
  // makes a new one per row, so nothing carries over from the row before.
  KELUnicodeString name;
  double size = 0;
  unsigned char first = 0, second = 0;
  int code = 0;
};

// One row: the header's identifier and class, how its value is read (answering the accessor's
// status) and how it is written into the text.
struct TextRow {
  // The id and className must name the same registered header: FindHeader looks it up by id and
  // then tests the class, and a mismatch makes the row fail.
  const char* id;
  const char* className;
  long (*read)(KELCommandHeader& header, bool stored, TextValue& v);
  void (*write)(KELIDrwTextProperties& text, const TextValue& v);
};

template <class H>
H& As(KELCommandHeader& header) {
  return static_cast<H&>(header);  // FindHeader has tested the class
}
template <class H>
long ReadFlag(KELCommandHeader& h, bool stored, TextValue& v) {
  // Serves the three on/off rows. The header's status goes straight back to ApplyText, which skips
  // the write when it is a failure.
  return stored ? As<H>(h).GetStoredValue(v.first) : As<H>(h).GetSelectedValue(v.first);
}
// The choice boxes keep their creation value as their current code.
template <class H>
long ReadCode(KELCommandHeader& h, bool stored, TextValue& v) {
  if (!stored) return As<H>(h).GetSelectedValue(v.code);
  // The code is copied before the status is known; ApplyText ignores it if GetStatus reports a
  // failure.
  v.code = As<H>(h).GetCurrentCode();
  return As<H>(h).GetStatus();
}

// Rows are applied from top to bottom. A new text property needs a row here whose read and write
// use the same TextValue field; ApplyText itself needs no change.
const TextRow kTextRows[] = {
    {"DrwFontName", "KELDrwHeaderFontName",
     [](KELCommandHeader& h, bool stored, TextValue& v) {
       auto& f = As<KELDrwHeaderFontName>(h);
       return stored ? f.GetStoredValue(v.name) : f.GetSelectedValue(v.name);
     },
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetFontName(v.name); }},
    {"DrwFontSize", "KELDrwHeaderFontSize",
     [](KELCommandHeader& h, bool stored, TextValue& v) {
       auto& f = As<KELDrwHeaderFontSize>(h);
       return stored ? f.GetStoredValue(v.size) : f.GetSelectedValue(v.size);
     },
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetFontSize(v.size); }},
    {"DrwBold", "KELDrwHeaderBold", &ReadFlag<KELDrwHeaderBold>,
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetBold(v.first); }},
    {"DrwItalic", "KELDrwHeaderItalic", &ReadFlag<KELDrwHeaderItalic>,
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetItalic(v.first); }},
    {"DrwStrikeThru", "KELDrwHeaderStrikeThru", &ReadFlag<KELDrwHeaderStrikeThru>,
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetStrikeThru(v.first); }},
    {"KELDrwXLineHdr", "KELDrwHeaderXLine",
     [](KELCommandHeader& h, bool stored, TextValue& v) {
       auto& x = As<KELDrwHeaderXLine>(h);
       return stored ? x.GetStoredValue(v.first, v.second) : x.GetSelectedValue(v.first, v.second);
     },
     [](KELIDrwTextProperties& t, const TextValue& v) {
       // Both attributes are written even when one is 0, so a text that was overlined loses the
       // overline when the toolbar shows only underline.
       t.SetUnderline(v.first);
       t.SetOverline(v.second);
     }},
    {"KELDrwJustificationHdr", "KELDrwHeaderJustification", &ReadCode<KELDrwHeaderJustification>,
     [](KELIDrwTextProperties& t, const TextValue& v) { t.SetJustification(v.code); }},
    {"KELDrwXScriptHdr", "KELDrwHeaderXScript",
     [](KELCommandHeader& h, bool stored, TextValue& v) {
       auto& x = As<KELDrwHeaderXScript>(h);
       return stored ? x.GetStoredValue(v.code) : x.GetSelectedValue(v.code);
     },
     // -1 none, 0 superscript, 1 subscript; any other code writes nothing.
     [](KELIDrwTextProperties& t, const TextValue& v) {
       if (v.code < -1 || v.code > 1) return;
       // Code 0 gives superscript 1 and subscript 0, code 1 the reverse, and -1 clears both, so
       // the two are never set together by this row.
       t.SetSuperscript(v.code == 0 ? 1 : 0);
       t.SetSubscript(v.code == 1 ? 1 : 0);
     }},
    {"DrwTextAnchor", "KELDrwHeaderTextAnchorPoint", &ReadCode<KELDrwHeaderTextAnchorPoint>,
     // The tens of the text's own anchor stay; the units come from the toolbar.
     [](KELIDrwTextProperties& t, const TextValue& v) {
       // Integer division drops the units: an own anchor of 23 keeps 20, and a toolbar code of 5
       // makes 25. The code must therefore be a units digit, or it would change the tens as well.
       // A text whose anchor cannot be read is left alone.
       int own = 1;
       if (FAILED(t.GetAnchorPoint(own))) return;
       t.SetAnchorPoint(v.code + (own / 10) * 10);
     }},
};

// Writes the toolbar's text values into a text; answers 0, or E_FAIL when a row could not be
// applied (its header missing, its value unreadable, or neutral while styles decide).
HRESULT ApplyText(KELIDrwTextProperties* text, unsigned char refresh, bool stored) {
  // Checked before the arguments, so a refused caller gets E_ACCESSDENIED even with a null text.
  if (Refused()) return E_ACCESSDENIED;
  if (!text || text->IsNull()) return E_INVALIDARG;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  // Read once before the loop, so all rows are judged by the same mode.
  const bool styleMode = manager->HasStyles() != 0;
  HRESULT result = S_OK;
  // A row that fails does not stop the others: with the bold header missing, italic and the later
  // rows are still written.
  for (const TextRow& row : kTextRows) {
    KELCommandHeader* header = manager->FindHeader(row.className, row.id);
    TextValue value;
    if (!header || FAILED(row.read(*header, stored, value))) {
      result = E_FAIL;
      continue;
    }
    // The cast is unchecked: FindHeader has confirmed only the class named in the row, so that
    // class must derive from KELDrwPropertiesHeader.
    auto* property = static_cast<KELDrwPropertiesHeader*>(header);
    // A header that is not enabled still supplies its value when there are no styles; with styles
    // its row is skipped and the text keeps what it has.
    if (property->GetSensitivity() != KELSensEnabled && styleMode) {
      result = E_FAIL;
      continue;
    }
    row.write(*text, value);
  }
  if (refresh) result = text->Refresh(0);
  return result;
}

// The object's text interface for the ApplyText... operations that take any object.
template <class F>
HRESULT WithText(KELBaseUnknown* object, F apply) {
  if (Refused()) return E_ACCESSDENIED;
  if (!object || object->IsNull()) return E_INVALIDARG;
  void* out = nullptr;
  // A success status with a null interface is treated like a missing one, so apply is never called
  // with null.
  if (FAILED(object->QueryInterface(KELIDrwTextProperties::ClassId(), &out)) || !out) return E_FAIL;
  // Takes over the reference from QueryInterface and drops it on return, after apply has finished;
  // apply must not keep the bare pointer.
  auto text = KELIDrwTextProperties_var::Adopt(static_cast<KELIDrwTextProperties*>(out));
  return apply(text.get());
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
  // The hook's own outcome is not reported here: S_OK means only that a style header was found and
  // called.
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
  // Unlike the two entries above, this one returns the status of the style header itself.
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
    // A running manager without a style header answers 0, that is, creation goes with a style.
    return style ? style->IsCreationWithoutStyle() : 0;
  }
  // Without toolbars the host's graphic-properties toolbox decides; it is not served here yet.
  return 0;
}

unsigned char KELDrwPropTbManagerExt::IsUserDefaultMode() {
  // No refusal check here: a script or macro replay gets the real mode. Without a manager or style
  // header the answer is 0.
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  return style ? style->IsUserDefaultMode() : 0;
}

unsigned char KELDrwPropTbManagerExt::UsesStyleForCreation() {
  KELDrwStyleHeaderHooks* style = StyleHeader(Manager());
  // Also answers during a refused replay. Without a manager or style header the default is 1,
  // while a header that creates without style gives 0.
  return style ? !style->IsCreationWithoutStyle() : 1;
}

// ---- values applied to new objects: they need the value headers, which are served later ----

HRESULT KELDrwPropTbManagerExt::ApplyTextPropertiesTo(KELIDrwTextProperties* text, unsigned char refresh,
                                                      unsigned char) {
  // The shown value is read here; ApplyStoredTextPropertiesTo passes true for the stored one. The
  // unnamed last argument has no effect in either.
  return ApplyText(text, refresh, false);
}
HRESULT KELDrwPropTbManagerExt::ApplyTextProperties(KELBaseUnknown* object, unsigned char refresh,
                                                    unsigned char withSymbol) {
  // WithText obtains the text interface, then the typed entry repeats the refusal and null checks,
  // so both entries can be called directly.
  return WithText(object, [&](KELIDrwTextProperties* t) { return ApplyTextPropertiesTo(t, refresh, withSymbol); });
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredTextPropertiesTo(KELIDrwTextProperties* text, unsigned char refresh,
                                                            unsigned char) {
  return ApplyText(text, refresh, true);
}
HRESULT KELDrwPropTbManagerExt::ApplyStoredTextProperties(KELBaseUnknown* object, unsigned char refresh,
                                                          unsigned char withSymbol) {
  return WithText(object,
                  [&](KELIDrwTextProperties* t) { return ApplyStoredTextPropertiesTo(t, refresh, withSymbol); });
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
  // The manager accepts 0 and 1; another number comes back as E_FAIL without changing the mode.
  return manager ? manager->FollowSelection(follow) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetFollowingSelection(int& follow) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  // On refusal or without a manager, follow is left as the caller set it, so the status must be
  // tested first.
  return manager ? manager->GetFollowingSelection(follow) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::Refresh(int kind) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  // The style is reloaded before the refresh because, for these kinds, RefreshHeaders resets the
  // headers and may then propagate the selected style into them; in the other order they would get
  // values from before the reload.
  if (kind == 1 || kind == 2)
    if (KELDrwStyleHeaderHooks* style = StyleHeader(manager)) style->ReloadCurrentStyle();
  // Reached with or without a style header; once a manager exists this entry answers S_OK.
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
  // While the selection is followed this gives E_FAIL, although the manager's own ClearObjects
  // would answer S_OK and do nothing. A command must call FollowSelection(0) first.
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  return manager ? manager->ClearObjects() : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::AddObject(KELBaseUnknown* object, unsigned char refresh) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  // A command adding many objects can pass 0 for refresh until the last one, so that the headers
  // are updated once instead of after each object.
  return manager ? manager->AddObject(object, refresh != 0) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::RemoveObject(KELBaseUnknown* object, unsigned char refresh) {
  if (Refused()) return E_ACCESSDENIED;
  KELDrwPropTbManagerImpl* manager = DrivenManager();
  // Removing an object that is not listed is no error: the manager answers S_OK and skips the
  // refresh.
  return manager ? manager->RemoveObject(object, refresh != 0) : E_FAIL;
}

HRESULT KELDrwPropTbManagerExt::GetTextProperties(KELIDrwTextProperties** text) {
  if (Refused()) return E_ACCESSDENIED;
  // Tested after the refusal, so a refused call never touches the caller's pointer; past this
  // point it is null unless S_OK is returned.
  if (!text) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return E_UNEXPECTED;
  }
  *text = nullptr;
  KELDrwPropTbManagerImpl* manager = Manager();
  if (!manager) return E_FAIL;
  void* out = nullptr;
  // The interface belongs to the manager itself, not to an object in the work list. QueryInterface
  // adds a reference, which the caller must release.
  if (FAILED(manager->QueryInterface(KELIDrwTextProperties::ClassId(), &out))) return E_FAIL;
  *text = static_cast<KELIDrwTextProperties*>(out);
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::GetTextProperties2(KELIDrwTextProperties** text) { return GetTextProperties(text); }

HRESULT KELDrwPropTbManagerExt::GetLineicGraphicProperties(KELILineicGraphicProperties_var& out) {
  // S_OK comes with a null pointer, so callers must test the pointer and not just the status.
  out = nullptr;
  return S_OK;
}

HRESULT KELDrwPropTbManagerExt::GetPointGraphicProperties(KELIPointGraphicProperties_var& out) {
  // As with the line properties, the status is S_OK and the pointer is null.
  out = nullptr;
  return S_OK;
}
