/*
 * Connects the selected objects, or those a command adds, with the property headers of the
 * toolbars. The work list owns one reference per entry; FillTypeLists sorts its entries by the
 * interfaces they offer, and a fixed slot table decides which type lists each header receives.
 * Registering the first header subscribes to host events and starts following the selection;
 * removing the last one undoes both. Every change must refill the type lists before headers read
 * them, because those lists hold bare pointers. The style header is handled apart and gets the
 * whole live work list.
 */
#include "KELDrwPropTbManagerImpl.h"

#include <cstring>

#include "KELCSO.h"
#include "KELCommandHeader.h"
#include "KELDrwReport.h"
#include "KELPointerTable.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesHeader.h"
#include "KELDrwStyleHeaderHooks.h"
#include "KELFrmEditor.h"
#include "KELFrmLayout.h"
#include "KELFrmSettings.h"
#include "KELIDftDocument.h"
#include "KELIDrwDimensions.h"
#include "KELIDrwPlacement.h"
#include "KELIDrwTextProperties.h"
#include "KELIVisProperties.h"
#include "KELKindCast.h"
#include "KELPathElement.h"

KEL_IMPLEMENT_CLASS_FW(KELDrwPropTbManagerImpl, KELEventSubscriber, KELClassKind::Implementation, "DraftingUI", "0");

namespace {

// Returns the pointer by reference so that GetManager and ReleaseManager can assign it; it creates
// nothing itself.
KELDrwPropTbManagerImpl*& Instance() {
  static KELDrwPropTbManagerImpl* instance = nullptr;
  return instance;
}

// Type lists, numbered as the slots table uses them.
enum TypeList {
  // The numbers start at 1 and typeLists_ is indexed with the number minus one, so kTexts, 4, is
  // typeLists_[3]. A new list also needs its element in typeLists_ and a test in FillTypeLists.
  kDimensions = 1,
  kSystemDimensions,
  kNumerical,
  kTexts,
  kGraphic,
  kLineGeometry,
  kPointGeometry,
  kShapes,
  kPattern,
  kAnnotations,
  kViews,
  kPictures,
};

// Several identifiers may share a slot, and then they receive the same objects.
struct SlotEntry {
  const char* id;
  int slot;
};
// A slot number is also the position in kSlotLists, counted from 1: "DrwBold" has slot 4, whose
// entry is kTexts. An identifier left out of this table gets an empty work list.
constexpr SlotEntry kSlotTable[] = {
    {"DrwStyle", 1},         {"DrwFontName", 2},       {"DrwFontSize", 3},      {"DrwBold", 4},
    {"DrwItalic", 5},        {"DrwUnderline", 6},      {"DrwOverline", 7},      {"KELDrwXLineHdr", 8},
    {"DrwStrikeThru", 9},    {"DrwTextFrame", 10},     {"DrwJustifLeft", 11},   {"DrwJustifCenter", 12},
    {"DrwJustifRight", 13},  {"KELDrwJustificationHdr", 14}, {"DrwTextAnchor", 15}, {"DrwDimSymbol", 16},
    {"DrwColor", 17},        {"DrwThickness", 18},     {"DrwLineType", 19},     {"KELDrwPointTypeHdr", 20},
    {"DrwPattern", 21},      {"DrwSuperScript", 22},   {"DrwSubScript", 23},    {"KELDrwXScriptHdr", 24},
    {"DrwXPosition", 25},    {"DrwYPosition", 25},     {"TPSZPosition", 25},    {"DrwOrientation", 25},
    {"DrwDimLine", 26},      {"DrwDimTolType", 26},    {"DrwTolerance", 26},    {"DrwUnit", 26},
    {"DrwTolDescrip", 26},   {"DrwPrecision", 27},     {"DrwNumDisp", 27},
};

// Type lists feeding each slot from 2 on (slot 1 is the whole work list).
const std::initializer_list<int> kSlotLists[] = {
    {},                                   // 1
    {kTexts}, {kTexts}, {kTexts}, {kTexts}, {kTexts}, {kTexts}, {kTexts}, {kTexts}, {kTexts},  // 2-10
    {kTexts}, {kTexts}, {kTexts}, {kTexts}, {kTexts}, {kTexts},                                // 11-16
    {kGraphic},                           // 17
    {kDimensions, kLineGeometry},         // 18
    {kLineGeometry},                      // 19
    {kPointGeometry},                     // 20
    {kShapes, kPattern},                  // 21
    {kTexts}, {kTexts}, {kTexts},         // 22-24
    {kAnnotations, kViews, kPictures},    // 25
    {kDimensions, kSystemDimensions},     // 26
    {kNumerical},                         // 27
};

bool Offers(KELBaseUnknown* object, const KELIID& iid) { return KELOffersInterface(object, iid); }

bool DefinesGeometry(KELIVisProperties* vis, int type) {
  int t = type;
  return SUCCEEDED(vis->IsGeomTypeDefined(t));
}

// The interfaces that make a selected leaf an object of the toolbars by itself.
bool OffersToolbarInterface(KELBaseUnknown* leaf, bool withPictures) {
  // The flag exists because the two callers differ: StartFollowing leaves pictures out of this
  // test, ObjectOfPath lets them in.
  return Offers(leaf, KELIDrwDimDimension::ClassId()) || Offers(leaf, KELIDrwNumericalProperties::ClassId()) ||
         Offers(leaf, KELIDrwTextProperties::ClassId()) || Offers(leaf, KELIDrawShape::ClassId()) ||
         Offers(leaf, KELIDrwPatternProperties::ClassId()) || Offers(leaf, KELIDrwAnnotation::ClassId()) ||
         (withPictures && Offers(leaf, KELIDrwPicture::ClassId()));
}

bool PathHasDrawing(KELPathElement* path) {
  // Path positions run from 1 to GetSize(), so the upper bound is included.
  for (int i = 1; i <= path->GetSize(); ++i)
    if (Offers((*path)[i], KELIDrawing::ClassId())) return true;
  return false;
}

// Objects deleted while selected, or selected while deleted, report themselves null: the headers
// neither read nor write them, as they leave out objects without their interface.
bool IsLive(void* object) { return !static_cast<KELBaseUnknown*>(object)->IsNull(); }

KELRawCollPV LiveObjects(const KELRawCollPV& list) {
  KELRawCollPV live;
  live.Reserve(list.Size());
  for (void* p : list)
    if (IsLive(p)) live.Append(p);
  return live;
}

void ReleaseAll(KELRawCollPV& list) {
  // Valid only for lists that own a reference per entry, such as the work list; the type lists are
  // cleared with RemoveAll alone.
  for (void* p : list) static_cast<KELBaseUnknown*>(p)->Release();
  list.RemoveAll();
}

}  // namespace

