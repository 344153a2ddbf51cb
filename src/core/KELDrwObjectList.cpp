/*
 * Keeps a list of object pointers in which each entry owns one reference. The constructor takes
 * the references, and Clear and TakeFirst give them up. The two adopting methods move pointers out
 * of another list together with their references, so that list has to end up empty or the same
 * reference would be released twice.
 */
#include "KELDrwObjectList.h"

#include <algorithm>

KELDrwObjectList::KELDrwObjectList(const KELRawCollPV& objects) : _objects(objects) {
  for (void* p : _objects) Hold(p);
}

void KELDrwObjectList::AdoptAll(KELDrwObjectList& other) {
  if (_objects.IsEmpty()) {
    std::swap(_objects.raw(), other._objects.raw());
    return;
  }
  _objects.raw().insert(_objects.raw().end(), other._objects.begin(), other._objects.end());
  std::vector<void*>().swap(other._objects.raw());  // its room too: a long list of additions is gone
}

// Inserts the other list's objects at the end of their segments. Own objects A B C with counts {2,
// 1} and additions X Y with segmentOf {1, 0} give A B Y C X; own objects beyond the counted ones
// follow at the end. The counts must not add up to more than the own size, and segmentOf needs one
// entry per addition, each below counts.size(), or that addition would not be merged.
void KELDrwObjectList::AdoptIntoSegments(KELDrwObjectList& other, const std::vector<int>& counts,
                                         const std::vector<unsigned char>& segmentOf) {
  const std::vector<void*>& own = _objects.raw();
  const std::vector<void*>& more = other._objects.raw();
  std::vector<void*> merged;
  merged.reserve(own.size() + more.size());
  auto from = own.begin();
  for (std::size_t k = 0; k < counts.size(); ++k) {
    const auto to = from + counts[k];
    merged.insert(merged.end(), from, to);
    from = to;
    for (std::size_t i = 0; i < more.size(); ++i)
      if (segmentOf[i] == k) merged.push_back(more[i]);
  }
  merged.insert(merged.end(), from, own.end());
  _objects.raw().swap(merged);
  std::vector<void*>().swap(other._objects.raw());  // the references moved here
}

// Removes only the first occurrence, so a duplicate stays with its own reference. The reference
// passes to "into" when that is given and is released otherwise. The result is the former
// zero-based position, or -1 when the object is not in the list.
std::ptrdiff_t KELDrwObjectList::TakeFirst(KELBaseUnknown* object, KELDrwObjectList* into) {
  std::vector<void*>& v = _objects.raw();
  auto it = std::find(v.begin(), v.end(), static_cast<void*>(object));
  if (it == v.end()) return -1;
  const std::ptrdiff_t at = it - v.begin();
  v.erase(it);
  if (into) into->Adopt(object);
  else GiveBack(object);
  return at;
}

void KELDrwObjectList::Clear() {
  // Emptied first: a release may destroy an object whose destruction looks at this list.
  KELRawCollPV gone;
  std::swap(gone.raw(), _objects.raw());
  for (void* p : gone) GiveBack(p);
}
