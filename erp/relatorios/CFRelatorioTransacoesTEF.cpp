/*
 * Walks the coupons of the filter and writes a row for each card entry found in their payments,
 * while the coupons are being read. CarregaDados decides from the chosen fields which registers
 * are needed and passes each coupon to AdicionaCupom, which fills m_documento, m_formaPagto and
 * m_tef and calls AdicionaLinha. The two field methods look a field up in one of the tables and
 * format it from those members, so what the members hold at the call to AdicionaLinha is what the
 * row can show.
 */
#include "erp/relatorios/CFRelatorioTransacoesTEF.h"

#include "base/text/Descricoes.h"
#include "data/access/CFBufferDados.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "erp/relatorios/FormatosRelatorio.h"
#include "erp/relatorios/LeituraCupons.h"

using namespace relatorio;

namespace {

namespace TC = TipoCampoRelatorio;

// References into the records of a DocumentoRelatorio, so that the table functions can reach the
// fields directly. The source must stay alive and unchanged while this is in use.
struct Documento {
    const _REG_CF_CUPOMPS& cupom;
    const _REG_CF_EMISSOR_ECFPS& ecf;
    const _REG_CF_FILIALPS& filial;
    const _REG_CF_VENDEDORPS& vendedor;
    const _REG_CF_CLIENTEPS& cliente;

