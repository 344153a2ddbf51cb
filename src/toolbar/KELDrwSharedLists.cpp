// The manager's shared lists: each kept up to what the work list holds, from what was appended
// and removed since the headers had it, or sorted again from the work list; lists that hold the
// same objects share them.
#include <algorithm>
#include <bit>

#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwSharedListRules.h"
#include "KELDrwTypeLists.h"

using namespace KELDrwTypeLists;
using namespace KELDrwSharedListRules;

namespace {

bool IsWholeList(unsigned lists) { return lists == kWholeOnce || lists == kWholeAsListed; }

// A record of a long removal, once shown: it tells nothing more, and gives the objects back.
void CloseIfLongRemoval(KELDrwListChange& change, int listSize) {
  if (!change.added.IsEmpty() || KELDrwListChange::Short(static_cast<std::size_t>(change.removed.Size()),
                                                         static_cast<std::size_t>(listSize + change.removed.Size())))
    return;
  change.from = 0;
  change.removed.Clear();
}

// Takes the first occurrence of each of the objects out of the list, keeping the order of the rest;
// into, when given, gets those taken out.
void RemoveFirstOccurrences(KELDrwObjectList& list, const std::vector<void*>& objects, KELDrwObjectList* into) {
  if (objects.size() <= kFewRemovals) {
    for (void* o : objects) list.RemoveFirst(static_cast<KELBaseUnknown*>(o), into);
    return;
  }
  KELPointerTable removals(objects.size());
  for (void* o : objects) removals.Add(o);
  list.RemoveIf([&removals](KELBaseUnknown* o) { return removals.Take(o); }, into);
}

// Takes the removals out of the list (into, when given, gets what was taken out).
void TakeOut(KELDrwObjectList& list, const KELDrwListRemovals& removals, KELDrwObjectList* into) {
  RemoveFirstOccurrences(list, removals.few, into);
  if (removals.batches.empty()) return;
  // A batch's objects left the work list, so none of them stays in a list (each is in it once).
  list.RemoveIf(
      [&removals](KELBaseUnknown* o) {
        for (const auto& b : removals.batches)
          if (b->table.Contains(o)) return true;
        return false;
      },
      into);
}

}  // namespace

unsigned KELDrwPropTbManagerImpl::WantedTypeLists() const {
  unsigned wanted = 0;
  for (const SharedList& l : _shared)
    if (l.lists != kWholeOnce && l.lists != kWholeAsListed) wanted |= l.lists;
  return wanted;
}

KELDrwPropTbManagerImpl::SharedList& KELDrwPropTbManagerImpl::ListFor(unsigned lists) {
  for (SharedList& l : _shared)
    if (l.lists == lists) return l;
  SharedList list;
  list.lists = lists;
  _shared.push_back(std::move(list));
  return _shared.back();
}

void KELDrwPropTbManagerImpl::UpdateSharedList(SharedList& list, std::vector<unsigned>& sorted) {
  if (IsWholeList(list.lists) && list.stale) AliasIfSame(list, sorted);
  if (list.aliased) {
    list.version = _workVersion;
    list.change.reset();
    return;
  }
  if (list.stale) SortAgain(list, sorted);
  else FollowChanges(list);
}

void KELDrwPropTbManagerImpl::AliasIfSame(SharedList& list, const std::vector<unsigned>& sorted) {
  // The work list itself when it holds what the list would.
  bool same = list.lists == kWholeAsListed || _repeats.empty();
  // Whether each object is live, as this dispatch's sort found it when it sorted already.
  const bool known = sorted.size() == static_cast<std::size_t>(_workList->Size());
  for (std::size_t i = 0; same && i < static_cast<std::size_t>(_workList->Size()); ++i)
    same = known ? sorted[i] != kDeadObject : IsLive((*_workList)[static_cast<int>(i) + 1]);
  list.aliased = same;
  if (!same) return;
  list.objects.reset();
  list.added.Clear();
  list.removed.clear();
  list.stale = list.cleared = false;
}

void KELDrwPropTbManagerImpl::SortAgain(SharedList& list, std::vector<unsigned>& sorted) {
  // Sorted again from the work list, each object once, every list in its order.
  KELRawCollPV sortedAgain;
  std::vector<void*>& objects = sortedAgain.raw();
  if (list.lists == kWholeAsListed) {
    objects.reserve(static_cast<std::size_t>(_workList->Size()));
    for (KELBaseUnknown* o : *_workList)
      if (LiveForLists(o)) objects.push_back(o);
  } else {
    SortWorkList(sorted);
    CollectSorted(list, sorted, objects);
  }
  // Mostly the objects are those the list holds already: it keeps them, and their references.
  // A new version all the same: what they answer may have changed.
  if (!list.objects || list.objects->Objects().raw() != objects)
    list.objects = std::make_shared<KELDrwObjectList>(sortedAgain);
  list.version = ++_lastVersion;
  list.added.Clear();
  list.removed.clear();
  list.stale = false;
  list.cleared = false;
  list.change.reset();
}