// ---- single instance ----

KELDrwPropTbManagerImpl* KELDrwPropTbManagerImpl::GetManager() {
  if (!Instance()) Instance() = new KELDrwPropTbManagerImpl();
  return Instance();
}

KELDrwPropTbManagerImpl* KELDrwPropTbManagerImpl::PeekManager() { return Instance(); }

void KELDrwPropTbManagerImpl::ReleaseManager() {
  if (KELDrwPropTbManagerImpl* m = Instance()) {
    // Cleared before the release, so code run by the destruction finds no manager through
    // PeekManager instead of one half destroyed.
    Instance() = nullptr;
    m->Release();
  }
}

KELDrwPropTbManagerImpl::KELDrwPropTbManagerImpl() {
  // Slots store the addresses of member lists, not copies, so refilling a type list is enough to
  // update every slot that uses it.
  slots_[0].Append(&workList_);
  for (int s = 2; s <= SlotCount; ++s)
    for (int list : kSlotLists[s - 1]) slots_[static_cast<std::size_t>(s - 1)].Append(&typeLists_[list - 1]);
  // Starts in the state without following, with an empty work list; the first AddHeaderId switches
  // it on.
  FollowSelection(0);
  undoSuppression_ = 0;
}

KELDrwPropTbManagerImpl::~KELDrwPropTbManagerImpl() {
  if (headerCount_ == 1) RemoveSubscriptions();
  headerCount_ = 0;
  // The callback on the selection captures this, so it has to go before the object does.
  ReleaseSelection();
  editor_ = KELBaseUnknown_WR();
  ReleaseAll(workList_);
  for (auto& l : typeLists_) l.RemoveAll();
}

