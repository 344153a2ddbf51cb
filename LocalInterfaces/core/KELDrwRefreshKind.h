// The kinds of a toolbar refresh that the header registry and the automation interface pass on
// to the property toolbar manager (an int on the automation interface, as the host calls it).
#pragma once

namespace KELDrwRefreshKind {
// Every header reads its objects again.
inline constexpr int kReadAgain = 0;
// The first change of standard a registry sees: the style header reloads its current style and
// propagates it, then every header is reset and reads its objects again.
inline constexpr int kReloadAndPropagateStyle = 1;
// A later change of standard, or a reset to the standard's properties: the style header reloads
// its current style (propagated in workshop context 2 only), then every header is reset and reads
// its objects again.
inline constexpr int kReloadStyle = 2;

inline constexpr bool ReloadsStyle(int kind) { return kind == kReloadAndPropagateStyle || kind == kReloadStyle; }
}  // namespace KELDrwRefreshKind
