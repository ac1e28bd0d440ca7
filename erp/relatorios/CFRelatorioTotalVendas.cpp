/*
 * Sums the items of a period's coupons into one total per combination of the chosen dimensions,
 * then sends each total as a line. CarregaDados derives the dimensions from the chosen fields, and
 * SomaCupom builds a key from them for each item and adds the item to m_totais. Once the coupons
 * are read, AdicionaTotal turns each key back into records held in members, and AdicionaCampo
 * formats fields from those members. The dimension flags and the item filter must therefore be set
 * before the first coupon is read, and the members filled before a line is added.
 */
#include "erp/relatorios/CFRelatorioTotalVendas.h"

#include "data/access/CFBufferDados.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "erp/relatorios/FormatosRelatorio.h"
#include "erp/relatorios/LeituraCupons.h"

using namespace relatorio;

namespace {

namespace TC = TipoCampoRelatorio;
using Total = CCFRelatorioTotalVendas::REG_SUBORDINADOS;

// A view of the line being sent, which the table's functions read. All but the date are references
// to the report's members, so it must not outlive the call in AdicionaCampo that builds it.
struct Linha {
    uint32_t data;
    const _REG_CF_FILIALPS& filial;
    const _REG_CF_EMISSOR_ECFPS& ecf;
    const _REG_CF_VENDEDORPS& vendedor;
    const _REG_CF_CLIENTEPS& cliente;
    const CCFDadosProdutoServico& produto;
    const _REG_CF_UNIDADE_MEDIDAPS& unidade;
    const Total& total;
    const _REG_CF_PRODUTO_SERVICOPS& p() const { return produto.GetDados(); }
};

// 210, the ERP's code, needs the connection and is sent apart.
constexpr CampoRelatorio<Linha> kCampos[] = {
    {101, TC::Data, 12, [](const Linha& l) { return DataOuVazio(l.data); }},
    {102, TC::Texto, 6, [](const Linha& l) { return TextoDe(l.filial.szCodigo); }},
    {103, TC::Texto, 40, [](const Linha& l) { return TextoDe(l.filial.szNomeFantasia); }},
    {104, TC::Texto, 26, [](const Linha& l) { return TextoDe(l.ecf.szCodigo); }},
    {105, TC::Texto, 30, [](const Linha& l) { return TextoDe(l.ecf.szMarca); }},
    {106, TC::Texto, 22, [](const Linha& l) { return TextoDe(l.ecf.szModelo); }},
    {107, TC::Texto, 30, [](const Linha& l) { return TextoDe(l.ecf.szNumeroSerial); }},
    {108, TC::Texto, 26, [](const Linha& l) { return TextoDe(l.vendedor.szCodigo); }},
    {109, TC::Texto, 52, [](const Linha& l) { return TextoDe(l.vendedor.szNome); }},
    {111, TC::Texto, 52, [](const Linha& l) { return TextoDe(l.cliente.szNome); }},
    {112, TC::Texto, 20, [](const Linha& l) { return TextoDe(l.cliente.szCnpjCpf); }},
    {201, TC::Texto, 26, [](const Linha& l) { return TextoDe(l.p().szCodigoProdutoServico); }},
    {202, TC::Texto, 200, [](const Linha& l) { return l.produto.GetNomeProdutoServico(); }},
    {203, TC::Texto, 4, [](const Linha& l) { return TextoDe(l.unidade.szCodigo); }},
    {204, TC::Quantidade, 16, [](const Linha& l) { return Valor(l.total.quantidade, l.unidade.cCasasDecimais); }},
    {205, TC::Valor, 16, [](const Linha& l) { return Valor(l.total.precoMedio, 4); }},
    {206, TC::Valor, 16, [](const Linha& l) { return Valor(l.total.desconto); }},
    {207, TC::Valor, 16, [](const Linha& l) { return Valor(l.total.acrescimo); }},
    {208, TC::Valor, 16, [](const Linha& l) { return Valor(l.total.valorFinal); }},
    {209, TC::Valor, 16, [](const Linha& l) { return Valor(l.total.totalItens); }},
    {211, TC::Texto, 200, [](const Linha& l) { return l.produto.GetNomeProdutoServicoSemGrade(); }},
    {212, TC::Texto, 30, [](const Linha& l) { return TextoDe(l.p().szClassificacao); }},
    {213, TC::Texto, 8, [](const Linha& l) { return l.total.cfop; }},
};
constexpr uint16_t kCodigoERP = 210, kLarguraCodigoERP = 26;
// The value of cSituacaoItem that keeps an item out of the sums.
constexpr uint8_t kItemCancelado = 2;
// SomaCupom needs all three parts: the header for the key, the items to sum, and the customer data
// to identify a customer who has no record.
constexpr uint32_t kLeitura = LeituraCupom::Cabecalho | LeituraCupom::Itens | LeituraCupom::DadosCliente;

}  // namespace

