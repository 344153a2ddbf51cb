#include "KELDrwPropTbManagerImpl.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "KELCSO.h"
#include "KELCommandHeader.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesHeader.h"
#include "KELDrwRefreshKind.h"
#include "KELDrwReport.h"
#include "KELDrwSharedListRules.h"
#include "KELDrwStyleHeaderHooks.h"
#include "KELDrwTypeLists.h"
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
#include "KELPointerTable.h"
#include "KELUndo.h"

KEL_IMPLEMENT_CLASS_FW(KELDrwPropTbManagerImpl, KELEventSubscriber, KELClassKind::Implementation, "DraftingUI", "0");

namespace {

KELDrwPropTbManagerImpl*& Instance() {
  static KELDrwPropTbManagerImpl* instance = nullptr;
  return instance;
}

}  // namespace

using namespace KELDrwTypeLists;
using namespace KELDrwSharedListRules;

// The slot table: each header identifier, its slot and the type lists its headers receive.
struct KELDrwSlotRow {
  const char* id;
  int slot;
  unsigned lists;
};

namespace {

constexpr KELDrwSlotRow kSlotTable[] = {
#define KEL_DRW_HEADER(key, id, cls, slot, lists, holder) {id, slot, lists},
#define KEL_DRW_FOREIGN_HEADER(id, slot, lists) {id, slot, lists},
#include "KELDrwHeaders.def"
#undef KEL_DRW_HEADER
#undef KEL_DRW_FOREIGN_HEADER
};

// Asked for every registered header at every selection change.
const KELDrwSlotRow* RowOf(const KELString& id) {
  static const std::unordered_map<std::string_view, const KELDrwSlotRow*> rows = [] {
    std::unordered_map<std::string_view, const KELDrwSlotRow*> index;
    for (const KELDrwSlotRow& r : kSlotTable) index.emplace(r.id, &r);
    return index;
  }();
  auto it = rows.find(std::string_view(id.str()));
  return it == rows.end() ? nullptr : it->second;
}

bool Offers(KELBaseUnknown* object, const KELIID& iid) { return KELOffersInterface(object, iid); }

// The selected paths are the host's own path elements: told by their meta-class before the
// class test by name.
KELPathElement* AsPath(KELBaseUnknown* element) {
  if (element && element->GetMetaObject() == &KELPathElement::MetaObject())
    return static_cast<KELPathElement*>(element);
  return KELKindCast<KELPathElement>(element);
}

bool PathHasDrawing(KELPathElement* path) {
  for (int i = 1; i <= path->GetSize(); ++i)
    if (Offers((*path)[i], KELIDrawing::ClassId())) return true;
  return false;
}

// The place in a list of several type lists of an object of those type lists: the first of them,
// counted in the list's order.
std::size_t SegmentOf(unsigned setLists, unsigned objectLists) {
  const unsigned first = setLists & objectLists & (0u - (setLists & objectLists));
  return static_cast<std::size_t>(std::popcount(setLists & (first - 1)));
}

}  // namespace

// ---- single instance ----

KELDrwPropTbManagerImpl* KELDrwPropTbManagerImpl::GetManager() {
  if (!Instance()) Instance() = new KELDrwPropTbManagerImpl();
  return Instance();
}

KELDrwPropTbManagerImpl* KELDrwPropTbManagerImpl::PeekManager() { return Instance(); }

void KELDrwPropTbManagerImpl::ReleaseManager() {
  // The single instance's reference goes with the handle, the instance already forgotten.
  const auto held = KELVar<KELDrwPropTbManagerImpl>::Adopt(std::exchange(Instance(), nullptr));
}

KELDrwPropTbManagerImpl::KELDrwPropTbManagerImpl() {
  // Lists are held by reference while others are made: never more kinds than the table has.
  _shared.reserve(std::size(kSlotTable) + 1);
  FollowSelection(0);
  _undoSuppression = 0;
}

KELDrwPropTbManagerImpl::~KELDrwPropTbManagerImpl() {
  if (_headerCount == 1) RemoveSubscriptions();
  _headerCount = 0;
  ReleaseSelection();
  _editor = KELBaseUnknown_WR();
  ReleaseWorkList();
  _shared.clear();
}

KELFrmEditor* KELDrwPropTbManagerImpl::GetEditor() const {
  KELBaseUnknown* e = _editor.Get();
  return e ? dynamic_cast<KELFrmEditor*>(e) : nullptr;
}

