/*
 * Reads the period's DAVs from the server and gives each a D2, a D3 for each item and a D4 for
 * each logged change. The three kinds are collected in separate lists over one pass, and only when
 * every DAV has succeeded are they sorted and appended to m_linhas, D2 first. CamposItem builds
 * what D3 and D4 have in common. The printer of a D2 comes from LeECFDoDAV, which keeps each day's
 * log in m_ecfPorDiaECOO so that it is read once. m_produtos has to be filled before
 * AdicionaLinhasD is called.
 */
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "fiscal/paf/CamposPAF.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kD2 = Fixo("D2", {
    {"CNPJ", TextoZeros, 14},
    {"Série", Texto, 20}, {"MF adicional", Letra, 1}, {"Tipo de ECF", Texto, 7}, {"Marca", Texto, 20}, {"Modelo", Texto, 20},
    {"COO do DAV", Numero, 9}, {"DAV", Numero, 13, Chave}, {"Data", Data, 8}, {"Título", Texto, 30}, {"Total", Valor, 8},
    {"COO do cupom", Numero, 9}, {"Caixa", Numero, 3}, {"Nome", Texto, 40}, {"CPF/CNPJ", TextoZeros, 14},
});
// Six more than the D2 of the issued-DAVs file, since both COOs take 9 digits here instead of 6.
static_assert(kD2.Largura() == 218);

constexpr auto kD3 = Fixo("D3", {
    {"DAV", Numero, 13, Chave}, {"Data", Data, 8}, {"Item", Numero, 3, Chave},
    {"Código", Texto, 14}, {"Descrição", Texto, 100}, {"Quantidade", Valor, 7}, {"Unidade", Texto, 3},
    {"Unitário", Valor, 8}, {"Desconto", Valor, 8}, {"Acréscimo", Valor, 8, Opcional}, {"Total", Valor, 14},
    {"Tributação", Letra, 1}, {"Alíquota", Valor, 4}, {"Cancelado", Letra, 1},
    {"Casas da quantidade", Numero, 1}, {"Casas do unitário", Numero, 1},
});
static_assert(kD3.Largura() == 196);

// The D3 without Item (3) and with Hora (6) and Alteração (1): 196 - 3 + 7 = 200. The key has the
// day and the hour in place of an item number, so a DAV's changes come in order of time.
constexpr auto kD4 = Fixo("D4", {
    {"DAV", Numero, 13, Chave}, {"Data", Data, 8, Chave}, {"Hora", Hora, 6, Chave},
    {"Código", Texto, 14}, {"Descrição", Texto, 100}, {"Quantidade", Valor, 7}, {"Unidade", Texto, 3},
    {"Unitário", Valor, 8}, {"Desconto", Valor, 8}, {"Acréscimo", Valor, 8, Opcional}, {"Total", Valor, 14},
    {"Tributação", Letra, 1}, {"Alíquota", Valor, 4}, {"Cancelado", Letra, 1},
    {"Casas da quantidade", Numero, 1}, {"Casas do unitário", Numero, 1}, {"Alteração", Letra, 1},
});
static_assert(kD4.Largura() == 200);
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace {

char GetTipoAlteracao(uint8_t tipo) {
    switch (tipo) {
        case TipoAlteracaoPVDAV::Inclusao: return 'I';
        case TipoAlteracaoPVDAV::Cancelamento: return 'A';
        case TipoAlteracaoPVDAV::Exclusao: return 'E';
        // A type outside the three gives a blank, and the line is still written.
        default: return ' ';
    }
}

// `item` is the record of an item or of a change to one, which name their fields alike.
auto CamposItem(const CCFDadosPVDAV& dav, const auto& item, const ProdutoFiscal& produto) {
    using Leiaute::ComDecimais;
    // The description is nomeSemGrade, the total is vVlrFinalItem and the rate goes out as
    // recorded. The D3 of the issued-DAVs file takes nome, vVlrTotalItem and a rate that may be
    // set to 0, so the two can't share this code without changing one of the files.
    const uint8_t casas = produto.decimaisValor;
    // clang-format off
    return std::tuple(
        "DAV"_c = dav.GetNumeroSequencial(),
        "Código"_c = produto.codigo, "Descrição"_c = produto.nomeSemGrade, "Unidade"_c = produto.unidade,
        "Quantidade"_c = ComDecimais{item.vQuantidade, produto.decimaisQuantidade},
        "Unitário"_c = ComDecimais{item.vVlrUnitario, casas},
        "Desconto"_c = ComDecimais{item.vVlrDescontoUnitario, casas},
        "Total"_c = ComDecimais{item.vVlrFinalItem, casas},
        "Tributação"_c = item.cSituacaoTributaria, "Alíquota"_c = item.vAliquota,
        "Cancelado"_c = SimOuNao((item.cSituacaoItem & SituacaoItemPVDAV::CancelamentoGravado) != 0),
        "Casas da quantidade"_c = produto.decimaisQuantidade, "Casas do unitário"_c = casas);
    // clang-format on
}

bool AdicionaLinhasD3(const CCFDadosPVDAV& dav, CCFProdutosFiscais& produtos, CCFLinhas& linhas) {
    int numero = 0;
    for (const CCFDadosPVDAVItem& dados : dav.GetRefListaItem()) {
        const _REG_CF_PVDAV_ITEMPS& item = dados.GetDados();
        const ProdutoFiscal* produto = produtos.Le(item.ulPonteiroProdutoServicoChave);
        if (produto == nullptr)
            return false;
        linhas.Adiciona<Leiaute::kD3>(CamposItem(dav, item, *produto), "Data"_c = item.ulDataInclusao,
                                      "Item"_c = ++numero);
    }
    return true;
}

// A DAV with an empty log adds no D4 and still succeeds.
bool AdicionaLinhasD4(const CCFDadosPVDAV& dav, CCFProdutosFiscais& produtos, CCFLinhas& linhas) {
    for (const CCFDadosPVDAVLog& dados : dav.GetRefListaLog()) {
        const _REG_CF_PVDAV_LOGPS& log = dados.GetDados();
        const ProdutoFiscal* produto = produtos.Le(log.ulPonteiroProdutoServicoChave);
        if (produto == nullptr)
            return false;
        linhas.Adiciona<Leiaute::kD4>(CamposItem(dav, log, *produto), "Data"_c = log.ulDataAlteracao,
                                      "Hora"_c = log.ulHoraAlteracao,
                                      "Alteração"_c = GetTipoAlteracao(log.cTipoAlteracao));
    }
    return true;
}

}  // namespace

