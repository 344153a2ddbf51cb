// A growing set of object pointers: flat open addressing with linear probing, keys only (one
// pointer per slot, at most three quarters full), for membership over large selections where a
// node-based set costs several times the memory. Erasing shifts the following keys back, so no
// slot is ever marked deleted. The table may have any size (a key's home is its hash scaled to
// the size), so that Reserve makes it exactly as large as the keys to come need.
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
    if (4 * (size_ + 1) > 3 * slots_.size()) Rehash(slots_.empty() ? kMinSize : 2 * slots_.size());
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
    // Shift back every later key of the run that may sit at i.
    for (std::size_t j = Next(i); slots_[j]; j = Next(j)) {
      const std::size_t home = Home(slots_[j]);
      if (Distance(home, j) >= Distance(i, j)) {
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
  // Room for n keys without growing: exactly that much for a large batch, at least twice the room
  // there was otherwise (so that keys reserved one by one still cost a constant time each).
  void Reserve(std::size_t n) {
    std::size_t cap = (4 * n + 2) / 3;
    if (cap <= slots_.size()) return;
    if (cap < 2 * slots_.size()) cap = 2 * slots_.size();
    Rehash(cap < kMinSize ? kMinSize : cap);
  }

 private:
  static constexpr std::size_t kMinSize = 16;
  std::size_t Next(std::size_t i) const { return i + 1 == slots_.size() ? 0 : i + 1; }
  // Slots from a to b going forward (around the end).
  std::size_t Distance(std::size_t a, std::size_t b) const { return b >= a ? b - a : b + slots_.size() - a; }
  std::size_t Home(const void* key) const {
    auto h = reinterpret_cast<std::uintptr_t>(key);
    h ^= h >> 17;
    h *= 0x9E3779B97F4A7C15ull;
    // The high half of h times the size: the hash's high bits scaled to [0, size).
    const std::uint64_t n = slots_.size(), hl = h & 0xFFFFFFFFu, hh = h >> 32;
    const std::uint64_t nl = n & 0xFFFFFFFFu, nh = n >> 32;
    const std::uint64_t mid = hh * nl + ((hl * nl) >> 32);
    const std::uint64_t mid2 = hl * nh + (mid & 0xFFFFFFFFu);
    return static_cast<std::size_t>(hh * nh + (mid >> 32) + (mid2 >> 32));
  }
  // The slot of the key, or the empty slot where it would go.
  std::size_t Find(const void* key) const {
    std::size_t i = Home(key);
    while (slots_[i] && slots_[i] != key) i = Next(i);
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