KELFrmEditor* KELDrwPropTbManagerImpl::GetEditor() const {
  KELBaseUnknown* e = editor_.Get();
  // Null both when the holder yields no object and when the object is not an editor; callers test
  // for it.
  return e ? dynamic_cast<KELFrmEditor*>(e) : nullptr;
}

int KELDrwPropTbManagerImpl::SlotOf(const KELString& id) {
  for (const SlotEntry& e : kSlotTable)
    if (id == e.id) return e.slot;
  // Slots start at 1, so 0 is free to mean an unknown identifier.
  return 0;
}

// ---- header identifiers ----

int KELDrwPropTbManagerImpl::AddHeaderId(const KELString& id) {
  // A duplicate identifier changes nothing, so one RemoveHeaderId is enough to undo repeated
  // calls.
  if (headerIds_.Locate(id)) return headerCount_;
  headerIds_.Append(id);
  ++headerCount_;
  if (headerCount_ == 1) {
    KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout();
    KELCallbackManager* callbacks = layout ? layout->GetCallbackManager() : nullptr;
    if (layout && callbacks) {
      KELFrmEditor* editor = KELFrmEditor::GetCurrentEditor();
      // Must be set before FollowSelection(1) below, since StartFollowing takes the selection from
      // this editor.
      editor_ = KELBaseUnknown_WR(editor);
      SubscribeUIActiveObject(editor);
      AddCallback(callbacks, KELFrmWindow::WINDOW_ACTIVATED(),
                  [this](const KELCallbackEvent& e) { OnWindowActivated(e); });
      AddCallback(callbacks, KELPropertyDialog::PropModified(), [this](const KELCallbackEvent& e) { OnPropModified(e); });
    } else {
      KELDrwReport(KELDrwReportKind::OnPointer);
    }
    FollowSelection(1);
  } else {
    // A header shown while objects are selected must see them, not only the next selection.
    FillTypeLists();
    if (KELDrwPropertiesHeader* header = PropertyHeader(id, KELDrwIfMissing::Quiet)) GiveSlotObjects(header, id);
    RefreshHeader(id, KELSensEnabled);
  }
  StyleStep(true);
  return headerCount_;
}

int KELDrwPropTbManagerImpl::RemoveHeaderId(const KELString& id) {
  int i = headerIds_.Locate(id);
  if (!i) return headerCount_;
  headerIds_.RemovePosition(i);
  // The count is still the old one here, so 1 means that the last header is leaving.
  if (headerCount_ == 1) {
    RemoveSubscriptions();
    FollowSelection(0);
  }
  --headerCount_;
  return headerCount_;
}