void KELDrwPropTbManagerImpl::SortWorkList(std::vector<unsigned>& sorted) {
  // What each object offers and whether it is live, asked once for every list of the dispatch.
  const KELDrwObjectList& work = *_workList;
  if (sorted.size() == static_cast<std::size_t>(work.Size())) return;
  sorted.clear();
  sorted.reserve(static_cast<std::size_t>(work.Size()));
  const unsigned wanted = WantedTypeLists();
  for (KELBaseUnknown* o : work) sorted.push_back(LiveForLists(o) ? TypeListsOf(o, wanted) : kDeadObject);
  // Counted again as the lists see them now: an object may have become a system or ceased to be one.
  _systemsListed = static_cast<std::size_t>(std::count_if(
      sorted.begin(), sorted.end(), [](unsigned l) { return l != kDeadObject && (l & In(kSystemDimensions)) != 0; }));
}

void KELDrwPropTbManagerImpl::CollectSorted(SharedList& list, const std::vector<unsigned>& sorted,
                                            std::vector<void*>& objects) const {
  const KELDrwObjectList& work = *_workList;
  KELPointerTable seen(static_cast<std::size_t>(work.Size()) * 2);
  auto take = [&](KELBaseUnknown* o) {
    if (seen.Insert(o)) objects.push_back(o);
  };
  if (list.lists == kWholeOnce) {
    for (int i = 1; i <= work.Size(); ++i)
      if (sorted[static_cast<std::size_t>(i - 1)] != kDeadObject) take(work[i]);
    return;
  }
  list.segments.clear();
  list.addedSegments.clear();
  for (int n = 1; n <= TypeListCount; ++n) {
    if (!(list.lists & In(n))) continue;
    const std::size_t before = objects.size();
    for (int i = 1; i <= work.Size(); ++i) {
      const unsigned lists = sorted[static_cast<std::size_t>(i - 1)];
      if (lists == kDeadObject || !(lists & In(n))) continue;
      if (n == kSystemDimensions)
        ForEachSystemDimension(work[i], [&](KELBaseUnknown* d) {
          if (IsLive(d)) take(d);
        });
      else take(work[i]);
    }
    list.segments.push_back(static_cast<int>(objects.size() - before));
  }
}

void KELDrwPropTbManagerImpl::FollowChanges(SharedList& list) {
  bool fresh = !list.objects;
  if (list.cleared) {
    // The objects the headers had are all gone: the list starts again from what was added.
    list.objects = std::make_shared<KELDrwObjectList>();
    list.removed.clear();
    list.cleared = false;
    fresh = true;
  }
  if (!fresh && list.added.IsEmpty() && list.removed.empty()) return;
  const std::vector<SharedList*> twins = ObjectsToChange(list);
  auto change = std::make_shared<KELDrwListChange>();
  const int before = list.objects->Size();
  if (list.removed.batches.empty() &&
      (CountsSegments(&list) || std::any_of(twins.begin(), twins.end(), CountsSegments)))
    TakeOutCounted(list, twins, change->removed);
  else TakeOut(*list.objects, list.removed, &change->removed);
  list.removed.clear();
  // Objects removed from the selection need not have been in this list: then it is as it was.
  if (fresh || !change->removed.IsEmpty() || !list.added.IsEmpty()) AppendAdded(list, fresh, before, change);
  SettleTwins(list, twins);
}

bool KELDrwPropTbManagerImpl::CountsSegments(const SharedList* list) {
  return !FollowsObjectByObject(list->lists) && !list->segments.empty();
}

void KELDrwPropTbManagerImpl::TakeOutCounted(SharedList& list, const std::vector<SharedList*>& twins,
                                             KELDrwObjectList& into) {
  // Each object taken out is counted off the segment it stood in, in the list and in its twins
  // that know their segments, so that what comes next finds its place without a sort.
  std::vector<SharedList*> counting;
  if (CountsSegments(&list)) counting.push_back(&list);
  for (SharedList* t : twins)
    if (CountsSegments(t)) counting.push_back(t);
  // What each segment holds of the list as it stands, without what was added since.
  std::vector<std::vector<int>> held;
  for (SharedList* l : counting) {
    held.push_back(l->segments);
    for (unsigned char s : l->addedSegments) --held.back()[s];
  }
  for (void* o : list.removed.few) {
    const std::ptrdiff_t at = list.objects->TakeFirst(static_cast<KELBaseUnknown*>(o), &into);
    if (at < 0) continue;
    for (std::size_t k = 0; k < counting.size(); ++k) {
      std::vector<int>& counts = held[k];
      std::size_t segment = 0;
      std::ptrdiff_t end = counts[0];
      while (end <= at && segment + 1 < counts.size()) end += counts[++segment];
      --counts[segment];
      --counting[k]->segments[segment];
    }
  }
}

