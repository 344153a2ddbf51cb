#include "KELDrwObjectList.h"

#include <algorithm>

KELDrwObjectList::KELDrwObjectList(const KELRawCollPV& objects) : objects_(objects) {
  for (void* p : objects_) static_cast<KELBaseUnknown*>(p)->AddRef();
}

void KELDrwObjectList::AdoptAll(KELDrwObjectList& other) {
  if (objects_.IsEmpty()) {
    std::swap(objects_.raw(), other.objects_.raw());
    return;
  }
  objects_.raw().insert(objects_.raw().end(), other.objects_.begin(), other.objects_.end());
  other.objects_.RemoveAll();
}

bool KELDrwObjectList::RemoveFirst(KELBaseUnknown* object) {
  std::vector<void*>& v = objects_.raw();
  auto it = std::find(v.begin(), v.end(), static_cast<void*>(object));
  if (it == v.end()) return false;
  v.erase(it);
  object->Release();
  return true;
}

void KELDrwObjectList::Clear() {
  // Emptied first: a release may destroy an object whose destruction looks at this list.
  KELRawCollPV gone;
  std::swap(gone.raw(), objects_.raw());
  for (void* p : gone) static_cast<KELBaseUnknown*>(p)->Release();
}
