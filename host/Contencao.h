#pragma once

// Keeps what goes wrong inside one service call from reaching the host's other clients.

#include <functional>

#include "platform/Faults.h"
#include "platform/Result.h"

// The call's result, or that of the exception or processor fault that ended it. The stack has unwound by then, so the
// lock files that the call held are free.
HRESULT ChamadaProtegida(const std::function<HRESULT()>& chamada);

HRESULT ConverteCodigoExcecaoParaHRESULT(platform::FaultCode codigo);

// Only inside a catch block.
HRESULT ConverteExcecaoParaHRESULT();

// After one of these the service object can no longer be trusted.
bool EhCodigoFalhaGrave(HRESULT hr);
