#pragma once

#include <cstdint>

// The result of an operation: negative on failure. Codes are stored in files and cross the wire, so their values are
// fixed. Positive values are successes that say something more.
using HRESULT = int32_t;

constexpr HRESULT MakeResult(uint32_t bits) {
    return static_cast<HRESULT>(bits);
}

constexpr bool Failed(HRESULT result) {
    return result < 0;
}

constexpr bool Succeeded(HRESULT result) {
    return result >= 0;
}

// A system error number as a result; 0 stays success.
constexpr HRESULT ResultFromSystemError(uint32_t error) {
    return error == 0 ? 0 : MakeResult(0x80070000u | (error & 0xFFFFu));
}

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = MakeResult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = MakeResult(0x80004002);
inline constexpr HRESULT E_POINTER = MakeResult(0x80004003);
inline constexpr HRESULT E_ABORT = MakeResult(0x80004004);
inline constexpr HRESULT E_FAIL = MakeResult(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = MakeResult(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = MakeResult(0x80070005);
inline constexpr HRESULT E_HANDLE = MakeResult(0x80070006);
inline constexpr HRESULT E_OUTOFMEMORY = MakeResult(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = MakeResult(0x80070057);
