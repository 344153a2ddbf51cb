/*
 * Holds an immutable object list behind a shared pointer; an empty input allocates nothing and
 * reads back as a static empty collection.
 */
#include "KELDrwWorkList.h"

KELDrwWorkList::KELDrwWorkList(const KELRawCollPV& objects) {
  if (!objects.IsEmpty()) objects_ = std::make_shared<const KELDrwObjectList>(objects);
}

const KELRawCollPV& KELDrwWorkList::Objects() const {
  static const KELRawCollPV empty;
  return objects_ ? objects_->Objects() : empty;
}
