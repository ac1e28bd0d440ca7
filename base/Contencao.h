#pragma once

// Keeps what goes wrong inside one service call, or on a thread that it starts, from reaching the host's other clients.

#include <functional>
#include <system_error>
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

// Waits for the threads that a call started when the scope that holds them ends, also when a fault or an exception on
// the starting thread unwinds it: a thread still running would otherwise outlive what it uses, and a joinable
// std::thread destroyed ends the process.
class CEsperaThreads {
public:
    explicit CEsperaThreads(std::function<void()> espera) : m_espera(std::move(espera)) {}
    ~CEsperaThreads() {
        try {
            m_espera();
        } catch (const std::system_error&) {
            // A thread that cannot be joined has already ended or was never started.
        }
    }
    CEsperaThreads(const CEsperaThreads&) = delete;
    CEsperaThreads& operator=(const CEsperaThreads&) = delete;

private:
    std::function<void()> m_espera;
};

HRESULT ConverteCodigoExcecaoParaHRESULT(platform::FaultCode codigo);

// Only inside a catch block.
HRESULT ConverteExcecaoParaHRESULT();

// After one of these the service object can no longer be trusted.
bool EhCodigoFalhaGrave(HRESULT hr);
