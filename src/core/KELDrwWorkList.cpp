/*
 * Shares one constant object list between copies of a work list, without allocating for an empty
 * one.
 */
#include "KELDrwWorkList.h"

KELDrwWorkList::KELDrwWorkList(const KELRawCollPV& objects) {
  if (!objects.IsEmpty()) _objects = std::make_shared<const KELDrwObjectList>(objects);
}

const KELRawCollPV& KELDrwWorkList::Objects() const {
  static const KELRawCollPV empty;
  return _objects ? _objects->Objects() : empty;
}