    explicit Documento(const DocumentoRelatorio& d)
        : cupom(d.cupom.GetDados()),
          ecf(d.ecf.GetDados()),
          filial(d.filial.GetDados()),
          vendedor(d.vendedor.GetDados()),
          cliente(d.cliente.GetDados()) {}
};
struct Transacao {
    const _REG_CF_FORMA_PAGAMENTOPS& forma;
    const _REG_CF_CUPOM_TEFPS& tef;
};

// Fields 101 to 104 come from the coupon itself and need no further read. From 105 on they depend
// on the registers loaded by m_grupos, so a number added here must also enter the matching range
// in CarregaDados.
constexpr CampoRelatorio<Documento> kCamposCupom[] = {
    {101, TC::Data, 12, [](const Documento& d) { return Data(d.cupom.ulDataMovimentacao); }},
    {102, TC::Data, 12, [](const Documento& d) { return Data(d.cupom.ulDataEmissao); }},
    {103, TC::Texto, 12, [](const Documento& d) { return Hora(d.cupom.ulHoraEmissao); }},
    {104, TC::Valor, 16, [](const Documento& d) { return Valor(d.cupom.vVlrTotalAPagar); }},
    {105, TC::Texto, 10, [](const Documento& d) { return TextoDe(d.ecf.szCodigo); }},
    {106, TC::Texto, 30, [](const Documento& d) { return TextoDe(d.ecf.szMarca); }},
    {107, TC::Texto, 22, [](const Documento& d) { return TextoDe(d.ecf.szModelo); }},
    {108, TC::Texto, 30, [](const Documento& d) { return TextoDe(d.ecf.szNumeroSerial); }},
    {109, TC::Texto, 6, [](const Documento& d) { return TextoDe(d.filial.szCodigo); }},
    {110, TC::Texto, 150, [](const Documento& d) { return TextoDe(d.filial.szRazaoSocial); }},
    {111, TC::Texto, 40, [](const Documento& d) { return TextoDe(d.filial.szNomeFantasia); }},
    {112, TC::Texto, 12, [](const Documento& d) { return TextoDe(d.vendedor.szCodigo); }},
    {113, TC::Texto, 52, [](const Documento& d) { return TextoDe(d.vendedor.szNome); }},
    {114, TC::Texto, 12, [](const Documento& d) { return TextoDe(d.cliente.szCodigo); }},
    {115, TC::Texto, 52, [](const Documento& d) { return TextoDe(d.cliente.szNome); }},
};

// The 200 series is filled from the payment form and the 300 series from the card record. Both
// count as detail fields, since EhCampoSubordinado takes all numbers above 200.
constexpr CampoRelatorio<Transacao> kCamposTransacao[] = {
    {201, TC::Texto, 12, [](const Transacao& t) { return TextoDe(t.forma.szCodigo); }},
    {202, TC::Texto, 52, [](const Transacao& t) { return TextoDe(t.forma.szDescricao); }},
    {203, TC::Texto, 16, [](const Transacao& t) { return TextoDe(t.forma.szTotalizadorTEF); }},
    {301, TC::Valor, 16, [](const Transacao& t) { return Valor(t.tef.vValorTotal); }},
    {302, TC::Valor, 16, [](const Transacao& t) { return Valor(t.tef.vValorOriginal); }},
    {303, TC::Valor, 16, [](const Transacao& t) { return Valor(t.tef.vValorTroco); }},
    {304, TC::Valor, 16, [](const Transacao& t) { return Valor(t.tef.vValorDesconto); }},
    {305, TC::Data, 12, [](const Transacao& t) { return Data(t.tef.ulDataComprovante); }},
    {306, TC::Texto, 12, [](const Transacao& t) { return Hora(t.tef.ulHoraComprovante); }},
    {307, TC::Data, 12, [](const Transacao& t) { return Data(t.tef.ulDataPreDatado); }},
    {308, TC::Texto, 10, [](const Transacao& t) { return TextoDe(t.tef.szRedeAdquirente); }},
    {309, TC::Texto, 14, [](const Transacao& t) { return TextoDe(t.tef.szNSU); }},
    {310, TC::Texto, 22, [](const Transacao& t) { return TextoDe(t.tef.szCodigoAutenticacao); }},
    {311, TC::Texto, 8, [](const Transacao& t) { return TextoDe(t.tef.szCodigoAutorizacao); }},
    {312, TC::Texto, 32, [](const Transacao& t) { return TextoDe(t.tef.szCodigoControle); }},
    {313, TC::Texto, 14, [](const Transacao& t) { return TextoDe(t.tef.szNomeCartaoAdministradora); }},
    {314, TC::Texto, 3, [](const Transacao& t) { return Numero(t.tef.cQuantidadeParcelas); }},
    {315, TC::Texto, 45, [](const Transacao& t) { return GetDescricaoTipoTransacaoTEF(t.tef.cTipoTransacao); }},
    {316, TC::Texto, 26,
     [](const Transacao& t) {
         // The kind of instalment plan is shown only when there are instalments; with a quantity
         // of 0 the column is left empty, whatever cTipoFinanciamento holds.
         return t.tef.cQuantidadeParcelas == 0 ? std::string()
                                               : GetDescricaoTipoParcelamentoTEF(t.tef.cTipoFinanciamento);
     }},
    {317, TC::Texto, 23, [](const Transacao& t) { return GetDescricaoSituacaoTransacaoTEF(t.tef.cSituacaoTEF); }},
};

// The origins of the TEF report: those of the other reports but the manual note, which no card pays.
constexpr uint8_t kOrigensTEF = 0x17;
constexpr uint8_t kPagamentoTEF = 4;
// Names the parts of a coupon that AdicionaCupom and DocumentoRelatorio::Le rely on: the payments,
// their forms, the card records and the customer data. A part left out here would not be asked
// for, and its fields would have no source.
constexpr uint32_t kLeitura = LeituraCupom::Cabecalho | LeituraCupom::Pagamentos | LeituraCupom::FormasPagamento |
                              LeituraCupom::TEF | LeituraCupom::DadosCliente;
// Fixes the combined mask at compile time, so a change to the flags, here or where they are
// defined, stops the build until this number is revised too.
static_assert(kLeitura == 681);

}  // namespace

HRESULT CCFRelatorioTransacoesTEF::CarregaDados() {
    SetModoLote(false);
    // Starts from no group at all, because the ranges below can only switch groups on.
    m_grupos = {};
    bool subordinados = false;
    CF_RETORNA_SE_FALHA(ParaCadaCampoEscolhido([&](uint16_t campo) {
        m_grupos.ecf |= campo >= 105 && campo <= 108;
        m_grupos.filial |= campo >= 109 && campo <= 111;
        m_grupos.vendedor |= campo >= 112 && campo <= 113;
        m_grupos.cliente |= campo >= 114 && campo <= 115;
        subordinados |= campo > 200;
    }));
    SetCamposSubordinadosEscolhidos(subordinados);
    // Leaves with success before a coupon is read, as a row here exists only for the sake of its
    // form or card fields.
    if (!subordinados)
        return S_OK;

    const auto& filtro = static_cast<const CCFDadosFiltroRelTransacoesTEF*>(GetFiltro())->GetDados();
    // The result of AdicionaCupom is handed back from the callback, so ParaCadaCupom learns of a
    // row that could not be added.
    return ParaCadaCupom(*GetConexoes(),
                         {.ulPonteiroEmissorECF = filtro.ulPonteiroEmissorECF,
                          .ulDataMovimentacaoInicial = filtro.ulDataMovimentacaoInicial,
                          .ulDataMovimentacaoFinal = filtro.ulDataMovimentacaoFinal,
                          .ulPonteiroCliente = filtro.ulPonteiroCliente,
                          .ulPonteiroVendedor = filtro.ulPonteiroVendedor,
                          .ulPonteiroFilial = filtro.ulPonteiroFilial,
                          .cSituacao = kSituacoesEmitidas,
                          .cTipoOrigem = kOrigensTEF},
                         kLeitura, [&](const CCFDadosCupom& cupom) { return AdicionaCupom(cupom); });
}

