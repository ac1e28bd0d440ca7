/*
 * Lists coupons with how they were paid, down to instalments and cheques. CarregaDados turns the
 * chosen fields into flags and the flags into what is read of each coupon. AdicionaCupom then goes
 * down the levels: AdicionaPagamentos and AdicionaFormas loop over their entries and either hand
 * an entry to the level below or add its line, and AdicionaDetalhes adds the lowest lines.
 * IniciaDetalhe opens each entry and decides between record and detail line. The members hold the
 * current entry of each level, and m_saldoParcelas what is left of a payment's instalments, which
 * its forms use up in turn.
 */
#include "erp/relatorios/CFRelatorioPagamentosPorCupom.h"

#include <algorithm>

#include "base/text/Descricoes.h"
#include "data/access/CFBufferDados.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "erp/relatorios/FormatosRelatorio.h"
#include "erp/relatorios/LeituraCupons.h"

using namespace relatorio;

namespace {

namespace TC = TipoCampoRelatorio;

struct Documento {
    const DocumentoRelatorio& d;
    const _REG_CF_CUPOMPS& c() const { return d.cupom.GetDados(); }
    const _REG_CF_CLIENTEPS& cliente() const { return d.cliente.GetDados(); }
};
// One detail line seen across all its levels. AdicionaCampoSubordinado fills it by position, so
// the order of the members must match the list there. All are references but alocado, which is
// copied.
struct Detalhe {
    const _REG_CF_CUPOM_PAGAMENTOPS& pagamento;
    const _REG_CF_CONDICAO_PAGAMENTOPS& condicao;
    const _REG_CF_CUPOM_FORMA_PAGAMENTOPS& forma;
    const _REG_CF_FORMA_PAGAMENTOPS& formaPagto;
    const _REG_CF_CUPOM_PARCELAPS& parcela;
    // The share of the instalment that this form covers, worked out in AdicionaDetalhes; it may be
    // less than what the index entry says was received.
    CURRENCY alocado;
    const CCFDadosCupomCheque& cheque;
    const _REG_CF_CUPOM_CHEQUEPS& ch() const { return cheque.GetDados(); }
};

// A field that needs a register beyond the coupon must also lie in one of the ranges in
// CarregaDados, which decide what m_documento.Le is asked to fill.
constexpr CampoRelatorio<Documento> kCamposCupom[] = {
    {101, TC::Texto, 6, [](const Documento& d) { return TextoDe(d.d.filial.GetDados().szCodigo); }},
    {102, TC::Texto, 40, [](const Documento& d) { return TextoDe(d.d.filial.GetDados().szNomeFantasia); }},
    {103, TC::Texto, 10, [](const Documento& d) { return TextoDe(d.d.ecf.GetDados().szCodigo); }},
    {104, TC::Texto, 30, [](const Documento& d) { return TextoDe(d.d.ecf.GetDados().szMarca); }},
    {105, TC::Texto, 22, [](const Documento& d) { return TextoDe(d.d.ecf.GetDados().szModelo); }},
    {106, TC::Texto, 8, [](const Documento& d) { return Digitos(d.c().ulNumeroCOO, 6); }},
    {107, TC::Texto, 8, [](const Documento& d) { return Digitos(d.c().ulNumeroCCF, 6); }},
    {108, TC::Data, 12, [](const Documento& d) { return Data(d.c().ulDataEmissao); }},
    {109, TC::Texto, 12, [](const Documento& d) { return Hora(d.c().ulHoraEmissao); }},
    {110, TC::Data, 12, [](const Documento& d) { return Data(d.c().ulDataMovimentacao); }},
    {111, TC::Texto, 12, [](const Documento& d) { return GetDescricaoSituacaoCupom(d.c().cSituacao); }},
    {112, TC::Texto, 26, [](const Documento& d) { return TextoDe(d.d.vendedor.GetDados().szCodigo); }},
    {113, TC::Texto, 200, [](const Documento& d) { return TextoDe(d.d.vendedor.GetDados().szNome); }},
    // Without a registered customer these hold the coupon's own customer data.
    {114, TC::Texto, 26, [](const Documento& d) { return TextoDe(d.cliente().szCodigo); }},
    {115, TC::Texto, 200, [](const Documento& d) { return TextoDe(d.cliente().szNome); }},
    {116, TC::Texto, 2, [](const Documento& d) { return GetSiglaTipoPessoa(d.cliente().cTipoPessoa); }},
    {117, TC::Texto, 20, [](const Documento& d) { return TextoDe(d.cliente().szCnpjCpf); }},
    {118, TC::Texto, 42, [](const Documento& d) { return TextoDe(d.cliente().szEndereco); }},
    {119, TC::Texto, 42, [](const Documento& d) { return TextoDe(d.cliente().szNomeCidade); }},
    {120, TC::Texto, 26, [](const Documento& d) { return TextoDe(d.d.tabelaProduto.GetDados().szCodigoTabelaPreco); }},
    {121, TC::Texto, 200, [](const Documento& d) { return TextoDe(d.d.tabelaProduto.GetDados().szNomeTabelaPreco); }},
    {122, TC::Texto, 26, [](const Documento& d) { return TextoDe(d.d.tabelaServico.GetDados().szCodigoTabelaPreco); }},
    {123, TC::Texto, 200, [](const Documento& d) { return TextoDe(d.d.tabelaServico.GetDados().szNomeTabelaPreco); }},
    {124, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrTotalAPagar); }},
    {125, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrTotalRecebido); }},
    {126, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrTotalRecebido - d.c().vVlrTotalAPagar); }},
    {127, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrDescontoEspecial); }},
    {128, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrDescontoCondicaoPgto); }},
    {129, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrAcrescimosCondicaoPagto); }},
    {130, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrTotalItens); }},
    {131, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrTotalDescontosItens); }},
    {132, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrTotalAcrescimosItens); }},
    {133, TC::Texto, 12, [](const Documento& d) { return GetDescricaoOrigemVenda(d.c().cTipoOrigem); }},
    {134, TC::Texto, 15, [](const Documento& d) { return TextoDe(d.d.usuario.GetDados().szApelido); }},
    {135, TC::Texto, 40, [](const Documento& d) { return TextoDe(d.d.usuario.GetDados().szNome); }},
};

