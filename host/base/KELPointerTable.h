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
    keys_.assign(cap, nullptr);
    counts_.assign(cap, 0);
    mask_ = cap - 1;
  }

  // Adds one to the key's count; answers the count before.
  int Add(const void* key) {
    std::size_t i = Find(key);
    if (!keys_[i]) keys_[i] = key;
    return counts_[i]++;
  }
  // Inserts the key; true when it was not there.
  bool Insert(const void* key) { return Add(key) == 0; }
  bool Contains(const void* key) const { return keys_[Find(key)] != nullptr; }
  // Takes one from the key's count when it is positive; true when it was.
  bool Take(const void* key) {
    std::size_t i = Find(key);
    if (!keys_[i] || counts_[i] == 0) return false;
    --counts_[i];
    return true;
  }

 private:
  std::size_t Find(const void* key) const {
    auto h = reinterpret_cast<std::uintptr_t>(key);
    h ^= h >> 17;
    h *= 0x9E3779B97F4A7C15ull;
    std::size_t i = static_cast<std::size_t>(h >> 20) & mask_;
    while (keys_[i] && keys_[i] != key) i = (i + 1) & mask_;
    return i;
  }
  std::vector<const void*> keys_;
  std::vector<int> counts_;
  std::size_t mask_;
};
