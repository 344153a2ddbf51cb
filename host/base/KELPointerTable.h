// A flat open-addressing table keyed by object pointers, for per-object bookkeeping over large
// selections (membership and counts), where node-based hash sets cost far more.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class KELPointerTable {
 public:
  // Sized for n keys at most half full.
  explicit KELPointerTable(std::size_t n) {
    std::size_t cap = 16;
    while (cap < 2 * n) cap <<= 1;
    _keys.assign(cap, nullptr);
    _counts.assign(cap, 0);
    _mask = cap - 1;
  }

  // Adds one to the key's count; answers the count before.
  int Add(const void* key) {
    std::size_t i = Find(key);
    if (!_keys[i]) _keys[i] = key;
    return _counts[i]++;
  }
  // Inserts the key; true when it was not there.
  bool Insert(const void* key) { return Add(key) == 0; }
  bool Contains(const void* key) const { return _keys[Find(key)] != nullptr; }
  // Takes one from the key's count when it is positive; true when it was.
  bool Take(const void* key) {
    std::size_t i = Find(key);
    if (!_keys[i] || _counts[i] == 0) return false;
    --_counts[i];
    return true;
  }

 private:
  std::size_t Find(const void* key) const {
    auto h = reinterpret_cast<std::uintptr_t>(key);
    h ^= h >> 17;
    h *= 0x9E3779B97F4A7C15ull;
    std::size_t i = static_cast<std::size_t>(h >> 20) & _mask;
    while (_keys[i] && _keys[i] != key) i = (i + 1) & _mask;
    return i;
  }
  std::vector<const void*> _keys;
  std::vector<int> _counts;
  std::size_t _mask;
};
