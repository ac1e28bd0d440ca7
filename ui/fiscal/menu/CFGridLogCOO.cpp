/*
 * Defines the columns of the COO log grid, each pairing its heading, width, alignment and kind
 * with a function that makes the cell's text from a record. The base receives the columns first;
 * the list is a member, built after the base, so its address is handed over in the constructor's
 * body.
 */
#include "ui/fiscal/menu/CFGridLogCOO.h"

#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/text/Descricoes.h"

namespace {

using enum AlinhamentoColuna;

// Text with two decimals, in step with the 2 that the value columns declare.
std::string ComoValor(CURRENCY valor) {
    return FormataValorDecimais(valor, 2);
}

}  // namespace

// clang-format off
CCFGridLogCOO::CCFGridLogCOO() : CCFGridLista("GridLogCOO", {
    {{"Data", 60, Centro, TipoColuna::Data}, [](auto& log) { return CCFDataEx(log.GetDataRegistro()).GetData("/"); }},
    {{"Hora", 60, Centro, TipoColuna::Texto}, [](auto& log) { return CCFDataEx(0, log.GetHoraRegistro()).GetHora(":"); }},
    {{"COO", 60, Direita, TipoColuna::Numero}, [](auto& log) { return std::to_string(log.GetNumeroCOO()); }},
    {{"Tipo COO", 150, Esquerda, TipoColuna::Texto}, [](auto& log) { return GetDescricaoTipoOperacao(log.GetTipoOperacao()); }},
    {{"Venda Bruta Atual", 100, Direita, TipoColuna::Valor, 2}, [](auto& log) { return ComoValor(log.GetVendaBrutaAtual()); }},
    {{"Grande Total", 90, Direita, TipoColuna::Valor, 2}, [](auto& log) { return ComoValor(log.GetGrandeTotal()); }},
    {{"Venda Bruta Última Red. Z", 150, Direita, TipoColuna::Valor, 2}, [](auto& log) { return ComoValor(log.GetVendaBrutaUltimaRedZ()); }},
}) {
    // clang-format on
    SetListaRegistros(&m_lista);
}
