#pragma once

#include "platform/Result.h"

// Failures of the road between a program and its host, as opposed to those of a service.
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeResult(0x80040154);
inline constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = MakeResult(0x80080005);
inline constexpr HRESULT RPC_E_DISCONNECTED = MakeResult(0x80010108);
inline constexpr HRESULT RPC_S_SERVER_UNAVAILABLE = ResultFromSystemError(1722);
inline constexpr HRESULT RPC_S_SERVER_TOO_BUSY = ResultFromSystemError(1723);
// The call was cut off after it had reached the host, which may have done it.
inline constexpr HRESULT RPC_S_CALL_FAILED = ResultFromSystemError(1726);
inline constexpr HRESULT RPC_S_PROCNUM_OUT_OF_RANGE = ResultFromSystemError(1745);
inline constexpr HRESULT RPC_X_BAD_STUB_DATA = ResultFromSystemError(1783);
