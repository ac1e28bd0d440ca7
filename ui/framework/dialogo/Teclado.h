#pragma once

#include <cstdint>

#include "data/records/mestre/CodigosAtalho.h"

class QKeyEvent;
class QWidget;

// Virtual-key codes, which is how shortcuts are stored. Digits and capital letters are their own codes; the keypad's
// digits and the function keys are in TeclaAtalho.
namespace Tecla {
enum : uint32_t {
    Nenhuma = 0,
    Backspace = 0x08,
    Tab = 0x09,
    Enter = 0x0D,
    Escape = 0x1B,
    Espaco = 0x20,
    PageUp = 0x21,
    PageDown = 0x22,
    End = 0x23,
    Home = 0x24,
    Esquerda = 0x25,
    Cima = 0x26,
    Direita = 0x27,
    Baixo = 0x28,
    Insert = 0x2D,
    Delete = 0x2E,
    Mais = 0x6B,   // on the keypad
    Menos = 0x6D,  // on the keypad
};
}

// A key going down, on its way to the control that has the focus.
struct MensagemTecla {
    MensagemTecla(QWidget& destino, const QKeyEvent& evento);

    bool Shift() const { return modificadores & ModificadorAtalho::Shift; }
    bool Alt() const { return modificadores & ModificadorAtalho::Alt; }
    bool Ctrl() const { return modificadores & ModificadorAtalho::Ctrl; }

    QWidget* controle;
    uint32_t tecla;         // Nenhuma for a key without a code above
    uint8_t modificadores;  // ModificadorAtalho bits
};

uint32_t GetTeclaVirtual(const QKeyEvent& evento);
uint8_t GetModificadores(const QKeyEvent& evento);

// A widget that also derives from this sees each key before the focused control does. The key is offered to the control
// and then to its parents, as far as the nearest dialog, page or panel.
class CCFPreTratadorTeclas {
public:
    // True consumes the key.
    virtual bool PreTrataTecla(const MensagemTecla& mensagem) = 0;

protected:
    ~CCFPreTratadorTeclas() = default;
};

enum class ClasseTecla {
    ProximoControle,
    ControleAnterior,
    ProximaPasta,
    PastaAnterior,
    Botao,
    Escape,
    Atalho,
    Outra,
};

ClasseTecla ClassificaTecla(const MensagemTecla& mensagem);

// A button that runs a command, which a check box or a radio button is not.
bool EhBotaoComando(const QWidget* controle);
