#pragma once

// Keeps what goes wrong inside one service call, or on a thread that it starts, from reaching the host's other clients.

#include <functional>
#include <thread>

#include "platform/Faults.h"
#include "platform/Result.h"

// The call's result, or that of the exception or processor fault that ended it. The stack has unwound by then, so the
// lock files that the call held are free.
HRESULT ChamadaProtegida(const std::function<HRESULT()>& chamada);

// Starts `corpo` on a thread of its own under the guards of the thread that starts it: a processor fault is contained
// when the starter runs under ChamadaProtegida, and an exception always is. Whatever ends the body, its result lands
// in `resultado`, which must outlive the thread, as the result of ChamadaProtegida would. Throws std::system_error when
// no thread can be had.
std::thread IniciaThreadProtegida(std::function<HRESULT()> corpo, HRESULT& resultado);

HRESULT ConverteCodigoExcecaoParaHRESULT(platform::FaultCode codigo);

// Only inside a catch block.
HRESULT ConverteExcecaoParaHRESULT();

// After one of these the service object can no longer be trusted.
bool EhCodigoFalhaGrave(HRESULT hr);
