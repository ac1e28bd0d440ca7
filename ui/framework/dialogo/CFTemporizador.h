#pragma once

#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

// A one-shot timer of the screens on the settable clock (platform::Uptime), so that a test moves time instead of
// waiting for it. Once the clock has passed its deadline it calls its handler on the user-interface thread: in a
// program a Qt timer wakes it then; a test that moves the clock has the timers that fell due fire with
// DisparaVencidos. A handler may start or stop any timer, its own too. For the user-interface thread only.
class CCFTemporizador {
public:
    explicit CCFTemporizador(std::function<void()> aoVencer);
    CCFTemporizador(const CCFTemporizador&) = delete;
    CCFTemporizador& operator=(const CCFTemporizador&) = delete;
    ~CCFTemporizador();

    // Counts from now, in place of any deadline that it had.
    void Inicia(std::chrono::milliseconds intervalo);
    void Para();
    bool EstaAtivo() const { return m_prazo.has_value(); }

    // The earliest deadline of the running timers of the process, on the clock's Uptime; none while none runs.
    static std::optional<std::chrono::milliseconds> GetProximoPrazo();
    // Fires, earliest deadline first, every running timer whose deadline the clock has reached, and those that their
    // handlers start with a deadline already reached. Returns how many fired.
    static int DisparaVencidos();

private:
    void Dispara();
    void AoDespertar();

    std::function<void()> m_aoVencer;
    std::optional<std::chrono::milliseconds> m_prazo;
    QTimer m_despertador;
};