int KELDrwPropTbManagerImpl::SlotOf(const KELString& id) {
  const KELDrwSlotRow* row = RowOf(id);
  return row ? row->slot : 0;
}

int KELDrwPropTbManagerImpl::CountHeadersTaking(unsigned lists) const {
  int n = 0;
  for (const KELString& id : _headerIds)
    if (const KELDrwSlotRow* row = RowOf(id); row && (row->lists & lists)) ++n;
  return n;
}

const KELRawCollPV& KELDrwPropTbManagerImpl::GetTypeList(int i) const {
  for (auto& l : _typeLists) l.RemoveAll();
  auto list = [this](int n) -> KELRawCollPV& { return _typeLists[static_cast<std::size_t>(n - 1)]; };
  for (KELBaseUnknown* object : *_workList) {
    const unsigned lists = TypeListsOf(object);
    for (int n = 1; n <= TypeListCount; ++n)
      if (lists & In(n)) {
        if (n == kSystemDimensions) ForEachSystemDimension(object, [&](KELBaseUnknown* d) { list(n).Append(d); });
        else list(n).Append(object);
      }
  }
  return list(i);
}

// ---- header identifiers ----

int KELDrwPropTbManagerImpl::AddHeaderId(const KELString& id) {
  // What the headers showed is forgotten: a header of a known identifier may be a new one.
  _shown.clear();
  if (_headerIds.Locate(id)) return _headerCount;
  _headerIds.Append(id);
  ++_headerCount;
  if (_headerCount == 1) {
    KELFrmLayout* layout = KELFrmLayout::GetCurrentLayout();
    KELCallbackManager* callbacks = layout ? layout->GetCallbackManager() : nullptr;
    if (layout && callbacks) {
      KELFrmEditor* editor = KELFrmEditor::GetCurrentEditor();
      _editor = KELBaseUnknown_WR(editor);
      SubscribeUIActiveObject(editor);
      AddCallback(callbacks, KELFrmWindow::WINDOW_ACTIVATED(),
                  [this](const KELCallbackEvent& e) { OnWindowActivated(e); });
      AddCallback(callbacks, KELPropertyDialog::PropModified(),
                  [this](const KELCallbackEvent& e) { OnPropModified(e); });
    } else {
      KELDrwReport(KELDrwReportKind::OnPointer);
    }
    FollowSelection(1);
  } else {
    // A header shown while objects are selected must see them, not only the next selection.
    if (KELDrwPropertiesHeader* header = PropertyHeader(id, KELDrwIfMissing::Quiet)) {
      const KELDrwSlotRow* row = RowOf(id);
      if (row) {
        SharedList& list = ListFor(row->lists);
        list.stale = true;  // sorted again, as a refresh of its own would
        std::vector<unsigned> sorted;
        UpdateSharedList(list, sorted);
        header->ShareWorkList(Share(list));
      } else {
        header->ShareWorkList(KELDrwWorkList());
      }
    }
    RefreshHeader(PropertyHeader(id, KELDrwIfMissing::Report), Sensitivity());
  }
  StyleStep(true);
  return _headerCount;
}

