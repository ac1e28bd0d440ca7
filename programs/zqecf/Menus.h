#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/records/empresa/CFDadosUsuarioPermissao.h"

class CCFBaseParaRotinas;

// The right that a screen asks of the user: one of the permissions, or kQualquerUsuario.
using DireitoUsuario = uint8_t _REG_CF_USUARIO_PERMISSAOPS::*;
inline constexpr DireitoUsuario kQualquerUsuario = nullptr;

// What an item asks of the user: one right (or none, kQualquerUsuario), or any one of a list of rights, which must
// outlive the table.
class DireitosItem {
public:
    constexpr DireitosItem(DireitoUsuario direito) : m_direito(direito) {}
    template <size_t N>
    constexpr DireitosItem(const DireitoUsuario (&qualquerUm)[N]) : m_qualquerUm(qualquerUm) {}

    bool Permite(const _REG_CF_USUARIO_PERMISSAOPS& direitos) const;

private:
    DireitoUsuario m_direito = kQualquerUsuario;
    std::span<const DireitoUsuario> m_qualquerUm;
};

// Where an item goes: a menu of the bar, or a submenu of one, which appears where the table first names it.
struct LugarMenu {
    constexpr LugarMenu(const char* menu) : menu(menu) {}
    constexpr LugarMenu(const char* menu, const char* submenu) : menu(menu), submenu(submenu) {}

    std::string_view menu;
    std::string_view submenu;  // empty for the menu itself
};

// One line of the main window's menus. Menus.cpp holds the table.
struct ItemMenu {
    LugarMenu menu;            // menus appear in the order in which the table first names them
    std::string_view legenda;  // with its mnemonic; "-" is a separator
    DireitosItem direito;      // without it the item is shown disabled
    // Runs the screen for the logged-in user, on the program's connection.
    void (*abre)(CCFBaseParaRotinas& sessao);
    std::string_view icone = {};   // a freedesktop.org icon name, which also puts the item on the tool bar
    std::string_view teclas = {};  // its key combinations in the main window, as "Ctrl+M; Ctrl+Num+-"
    // Whether the company has what the screen works on; without it the item is shown disabled. Null is always.
    bool (*oferece)(CCFBaseParaRotinas& sessao) = nullptr;
};

std::span<const ItemMenu> GetItensMenu();

// For the table: the records of a register, as its look-up lists them; a failed read is told, not fatal.
template <class T>
void Consulta(CCFBaseParaRotinas& sessao);
// The products or the services (TipoProdutoServico), with their prices in the branch of the user's first.
template <char tipo>
void ConsultaProdutos(CCFBaseParaRotinas& sessao);

// For the table: runs a dialog that is built without arguments and started for the company (a CCFDialogEx).
template <class Dialogo>
void Tela(CCFBaseParaRotinas& sessao) {
    Dialogo dialogo;
    dialogo.InicializaDlgCom(sessao, true);
    dialogo.DoModal();
}