void KELDrwPropTbManagerImpl::RemoveSubscriptions() {
  KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout();
  KELCallbackManager* callbacks = layout ? layout->GetCallbackManager() : nullptr;
  if (!layout || !callbacks) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  RemoveCallbacksOn(callbacks, KELPropertyDialog::PropModified());
  RemoveCallbacksOn(callbacks, KELFrmWindow::WINDOW_ACTIVATED());
  // The editor has its own callback list, separate from the layout's, so it is unsubscribed on its
  // own.
  if (KELFrmEditor* editor = GetEditor()) RemoveCallbacksOn(editor, KELFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
}

// ---- work-list control ----

HRESULT KELDrwPropTbManagerImpl::FollowSelection(int follow) {
  if (follow == 0) {
    StopFollowing();
    return S_OK;
  }
  // Other numbers are rejected before anything changes.
  if (follow != 1) return E_FAIL;
  HRESULT result = S_OK;
  StartFollowing(result);
  return result;
}

void KELDrwPropTbManagerImpl::StartFollowing(HRESULT& result) {
  // Set before the selection is looked up, so the mode stays on even when the result is E_FAIL;
  // AddObject and RemoveObject are then refused as well.
  following_ = 1;
  ReleaseWorkList();
  // A selection already held is kept and reread. To follow another editor, ReleaseSelection must
  // come first, as OnWindowActivated does.
  if (!selection_) {
    KELFrmEditor* editor = GetEditor();
    if (editor && !editor->IsNull()) {
      selection_ = editor->GetCSO();
      // This reference is paired with the Release in ReleaseSelection.
      if (selection_) selection_->AddRef();
    }
  }
  if (!selection_) {
    result = E_FAIL;
    return;
  }
  bool graphicHeaders = GraphicHeadersExist();
  for (int i = 1; i <= selection_->GetSize(); ++i) {
    KELBaseUnknown* element = selection_->Get(i);
    auto* path = KELKindCast<KELPathElement>(element);
    KELBaseUnknown* leaf = path ? path->GetLeaf() : nullptr;
    // Also covers an element that is no path, so path can be used without a test below.
    if (!leaf) {
      KELDrwReport(KELDrwReportKind::OnPointer);
      continue;
    }
    bool graphic = graphicHeaders || PathHasDrawing(path);
    // Sets the walk back to the leaf: the first NextFatherElement returns the leaf and the second
    // its father, which the view case below needs. Without the first call the leaf would be taken
    // for its own father.
    path->InitToLeafElement();
    path->NextFatherElement();  // the leaf
    KELBaseUnknown* chosen = nullptr;
    if (Offers(leaf, KELIDftViewPositioning::ClassId())) {
      KELBaseUnknown* father = path->NextFatherElement();
      // A view is represented by its make-up father if there is one, otherwise by the leaf.
      chosen = father && Offers(father, KELIDftViewMakeUp::ClassId()) ? father : leaf;
    } else {
      // In a graphic context an element of the path with graphic attributes stands in for a
      // leaf that has none.
      bool leafVis = graphic && Offers(leaf, KELIVisProperties::ClassId());
      KELBaseUnknown* visElement = graphic && !leafVis ? path->Search(KELIVisProperties::ClassId()) : nullptr;
      // An element found by the search wins over the leaf, even when the leaf offers a toolbar
      // interface; with none of the three, the selected element is left out.
      if (OffersToolbarInterface(leaf, false) || leafVis || visElement) chosen = visElement ? visElement : leaf;
    }
    // The reference that comes with the identity passes to the work list, which releases it later.
    if (KELBaseUnknown* identity = KELGetIdentity(chosen)) workList_.Append(identity);
  }
  RefreshHeaders(0);
  StyleStep(false);
  // FollowSelection(1) can be called repeatedly; this test keeps a second callback from handling
  // every selection change twice.
  if (!selectionCallback_)
    selectionCallback_ = AddCallback(selection_, KELCSOChangeNotification::ClassName(),
                                     [this](const KELCallbackEvent& e) { OnSelectionChanged(e); });
}

void KELDrwPropTbManagerImpl::StopFollowing() {
  following_ = 0;
  // Unsubscribes first, so no selection change can refill the list that is emptied next.
  ReleaseSelection();
  ReleaseWorkList();
  StyleStep(false);
}

void KELDrwPropTbManagerImpl::ReleaseWorkList() { ReleaseAll(workList_); }

void KELDrwPropTbManagerImpl::ReleaseSelection() {
  if (!selection_) return;
  // Done while the selection is still referenced, because the release below may destroy it.
  RemoveCallbacksOn(selection_, KELCSOChangeNotification::ClassName());
  selection_->Release();
  selection_ = nullptr;
  // Zero lets the next StartFollowing subscribe again.
  selectionCallback_ = 0;
}

void KELDrwPropTbManagerImpl::SubscribeUIActiveObject(KELFrmEditor* editor) {
  if (editor)
    AddCallback(editor, KELFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                [this](const KELCallbackEvent& e) { OnUIActiveObjectChanged(e); });
}

HRESULT KELDrwPropTbManagerImpl::AddObject(KELBaseUnknown* object, bool refresh) {
  if (!object || object->IsNull()) return E_INVALIDARG;
  // A followed selection owns the list; objects added by hand would mix with its entries.
  if (following_) return E_FAIL;
  KELBaseUnknown* identity = KELGetIdentity(object);
  if (!identity) return E_FAIL;
  // Duplicates are accepted and each holds its own reference; GiveSlotObjects filters them out for
  // the headers.
  workList_.Append(identity);
  if (refresh) {
    RefreshHeaders(0);
    StyleStep(false);
  }
  return S_OK;
}

HRESULT KELDrwPropTbManagerImpl::RemoveObject(KELBaseUnknown* object, bool refresh) {
  if (!object) return E_INVALIDARG;
  if (following_) return E_FAIL;
  KELBaseUnknown* identity = KELGetIdentity(object);
  if (!identity) return S_OK;
  int i = workList_.Locate(identity);
  // Returns the reference that KELGetIdentity just added. If the object is listed, the list's own
  // reference keeps it alive until the second release below.
  identity->Release();
  if (i) {
    // Only the first occurrence goes, so an object added twice must be removed twice.
    workList_.RemovePosition(i);
    identity->Release();
    if (refresh) {
      RefreshHeaders(0);
      StyleStep(false);
    }
  }
  return S_OK;
}

HRESULT KELDrwPropTbManagerImpl::ClearObjects() {
  // While following, the call is ignored but still counts as success.
  if (following_) return S_OK;
  ReleaseWorkList();
  RefreshHeaders(0);
  StyleStep(false);
  return S_OK;
}

HRESULT KELDrwPropTbManagerImpl::GetFollowingSelection(int& follow) const {
  follow = following_;
  return S_OK;
}
HRESULT KELDrwPropTbManagerImpl::GetUndoSuppression(int& suppress) const {
  suppress = undoSuppression_;
  return S_OK;
}
HRESULT KELDrwPropTbManagerImpl::SetUndoSuppression(int suppress) {
  undoSuppression_ = suppress;
  return S_OK;
}

HRESULT KELDrwPropTbManagerImpl::RefreshHeaders(int kind) {
  UpdateHeaders(KELSensEnabled, kind);
  KELDrwPropertiesHeader* style = nullptr;
  // Done after UpdateHeaders, which resets the style header. Unlike StyleStep, this rereads the
  // objects even when creation is without style.
  if (KELDrwStyleHeaderHooks::Find(&style)) {
    style->SetWorkList(LiveObjects(workList_));
    style->UpdateFromWorkList();
  }
  return S_OK;
}

// ---- look-ups ----

KELCommandHeader* KELDrwPropTbManagerImpl::FindHeader(const char* className, const KELString& id) {
  if (!className) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return nullptr;
  }
  KELCommandHeader* header = KELCommandHeader::GetHeaderFromList(id, 0);
  // Null when no header has this identifier or when the one found is not of the given class.
  return KELKindCast<KELCommandHeader>(header, className);
}

