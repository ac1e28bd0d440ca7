#pragma once

#include <cstdint>
#include <string>

#include "data/records/CFArray.h"

class CCFDadosAtalho;

// The virtual-key codes that a shortcut may use, besides the digits and the capital letters, which are their own codes.
namespace TeclaAtalho {
enum : uint8_t {
    Nenhuma = 0,
    Numpad0 = 0x60,
    Numpad9 = 0x69,
    F1 = 0x70,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12
};
}

// Routines without state that the rules, the services and the screens share.
class CCFRotinasAuxiliares {
public:
    // ---- Keyboard shortcuts. An unknown screen or command has no commands, no text and no key.

    static void GetListaTelas(CCFArray<uint32_t>* telas);
    static void GetListaComandos(uint32_t tela, CCFArray<uint32_t>* comandos);
    static std::string GetDescricaoTela(uint32_t tela);
    static std::string GetDescricaoComando(uint32_t comando);

    // Gives the shortcut the default key of its screen and command.
    static void RestaurarAtalho(CCFDadosAtalho* atalho);
    // "Ctrl+Shift+F5"
    static std::string AtalhoToString(const CCFDadosAtalho* atalho);

    static bool EhTeclaNumero(uint32_t tecla) { return tecla >= '0' && tecla <= '9'; }
    static bool EhTeclaAlfabetica(uint32_t tecla) { return tecla >= 'A' && tecla <= 'Z'; }
    static bool EhTeclaAlfanumerica(uint32_t tecla) { return EhTeclaNumero(tecla) || EhTeclaAlfabetica(tecla); }
    static bool EhTeclaNumpad(uint32_t tecla) { return tecla >= TeclaAtalho::Numpad0 && tecla <= TeclaAtalho::Numpad9; }
    static bool EhTeclaFuncao(uint32_t tecla) { return tecla >= TeclaAtalho::F1 && tecla <= TeclaAtalho::F12; }
    static bool EhTeclaValida(uint32_t tecla) {
        return EhTeclaAlfanumerica(tecla) || EhTeclaNumpad(tecla) || EhTeclaFuncao(tecla);
    }
};