// 304, 502, 505 and 512 leave no room for a terminator, as the generator has always taken them.
constexpr CampoRelatorio<Detalhe> kCamposDetalhe[] = {
    {201, TC::Valor, 16, [](const Detalhe& d) { return Valor(d.pagamento.vVlrAPagar); }},
    {202, TC::Valor, 16, [](const Detalhe& d) { return Valor(d.pagamento.vVlrDescontoCondPagamento); }},
    {203, TC::Valor, 16, [](const Detalhe& d) { return Valor(d.pagamento.vVlrAcrescimoCondPagamento); }},
    {204, TC::Valor, 16, [](const Detalhe& d) { return Valor(d.pagamento.vVlrTotalAPagar); }},
    {205, TC::Texto, 12, [](const Detalhe& d) { return TextoDe(d.condicao.szCodigo); }},
    {206, TC::Texto, 52, [](const Detalhe& d) { return TextoDe(d.condicao.szNome); }},
    {301, TC::Valor, 16, [](const Detalhe& d) { return Valor(d.forma.vVlrAPagar); }},
    {302, TC::Valor, 16, [](const Detalhe& d) { return Valor(d.forma.vVlrPago); }},
    {303, TC::Texto, 9, [](const Detalhe& d) { return GetDescricaoTipoPagamento(d.forma.cTipoPagamento); }},
    {304, TC::Texto, 1, [](const Detalhe& d) { return GetSiglaIndicadorPagamento(d.forma.cIndicadorEntrada); }},
    {305, TC::Texto, 12, [](const Detalhe& d) { return TextoDe(d.formaPagto.szCodigo); }},
    {306, TC::Texto, 52, [](const Detalhe& d) { return TextoDe(d.formaPagto.szDescricao); }},
    {402, TC::Valor, 16, [](const Detalhe& d) { return Valor(d.alocado); }},
    {403, TC::Data, 12, [](const Detalhe& d) { return Data(d.parcela.ulDataVencimento); }},
    {404, TC::Texto, 10, [](const Detalhe& d) { return Numero(d.parcela.ulNroParcela); }},
    {501, TC::Valor, 16, [](const Detalhe& d) { return Valor(d.ch().vVlrRecebido); }},
    {502, TC::Texto, 10, [](const Detalhe& d) { return Digitos(d.ch().ulNumeroSerie, 10); }},
    {503, TC::Data, 12, [](const Detalhe& d) { return Data(d.ch().ulDataEmissao); }},
    {504, TC::Data, 12, [](const Detalhe& d) { return Data(d.ch().ulDataVencimento); }},
    {505, TC::Texto, 10, [](const Detalhe& d) { return Digitos(d.ch().usDDDTelefone, 10); }},
    {506, TC::Texto, 10, [](const Detalhe& d) { return TextoDe(d.ch().szCodigoBanco); }},
    {507, TC::Texto, 26,
     [](const Detalhe& d) { return TextoDe(d.ch().szNumeroAgencia) + "-" + TextoDe(d.ch().szDigitoAgencia); }},
    {508, TC::Texto, 26,
     [](const Detalhe& d) { return TextoDe(d.ch().szNumeroConta) + "-" + TextoDe(d.ch().szDigitoConta); }},
    {509, TC::Texto, 22, [](const Detalhe& d) { return TextoDe(d.ch().szNumeroCheque); }},
    {510, TC::Texto, 20, [](const Detalhe& d) { return TextoDe(d.ch().szCpfCnpj); }},
    {511, TC::Texto, 14, [](const Detalhe& d) { return TextoDe(d.ch().szTelefone); }},
    {512, TC::Texto, 8,
     [](const Detalhe& d) { return std::string(d.ch().cTipoPessoa == 'J' ? "Jurídica" : "Física"); }},
    {513, TC::Texto, 200, [](const Detalhe& d) { return d.cheque.GetMensagem(); }},
    {514, TC::Texto, 52, [](const Detalhe& d) { return d.cheque.GetNomeTitular(); }},
    {515, TC::Texto, 52, [](const Detalhe& d) { return d.cheque.GetNomeFavorecido(); }},
};

