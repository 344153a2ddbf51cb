/*
 * Keeps a list of objects with one reference per entry, duplicates included; entries move between
 * lists without any change to their counts.
 */
#include "KELDrwObjectList.h"

#include <algorithm>

KELDrwObjectList::KELDrwObjectList(const KELRawCollPV& objects) : _objects(objects) {
  for (void* p : _objects) static_cast<KELBaseUnknown*>(p)->AddRef();
}

void KELDrwObjectList::AdoptAll(KELDrwObjectList& other) {
  if (_objects.IsEmpty()) {
    std::swap(_objects.raw(), other._objects.raw());
    return;
  }
  // The references move with the pointers, so the other list is emptied without releasing.
  _objects.raw().insert(_objects.raw().end(), other._objects.begin(), other._objects.end());
  other._objects.RemoveAll();
}

bool KELDrwObjectList::RemoveFirst(KELBaseUnknown* object, KELDrwObjectList* into) {
  std::vector<void*>& v = _objects.raw();
  auto it = std::find(v.begin(), v.end(), static_cast<void*>(object));
  if (it == v.end()) return false;
  v.erase(it);
  // The entry's reference either passes to the other list or is released here.
  if (into)
    into->Adopt(object);
  else
    object->Release();
  return true;
}

void KELDrwObjectList::Clear() {
  // Emptied first: a release may destroy an object whose destruction looks at this list.
  KELRawCollPV gone;
  std::swap(gone.raw(), _objects.raw());
  for (void* p : gone) static_cast<KELBaseUnknown*>(p)->Release();
}
