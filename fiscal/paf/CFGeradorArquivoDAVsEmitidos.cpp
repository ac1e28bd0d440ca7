/*
 * Turns a list of DAVs into a signed text file: one D1 for the branch, a D2 for each DAV, a D3 for
 * each of its items and a D9 with the counts. GerarArquivo goes through the DAVs once and fills
 * two lists side by side, the D2 from the DAV and its buyer, the D3 through AdicionaItens, then
 * joins them sorted behind the D1. The D9 has to come last because it counts what was joined. A
 * branch, buyer or product that can't be read ends the run before GravaArquivo.
 */
#include "fiscal/paf/CFGeradorArquivoDAVsEmitidos.h"

#include "base/settings/Paths.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/LimpezaTexto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "fiscal/paf/CFLinhas.h"
#include "fiscal/paf/CamposPAF.h"

// The registers file has a D2 and a D3 too, which differ from these in widths and in rules.
namespace Leiaute {
namespace {

// clang-format off
constexpr auto kD1 = Fixo("D1", {
    {"CNPJ", Texto, 14}, {"IE", Texto, 14}, {"IM", Texto, 14}, {"Razão social", Texto, 50},
});
// The width counts the record type as well: the fields add up to 92, and the two letters of D1
// make it 94.
static_assert(kD1.Largura() == 94);

constexpr auto kD2 = Fixo("D2", {
    {"CNPJ", Texto, 14},
    {"Série", Texto, 20}, {"MF adicional", Letra, 1}, {"Tipo de ECF", Texto, 7}, {"Marca", Texto, 20}, {"Modelo", Texto, 20},
    {"COO do DAV", Numero, 6}, {"DAV", Numero, 13, Chave}, {"Data", Data, 8}, {"Título", Texto, 30}, {"Total", Valor, 8},
    {"COO do cupom", Numero, 6}, {"Caixa", Numero, 3}, {"Nome", Texto, 40}, {"CPF/CNPJ", TextoZeros, 14},
});
static_assert(kD2.Largura() == 212);

// Acréscimo is the one field that AdicionaItens gives no value, which Opcional allows. Values are
// matched to fields by name, so its call may list Unidade ahead of Quantidade although the layout
// has them the other way round.
constexpr auto kD3 = Fixo("D3", {
    {"DAV", Numero, 13, Chave}, {"Data", Data, 8}, {"Item", Numero, 3, Chave},
    {"Código", Texto, 14}, {"Descrição", Texto, 100}, {"Quantidade", Valor, 7}, {"Unidade", Texto, 3},
    {"Unitário", Valor, 8}, {"Desconto", Valor, 8}, {"Acréscimo", Valor, 8, Opcional}, {"Total", Valor, 14},
    {"Tributação", Letra, 1}, {"Alíquota", Valor, 4}, {"Cancelado", Letra, 1},
    {"Casas da quantidade", Numero, 1}, {"Casas do unitário", Numero, 1},
});
static_assert(kD3.Largura() == 196);

constexpr auto kD9 = Fixo("D9", {
    {"CNPJ", Texto, 14}, {"IE", Texto, 14}, {"Registros D2", Numero, 6}, {"Registros D3", Numero, 6},
});
static_assert(kD9.Largura() == 42);
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace {

bool AdicionaItens(const CCFDadosPVDAV& dav, CCFProdutosFiscais& produtos, CCFLinhas& linhas) {
    using Leiaute::ComDecimais;
    // Starts again for each DAV and counts cancelled items too, so the number in a D3 is the
    // item's position in the DAV's list.
    int numero = 0;
    for (const CCFDadosPVDAVItem& dados : dav.GetRefListaItem()) {
        const _REG_CF_PVDAV_ITEMPS& item = dados.GetDados();
        const ProdutoFiscal* produto = produtos.Le(item.ulPonteiroProdutoServicoChave);
        if (produto == nullptr)
            return false;
        // One number of places serves the unit price, the discount and the total, and goes into
        // the line as Casas do unitário. The quantity has its own. The rate is written as 0 when
        // TemAliquota says that the item's tax situation has none.
        const uint8_t casas = produto->decimaisValor;
        // clang-format off
        linhas.Adiciona<Leiaute::kD3>(
            "DAV"_c = dav.GetNumeroSequencial(), "Data"_c = item.ulDataInclusao, "Item"_c = ++numero,
            "Código"_c = produto->codigo, "Descrição"_c = produto->nome, "Unidade"_c = produto->unidade,
            "Quantidade"_c = ComDecimais{item.vQuantidade, produto->decimaisQuantidade},
            "Unitário"_c = ComDecimais{item.vVlrUnitario, casas},
            "Desconto"_c = ComDecimais{item.vVlrDescontoUnitario, casas},
            "Total"_c = ComDecimais{item.vVlrTotalItem, casas},
            "Tributação"_c = item.cSituacaoTributaria,
            "Alíquota"_c = TemAliquota(item.cSituacaoTributaria) ? item.vAliquota : 0,
            "Cancelado"_c = SimOuNao((item.cSituacaoItem & SituacaoItemPVDAV::CancelamentoGravado) != 0),
            "Casas da quantidade"_c = produto->decimaisQuantidade, "Casas do unitário"_c = casas);
        // clang-format on
    }
    return true;
}

}  // namespace

bool CCFGeradorArquivoDAVsEmitidos::GerarArquivo(const CCFDadosEmissorECF* ecf, const CCFArray<CCFDadosPVDAV>* davs,
                                                 uint32_t dataInicial, uint32_t dataFinal) {
    // The dates filter no DAV: they name the file through GetNomeArquivo, and the final one also
    // goes to the product reader.
    m_periodo = {dataInicial, dataFinal};
    CCFBufferDados& dados = *GetConexoes();
    CCFDadosFilial filial;
    if (Failed(dados.LeBufferFilial(ecf->GetPonteiroFilial(), &filial)))
        return false;
    const auto cnpj = "CNPJ"_c = SomenteNumeros(filial.GetCnpjCpf());

    CCFProdutosFiscais produtos(dados, dataFinal);
    CCFLinhas cabecalhos, itens;
    for (const CCFDadosPVDAV& dav : *davs) {
        Comprador comprador;
        if (!LeComprador(dados, dav, &comprador) || !AdicionaItens(dav, produtos, itens))
            return false;
        cabecalhos.Adiciona<Leiaute::kD2>(
            cnpj, CamposECFCompletos(*ecf), "COO do DAV"_c = dav.GetNumeroCOOCNF(), "DAV"_c = dav.GetNumeroSequencial(),
            "Data"_c = dav.GetDataGravacao(), "Título"_c = dav.GetTitulo(), "Total"_c = dav.GetVlrTotalAPagar(),
            "COO do cupom"_c = dav.GetNumeroCOOCF(), "Caixa"_c = ecf->GetDados().usNroCaixa, "Nome"_c = comprador.nome,
            "CPF/CNPJ"_c = comprador.cpfCnpj);
    }

    CCFLinhas linhas;
    linhas.Adiciona<Leiaute::kD1>(cnpj, "IE"_c = SomenteNumeros(filial.GetInscricaoEstadual()),
                                  "IM"_c = SomenteNumeros(filial.GetInscricaoMunicipal()),
                                  "Razão social"_c = filial.GetRazaoSocial());
    // Sorted by the fields marked Chave, the D2 by DAV number and the D3 by DAV number and then
    // item, whatever order the caller's list had.
    linhas.Anexa(std::move(cabecalhos.Ordena<Leiaute::kD2>()));
    linhas.Anexa(std::move(itens.Ordena<Leiaute::kD3>()));
    linhas.Adiciona<Leiaute::kD9>(cnpj, "IE"_c = filial.GetInscricaoEstadual(),
                                  "Registros D2"_c = linhas.GetQuantidade("D2"),
                                  "Registros D3"_c = linhas.GetQuantidade("D3"));
    return GravaArquivo(linhas, Assinatura::EAD);
}

std::string CCFGeradorArquivoDAVsEmitidos::GetNomeArquivo() {
    return ConcatenaPath(GetDiretorioDestino(), Formata("DAV_Emitidos_%s_%s.txt", FormataDataAMD(m_periodo.inicio, ""),
                                                        FormataDataAMD(m_periodo.fim, "")));
}
