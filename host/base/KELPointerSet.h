// A growing set of object pointers: flat open addressing with linear probing in Robin Hood order
// (a key never sits farther from its home slot than the key it passed), keys only, at most 95 %
// full, for membership over large selections where a node-based set costs several times
// the memory. A look-up stops as soon as it meets a key nearer its home than the one sought;
// erasing shifts the following keys back, so no slot is ever marked deleted. The table may have
// any size (a key's home is its hash scaled to the size), so that Reserve makes it exactly as
// large as the keys to come need.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class KELPointerSet {
 public:
  std::size_t Size() const { return _size; }
  bool Contains(const void* key) const {
    std::size_t i = 0;
    return Locate(key, i);
  }
  // Asks the memory for the key's home slot ahead of its look-up: over a table larger than the
  // caches, the look-ups of keys known in advance then wait for memory together, not one by one.
  void Prefetch(const void* key) const {
#if defined(__GNUC__)
    if (!_slots.empty()) __builtin_prefetch(&_slots[Home(key)]);
#else
    (void)key;
#endif
  }
  // True when the key was not there.
  bool Insert(const void* key) {
    if (20 * (_size + 1) > 19 * _slots.size()) Rehash(_slots.empty() ? kMinSize : 2 * _slots.size());
    std::size_t i = 0;
    if (Locate(key, i)) return false;
    Place(key, i);
    ++_size;
    return true;
  }
  // True when the key was there.
  bool Erase(const void* key) {
    std::size_t i = 0;
    if (!Locate(key, i)) return false;
    // Shift back the following keys that are not at home.
    for (std::size_t j = Next(i); _slots[j] && Home(_slots[j]) != j; j = Next(j)) {
      _slots[i] = _slots[j];
      i = j;
    }
    _slots[i] = nullptr;
    --_size;
    return true;
  }
  // Gives the room back too: a table emptied after a large selection holds nothing.
  void Clear() {
    std::vector<const void*>().swap(_slots);
    _size = 0;
  }
  // The memory the table holds.
  std::size_t Bytes() const { return _slots.capacity() * sizeof(const void*); }
  // Room for n keys without growing: exactly that much for a large batch, at least twice the room
  // there was otherwise (so that keys reserved one by one still cost a constant time each).
  void Reserve(std::size_t n) {
    std::size_t cap = (20 * n + 18) / 19;
    if (cap <= _slots.size()) return;
    if (cap < 2 * _slots.size()) cap = 2 * _slots.size();
    Rehash(cap < kMinSize ? kMinSize : cap);
  }

 private:
  static constexpr std::size_t kMinSize = 16;
  std::size_t Next(std::size_t i) const { return i + 1 == _slots.size() ? 0 : i + 1; }
  // Slots from a to b going forward (around the end).
  std::size_t Distance(std::size_t a, std::size_t b) const { return b >= a ? b - a : b + _slots.size() - a; }
  std::size_t Home(const void* key) const {
    auto h = reinterpret_cast<std::uintptr_t>(key);
    h ^= h >> 17;
    h *= 0x9E3779B97F4A7C15ull;
    // The high half of h times the size: the hash's high bits scaled to [0, size).
    const std::uint64_t n = _slots.size(), hl = h & 0xFFFFFFFFu, hh = h >> 32;
    const std::uint64_t nl = n & 0xFFFFFFFFu, nh = n >> 32;
    const std::uint64_t mid = hh * nl + ((hl * nl) >> 32);
    const std::uint64_t mid2 = hl * nh + (mid & 0xFFFFFFFFu);
    return static_cast<std::size_t>(hh * nh + (mid >> 32) + (mid2 >> 32));
  }
  // True with the key's slot in i; false with the slot where it would go in i (empty, or held by
  // a key nearer its home).
  bool Locate(const void* key, std::size_t& i) const {
    if (_slots.empty()) return false;
    i = Home(key);
    for (std::size_t d = 0;; ++d, i = Next(i)) {
      const void* k = _slots[i];
      if (!k || Distance(Home(k), i) < d) return false;
      if (k == key) return true;
    }
  }
  // Puts the key at i, moving the keys from there on one slot forward up to the first empty one.
  void Place(const void* key, std::size_t i) {
    for (; key; i = Next(i)) std::swap(key, _slots[i]);
  }
  void Rehash(std::size_t cap) {
    std::vector<const void*> old(cap, nullptr);
    old.swap(_slots);
    for (const void* k : old) {
      if (!k) continue;
      std::size_t i = 0;
      Locate(k, i);
      Place(k, i);
    }
  }
  std::vector<const void*> _slots;
  std::size_t _size = 0;
};
