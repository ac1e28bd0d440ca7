// Price tables, and the unit price of a sale.

#include "data/services/talvo/CalculoPreco.h"
#include "data/services/talvo/Consulta.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"

namespace {

using Tabelas = Consulta<&CCFArqBufferTabPreco::tabelas>;

// Decides whether a price table meets the filter. The validity limit is always checked, with no
// option to turn it off, so an expired table is never found by code or listed.
bool VerificaFiltroTabelaPreco(uint32_t posicao, const REG_CF_TABELA_PRECO& tabela,
                               const _REG_CF_FILTRO_TABELA_PRECOPS& filtro) {
    return !tabela.ucExcluido && Atende(filtro.ulPonteiroTabelaPreco, posicao) &&
           Atende(filtro.cTipoProdutoServico, tabela.cTipoProdutoServico) &&
           Atende(filtro.ulPonteiroTalvoTabelaPreco, tabela.ulPonteiroTalvoTabelaPreco) &&
           AtendeCodigo(filtro.szCodigoTabelaPreco, tabela.szCodigoTabelaPreco) &&
           EstaValido(tabela.ulDataValidadeLimite);
}

// Reads a table's items from their own file, by the start position and count that the table's
// record keeps.
HRESULT LeTabelaPrecoItem(CCFArqBufferTabPreco& arquivos, const REG_CF_TABELA_PRECO& reg,
                          _REG_CF_TABELA_PRECOPS* tabela) {
    return LeFilhos(arquivos.itens, reg.ulPonteiroItens, reg.ulQuantidadeItens, tabela,
                    &_REG_CF_TABELA_PRECOPS::pItens);
}

}  // namespace

// The same code is looked up within one type, so product and service tables are told apart.
HRESULT CServidorConexaoTalvo::ExisteTabelaPreco(uint8_t tipoProdutoServico, std::string_view codigo,
                                                 _REG_CF_TABELA_PRECOPS* tabela, uint8_t tipoLeitura) {
    _REG_CF_FILTRO_TABELA_PRECOPS filtro{.cTipoProdutoServico = tipoProdutoServico};
    GravaCampo(filtro.szCodigoTabelaPreco, codigo);
    return PrimeiroDe(this, &CServidorConexaoTalvo::BuscaTabelasPreco, filtro, tabela, tipoLeitura);
}

// Reads by position without going through VerificaFiltroTabelaPreco, so the validity test made
// there does not apply to this reading.
HRESULT CServidorConexaoTalvo::LeTabelaPreco(uint32_t ponteiro, _REG_CF_TABELA_PRECOPS* tabela, uint8_t tipoLeitura) {
    return Tabelas(*this).Le(ponteiro, tabela, SePedidos(tipoLeitura, LeTabelaPrecoItem));
}

HRESULT CServidorConexaoTalvo::BuscaTabelasPreco(const _REG_CF_FILTRO_TABELA_PRECOPS& filtro,
                                                 _REG_CF_LISTA_TABELA_PRECOPS* lista, uint8_t tipoLeitura) {
    return Tabelas(*this).Busca(lista, ComFiltro(VerificaFiltroTabelaPreco, filtro),
                                SePedidos(tipoLeitura, LeTabelaPrecoItem));
}

HRESULT CServidorConexaoTalvo::GetPrecoUnitarioVenda(uint32_t filial, uint32_t chaveProduto, uint32_t tabelaPreco,
                                                     _REG_CF_TABELA_PRECO_VALORPS* valor) {
    *valor = {};
    // The calculation belongs to one branch and lives for this call only.
    CCalculoPreco calculo(*this, filial);
    // Abrir must succeed before Calcula, since it prepares the table to be used. If it fails, the
    // caller keeps the zeroed value and must go by the returned result, not by a price of 0.
    CF_RETORNA_SE_FALHA(calculo.Abrir(tabelaPreco));
    return calculo.Calcula(chaveProduto, valor);
}