int KELDrwPropTbManagerImpl::HasStyles() {
  KELDrwStyleHeaderHooks* style = KELDrwStyleHeaderHooks::Find();
  if (!style) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return 0;
  }
  return style->HasStyles();
}

KELDrwPropertiesHeader* KELDrwPropTbManagerImpl::PropertyHeader(const KELString& id, KELDrwIfMissing missing,
                                                                const std::source_location& where) {
  auto* property = KELKindCast<KELDrwPropertiesHeader>(KELCommandHeader::GetHeaderFromList(id, 0));
  // The location is handed on from the caller, so the report points to the place that needed the
  // header and not to this helper.
  if (!property && missing == KELDrwIfMissing::Report) KELDrwReport(KELDrwReportKind::OnPointer, "", where);
  return property;
}

void KELDrwPropTbManagerImpl::StyleStep(bool show) {
  KELDrwPropertiesHeader* header = nullptr;
  KELDrwStyleHeaderHooks* style = KELDrwStyleHeaderHooks::Find(&header);
  if (!style) return;
  // The current style comes first, so that values read from the objects afterwards can replace it.
  if (show) style->ShowCurrentStyle();
  header->SetWorkList(LiveObjects(workList_));
  // In creation without style the header gets its objects but does not read them.
  if (!style->IsCreationWithoutStyle()) header->UpdateFromWorkList();
}

// ---- selection ----

bool KELDrwPropTbManagerImpl::GraphicHeadersExist() {
  // One such header is enough to make graphic attributes matter for every selected element.
  for (const char* id : {"DrwColor", "DrwThickness", "DrwLineType", "KELDrwPointTypeHdr"})
    if (PropertyHeader(id, KELDrwIfMissing::Quiet)) return true;
  return false;
}

