#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Codigos.h"
#include "base/Tipos.h"
#include "data/records/CFArray.h"

class CCFDadosAtalho;
class CCFDadosProdutoServico;
class CCFDadosProdutoServicoICMS;
class CCFDadosProdutoServicoIPI;
class CCFDadosProdutoServicoISS;
class CCFDadosProdutoServicoInfoExtra;
class CCFDadosProdutoServicoInfoFiscal;
class CCFDadosProdutoServicoPisCofins;
struct _REG_CF_TEXTOPS;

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

// The tax situations (CST) under which PIS and COFINS are due.
namespace CSTPisCofins {
enum : uint16_t { AliquotaBasica = 1, AliquotaDiferenciada = 2, PorUnidade = 3, Substituicao = 5 };
}

// Routines without state that the rules, the services and the screens share.
class CCFRotinasAuxiliares {
public:
    // ---- The entry of a product that applies to a branch or municipality: its own, else one for all. The output is
    // cleared when there is none, and when the branch, municipality or state is not given.

    // An entry of the branch comes before one of the state.
    static void GetAliquotaICMS(uint32_t filial, std::string_view uf, const CCFDadosProdutoServico* produto,
                                CCFDadosProdutoServicoICMS* icms);
    static void GetAliquotaIPI(uint32_t filial, const CCFDadosProdutoServico* produto, CCFDadosProdutoServicoIPI* ipi);
    static void GetAliquotaISS(uint32_t municipio, const CCFDadosProdutoServico* produto,
                               CCFDadosProdutoServicoISS* iss);
    // Among the entries in force on the date; 0 is today.
    static void GetAliquotaPIS(uint32_t filial, uint32_t data, const CCFDadosProdutoServico* produto,
                               CCFDadosProdutoServicoPisCofins* pis);
    static void GetAliquotaCOFINS(uint32_t filial, uint32_t data, const CCFDadosProdutoServico* produto,
                                  CCFDadosProdutoServicoPisCofins* cofins);
    // Of several entries for all branches these two take the last, where the others take the first.
    static void GetInfoFiscalFilial(uint32_t filial, const CCFDadosProdutoServico* produto,
                                    CCFDadosProdutoServicoInfoFiscal* info);
    static void GetInfoExtraFilial(uint32_t filial, const CCFDadosProdutoServico* produto,
                                   CCFDadosProdutoServicoInfoExtra* info);

    static char GetSituacaoTributariaISSQN() { return SituacaoTributaria::Servico; }
    // With four decimals. The CST says whether the rate is per cent of the base, money per unit, or not due.
    static CURRENCY CalculaPisCofins(uint16_t cst, CURRENCY aliquota, CURRENCY base, CURRENCY quantidade);

    // ---- Texts

    // Not padded, and a byte from 0x80 on has six F in front. An empty text gives "0".
    static std::string ConverteParaHexadecimal(std::string_view texto);
    // Scrambled by the date and the number, in hexadecimal.
    static std::string GetVendaBrutaCriptografada(CURRENCY valor, uint32_t data, uint32_t numero);
    static std::string GetNumeroSerialCriptografado(std::string_view serial, uint32_t data, uint32_t numero);

    static std::string RegToString(const _REG_CF_TEXTOPS& registro);
    // Overwrites the record, which then owns a block: keep it in a CCFDono.
    static HRESULT StringToReg(std::string_view texto, _REG_CF_TEXTOPS* registro);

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