int KELDrwPropTbManagerImpl::RemoveHeaderId(const KELString& id) {
  int i = _headerIds.Locate(id);
  if (!i) return _headerCount;
  _shown.clear();
  _headerIds.RemovePosition(i);
  if (_headerCount == 1) {
    RemoveSubscriptions();
    FollowSelection(0);
  }
  --_headerCount;
  return _headerCount;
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
  if (KELFrmEditor* editor = GetEditor()) RemoveCallbacksOn(editor, KELFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
}

// ---- the work list ----

void KELDrwPropTbManagerImpl::AppendObject(KELBaseUnknown* identity, const unsigned long long* offered) {
  const bool first = _present.Insert(identity);
  if (!first) ++_repeats[identity];
  MutableWorkList().Adopt(identity);
  if (KeepWorkChange(1, 0)) _workChange->added.Append(identity);
  if (offered ? (*offered & kOffersSystem) != 0 : Offers(identity, KELIDrwDimSystem::ClassId())) ++_systemsListed;
  int live = -1;  // asked once, when a list needs it
  auto isLive = [&] { return live < 0 ? (live = LiveForLists(identity)) != 0 : live != 0; };
  unsigned lists = 0;
  bool sorted = false;
  for (SharedList& l : _shared) {
    if (l.aliased) {
      if (!isLive() || (!first && l.lists == kWholeOnce)) {
        // No longer what the work list holds: made again from it.
        l.aliased = false;
        l.stale = true;
      }
      continue;
    }
    if (l.stale || (!first && l.lists != kWholeAsListed)) continue;  // listed once already
    if (l.lists != kWholeAsListed && l.lists != kWholeOnce) {
      if (!sorted) {
        const unsigned wanted = WantedTypeLists();
        lists = offered ? TypeListsOf(identity, *offered, wanted) : TypeListsOf(identity, wanted);
        sorted = true;
      }
      if (!(lists & l.lists)) continue;
      // A list of several type lists takes an object at the end of its first type list's
      // segment while the segments are known (a system's dimensions are other objects: the list
      // is sorted again).
      if (!FollowsObjectByObject(l.lists) && (l.segments.empty() || (l.lists & lists & In(kSystemDimensions)))) {
        l.stale = true;
        continue;
      }
    }
    if (isLive()) {
      l.added.Append(identity);
      if (!FollowsObjectByObject(l.lists)) {
        const std::size_t segment = SegmentOf(l.lists, lists);
        ++l.segments[segment];
        l.addedSegments.push_back(static_cast<unsigned char>(segment));
      }
    }
  }
}

void KELDrwPropTbManagerImpl::RemoveObjects(const std::vector<KELBaseUnknown*>& identities) {
  // The bookkeeping of one occurrence taken out, before the work list gives its reference back.
  std::vector<void*> gone;  // objects no longer listed at all
  bool systemGone = false;
  auto forget = [&](KELBaseUnknown* o) {
    // Asked only while systems are listed: most selections hold none.
    if (_systemsListed > 0 && Offers(o, KELIDrwDimSystem::ClassId())) {
      --_systemsListed;
      systemGone = true;
    }
    // Most selections list no object twice: the table of repeats is then not asked.
    if (auto it = _repeats.empty() ? _repeats.end() : _repeats.find(o); it != _repeats.end()) {
      if (--it->second == 0) _repeats.erase(it);
      // Where the object stands in the lists that take each object once may change.
      for (SharedList& l : _shared) l.stale = true;
      return;
    }
    _present.Erase(o);
    gone.push_back(o);
  };
  // The record of the work list's changes keeps what leaves it (with the work list's reference),
  // unless objects were appended since it began: which occurrence goes first is then not told.
  KELDrwObjectList* left = nullptr;
  bool changing = false;
  auto work = [&]() -> KELDrwObjectList& {
    KELDrwObjectList& list = MutableWorkList();
    if (!changing) {
      changing = true;
      if (_workChange && !_workChange->added.IsEmpty()) _workChange.reset();
      left = KeepWorkChange(0, identities.size()) ? &_workChange->removed : nullptr;
    }
    return list;
  };
  if (identities.size() <= kFewRemovals) {
    for (KELBaseUnknown* o : identities) {
      if (!_present.Contains(o)) continue;
      forget(o);
      work().RemoveFirst(o, left);
    }
  }
  // A long removal is looked up through one table that every list shares.
  std::shared_ptr<const KELDrwListRemovals::Batch> batch;
  if (identities.size() > kFewRemovals) {
    // Identities not listed are never taken: they need no look-up of their own.
    KELPointerTable removals(identities.size());
    std::size_t named = 0;
    for (KELBaseUnknown* o : identities)
      if (removals.Add(o) == 0) ++named;
    work().RemoveIf(
        [&](KELBaseUnknown* o) {
          if (!removals.Take(o)) return false;
          forget(o);
          return true;
        },
        left);
    // Every identity named left the work list entirely: the table is the batch's as it is.
    if (gone.size() == named && named > kFewRemovals)
      batch = std::make_shared<const KELDrwListRemovals::Batch>(std::move(removals));
  }
  if (gone.empty()) return;
  auto removeAll = [&](KELDrwListRemovals& removals) {
    if (gone.size() <= kFewRemovals) {
      removals.few.insert(removals.few.end(), gone.begin(), gone.end());
      return;
    }
    if (!batch) batch = std::make_shared<const KELDrwListRemovals::Batch>(gone);
    removals.batches.push_back(batch);
  };
  // A system's dimensions are other objects than the system: the lists of them are sorted again.
  if (systemGone)
    for (SharedList& l : _shared)
      if (l.lists & In(kSystemDimensions)) l.stale = true;
  for (SharedList& l : _shared) {
    if (l.stale || l.aliased) continue;
    // A few removals are counted off their segments as they are taken out; after a long one,
    // which list each removed object came from is not known.
    if (gone.size() > kFewRemovals || !l.addedSegments.empty()) l.segments.clear();
    if (!l.addedSegments.empty()) {
      // Nor where what was added since goes.
      l.stale = true;
      l.addedSegments.clear();
      continue;
    }
    if (l.added.IsEmpty()) {
      if (!l.cleared) removeAll(l.removed);
      continue;
    }
    // Objects appended since the headers had the list are taken from what was appended.
    for (void* o : gone)
      if (!l.added.RemoveFirst(static_cast<KELBaseUnknown*>(o)) && !l.cleared) l.removed.few.push_back(o);
  }
}

void KELDrwPropTbManagerImpl::ReleaseWorkList() {
  if (OwnWorkList()) _workList->Clear();
  else _workList = std::make_shared<KELDrwObjectList>();
  _workVersion = ++_lastVersion;
  _workChange.reset();
  _workShared = false;
  _present.Clear();
  _repeats.clear();
  _systemsListed = 0;
  _deadLeftOut = false;
  // Every list is empty now, and follows what comes next object by object.
  for (SharedList& l : _shared) {
    l.added.Clear();
    l.removed.clear();
    l.stale = false;
    if (l.lists == kWholeOnce || l.lists == kWholeAsListed) {
      l.objects.reset();
      l.aliased = true;
      l.cleared = false;
      continue;
    }
    l.cleared = true;
    l.segments.assign(static_cast<std::size_t>(std::popcount(l.lists)), 0);
    l.addedSegments.clear();
  }
}

bool KELDrwPropTbManagerImpl::OwnWorkList() {
  if (_workList.use_count() == 1) return true;
  // The style header keeps the whole list between two changes.
  KELDrwPropertiesHeader* style = nullptr;
  if (KELDrwStyleHeaderHooks::Find(&style)) style->ShareWorkList(KELDrwWorkList());
  return _workList.use_count() == 1;
}

KELDrwObjectList& KELDrwPropTbManagerImpl::MutableWorkList() {
  if (!OwnWorkList()) _workList = std::make_shared<KELDrwObjectList>(*_workList);
  if (_workShared) {
    // The headers hold this version: what changes from here on is recorded for them.
    _workShared = false;
    _workChange = std::make_shared<KELDrwListChange>();
    _workChange->from = _workVersion;
    _workChangeBase = _workList->Size();
  }
  _workVersion = ++_lastVersion;
  return *_workList;
}

bool KELDrwPropTbManagerImpl::KeepWorkChange(std::size_t added, std::size_t removed) {
  if (!_workChange) return false;
  if (WorthTelling(static_cast<std::size_t>(_workChange->added.Size()) + added,
                   static_cast<std::size_t>(_workChange->removed.Size()) + removed,
                   static_cast<std::size_t>(_workChangeBase)))
    return true;
  _workChange.reset();
  return false;
}

// ---- work-list control ----

HRESULT KELDrwPropTbManagerImpl::FollowSelection(int follow) {
  if (follow == 0) {
    StopFollowing();
    return S_OK;
  }
  if (follow != 1) return E_FAIL;
  HRESULT result = S_OK;
  StartFollowing(result);
  return result;
}

void KELDrwPropTbManagerImpl::StartFollowing(HRESULT& result) {
  _following = 1;
  ReleaseWorkList();
  if (!_selection) {
    KELFrmEditor* editor = GetEditor();
    if (editor && !editor->IsNull()) {
      _selection = editor->GetCSO();
      if (_selection) _selection->AddRef();
    }
  }
  if (!_selection) {
    result = E_FAIL;
    return;
  }
  const bool graphicHeaders = GraphicHeadersExist();
  for (int i = 1; i <= _selection->GetSize(); ++i) {
    auto* path = AsPath(_selection->Get(i));
    if (!path || !path->GetLeaf()) {
      KELDrwReport(KELDrwReportKind::OnPointer);
      continue;
    }
    if (KELBaseUnknown* identity = ObjectOfPath(path, KELDrwPathRule::Start, graphicHeaders)) AppendObject(identity);
  }
  RefreshHeaders(0);
  StyleStep(false);
  if (!_selectionCallback)
    _selectionCallback = AddCallback(_selection, KELCSOChangeNotification::ClassName(),
                                     [this](const KELCallbackEvent& e) { OnSelectionChanged(e); });
}

void KELDrwPropTbManagerImpl::StopFollowing() {
  _following = 0;
  ReleaseSelection();
  ReleaseWorkList();
  StyleStep(false);
}

void KELDrwPropTbManagerImpl::ReleaseSelection() {
  if (!_selection) return;
  RemoveCallbacksOn(_selection, KELCSOChangeNotification::ClassName());
  const auto held = KELVar<KELCSO>::Adopt(std::exchange(_selection, nullptr));
  _selectionCallback = 0;
}

void KELDrwPropTbManagerImpl::SubscribeUIActiveObject(KELFrmEditor* editor) {
  if (editor)
    AddCallback(editor, KELFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                [this](const KELCallbackEvent& e) { OnUIActiveObjectChanged(e); });
}

HRESULT KELDrwPropTbManagerImpl::AddObject(KELBaseUnknown* object, bool refresh) {
  if (!object || object->IsNull()) return E_INVALIDARG;
  if (_following) return E_FAIL;
  KELBaseUnknown* identity = KELGetIdentity(object);
  if (!identity) return E_FAIL;
  AppendObject(identity);
  if (refresh) {
    Refresh(KELDrwRefreshKind::kReadAgain, false);
    StyleStep(false);
  }
  return S_OK;
}

HRESULT KELDrwPropTbManagerImpl::RemoveObject(KELBaseUnknown* object, bool refresh) {
  if (!object) return E_INVALIDARG;
  if (_following) return E_FAIL;
  KELBaseUnknown_var identity = KELBaseUnknown_var::Adopt(KELGetIdentity(object));
  if (!identity) return S_OK;
  if (!_present.Contains(identity.get())) return S_OK;
  RemoveObjects({identity.get()});
  if (refresh) {
    Refresh(KELDrwRefreshKind::kReadAgain, false);
    StyleStep(false);
  }
  return S_OK;
}

HRESULT KELDrwPropTbManagerImpl::ClearObjects() {
  if (_following) return S_OK;
  ReleaseWorkList();
  Refresh(KELDrwRefreshKind::kReadAgain, false);
  StyleStep(false);
  return S_OK;
}

HRESULT KELDrwPropTbManagerImpl::GetFollowingSelection(int& follow) const {
  follow = _following;
  return S_OK;
}
HRESULT KELDrwPropTbManagerImpl::GetUndoSuppression(int& suppress) const {
  suppress = _undoSuppression;
  return S_OK;
}
HRESULT KELDrwPropTbManagerImpl::SetUndoSuppression(int suppress) {
  _undoSuppression = suppress;
  return S_OK;
}

// Asked from outside, a refresh may follow changes of the objects themselves: everything is
// sorted again.
HRESULT KELDrwPropTbManagerImpl::RefreshHeaders(int kind) {
  Refresh(kind, true);
  return S_OK;
}

unsigned long KELDrwPropTbManagerImpl::Sensitivity() const {
  return _workList->Size() > KELGetMaxSelectionMove() ? KELSensNeutral : KELSensEnabled;
}

void KELDrwPropTbManagerImpl::Refresh(int kind, bool sortAgain, bool onlyChanged) {
  const unsigned long s = Sensitivity();
  UpdateHeaders(s, kind, sortAgain, onlyChanged);
  KELDrwPropertiesHeader* style = nullptr;
  if (KELDrwStyleHeaderHooks::Find(&style)) {
    style->ShareWorkList(WholeWorkList(style));
    if (s == KELSensNeutral) ShowWithoutReading(style);
    else style->UpdateFromWorkList();
  }
  CloseLongRemovals();
}

// ---- look-ups ----

KELCommandHeader* KELDrwPropTbManagerImpl::FindHeader(const char* className, const KELString& id) {
  if (!className) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return nullptr;
  }
  KELCommandHeader* header = KELCommandHeader::GetHeaderFromList(id, 0);
  return KELKindCast<KELCommandHeader>(header, className);
}

