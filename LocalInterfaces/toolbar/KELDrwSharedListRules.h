// What the manager and its shared lists both use: the rules by which a list follows the work
// list (an object deleted, a change worth telling, a long removal) and the dimensions of a system.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwTypeLists.h"
#include "KELDrwWorkList.h"
#include "KELIDrwDimensions.h"
#include "KELPointerTable.h"

namespace KELDrwSharedListRules {

// A list fed by one type list, of objects of the work list itself, can be kept up to date object
// by object; the others (several type lists in a set order, or the dimensions of systems) are
// sorted again when an object of theirs comes or goes.
inline bool FollowsObjectByObject(unsigned lists) {
  // One bit set, tested without a population count (a library call where the processor's
  // instruction is not assumed).
  using namespace KELDrwTypeLists;
  return lists == kWholeOnce || lists == kWholeAsListed ||
         (lists != 0 && (lists & (lists - 1)) == 0 && lists != In(kSystemDimensions));
}

// The dimensions of a system, as their implementation objects (no reference added).
template <class F>
inline void ForEachSystemDimension(KELBaseUnknown* object, F f) {
  KELIDrwDimSystem_var system{object};
  if (!system) return;
  KELListValKELBaseUnknown_var dimensions;
  system->GetDimensions(dimensions);
  for (const KELBaseUnknown_var& d : dimensions)
    if (d) f(d->GetImpl(0));
}

// Objects deleted while selected, or selected while deleted, report themselves null: the headers
// neither read nor write them, as they leave out objects without their interface.
inline bool IsLive(void* object) { return !static_cast<KELBaseUnknown*>(object)->IsNull(); }
// In a dispatch's cache of the type lists of each object: an object that reports itself null.
constexpr unsigned kDeadObject = ~0u;

// What changed in a list is told along with it while it is small beside the list: reading it
// must be worth it. Objects that only left are told whatever their number: a header that tallies
// what the objects answer may need to read none of them.
inline bool WorthTelling(std::size_t added, std::size_t removed, std::size_t before) {
  return added == 0 || KELDrwListChange::Short(added + removed, before);
}

// A selection change names at most this many objects to remove, one by one; more are taken out
// in one pass over the list.
constexpr std::size_t kFewRemovals = 16;

}  // namespace KELDrwSharedListRules

// The objects of one long removal, no longer listed at all: every list takes each of them out.
struct KELDrwListRemovals::Batch {
  explicit Batch(const std::vector<void*>& objects) : table(objects.size()) {
    for (void* o : objects) table.Insert(o);
  }
  explicit Batch(KELPointerTable&& objects) : table(std::move(objects)) {}
  KELPointerTable table;
};
