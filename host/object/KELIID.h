// Interface identifiers: 128-bit values written as {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct KELIID {
  std::uint32_t d1;
  std::uint16_t d2;
  std::uint16_t d3;
  std::uint8_t d4[8];

  friend constexpr bool operator==(const KELIID& a, const KELIID& b) {
    if (a.d1 != b.d1 || a.d2 != b.d2 || a.d3 != b.d3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.d4[i] != b.d4[i]) return false;
    return true;
  }
  std::string ToString() const;
};

struct KELIIDHash {
  std::size_t operator()(const KELIID& id) const noexcept {
    std::uint64_t h = id.d1;
    h = h * 1000003u ^ id.d2;
    h = h * 1000003u ^ id.d3;
    for (auto b : id.d4) h = h * 131u ^ b;
    return static_cast<std::size_t>(h);
  }
};