// Dates are 108, 110, 403, 503 and 504, values 124-132, 201-204, 301, 302, 401, 402 and 501; 401 has no value.
uint16_t TipoSemValor(uint16_t campo) {
    // Supplies a kind for 401, which has no row to state one. 402 also holds a value, but its row
    // in kCamposDetalhe says so itself.
    return campo == 401 ? TC::Valor : TC::Texto;
}

}  // namespace

// Works in three steps: flags from the chosen fields, then the levels those flags depend on, then
// the parts to read. With 403 alone, m_parcelas brings in m_indices and m_tef, m_indices brings in
// m_formas, and that m_pagamentos; customer data and cheques are not asked for.
HRESULT CCFRelatorioPagamentosPorCupom::CarregaDados() {
    SetModoLote(false);
    m_grupos = {};
    m_pagamentos = m_condicao = m_formas = m_parcelas = m_indices = m_cheques = m_tef = false;
    const auto entre = [](uint16_t campo, uint16_t de, uint16_t ate) { return campo >= de && campo <= ate; };
    CF_RETORNA_SE_FALHA(ParaCadaCampoEscolhido([&](uint16_t campo) {
        m_grupos.filial |= entre(campo, 101, 102);
        m_grupos.ecf |= entre(campo, 103, 105);
        m_grupos.vendedor |= entre(campo, 112, 113);
        m_grupos.cliente |= entre(campo, 114, 119);
        m_grupos.tabelaProduto |= entre(campo, 120, 121);
        m_grupos.tabelaServico |= entre(campo, 122, 123);
        m_grupos.usuario |= entre(campo, 134, 135);
        m_pagamentos |= entre(campo, 201, 204);
        m_condicao |= entre(campo, 205, 206);
        m_formas |= entre(campo, 301, 306);
        m_parcelas |= entre(campo, 401, 404);
        m_cheques |= entre(campo, 501, 515);
    }));
    // An instalment reaches a line only through a form's index entries, and card data decides how
    // its amount is shared out, so both are needed whenever an instalment field is.
    m_indices = m_tef = m_parcelas;
    // Index entries and cheques hang on a form, and forms on a payment. The order of these lines
    // matters: each one passes on what the one before it added.
    m_formas |= m_indices || m_cheques;
    m_pagamentos |= m_condicao || m_formas;
    // By now this is set if a field of any detail level was chosen, since each level has switched
    // on the one above it.
    SetCamposSubordinadosEscolhidos(m_pagamentos);

    const auto se = [](bool escolhido, uint32_t leitura) { return escolhido ? leitura : 0u; };
    const uint32_t leitura = LeituraCupom::Cabecalho | se(m_grupos.cliente, LeituraCupom::DadosCliente) |
                             se(m_cheques, LeituraCupom::Cheques) | se(m_formas, LeituraCupom::FormasPagamento) |
                             se(m_indices, LeituraCupom::IndicesParcela) | se(m_pagamentos, LeituraCupom::Pagamentos) |
                             se(m_parcelas, LeituraCupom::Parcelas) | se(m_tef, LeituraCupom::TEF);
    const auto& f = static_cast<const CCFDadosFiltroRelCuponsEmitidos*>(GetFiltro())->GetDados();
    return ParaCadaCupom(*GetConexoes(), FiltroCupons(f), leitura,
                         [&](const CCFDadosCupom& cupom) { return AdicionaCupom(cupom); });
}

