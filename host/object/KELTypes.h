// Host result codes, property statuses and the other small shared constants.
#pragma once
#include <cstdint>

using HRESULT = long;

// Host result codes are 32-bit values; failures are negative once widened to long.
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = static_cast<std::int32_t>(0x80004005u);
inline constexpr HRESULT E_INVALIDARG = static_cast<std::int32_t>(0x80070057u);
inline constexpr HRESULT E_ACCESSDENIED = static_cast<std::int32_t>(0x80070005u);
inline constexpr HRESULT E_NOTIMPL = static_cast<std::int32_t>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<std::int32_t>(0x80004002u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<std::int32_t>(0x8000FFFFu);

inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// Property status of a value read from one or several objects.
inline constexpr long KELStatusOK = 0;
inline constexpr long KELStatusReadOnly = 0x40201;
inline constexpr long KELStatusMixed = 0x40202;
inline constexpr long KELStatusMixedReadOnly = 0x40203;

// Control sensitivity.
inline constexpr unsigned long KELSensEnabled = 8;
inline constexpr unsigned long KELSensDisabled = 16;
inline constexpr unsigned long KELSensNeutral = 32;

// Check-button states and widget visibility.
inline constexpr unsigned long KELDlgChkOn = 0x40000;
inline constexpr unsigned long KELDlgChkOff = 0x80000;
inline constexpr int KELDlgShow = 2;
inline constexpr int KELDlgHide = 4;