// Works on a running total, so the average never needs the earlier items again. A total that
// starts at zero takes the first item's unit price as its average.
void CCFRelatorioTotalVendas::REG_SUBORDINADOS::Soma(const _REG_CF_CUPOM_ITEMPS& item) {
    const CURRENCY soma = item.vVlrTotalItem + totalItens;
    if (soma != 0) {
        // Must run before totalItens grows below, since the old total is the weight of the old
        // average. For example, 10.00 at a price of 5.00 followed by 30.00 at 3.00 gives (50 + 90)
        // / 40 = 3.50.
        const CURRENCY ponderado =
            MultiplicaCY(item.vVlrTotalItem, item.vVlrUnitario) + MultiplicaCY(totalItens, precoMedio);
        precoMedio = DoubleParaCY(CYParaDouble(ponderado) / CYParaDouble(soma));
    }
    quantidade += item.vQuantidade;
    desconto += item.vVlrTotalDesconto;
    acrescimo += item.vVlrTotalAcrescimo;
    valorFinal += item.vVlrFinalItem;
    totalItens += item.vVlrTotalItem;
    // The last item wins. When CFOP is part of the key the items of a total share one code;
    // otherwise field 213 was not chosen and this value is not a dimension.
    cfop = VeCampo(item.szCodigoCFOP);
}

// Resets the flags and totals first, so that a second load does not inherit dimensions or sums
// from the one before.
HRESULT CCFRelatorioTotalVendas::CarregaDados() {
    SetModoLote(false);
    m_dia = m_porFilial = m_porECF = m_porVendedor = m_porCliente = m_porProduto = m_porCFOP = false;
    const auto entre = [](uint16_t campo, uint16_t de, uint16_t ate) { return campo >= de && campo <= ate; };
    CF_RETORNA_SE_FALHA(ParaCadaCampoEscolhido([&](uint16_t campo) {
        // The flags accumulate over the fields, and one field is enough to split the sums by its
        // dimension. Choosing only 103 and 208 gives one line per branch with its final value.
        m_dia |= campo == 101;
        m_porFilial |= entre(campo, 102, 103);
        m_porECF |= entre(campo, 104, 107);
        m_porVendedor |= entre(campo, 108, 109);
        m_porCliente |= entre(campo, 111, 112);
        // Any field of the product sums per product, the ERP code, the name without grid and the class too.
        m_porProduto |= entre(campo, 201, 203) || entre(campo, 210, 213);
        // 213 also lies in the product range above, so choosing it splits the sums by product and
        // by CFOP together.
        m_porCFOP |= campo == 213;
    }));

    const auto& f = static_cast<const CCFDadosFiltroRelTotalVendas*>(GetFiltro())->GetDados();
    // The product, service and class go both to this filter and to the coupon search below: the
    // search picks coupons, while SomaCupom asks the filter about each item of a coupon.
    CF_RETORNA_SE_FALHA(m_filtroItens.Carrega(*GetConexoes(), f.ucDesconsiderarDemaisItens != 0, f.ulPonteiroProduto,
                                              f.ulPonteiroServico, f.ulPonteiroClasseProduto,
                                              f.ulPonteiroClasseServico));
    m_totais.clear();
    CF_RETORNA_SE_FALHA(ParaCadaCupom(*GetConexoes(),
                                      {.ulPonteiroEmissorECF = f.ulPonteiroECF,
                                       .ulDataMovimentacaoInicial = f.ulDataInicial,
                                       .ulDataMovimentacaoFinal = f.ulDataFinal,
                                       .ulPonteiroVendedor = f.ulPonteiroVendedor,
                                       .ulPonteiroFilial = f.ulPonteiroFilial,
                                       .ulPonteiroProdutoChave = f.ulPonteiroProduto,
                                       .ulPonteiroServicoChave = f.ulPonteiroServico,
                                       .ulPonteiroClasseProduto = f.ulPonteiroClasseProduto,
                                       .ulPonteiroClasseServico = f.ulPonteiroClasseServico,
                                       .cSituacao = kSituacoesEmitidas,
                                       .cTipoOrigem = kOrigensRelatorio},
                                      kLeitura, [&](const CCFDadosCupom& cupom) {
                                          SomaCupom(cupom);
                                          return S_OK;
                                      }));
    // The result of the last line is returned, and S_OK when there are no totals. A failure ends
    // the loop at the line that caused it.
    HRESULT hr = S_OK;
    for (const auto& [chave, total] : m_totais) {
        hr = AdicionaTotal(chave, total);
        CF_RETORNA_SE_FALHA(hr);
    }
    return hr;
}