void CCFRelatorioPagamentosPorCupom::LimpaDados() {
    m_documento.Limpa();
}

// Clears the lowest level only. m_pagamento, m_forma and m_formaPagto are left alone, so the
// second instalment or cheque of a form still shows the payment and form it belongs to.
void CCFRelatorioPagamentosPorCupom::LimpaDetalhe() {
    m_indice.Limpar();
    m_parcela.Limpar();
    m_cheque.Limpar();
    m_valorAlocado = 0;
}

// Called before an entry's own data is filled in, with false for the first entry of its level.
// Detail mode is switched on here but not off; AdicionaCupom goes back to a record. So the first
// form of a second payment, passed false, still gives a detail line.
void CCFRelatorioPagamentosPorCupom::IniciaDetalhe(bool subordinada) {
    // Without detail lines the coupon stays in m_documento and is repeated in every record.
    if (subordinada && GetUtilizaLinhaSubordinada()) {
        LimpaDados();
        SetModoLinhaSubordinada(true);
    }
    LimpaDetalhe();
}

// Empties every level before reading, so that a coupon without payments, or one whose payments are
// not wanted, goes out as a single line with no trace of the coupon before.
HRESULT CCFRelatorioPagamentosPorCupom::AdicionaCupom(const CCFDadosCupom& cupom) {
    LimpaDados();
    m_documento.usuario.Limpar();
    m_pagamento.Limpar();
    m_formaPagto.Limpar();
    m_forma.Limpar();
    LimpaDetalhe();
    SetModoLinhaSubordinada(false);
    CF_RETORNA_SE_FALHA(m_documento.Le(*GetConexoes(), cupom, m_grupos));
    if (m_pagamentos && cupom.GetQuantidadePagamento() > 0)
        return AdicionaPagamentos(cupom);
    return AdicionaLinha();
}

// Adds the lines of each payment: those of its forms if form data is wanted and there is any,
// otherwise one line of its own.
HRESULT CCFRelatorioPagamentosPorCupom::AdicionaPagamentos(const CCFDadosCupom& cupom) {
    for (int64_t i = 0; i < cupom.GetQuantidadePagamento(); ++i) {
        const CCFDadosCupomPagamento& pagamento = cupom.GetRefPagamento(i);
        // Must come before the condition is read: the condition is kept in m_documento, which this
        // call may clear.
        IniciaDetalhe(i > 0);
        // A payment without forms must not show those of the one before.
        m_forma.Limpar();
        m_formaPagto.Limpar();
        m_documento.condicao.Limpar();
        m_pagamento = pagamento;
        const uint32_t condicao = pagamento.GetDados().ulPonteiroCondicaoPagamento;
        if (m_condicao && condicao != 0)
            CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferCondicaoPagto(condicao, &m_documento.condicao, 1));
        // Instalments are numbered from 0 within each payment, so a balance left from the payment
        // before would be taken for this one's.
        m_saldoParcelas.clear();
        if (m_parcelas) {
            // Each balance starts at the instalment's full amount and is keyed by its position,
            // which is what ulIndiceParcela refers to.
            for (int64_t j = 0; j < pagamento.GetQuantidadeParcela(); ++j)
                m_saldoParcelas[static_cast<uint32_t>(j)] = pagamento.GetRefParcela(j).GetDados().vVlrParcela;
        }
        CF_RETORNA_SE_FALHA(m_formas && pagamento.GetQuantidadeFormaPagamento() > 0 ? AdicionaFormas(pagamento)
                                                                                    : AdicionaLinha());
    }
    return S_OK;
}