KELBaseUnknown* KELDrwPropTbManagerImpl::ObjectOfPath(KELPathElement* path, bool graphicHeaders) {
  path->InitToLeafElement();
  // The order of the tests is the priority: a leaf with a toolbar interface, then a view, then
  // graphic attributes.
  KELBaseUnknown* leaf = path->NextFatherElement();
  if (!leaf) return nullptr;
  KELBaseUnknown* object = nullptr;
  if (OffersToolbarInterface(leaf, true)) {
    object = leaf;
  } else if (Offers(leaf, KELIDftViewPositioning::ClassId())) {
    KELBaseUnknown* father = path->NextFatherElement();
    object = father && Offers(father, KELIDftViewMakeUp::ClassId()) ? father : leaf;
  } else if (graphicHeaders || PathHasDrawing(path)) {
    // The graphic context matters only here: most selected objects never pay its queries.
    object = Offers(leaf, KELIVisProperties::ClassId()) ? leaf : path->Search(KELIVisProperties::ClassId());
  }
  // The returned identity carries a reference: the caller must release it, as the removal loop
  // does, or put it in the work list.
  return KELGetIdentity(object);
}

void KELDrwPropTbManagerImpl::OnSelectionChanged(const KELCallbackEvent& event) {
  KELFrmEditor* editor = GetEditor();
  auto* change = KELKindCast<KELCSOChangeNotification>(event.notification);
  if (!editor || editor->IsNull() || !change) return;
  KELListValKELBaseUnknown_var removed = change->GetRemovedPaths();
  KELListValKELBaseUnknown_var added = change->GetAddedPaths();
  // The size after the change. At 0 the removal pass is skipped because the whole list is released
  // further down.
  int n = selection_ ? selection_->GetSize() : 0;
  // The header list does not change during one notification.
  bool graphicHeaders = GraphicHeadersExist();

  if (n > 0 && !removed.IsEmpty()) {
    // Each removed object takes away its first remaining occurrence: count the removals, then
    // drop that many first occurrences in one pass, keeping the order of the rest.
    KELPointerTable removals(static_cast<std::size_t>(removed.Size()));
    KELRawCollPV toRelease;
    for (const KELBaseUnknown_var& element : removed) {
      auto* path = KELKindCast<KELPathElement>(element.get());
      if (!path) {
        KELDrwReport(KELDrwReportKind::OnPointer);
        continue;
      }
      if (KELBaseUnknown* object = ObjectOfPath(path, graphicHeaders)) {
        // An object removed through two paths is counted twice and so loses two entries.
        removals.Add(object);
        object->Release();  // the work list keeps it alive until the pass below
      }
    }
    KELRawCollPV kept;
    kept.Reserve(workList_.Size());
    // With a work list A, B, A, C and one removal of A, the first A goes to toRelease and kept
    // becomes B, A, C.
    for (void* p : workList_) (removals.Take(p) ? toRelease : kept).Append(p);
    workList_ = std::move(kept);
    // Released once the new list is in place, so a destruction triggered here no longer finds the
    // removed entries in workList_.
    ReleaseAll(toRelease);
  }
  for (const KELBaseUnknown_var& element : added) {
    auto* path = KELKindCast<KELPathElement>(element.get());
    if (!path) continue;
    // The reference from ObjectOfPath stays with the entry, so there is no release here.
    if (KELBaseUnknown* object = ObjectOfPath(path, graphicHeaders)) workList_.Append(object);
  }
  if (n == 0) ReleaseWorkList();

  if (removed.IsEmpty() && added.IsEmpty()) return;
  // With a limit of 100, 100 entries are still read, while 101 turn the headers neutral with a
  // mixed status and no object is read. Duplicate entries count too.
  unsigned long s = workList_.Size() > KELGetMaxSelectionMove() ? KELSensNeutral : KELSensEnabled;
  UpdateHeaders(s, 0);
  KELDrwPropertiesHeader* style = nullptr;
  if (KELDrwStyleHeaderHooks::Find(&style)) {
    style->SetWorkList(LiveObjects(workList_));
    if (s == KELSensNeutral) {
      style->SetSensitivity(KELSensNeutral);
      style->SetStatus(KELStatusMixed);
    } else {
      style->UpdateFromWorkList();
    }
  }
}

