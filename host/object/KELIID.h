// Interface identifiers: 128-bit values written as {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

struct KELIID {
  std::uint32_t d1;
  std::uint16_t d2;
  std::uint16_t d3;
  std::uint8_t d4[8];

  // Two words compared, not sixteen fields: every interface query compares identifiers.
  friend constexpr bool operator==(const KELIID& a, const KELIID& b) {
    const auto x = std::bit_cast<std::array<std::uint64_t, 2>>(a);
    const auto y = std::bit_cast<std::array<std::uint64_t, 2>>(b);
    return x[0] == y[0] && x[1] == y[1];
  }
  std::string ToString() const;
};
static_assert(sizeof(KELIID) == 16, "an identifier is compared as two words");

struct KELIIDHash {
  std::size_t operator()(const KELIID& id) const noexcept {
    std::uint64_t h = id.d1;
    h = h * 1000003u ^ id.d2;
    h = h * 1000003u ^ id.d3;
    for (auto b : id.d4) h = h * 131u ^ b;
    return static_cast<std::size_t>(h);
  }
};