// Without a style header no style decides what the toolbars write: a plain case, not a fault.
int KELDrwPropTbManagerImpl::HasStyles() {
  KELDrwStyleHeaderHooks* style = KELDrwStyleHeaderHooks::Find();
  return style ? style->HasStyles() : 0;
}

KELDrwPropertiesHeader* KELDrwPropTbManagerImpl::PropertyHeader(const KELString& id, KELDrwIfMissing missing,
                                                                const std::source_location& where) {
  auto* property = KELKindCast<KELDrwPropertiesHeader>(KELCommandHeader::GetHeaderFromList(id, 0));
  if (!property && missing == KELDrwIfMissing::Report) KELDrwReport(KELDrwReportKind::OnPointer, "", where);
  return property;
}

std::vector<KELDrwPropTbManagerImpl::Registered> KELDrwPropTbManagerImpl::ResolveHeaders(
    const std::source_location& where) {
  std::vector<Registered> headers;
  headers.reserve(static_cast<std::size_t>(_headerIds.Size()));
  for (int i = _headerIds.Size(); i >= 1; --i)
    if (KELDrwPropertiesHeader* header = PropertyHeader(_headerIds[i], KELDrwIfMissing::Report, where))
      headers.push_back(Registered{header, RowOf(_headerIds[i])});
  return headers;
}

