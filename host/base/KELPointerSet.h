// A growing set of object pointers: flat open addressing with linear probing, keys only (one
// pointer per slot, at most three quarters full), for membership over large selections where a
// node-based set costs several times the memory. Erasing shifts the following keys back, so no
// slot is ever marked deleted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class KELPointerSet {
 public:
  std::size_t Size() const { return size_; }
  bool Contains(const void* key) const { return !slots_.empty() && slots_[Find(key)] == key; }
  // True when the key was not there.
  bool Insert(const void* key) {
    if (4 * (size_ + 1) > 3 * slots_.size()) Rehash(slots_.empty() ? 16 : 2 * slots_.size());
    std::size_t i = Find(key);
    if (slots_[i] == key) return false;
    slots_[i] = key;
    ++size_;
    return true;
  }
  // True when the key was there.
  bool Erase(const void* key) {
    if (slots_.empty()) return false;
    std::size_t i = Find(key);
    if (slots_[i] != key) return false;
    const std::size_t mask = slots_.size() - 1;
    // Shift back every later key of the run that may sit at i.
    for (std::size_t j = (i + 1) & mask; slots_[j]; j = (j + 1) & mask) {
      const std::size_t home = Home(slots_[j]);
      if (((j - home) & mask) >= ((j - i) & mask)) {
        slots_[i] = slots_[j];
        i = j;
      }
    }
    slots_[i] = nullptr;
    --size_;
    return true;
  }
  void Clear() {
    slots_ = {};
    size_ = 0;
  }
  // Room for n keys without growing.
  void Reserve(std::size_t n) {
    std::size_t cap = 16;
    while (3 * cap < 4 * n) cap <<= 1;
    if (cap > slots_.size()) Rehash(cap);
  }

 private:
  std::size_t Home(const void* key) const {
    auto h = reinterpret_cast<std::uintptr_t>(key);
    h ^= h >> 17;
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 20) & (slots_.size() - 1);
  }
  // The slot of the key, or the empty slot where it would go.
  std::size_t Find(const void* key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Home(key);
    while (slots_[i] && slots_[i] != key) i = (i + 1) & mask;
    return i;
  }
  void Rehash(std::size_t cap) {
    std::vector<const void*> old(cap, nullptr);
    old.swap(slots_);
    for (const void* k : old)
      if (k) slots_[Find(k)] = k;
  }
  std::vector<const void*> slots_;
  std::size_t size_ = 0;
};