HRESULT CCFRelatorioTransacoesTEF::AdicionaCupom(const CCFDadosCupom& cupom) {
    // Everything is emptied before Le, which skips the registers that a coupon does not name;
    // without this a coupon with no seller would show the seller of the coupon before it.
    m_documento.Limpa();
    m_formaPagto.Limpar();
    m_tef.Limpar();
    SetModoLinhaSubordinada(false);
    CF_RETORNA_SE_FALHA(m_documento.Le(*GetConexoes(), cupom, m_grupos));

    const uint32_t formaFiltro =
        static_cast<const CCFDadosFiltroRelTransacoesTEF*>(GetFiltro())->GetDados().ulPonteiroFormaPagto;
    // Declared outside both loops, so it spans all payments of the coupon. With one card entry in
    // the first payment and two in the second, the first row carries the coupon fields and the
    // other two can be detail lines.
    bool primeira = true;
    // Every payment of the coupon, so that a card used in a later one is listed too.
    for (const CCFDadosCupomPagamento& pagamento : cupom.GetRefListaPagamento()) {
        for (const CCFDadosCupomFormaPagamento& entrada : pagamento.GetRefListaFormaPagamento()) {
            const auto& e = entrada.GetDados();
            // A filter of 0 accepts any form. Skipped entries leave primeira untouched, so the
            // coupon fields go to the first entry that is listed, even if cash or another form
            // comes before it.
            if (e.cTipoPagamento != kPagamentoTEF || (formaFiltro != 0 && e.ulPonteiroFormaPagamento != formaFiltro))
                continue;
            if (!primeira && GetUtilizaLinhaSubordinada()) {
                // The loops run over the coupon received as parameter and not over the copy in
                // m_documento, so emptying that copy does not disturb them. Without detail lines
                // the document stays filled and its fields repeat on every row.
                m_documento.Limpa();
                SetModoLinhaSubordinada(true);
            }
            primeira = false;
            // Both are emptied for each entry, otherwise one without a form or a card record would
            // show the values of the previous row.
            m_formaPagto.Limpar();
            m_tef.Limpar();
            if (e.ulPonteiroFormaPagamento != 0)
                CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferFormaPagto(e.ulPonteiroFormaPagamento, &m_formaPagto));
            // An entry without its card record gives empty card fields.
            if (entrada.GetQuantidadeDadosTEF() > 0)
                m_tef = entrada.GetRefDadosTEF(0);
            CF_RETORNA_SE_FALHA(AdicionaLinha());
        }
    }
    return S_OK;
}

HRESULT CCFRelatorioTransacoesTEF::AdicionaCampo(uint16_t campo, int32_t) {
    // The Documento is built anew for each field, so it refers to m_documento as it stands for the
    // current row.
    return AdicionaDaTabela<Documento>(kCamposCupom, campo, Documento(m_documento));
}

HRESULT CCFRelatorioTransacoesTEF::AdicionaCampoSubordinado(uint16_t campo, int32_t) {
    // A record field is empty in a detail line, and keeps its kind.
    if (!EhCampoSubordinado(campo))
        return AdicionaVazio(campo, TipoNaTabela<Documento>(kCamposCupom, campo));
    // The pair of references lasts for this call, and shows the form and card record that
    // AdicionaCupom loaded last.
    return AdicionaDaTabela<Transacao>(kCamposTransacao, campo, {m_formaPagto.GetDados(), m_tef.GetDados()});
}