KELDrwWorkList KELDrwPropTbManagerImpl::WholeWorkList(KELDrwPropertiesHeader* styleHeader) {
  SharedList& list = ListFor(kWholeAsListed);
  styleHeader->ShareWorkList(KELDrwWorkList());  // so that the list can change in place
  std::vector<unsigned> sorted;
  UpdateSharedList(list, sorted);
  return Share(list);
}

void KELDrwPropTbManagerImpl::StyleStep(bool show) {
  KELDrwPropertiesHeader* header = nullptr;
  KELDrwStyleHeaderHooks* style = KELDrwStyleHeaderHooks::Find(&header);
  if (!style) return;
  if (show) style->ShowCurrentStyle();
  header->ShareWorkList(WholeWorkList(header));
  if (Sensitivity() == KELSensNeutral) ShowWithoutReading(header);
  else if (!style->IsCreationWithoutStyle()) header->UpdateFromWorkList();
}

// ---- selection ----

bool KELDrwPropTbManagerImpl::GraphicHeadersExist() {
  for (const char* id : {"DrwColor", "DrwThickness", "DrwLineType", "KELDrwPointTypeHdr"})
    if (PropertyHeader(id, KELDrwIfMissing::Quiet)) return true;
  return false;
}

KELBaseUnknown* KELDrwPropTbManagerImpl::ObjectOfPath(KELPathElement* path, KELDrwPathRule rule, bool graphicHeaders,
                                                      unsigned long long* leafOffers) {
  path->InitToLeafElement();
  KELBaseUnknown* leaf = path->NextFatherElement();
  if (!leaf) return nullptr;
  const unsigned long long offered = leaf->OfferedInterfaces(Classifying());
  if (leafOffers) *leafOffers = offered;
  // A positioning element stands for the view it positions, when its father is one.
  auto view = [&] {
    KELBaseUnknown* father = path->NextFatherElement();
    return father && Offers(father, KELIDftViewMakeUp::ClassId()) ? father : leaf;
  };
  // The graphic context matters only for some leaves: most selected objects never pay its queries.
  auto graphic = [&] { return graphicHeaders || PathHasDrawing(path); };
  KELBaseUnknown* object = nullptr;
  if (rule == KELDrwPathRule::Change) {
    if (offered & (kShownByItself | kOffersPicture)) object = leaf;
    else if (offered & kOffersViewPositioning) object = view();
    else if (graphic()) object = offered & kOffersVis ? leaf : path->Search(KELIVisProperties::ClassId());
  } else {
    // Following starts from the selection as it stands (a window activated, a command ended):
    // the positioning rule comes first, a graphic element of the path stands in for a leaf
    // without graphic attributes, and pictures come in only through the other interfaces, as
    // the host's start rule has it (a picture selected later comes in through the change).
    if (offered & kOffersViewPositioning) {
      object = view();
    } else if (offered & kOffersVis) {
      object = (offered & kShownByItself) || graphic() ? leaf : nullptr;
    } else {
      KELBaseUnknown* vis = path->Search(KELIVisProperties::ClassId());
      object = vis && graphic() ? vis : (offered & kShownByItself) ? leaf : nullptr;
    }
  }
  return KELGetIdentity(object);
}