// Adds one line for a form with no index entries or cheques to show, and otherwise leaves its
// lines to AdicionaDetalhes.
HRESULT CCFRelatorioPagamentosPorCupom::AdicionaFormas(const CCFDadosCupomPagamento& pagamento) {
    for (int64_t k = 0; k < pagamento.GetQuantidadeFormaPagamento(); ++k) {
        const CCFDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(k);
        IniciaDetalhe(k > 0);
        // A form whose pointer is zero is not looked up, so the description of the form before has
        // to go first.
        m_formaPagto.Limpar();
        m_forma = forma;
        if (const uint32_t ponteiro = forma.GetDados().ulPonteiroFormaPagamento; ponteiro != 0)
            CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferFormaPagto(ponteiro, &m_formaPagto));
        const bool detalhes = (m_indices && forma.GetQuantidadeIndiceParcela() > 0) ||
                              (m_cheques && forma.GetQuantidadeDadosCheque() > 0);
        CF_RETORNA_SE_FALHA(detalhes ? AdicionaDetalhes(pagamento, forma) : AdicionaLinha());
    }
    return S_OK;
}

// Index entries and cheques are laid side by side by position, not joined by any key. With 3 index
// entries and 2 cheques, both wanted, there are 3 lines, the last without a cheque.
HRESULT CCFRelatorioPagamentosPorCupom::AdicionaDetalhes(const CCFDadosCupomPagamento& pagamento,
                                                         const CCFDadosCupomFormaPagamento& forma) {
    const int64_t indices = forma.GetQuantidadeIndiceParcela();
    const int64_t cheques = forma.GetQuantidadeDadosCheque();
    // What each index entry takes of its instalment: never more than is left of it, except for a card, whose amount
    // the card network fixed.
    std::vector<CURRENCY> alocados;
    // Balances carry over from one form of the payment to the next. For an instalment of 100, a
    // first form with 60 takes 60 and leaves 40; a second with 50 takes 40, or the full 50 if it
    // is a card, and leaves 0 either way.
    if (m_parcelas) {
        const bool tef = forma.GetQuantidadeDadosTEF() > 0;
        for (int64_t n = 0; n < indices; ++n) {
            const auto& indice = forma.GetRefIndiceParcela(n).GetDados();
            const CURRENCY v = indice.vVlrRecebidoParcela;
            // A reference, so the new balance written below is the one the next entry finds.
            CURRENCY& saldo = m_saldoParcelas[indice.ulIndiceParcela];
            const CURRENCY r = saldo;
            alocados.push_back(r >= v || tef ? v : r);
            saldo = r >= v ? r - v : 0;
        }
    }
    // A list whose fields were not chosen adds no lines of its own.
    const int64_t linhas = std::max(m_indices ? indices : 0, m_cheques ? cheques : 0);
    for (int64_t n = 0; n < linhas; ++n) {
        IniciaDetalhe(n > 0);
        if (n < indices) {
            m_indice = forma.GetRefIndiceParcela(n);
            // Empty when no instalment field was chosen; m_valorAlocado then keeps the zero set by
            // LimpaDetalhe.
            if (!alocados.empty())
                m_valorAlocado = alocados[n];
            // An index that names no instalment of the payment leaves the instalment's fields empty.
            const uint32_t parcela = m_indice.GetDados().ulIndiceParcela;
            if (m_parcelas && parcela < pagamento.GetQuantidadeParcela())
                m_parcela = pagamento.GetRefParcela(parcela);
        }
        if (n < cheques)
            m_cheque = forma.GetRefDadosCheque(n);
        CF_RETORNA_SE_FALHA(AdicionaLinha());
    }
    return S_OK;
}

HRESULT CCFRelatorioPagamentosPorCupom::AdicionaCampo(uint16_t campo, int32_t) {
    return AdicionaDaTabela<Documento>(kCamposCupom, campo, {m_documento});
}

HRESULT CCFRelatorioPagamentosPorCupom::AdicionaCampoSubordinado(uint16_t campo, int32_t) {
    // A record field is empty in a detail line, and keeps its kind.
    if (!EhCampoSubordinado(campo))
        return AdicionaVazio(campo, TipoNaTabela<Documento>(kCamposCupom, campo));
    // The list follows the order of the members of Detalhe. The payment condition comes from
    // m_documento, where AdicionaPagamentos put it.
    return AdicionaDaTabela<Detalhe>(kCamposDetalhe, campo,
                                     {m_pagamento.GetDados(), m_documento.condicao.GetDados(), m_forma.GetDados(),
                                      m_formaPagto.GetDados(), m_parcela.GetDados(), m_valorAlocado, m_cheque},
                                     TipoSemValor(campo));
}