// ---- dispatching and refreshing ----

void KELDrwPropTbManagerImpl::FillTypeLists() {
  // Rebuilt from nothing each time: pointers left from an earlier work list may belong to objects
  // already released.
  for (auto& l : typeLists_) l.RemoveAll();
  auto list = [this](int i) -> KELRawCollPV& { return typeLists_[static_cast<std::size_t>(i - 1)]; };
  for (void* p : workList_) {
    auto* object = static_cast<KELBaseUnknown*>(p);
    if (Offers(object, KELIDrwDimDimension::ClassId())) list(kDimensions).Append(p);
    // A dimension system adds its dimensions, not itself, to this list; null entries are skipped.
    if (KELIDrwDimSystem_var system{object}) {
      KELListValKELBaseUnknown_var dimensions;
      system->GetDimensions(dimensions);
      for (const KELBaseUnknown_var& d : dimensions)
        if (d) list(kSystemDimensions).Append(d->GetImpl(0));
    }
    if (Offers(object, KELIDrwNumericalProperties::ClassId())) list(kNumerical).Append(p);
    if (Offers(object, KELIDrwTextProperties::ClassId())) list(kTexts).Append(p);
    if (KELIVisProperties_var vis{object}) {
      list(kGraphic).Append(p);
      // An object whose geometry is of the combined kind goes into the line list and the point
      // list.
      bool both = DefinesGeometry(vis, KELVisGeomBoth);
      if (both || DefinesGeometry(vis, KELVisGeomLine)) list(kLineGeometry).Append(p);
      if (both || DefinesGeometry(vis, KELVisGeomPoint)) list(kPointGeometry).Append(p);
    }
    if (Offers(object, KELIDrawShape::ClassId())) list(kShapes).Append(p);
    if (Offers(object, KELIDrwPatternProperties::ClassId())) list(kPattern).Append(p);
    if (Offers(object, KELIDrwAnnotation::ClassId())) list(kAnnotations).Append(p);
    // View positioning is asked of the implementation object, since the work list holds
    // identities.
    if (Offers(object, KELIDftViewMakeUp::ClassId()) || Offers(object->GetImpl(0), KELIDftViewPositioning::ClassId()))
      list(kViews).Append(p);
    if (Offers(object, KELIDrwPicture::ClassId())) list(kPictures).Append(p);
  }
}

void KELDrwPropTbManagerImpl::GiveSlotObjects(KELDrwPropertiesHeader* header, const KELString& id) {
  KELRawCollPV objects;
  if (int slot = SlotOf(id)) {
    const auto& lists = slots_[static_cast<std::size_t>(slot - 1)];
    // The sum over all lists is an upper bound, used to size the result and the table of seen
    // pointers.
    std::size_t total = 0;
    for (KELRawCollPV* l : lists) total += static_cast<std::size_t>(l->Size());
    if (total > 0) {
      objects.Reserve(static_cast<int>(total));
      KELPointerTable seen(total);
      // The thickness slot joins dimensions and line geometry: an object in both counts twice in
      // total but is handed over once, at its first position.
      for (KELRawCollPV* l : lists)
        for (void* p : *l)
          if (IsLive(p) && seen.Insert(p)) objects.Append(p);
    }
  }
  // Also called with an empty list, which takes away the objects the header had before.
  header->SetWorkList(objects);
}

void KELDrwPropTbManagerImpl::DispatchWorkLists() {
  // Filled once for all headers; GiveSlotObjects relies on it and does not check that the lists
  // are current.
  FillTypeLists();
  for (int i = headerIds_.Size(); i >= 1; --i)
    if (KELDrwPropertiesHeader* header = PropertyHeader(headerIds_[i], KELDrwIfMissing::Report))
      GiveSlotObjects(header, headerIds_[i]);
}