void KELDrwPropTbManagerImpl::OnSelectionChanged(const KELCallbackEvent& event) {
  KELFrmEditor* editor = GetEditor();
  auto* change = KELKindCast<KELCSOChangeNotification>(event.notification);
  if (!editor || editor->IsNull() || !change) return;
  // Read in place: the notification outlives this call.
  const KELListValKELBaseUnknown_var& removed = change->GetRemovedPaths();
  const KELListValKELBaseUnknown_var& added = change->GetAddedPaths();
  int n = _selection ? _selection->GetSize() : 0;
  // The header list does not change during one notification.
  const bool graphicHeaders = GraphicHeadersExist();

  if (n > 0 && !removed.IsEmpty()) {
    // The removed paths, which the notification holds, hold the objects they stand for: the
    // reference of each identity is given back at once, while its object is still in the caches.
    std::vector<KELBaseUnknown*> objects;
    objects.reserve(static_cast<std::size_t>(removed.Size()));
    for (const KELBaseUnknown_var& element : removed) {
      auto* path = AsPath(element.get());
      if (!path) {
        KELDrwReport(KELDrwReportKind::OnPointer);
        continue;
      }
      if (const auto object = KELBaseUnknown_var::Adopt(ObjectOfPath(path, KELDrwPathRule::Change, graphicHeaders)))
        objects.push_back(object.get());
    }
    RemoveObjects(objects);
  }
  MutableWorkList().Reserve(_workList->Size() + added.Size());
  // The table of the objects present grows only as far as this change needs.
  _present.Reserve(_present.Size() + static_cast<std::size_t>(added.Size()));
  // Each object is appended a few paths after it was found, its slot in the table of the objects
  // present asked for meanwhile: over a large selection that table is larger than the caches,
  // and a look-up waiting for memory object by object was the largest cost of the change.
  struct Found {
    KELBaseUnknown* object;
    unsigned long long offered;  // the leaf's interfaces, asked once: most objects are their leaf
    bool isLeaf;
  };
  constexpr std::size_t kAhead = 8;
  Found ahead[kAhead];
  std::size_t found = 0;
  auto append = [this](const Found& f) { AppendObject(f.object, f.isLeaf ? &f.offered : nullptr); };
  for (const KELBaseUnknown_var& element : added) {
    auto* path = AsPath(element.get());
    if (!path) continue;
    unsigned long long offered = 0;
    KELBaseUnknown* object = ObjectOfPath(path, KELDrwPathRule::Change, graphicHeaders, &offered);
    if (!object) continue;
    _present.Prefetch(object);
    Found& slot = ahead[found++ % kAhead];
    if (found > kAhead) append(slot);
    slot = Found{object, offered, object == path->GetLeaf()};
  }
  for (std::size_t i = found > kAhead ? found - kAhead : 0; i < found; ++i) append(ahead[i % kAhead]);
  if (n == 0) ReleaseWorkList();

  if (removed.IsEmpty() && added.IsEmpty()) return;
  Refresh(KELDrwRefreshKind::kReadAgain, false, true);
}

