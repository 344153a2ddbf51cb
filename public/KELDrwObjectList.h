// A list of objects that holds one reference on each: appending takes a reference (or takes over
// the caller's), removing and clearing give them back. Work lists are kept in it, so that no
// loop counts references by hand.
#pragma once
#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELDuiPropTBExport.h"

class KEL_PROPTB_EXPORT KELDrwObjectList {
 public:
  KELDrwObjectList() = default;
  // The objects of a host pointer list, one new reference on each.
  explicit KELDrwObjectList(const KELRawCollPV& objects);
  KELDrwObjectList(const KELDrwObjectList& other) : KELDrwObjectList(other._objects) {}
  KELDrwObjectList(KELDrwObjectList&& other) noexcept : _objects(std::move(other._objects)) { other._objects = {}; }
  KELDrwObjectList& operator=(KELDrwObjectList other) noexcept {
    std::swap(_objects.raw(), other._objects.raw());
    return *this;
  }
  ~KELDrwObjectList() { Clear(); }

  // Appends with a new reference.
  void Append(KELBaseUnknown* object) {
    Hold(object);
    _objects.Append(object);
  }
  // Appends, taking over one reference the caller holds.
  void Adopt(KELBaseUnknown* object) { _objects.Append(object); }
  // Appends every object of the other list, taking over its references (the other list ends empty).
  void AdoptAll(KELDrwObjectList& other);
  // The same for a list made of segments: counts gives how many objects of this list each segment
  // holds, segmentOf the segment of each object of the other list, which goes at its segment's end.
  void AdoptIntoSegments(KELDrwObjectList& other, const std::vector<int>& counts,
                         const std::vector<unsigned char>& segmentOf);
  // Removes the first occurrence and gives its reference back (to into, when given, which then
  // holds it); false when absent.
  bool RemoveFirst(KELBaseUnknown* object, KELDrwObjectList* into = nullptr) { return TakeFirst(object, into) >= 0; }
  // The same, answering where the object stood (from 0), or -1 when absent.
  std::ptrdiff_t TakeFirst(KELBaseUnknown* object, KELDrwObjectList* into = nullptr);
  // Removes every object for which take(object) answers true, keeping the order of the rest, and
  // gives their references back (to into, when given).
  template <class Take>
  void RemoveIf(Take take, KELDrwObjectList* into = nullptr) {
    std::vector<void*>& v = _objects.raw();
    std::size_t kept = 0;
    KELDrwObjectList gone;
    KELDrwObjectList& to = into ? *into : gone;
    for (void* p : v) {
      if (take(static_cast<KELBaseUnknown*>(p))) to._objects.Append(p);
      else v[kept++] = p;
    }
    v.resize(kept);
  }
  // Gives every reference back.
  void Clear();
  void Reserve(int n) { _objects.Reserve(n); }
  // Gives back the room of a list that grew by doubling (more than an eighth unused).
  void Compact() {
    std::vector<void*>& v = _objects.raw();
    if (v.capacity() > v.size() + v.size() / 8) v.shrink_to_fit();
  }

  int Size() const { return _objects.Size(); }
  bool IsEmpty() const { return _objects.IsEmpty(); }
  // 1-based.
  KELBaseUnknown* operator[](int i) const { return static_cast<KELBaseUnknown*>(_objects[i]); }
  // The objects as a host pointer list (no reference of its own).
  const KELRawCollPV& Objects() const { return _objects; }
  // Walks the objects as KELBaseUnknown*.
  class Iterator {
   public:
    explicit Iterator(std::vector<void*>::const_iterator it) : it_(it) {}
    KELBaseUnknown* operator*() const { return static_cast<KELBaseUnknown*>(*it_); }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return it_ != other.it_; }

   private:
    std::vector<void*>::const_iterator it_;
  };
  Iterator begin() const { return Iterator(_objects.raw().begin()); }
  Iterator end() const { return Iterator(_objects.raw().end()); }

 private:
  // The list is the owner of its entries: these two are the only places where it takes a
  // reference and gives one back.
  static void Hold(void* object) { static_cast<KELBaseUnknown*>(object)->AddRef(); }
  static void GiveBack(void* object) { static_cast<KELBaseUnknown*>(object)->Release(); }

  KELRawCollPV _objects;
};