void KELDrwPropTbManagerImpl::RefreshHeader(const KELString& id, unsigned long sensitivity,
                                            const std::source_location& where) {
  KELDrwPropertiesHeader* header = PropertyHeader(id, KELDrwIfMissing::Report, where);
  if (!header) return;
  // The mode is set before the update, so the header already knows whether it edits selected
  // objects or shows creation values.
  if (following_)
    header->SetEditionModeOn();
  else
    header->SetCreationModeOn();
  // For a neutral refresh the header's objects are not read, which keeps very large selections
  // cheap.
  if (sensitivity == KELSensNeutral) {
    header->SetSensitivity(KELSensNeutral);
    header->SetStatus(KELStatusMixed);
  } else {
    header->UpdateFromWorkList();
  }
}

void KELDrwPropTbManagerImpl::ResetAllHeaders() {
  for (int i = headerIds_.Size(); i >= 1; --i)
    if (KELDrwPropertiesHeader* header = PropertyHeader(headerIds_[i], KELDrwIfMissing::Report)) header->ResetValue();
}

void KELDrwPropTbManagerImpl::UpdateHeaders(unsigned long sensitivity, int kind) {
  // Headers must have their new objects before any of them is told to update.
  DispatchWorkLists();
  KELDrwPropertiesHeader* styleHeader = nullptr;
  KELDrwStyleHeaderHooks* style = KELDrwStyleHeaderHooks::Find(&styleHeader);
  if (style) styleHeader->ResetValue();
  RefreshHeader("DrwStyle", sensitivity);
  if (kind == 1 || kind == 2) {
    ResetAllHeaders();
    // Kind 1 propagates the style in every context, kind 2 only when the style header's context is
    // 2.
    if (style && (kind == 1 || styleHeader->GetWksContext() == 2)) {
      KELUnicodeString type, name;
      style->GetSelectedStyle(type, name);
      // No style is selected yet, so the current one is shown and the selection asked for again.
      if (type.IsEmpty()) {
        style->ShowCurrentStyle();
        style->GetSelectedStyle(type, name);
      }
      style->PropagateStyle(name, type, 1);
    }
    // Stops here so that the values just reset or set by the style are not overwritten by the
    // ordinary refresh.
    return;
  }
  // Iterate over a copy: a refresh may register or unregister headers.
  KELListValKELString ids = headerIds_;
  for (int i = ids.Size(); i >= 1; --i) RefreshHeader(ids[i], sensitivity);
}

// ---- other host events ----

void KELDrwPropTbManagerImpl::OnUIActiveObjectChanged(const KELCallbackEvent& event) {
  // Takes this callback away after its first call; SubscribeUIActiveObject adds a new one when
  // another editor is activated.
  if (event.manager) event.manager->RemoveCallback(event.callback);
  KELFrmEditor* editor = GetEditor();
  if (KELFrmEditor::GetCurrentEditor() != editor) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return;
  }
  if (editor) {
    KELCommand* active = editor->GetCommandSelector()->GetActiveCommand();
    // While another command than selection or the default one is active, the values on show are
    // left alone.
    if (active && !(active->GetName() == "FrmDefaultCommandInitializer") && !active->IsAKindOf("KELSelect")) return;
  }
  ResetAllHeaders();
  StyleStep(true);
}

// The window of another drawing became current: from now on the toolbars follow its editor, its
// selection and its UI-active object.
void KELDrwPropTbManagerImpl::OnWindowActivated(const KELCallbackEvent&) {
  KELFrmEditor* current = KELFrmEditor::GetCurrentEditor();
  if (current && current != GetEditor()) {
    // Unsubscribes while editor_ still refers to the previous editor; once it is replaced, that
    // editor can no longer be reached from here.
    if (KELFrmEditor* previous = GetEditor())
      RemoveCallbacksOn(previous, KELFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
    ReleaseSelection();
    editor_ = KELBaseUnknown_WR(current);
    SubscribeUIActiveObject(current);
  }
  // Runs for the same editor too, so activating a window switches following back on after a
  // command had turned it off.
  FollowSelection(1);
}

// Kind 0 makes the headers reread their objects, whose properties may have changed in the dialog,
// without a reset or style propagation.
void KELDrwPropTbManagerImpl::OnPropModified(const KELCallbackEvent&) { UpdateHeaders(KELSensEnabled, 0); }