// ---- dispatching and refreshing ----

void KELDrwPropTbManagerImpl::DispatchWorkLists(const std::vector<Registered>& headers, bool sortAgain) {
  // Only the lists some registered header takes are kept up to date.
  std::vector<unsigned> wanted;
  for (const Registered& r : headers)
    if (r.row) wanted.push_back(r.row->lists);
  std::erase_if(_shared, [&](const SharedList& l) {
    return l.lists != kWholeAsListed && std::find(wanted.begin(), wanted.end(), l.lists) == wanted.end();
  });
  for (unsigned lists : wanted) ListFor(lists);
  if (sortAgain) {
    for (SharedList& l : _shared) l.stale = true;
    _deadLeftOut = false;  // told again by the sort
  }
  // The headers let go of their lists first, so that each list changes in place.
  for (const Registered& r : headers) r.header->ShareWorkList(KELDrwWorkList());
  std::vector<unsigned> sorted;
  std::vector<std::uint64_t> versionsBefore;
  for (const SharedList& l : _shared) versionsBefore.push_back(l.version);
  // The lists of type lists first: a list of the whole work list then reads the sort's liveness.
  for (SharedList& l : _shared)
    if (l.lists != kWholeAsListed && l.lists != kWholeOnce) UpdateSharedList(l, sorted);
  for (SharedList& l : _shared)
    if (l.lists == kWholeOnce) UpdateSharedList(l, sorted);
  ShareAlikeLists(versionsBefore);
  for (const Registered& r : headers) r.header->ShareWorkList(r.row ? Share(ListFor(r.row->lists)) : KELDrwWorkList());
}

void KELDrwPropTbManagerImpl::RefreshHeader(KELDrwPropertiesHeader* header, unsigned long sensitivity) {
  if (!header) return;
  if (_following) header->SetEditionModeOn();
  else header->SetCreationModeOn();
  if (sensitivity == KELSensNeutral) ShowWithoutReading(header);
  else header->UpdateFromWorkList();
}

void KELDrwPropTbManagerImpl::ShowWithoutReading(KELDrwPropertiesHeader* header) {
  header->SetSensitivity(KELSensNeutral);
  header->SetStatus(KELStatusMixed);
}

