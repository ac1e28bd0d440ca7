#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "printer/RegistrosImpressora.h"

// Fills the record of the last Z reduction from a maker's reply. Nothing here passes the end of an array of the record,
// and a piece that the reply lacks leaves its member as it was.
namespace LeituraReducaoZ {

using Dados = REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z;

// Where a piece of the reply goes; pieces count from 0. The member's type says how it is read.
struct Campo {
    size_t pedaco;
    std::variant<CURRENCY Dados::*, uint32_t Dados::*, uint16_t Dados::*> membro;
};

void LeCampos(const std::vector<std::string>& pedacos, std::span<const Campo> campos, Dados& dados);

// Whether the reply has each piece that the fields or the list name, and each is a counter or a total
// (EhContadorDaResposta). A reply that the library cut short, or one damaged on its way, would otherwise be filed as a
// reduction of zeros or of other numbers.
bool SaoContadores(const std::vector<std::string>& pedacos, std::span<const Campo> campos);
bool SaoContadores(const std::vector<std::string>& pedacos, std::initializer_list<size_t> indices);

// Empty when the reply has no such piece.
std::string_view Pedaco(const std::vector<std::string>& pedacos, size_t indice);

// Both texts are groups of four digits.
void LeContadores(std::string_view naoFiscais, std::string_view relatorios, Dados& dados);

// Amounts are groups of 14 digits, one for each rate or name. Zero rates and empty names are unused slots.
void LeAliquotas(std::string_view aliquotas, size_t larguraAliquota, std::string_view valores, Dados& dados);
void LeNaoFiscais(const std::vector<std::string>& nomes, std::string_view valores, Dados& dados);

// Pairs the rate totalisers, in order, with the programmed rates that are not zero.
void MarcaISSQN(const REG_PXPRINT_LISTA_ALIQUOTAS& programadas, Dados& dados);

// False when the record has no room for it.
bool IncluiAliquota(CURRENCY aliquota, CURRENCY valor, bool issqn, Dados& dados);
bool IncluiNaoFiscal(std::string_view nome, CURRENCY valor, Dados& dados);

}  // namespace LeituraReducaoZ