bool CCFGeradorArquivoRegistrosPAF::AdicionaLinhasD() {
    constexpr uint16_t kPartes = LeituraPVDAV::Cabecalho | LeituraPVDAV::Itens | LeituraPVDAV::Titulo |
                                 LeituraPVDAV::Log | LeituraPVDAV::DadosCliente;
    // Chosen by the day of recording, the same one that the D2 prints as Data, and not by the day
    // of printing or of sale.
    const _REG_CF_FILTRO_PVDAVPS filtro{.ulDataInicialGravacao = m_periodo.inicio,
                                        .ulDataFinalGravacao = m_periodo.fim,
                                        .ulPonteiroFilial = m_parametros.ulPonteiroFilial,
                                        .cTipoPVDAV = TipoPVDAV::DAV | TipoPVDAV::DAVOS};
    CCFArray<CCFDadosPVDAV> davs;
    if (!FoiAtendida(*GetConexoes(), GetConexoes()->BuscaPVDAV(filtro, &davs, kPartes)))
        return false;
    CCFLinhas d2, d3, d4;
    for (const CCFDadosPVDAV& dav : davs) {
        if (!AdicionaLinhasD2(dav, d2) || !AdicionaLinhasD3(dav, *m_produtos, d3) ||
            !AdicionaLinhasD4(dav, *m_produtos, d4))
            return false;
    }
    m_linhas.Anexa(std::move(d2.Ordena<Leiaute::kD2>()));
    m_linhas.Anexa(std::move(d3.Ordena<Leiaute::kD3>()));
    m_linhas.Anexa(std::move(d4.Ordena<Leiaute::kD4>()));
    return true;
}

bool CCFGeradorArquivoRegistrosPAF::AdicionaLinhasD2(const CCFDadosPVDAV& dav, CCFLinhas& linhas) {
    Comprador comprador;
    CCFDadosEmissorECF ecf;
    if (!LeComprador(*GetConexoes(), dav, &comprador) || !LeECFDoDAV(dav, &ecf))
        return false;
    // The printer's fields come from an empty record unless the DAV was printed, and Caixa is 0
    // unless it was sold. A DAV sold without being printed therefore shows the till number but not
    // the printer.
    const bool impresso = dav.GetNumeroCOOCNF() != 0;
    const bool vendido = dav.GetNumeroCOOCF() != 0;
    linhas.Adiciona<Leiaute::kD2>("CNPJ"_c = m_cnpj, CamposECFCompletos(impresso ? ecf : CCFDadosEmissorECF()),
                                  "COO do DAV"_c = dav.GetNumeroCOOCNF(), "DAV"_c = dav.GetNumeroSequencial(),
                                  "Data"_c = dav.GetDataGravacao(), "Título"_c = dav.GetTitulo(),
                                  "Total"_c = dav.GetVlrTotalAPagar(), "COO do cupom"_c = dav.GetNumeroCOOCF(),
                                  "Caixa"_c = vendido ? ecf.GetDados().usNroCaixa : 0, "Nome"_c = comprador.nome,
                                  "CPF/CNPJ"_c = comprador.cpfCnpj);
    return true;
}

// The printer that sold it, else the one that printed it. A DAV keeps only the COO, so the log has to tell.
bool CCFGeradorArquivoRegistrosPAF::LeECFDoDAV(const CCFDadosPVDAV& dav, CCFDadosEmissorECF* ecf) {
    // The sale comes before the printing: with 1200 as the coupon's COO and 1150 as the DAV's own,
    // 1200 is looked up.
    const uint32_t coo = dav.GetNumeroCOOCF() != 0 ? dav.GetNumeroCOOCF() : dav.GetNumeroCOOCNF();
    const uint32_t dia = dav.GetDataEmissaoCF() != 0 ? dav.GetDataEmissaoCF() : dav.GetDataEmissaoCNF();
    if (coo == 0)
        return true;

    // try_emplace adds an empty map for a day not seen before, and novo tells that day from one
    // already read, even one whose log had no entries.
    const auto [doDia, novo] = m_ecfPorDiaECOO.try_emplace(dia);
    if (novo) {
        CCFArray<CCFDadosControleEmissorECF> log;
        if (Failed(GetConexoes()->BuscaLogCOO({.ulDataInicio = dia, .ulDataFinal = dia}, &log)))
            return false;
        // The first entry of a COO in the day's log is kept when the number turns up again.
        for (const CCFDadosControleEmissorECF& entrada : log)
            doDia->second.try_emplace(entrada.GetDados().ulNumeroCOO, entrada.GetDados().ulPonteiroECF);
    }
    // A COO missing from the log gives 0 here. That is no error: ecf stays as the caller passed
    // it, empty.
    const uint32_t ponteiro = doDia->second[coo];
    return ponteiro == 0 || Succeeded(GetConexoes()->LeBufferEmissorECF(ponteiro, ecf, LeituraCadastro::Cabecalho));
}