void KELDrwPropTbManagerImpl::ResetAllHeaders(const std::vector<Registered>& headers) {
  _shown.clear();  // what they show is their default now
  for (const Registered& r : headers) {
    r.header->ResetValue();
    r.header->ForgetAlikeRead();
  }
}

void KELDrwPropTbManagerImpl::UpdateHeaders(unsigned long sensitivity, int kind, bool sortAgain, bool onlyChanged) {
  // Each registered header is looked up once for the whole update.
  const std::vector<Registered> headers = ResolveHeaders();
  const std::uint64_t changes = KELUndoStack::Get().GetChangeCount();
  DispatchWorkLists(headers, sortAgain);
  KELDrwPropertiesHeader* styleHeader = nullptr;
  KELDrwStyleHeaderHooks* style = KELDrwStyleHeaderHooks::Find(&styleHeader);
  // A toolbar without a style header is a plain toolbar: nothing to report.
  if (style) {
    styleHeader->ResetValue();
    RefreshHeader(styleHeader, sensitivity);
  }
  if (KELDrwRefreshKind::ReloadsStyle(kind)) {
    ResetAllHeaders(headers);
    if (style && (kind == KELDrwRefreshKind::kReloadAndPropagateStyle ||
                  styleHeader->GetWksContext() == KELDrwPropTbValues::EditorContext)) {
      KELUnicodeString type, name;
      style->GetSelectedStyle(type, name);
      if (type.IsEmpty()) {
        style->ShowCurrentStyle();
        style->GetSelectedStyle(type, name);
      }
      style->PropagateStyle(name, type, 1);
    }
    // The lists and defaults are the new standard's now; the objects are shown as they are, read
    // again below like after any change.
  }
  // A header shown from the same objects, read alike, with nothing changed in the model since, would
  // show what it shows: it is not read again. A header without objects shows its creation value,
  // which others may have changed: it is always refreshed.
  for (const Registered& r : headers) {
    // Refreshed above, and again with the whole work list once the others are (the selection's
    // change is the one caller that asks for changed headers only).
    if (onlyChanged && r.header == styleHeader) continue;
    const SharedList* list = r.row ? &ListFor(r.row->lists) : nullptr;
    const Shown now{list && list->objects && !list->objects->IsEmpty() ? list->version : 0, sensitivity, _following,
                    changes};
    auto it = _shown.find(r.header);
    if (onlyChanged && now.version && it != _shown.end() && it->second == now) continue;
    RefreshHeader(r.header, sensitivity);
    if (it != _shown.end()) it->second = now;
    else _shown.emplace(r.header, now);
  }
}

// ---- other host events ----

void KELDrwPropTbManagerImpl::OnUIActiveObjectChanged(const KELCallbackEvent& event) {
  if (event.manager) event.manager->RemoveCallback(event.callback);
  KELFrmEditor* editor = GetEditor();
  if (KELFrmEditor::GetCurrentEditor() != editor) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return;
  }
  if (editor) {
    KELCommand* active = editor->GetCommandSelector()->GetActiveCommand();
    if (active && !(active->GetName() == "FrmDefaultCommandInitializer") && !active->IsAKindOf("KELSelect")) return;
  }
  ResetAllHeaders(ResolveHeaders());
  StyleStep(true);
}

// The window of another drawing became current: from now on the toolbars follow its editor, its
// selection and its UI-active object.
void KELDrwPropTbManagerImpl::OnWindowActivated(const KELCallbackEvent&) {
  KELFrmEditor* current = KELFrmEditor::GetCurrentEditor();
  if (current && current != GetEditor()) {
    if (KELFrmEditor* previous = GetEditor())
      RemoveCallbacksOn(previous, KELFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
    ReleaseSelection();
    _editor = KELBaseUnknown_WR(current);
    SubscribeUIActiveObject(current);
  }
  FollowSelection(1);
}

bool KELDrwPropTbManagerImpl::ListsOutlived() const {
  // A system's dimensions may have changed with its properties; an object deleted or brought back
  // leaves or joins the lists.
  if (_deadLeftOut || _systemsListed > 0) return true;
  for (KELBaseUnknown* o : *_workList)
    if (!IsLive(o)) return true;
  return false;
}

// A change of the objects' properties (an undo, a redo, the property dialog) is no change of the
// selection: every header, the style header too, reads its objects again from the lists as they
// stand, as a selection change reads them (neutral over the limit).
void KELDrwPropTbManagerImpl::OnPropModified(const KELCallbackEvent&) {
  Refresh(KELDrwRefreshKind::kReadAgain, ListsOutlived());
}
