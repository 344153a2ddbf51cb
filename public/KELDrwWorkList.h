// A header's work list: the objects it shows and changes, read-only. Copies share one list of
// objects, which holds one reference on each for all of them: the manager gives every header of a
// slot the same list instead of a copy each (a million selected texts are referenced once, not
// once per text header).
//
// A shared list also tells its version (two lists of one version hold the same objects) and,
// when it knows it, what changed since the version before, so that a header whose reading is
// costly can read only what came and went.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "KELDrwObjectList.h"
#include "KELDuiPropTBExport.h"

// The objects appended to a list (at its end) and those taken out (their first occurrence), from
// one version to the next; both hold a reference on each, so that what left can still be read.
// A long removal is told only while the selection change that made it is being shown: the
// references go back after it, and the record then tells nothing.
struct KEL_PROPTB_EXPORT KELDrwListChange {
  std::uint64_t from = 0;
  KELDrwObjectList added, removed;
  // Reading a change object by object is worth it while it names at most a quarter of the list
  // before it.
  static bool Short(std::size_t named, std::size_t before) { return named * 4 <= before; }
};

// What a header's last read of a shared list found when every object answered it alike (one
// answer, one value): the list's version and the model's change count then, and the status shown.
// While the model does not change, a list that only lost objects since still answers alike, so
// that the status holds and one remaining object gives the value.
struct KELDrwAlikeRead {
  std::uint64_t version = 0;  // 0: nothing known
  std::uint64_t changes = 0;
  long status = 0;
  void Forget() { version = 0; }
};

class KEL_PROPTB_EXPORT KELDrwWorkList {
 public:
  KELDrwWorkList() = default;
  // A list of its own: one new reference on each object.
  explicit KELDrwWorkList(const KELRawCollPV& objects);
  // Shares a list of objects (null gives the empty list), of a version (0 when none is known)
  // and with what changed since the version before (null when not known).
  explicit KELDrwWorkList(std::shared_ptr<const KELDrwObjectList> objects, std::uint64_t version = 0,
                          std::shared_ptr<const KELDrwListChange> change = {})
      : _objects(std::move(objects)), _version(version), _change(std::move(change)) {}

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
  std::uint64_t Version() const { return _version; }
  // What changed since that version, when it is the one before; null otherwise.
  const KELDrwListChange* ChangeSince(std::uint64_t version) const {
    return version && _change && _change->from == version ? _change.get() : nullptr;
  }
  // True when the list holds the objects of the version read alike, or some of them and no other,
  // and the model's change count is still the one of that read.
  bool StillAlike(const KELDrwAlikeRead& read, std::uint64_t changes) const {
    if (IsEmpty() || !read.version || read.changes != changes) return false;
    if (read.version == _version) return true;
    const KELDrwListChange* change = ChangeSince(read.version);
    return change && change->added.IsEmpty();
  }

 private:
  std::shared_ptr<const KELDrwObjectList> _objects;
  std::uint64_t _version = 0;
  std::shared_ptr<const KELDrwListChange> _change;
};