std::vector<KELDrwPropTbManagerImpl::SharedList*> KELDrwPropTbManagerImpl::ObjectsToChange(SharedList& list) {
  // Changed in place when no header holds it any more; otherwise the holders keep theirs. Lists
  // that hold the same objects share them, and change them once when the same change is theirs.
  std::vector<SharedList*> twins;
  if (!list.objects) list.objects = std::make_shared<KELDrwObjectList>();
  else if (list.objects.use_count() > 1 && (twins = TwinsChangingAlike(list)).empty())
    list.objects = std::make_shared<KELDrwObjectList>(*list.objects);
  return twins;
}

void KELDrwPropTbManagerImpl::AppendAdded(SharedList& list, bool fresh, int before,
                                          std::shared_ptr<KELDrwListChange> change) {
  // Objects of several type lists may go before the end, each at the end of its segment.
  std::vector<int> counts;
  const bool atEnd = AddsAtEnd(list, &counts);
  const bool tell = !fresh && atEnd &&
                    WorthTelling(static_cast<std::size_t>(list.added.Size()),
                                 static_cast<std::size_t>(change->removed.Size()), static_cast<std::size_t>(before));
  if (tell) {
    change->from = list.version;
    change->added = KELDrwObjectList(list.added.Objects());
  } else {
    change.reset();
  }
  if (atEnd) list.objects->AdoptAll(list.added);
  else list.objects->AdoptIntoSegments(list.added, counts, list.addedSegments);
  std::vector<unsigned char>().swap(list.addedSegments);
  list.objects->Compact();
  list.version = ++_lastVersion;
  list.change = std::move(change);
}

void KELDrwPropTbManagerImpl::SettleTwins(const SharedList& list, const std::vector<SharedList*>& twins) {
  // The twins took the list's change with it: they hold what it holds, of its version.
  for (SharedList* t : twins) {
    t->added.Clear();
    t->removed.clear();
    std::vector<unsigned char>().swap(t->addedSegments);
    t->version = list.version;
    t->change = list.change;
  }
}

bool KELDrwPropTbManagerImpl::AddsAtEnd(const SharedList& list, std::vector<int>* counts) {
  if (list.addedSegments.empty()) return true;
  std::vector<int> c = list.segments;
  for (unsigned char s : list.addedSegments) --c[s];
  bool atEnd = std::is_sorted(list.addedSegments.begin(), list.addedSegments.end());
  for (std::size_t k = list.addedSegments.front() + 1u; atEnd && k < c.size(); ++k) atEnd = c[k] == 0;
  if (counts) *counts = std::move(c);
  return atEnd;
}

std::vector<KELDrwPropTbManagerImpl::SharedList*> KELDrwPropTbManagerImpl::TwinsChangingAlike(const SharedList& list) {
  std::vector<SharedList*> twins;
  if (!AddsAtEnd(list, nullptr)) return {};
  for (SharedList& t : _shared) {
    if (&t == &list || t.objects != list.objects) continue;
    const bool alike = !t.aliased && !t.stale && !t.cleared && AddsAtEnd(t, nullptr) &&
                       t.added.Objects().raw() == list.added.Objects().raw() && t.removed.few == list.removed.few &&
                       t.removed.batches == list.removed.batches;
    if (!alike) return {};
    twins.push_back(&t);
  }
  // Nobody else may hold the objects: a header still holding them keeps them as they are.
  if (static_cast<std::size_t>(list.objects.use_count()) != twins.size() + 1) return {};
  return twins;
}

void KELDrwPropTbManagerImpl::ShareAlikeLists(const std::vector<std::uint64_t>& versionsBefore) {
  for (std::size_t i = 0; i < _shared.size(); ++i) {
    SharedList& l = _shared[i];
    if (l.aliased || !l.objects || l.objects->IsEmpty() || l.version == versionsBefore[i]) continue;
    for (std::size_t j = 0; j < _shared.size(); ++j) {
      const SharedList& m = _shared[j];
      if (j == i || m.aliased || !m.objects || m.objects == l.objects || m.objects->Size() != l.objects->Size())
        continue;
      if (m.objects->Objects().raw() != l.objects->Objects().raw()) continue;
      // One version for both from now on, so that what changes later is told to the headers of each.
      l.objects = m.objects;
      l.version = m.version;
      break;
    }
  }
}

KELDrwWorkList KELDrwPropTbManagerImpl::Share(const SharedList& list) const {
  if (list.aliased) {
    _workShared = true;
    return KELDrwWorkList(_workList, _workVersion, _workChange);
  }
  return KELDrwWorkList(list.objects, list.version, list.change);
}

void KELDrwPropTbManagerImpl::CloseLongRemovals() {
  for (SharedList& l : _shared) {
    if (!l.change) continue;
    CloseIfLongRemoval(*l.change, l.objects ? l.objects->Size() : 0);
    if (!l.change->from) l.change.reset();
  }
  if (_workChange) {
    CloseIfLongRemoval(*_workChange, _workList->Size());
    if (!_workChange->from) _workChange.reset();
  }
}