// A dimension that was not chosen stays 0 or empty in the key, which is what merges its values.
// With only the branch chosen, coupons of branch 3 from two different days share the key whose
// filial is 3 and whose dia is 0.
void CCFRelatorioTotalVendas::SomaCupom(const CCFDadosCupom& cupom) {
    const _REG_CF_CUPOMPS& c = cupom.GetDados();
    REG_KEY chave{.dia = m_dia ? c.ulDataMovimentacao : 0,
                  .filial = m_porFilial ? c.ulPonteiroFilial : 0,
                  .ecf = m_porECF ? c.ulPonteiroEmissorECF : 0,
                  .vendedor = m_porVendedor ? c.ulPonteiroVendedor : 0,
                  .cliente = m_porCliente ? c.ulPonteiroCliente : 0};
    // Without a customer record the pointer is 0 for all such buyers, so the document number and
    // name from the coupon tell them apart. Names are cut to 51 characters, so buyers with the
    // same document and the same first 51 characters share a total.
    if (m_porCliente && c.ulPonteiroCliente == 0 && cupom.GetQuantidadeCliente() > 0) {
        const CCFDadosCupomDadosCliente& dados = cupom.GetRefCliente(0);
        chave.cnpjCpf = LeCampo(dados.GetDados().szCpfCnpj);
        chave.nome = dados.GetNomeCliente().substr(0, 51);
    }
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        const _REG_CF_CUPOM_ITEMPS& i = item.GetDados();
        if (i.cSituacaoItem == kItemCancelado || m_filtroItens.ItemDesconsiderado(i))
            continue;
        // The key is reused for all items of the coupon: the header part stays, and the product
        // and CFOP are set again for each item when they are dimensions.
        chave.produto = m_porProduto ? i.ulPonteiroProdutoServicoChave : 0;
        if (m_porCFOP)
            chave.cfop = LeCampo(i.szCodigoCFOP);
        // The first item of a key creates its total with zeros, which Soma relies on.
        m_totais[chave].Soma(i);
    }
}

// Clears the records first because they still hold the previous line. A pointer of 0 means the
// dimension was not chosen or the coupon has none, so its record stays empty and is not read.
HRESULT CCFRelatorioTotalVendas::AdicionaTotal(const REG_KEY& chave, const REG_SUBORDINADOS& total) {
    m_filial.Limpar();
    m_ecf.Limpar();
    m_vendedor.Limpar();
    m_cliente.Limpar();
    m_produto.Limpar();
    m_unidade.Limpar();
    SetModoLinhaSubordinada(false);
    m_data = chave.dia;
    CCFBufferDados& conexoes = *GetConexoes();
    if (chave.filial != 0)
        CF_RETORNA_SE_FALHA(conexoes.LeBufferFilial(chave.filial, &m_filial));
    if (chave.ecf != 0)
        CF_RETORNA_SE_FALHA(conexoes.LeBufferEmissorECF(chave.ecf, &m_ecf, 1));
    if (chave.vendedor != 0)
        CF_RETORNA_SE_FALHA(conexoes.LeBufferVendedor(chave.vendedor, &m_vendedor));
    if (chave.cliente != 0) {
        CF_RETORNA_SE_FALHA(conexoes.LeBufferCliente(chave.cliente, &m_cliente));
    } else if (!chave.cnpjCpf.empty() || !chave.nome.empty()) {
        // The coupon's own data is put into the customer record, so fields 111 and 112 need no
        // special case for unregistered customers.
        m_cliente.SetCnpjCpf(chave.cnpjCpf);
        m_cliente.SetNome(chave.nome);
    }
    if (chave.produto != 0) {
        CF_RETORNA_SE_FALHA(conexoes.LeBufferProdutoServico(chave.produto, &m_produto, 1));
        // The unit is reached through the product, so sums that are not split by product have
        // none. Its number of decimals also formats the quantity in field 204.
        if (const uint32_t unidade = m_produto.GetDados().ulPonteiroUnidadeMedida; unidade != 0)
            CF_RETORNA_SE_FALHA(conexoes.LeBufferUnidadeMedida(unidade, &m_unidade));
    }
    // Has to precede AdicionaLinha, since AdicionaCampo takes its values from members and not from
    // the arguments here.
    m_total = total;
    return AdicionaLinha();
}

HRESULT CCFRelatorioTotalVendas::AdicionaCampo(uint16_t campo, int32_t) {
    if (campo == kCodigoERP) {
        // A line without a product gets an empty code. Otherwise the code is asked for as of
        // today, not as of the day of the sale.
        const std::string codigo =
            m_produto.GetDados().ulPonteiroProdutoServicoChave == 0
                ? std::string()
                : m_produto.GetCodigoProdutoServicoTalvo(GetConexoes(), CCFDataEx::Hoje().GetData());
        return AdicionaString(campo, codigo, kLarguraCodigoERP, TC::Texto);
    }
    return AdicionaDaTabela<Linha>(kCampos, campo,
                                   {m_data, m_filial.GetDados(), m_ecf.GetDados(), m_vendedor.GetDados(),
                                    m_cliente.GetDados(), m_produto, m_unidade.GetDados(), m_total});
}
