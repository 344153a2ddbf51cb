// A header's work list: the objects it shows and changes, read-only. Copies share one list of
// objects, which holds one reference on each for all of them: the manager gives every header of a
// slot the same list instead of a copy each (a million selected texts are referenced once, not
// once per text header).
#pragma once
#include "KELDuiPropTBExport.h"
#include <memory>

#include "KELDrwObjectList.h"

class KEL_PROPTB_EXPORT KELDrwWorkList {
 public:
  KELDrwWorkList() = default;
  // A list of its own: one new reference on each object.
  explicit KELDrwWorkList(const KELRawCollPV& objects);
  // Shares a list of objects (null gives the empty list).
  explicit KELDrwWorkList(std::shared_ptr<const KELDrwObjectList> objects) : _objects(std::move(objects)) {}

  int Size() const { return _objects ? _objects->Size() : 0; }
  bool IsEmpty() const { return !_objects || _objects->IsEmpty(); }
  // 1-based.
  void* operator[](int i) const { return Objects()[i]; }
  const KELRawCollPV& Objects() const;
  operator const KELRawCollPV&() const { return Objects(); }  // NOLINT: reads as a host list
  auto begin() const { return Objects().begin(); }
  auto end() const { return Objects().end(); }
  // True when both share one list of objects.
  bool Shares(const KELDrwWorkList& other) const { return _objects && _objects == other._objects; }

 private:
  std::shared_ptr<const KELDrwObjectList> _objects;
};
