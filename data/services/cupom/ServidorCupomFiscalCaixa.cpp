// What the till holds: cash movements, cheques and the totals by form of payment.

#include <algorithm>
#include <map>

#include "base/Codigos.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/records/RegPsDocumentos.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/services/Filtros.h"
#include "data/services/cupom/AgregacoesCupom.h"
#include "data/services/cupom/IndiceCupons.h"
#include "data/services/cupom/ServidorCupomFiscal.h"

namespace {

using Posicao = _REG_CF_POSICAO_CUPOMPS;
using Movimento = _REG_CF_CUPOM_MOVIMENTO_CAIXAPS;
using ChequeRecebido = _REG_CF_CHEQUE_RECEBIDOPS;
using Forma = _REG_CF_CUPOM_FORMA_PAGAMENTOPS;
using Valor = _REG_CF_VALOR_FORMA_PAGAMENTOPS;

std::span<_REG_CF_CUPOM_PAGAMENTOPS> PagamentosDe(const _REG_CF_CUPOMPS& cupom) {
    return LeLista(cupom, &_REG_CF_CUPOMPS::pListaPagamentos);
}

std::span<Forma> FormasDe(const _REG_CF_CUPOM_PAGAMENTOPS& pagamento) {
    return LeLista(pagamento, &_REG_CF_CUPOM_PAGAMENTOPS::pListaFormaPagamento);
}

// ---- Cash movements

enum class ValorDoDia { Soma, Substitui };

// A day's file is searched for the record with the movement's cTipo and printer, and the write
// goes back to the position that search gives. The two modes share this path and differ only in
// the total: with 100 stored and 30 coming in, Soma writes 130 and Substitui writes 30.
HRESULT GravaMovimentoCaixa(const Movimento& movimento, ValorDoDia modo, bool baseLocal, Posicao& saida,
                            CCFArqBufferCupom& tabela) {
    // The date picks the file to open, so a movement without one is refused before any file is
    // touched.
    if (movimento.ulData == 0)
        return E_INVALIDARG;
    CF_RETORNA_SE_FALHA(tabela.Abrir(movimento.ulData, ModoArquivo::Gravacao));
    uint32_t posicao = 0;
    // gravado starts zeroed because Soma uses its total as an addend, while reg is filled by
    // PsToReg further down.
    REG_CF_CUPOM_MOVIMENTO_CAIXA gravado{}, reg;
    CF_RETORNA_SE_FALHA(tabela.movimentosCaixa.Procura(
        [&](const auto& lido) {
            return lido.cTipo == movimento.cTipo && lido.ulPonteiroECF == movimento.ulPonteiroECF;
        },
        posicao, gravado));
    PsToReg(movimento, baseLocal, &reg);
    // The incoming total is already in reg, so the stored one is added on top of it. On overflow
    // the function leaves before Grava, and the stored record keeps its old total.
    if (modo == ValorDoDia::Soma &&
        __builtin_add_overflow(reg.vVlrAcumulado, gravado.vVlrAcumulado, &reg.vVlrAcumulado))
        return E_INVALIDARG;
    CF_RETORNA_SE_FALHA(tabela.movimentosCaixa.Grava(posicao, reg));
    CF_RETORNA_SE_FALHA(tabela.Sincroniza());
    // The position is given out only after both the write and the sync have succeeded.
    saida = {.ulDataPosicao = movimento.ulData, .ulPosicao = posicao};
    return S_OK;
}

// A movement is matched to a branch through its printer. The list of printers counts only when the
// filter names a branch, and an empty list then lets no movement pass.
bool VerificaFiltroMovimentoCaixa(const _REG_CF_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filtro,
                                  const CCFArray<CCFDadosEmissorECF>& emissoresDaFilial,
                                  const REG_CF_CUPOM_MOVIMENTO_CAIXA& reg) {
    const auto ehOEmissor = [&](const auto& emissor) { return emissor.GetPonteiroECF() == reg.ulPonteiroECF; };
    return AtendeTodosBits(filtro.cTipo, reg.cTipo) && Atende(filtro.ulPonteiroECF, reg.ulPonteiroECF) &&
           (filtro.ulPonteiroFilial == 0 || std::ranges::any_of(emissoresDaFilial, ehOEmissor)) &&
           !(filtro.cApenasBaseLocal && reg.cIntegradoBaseCentral);
}

// ---- Cheques

// Positions differ between a replica and the server, so the cheque is reached from its coupon's printer and COO.
// Position 0 when the day has no such coupon.
HRESULT ProcuraCheque(const ChequeRecebido& cheque, uint32_t& posicao, CCFArqBufferCupom& tabela) {
    // The way down is coupon, payment, form of payment, cheque. If the coupon's payments start at
    // 40, ulIdxPagamento 1 reads payment 41; if that one's forms start at 90, ulIdxFormaPagamento
    // 0 reads form 90, which holds the cheque's position.
    REG_CF_CUPOM cupom;
    // The manual notes are searched only when the printer series gives position 0.
    for (const auto serie : {IndiceCupons::Serie::Impressora, IndiceCupons::Serie::NotaManual}) {
        CF_RETORNA_SE_FALHA(IndiceCupons::Procura(tabela.cupons, serie, cheque.ulPonteiroEmissorECF, cheque.ulNumeroCOO,
                                                  posicao, cupom));
        if (posicao != 0)
            break;
    }
    if (posicao == 0)
        return S_OK;

    // The index comes from the caller, so it is held against the stored count before it is added
    // to the start position; otherwise it could reach a payment of another coupon. With two
    // payments, only 0 and 1 pass.
    if (cheque.ulIdxPagamento >= cupom.ulQuantPagamentos)
        return E_INVALIDARG;
    REG_CF_CUPOM_PAGAMENTO pagamento;
    CF_RETORNA_SE_FALHA(tabela.pagamentos.Le(cupom.ulPosicaoPagamentos + cheque.ulIdxPagamento, pagamento));
    // The same bound applies one level down, against the forms of the payment just read.
    if (cheque.ulIdxFormaPagamento >= pagamento.ulQuantFormaPagamento)
        return E_INVALIDARG;
    REG_CF_CUPOM_FORMA_PAGAMENTO forma;
    CF_RETORNA_SE_FALHA(tabela.formasPagto.Le(pagamento.ulPosicaoFormaPagamento + cheque.ulIdxFormaPagamento, forma));
    // Until here posicao was the coupon's; from now on it is the cheque's. A form without a cheque
    // is an error, so that it is not confused with the S_OK and position 0 of a day without the
    // coupon.
    posicao = forma.ulPosicaoCheque;
    return posicao != 0 ? S_OK : E_INVALIDARG;
}

// Success does not by itself mean that a cheque was changed: when the day or the coupon is not in
// this base, the result is S_OK and saida stays as the caller set it. GravaListaRetiradaCheque
// zeroes it beforehand, so a filled position marks a cheque that was written.
HRESULT GravaRetiradaCheque(const ChequeRecebido& cheque, bool baseLocal, Posicao& saida, CCFArqBufferCupom& tabela) {
    if (cheque.ulDataPosicao == 0)
        return E_INVALIDARG;
    // This is tested before Abrir, which is asked for write access.
    if (!tabela.ExisteArquivo(cheque.ulDataPosicao))
        return S_OK;
    CF_RETORNA_SE_FALHA(tabela.Abrir(cheque.ulDataPosicao, ModoArquivo::Gravacao));
    uint32_t posicao = 0;
    CF_RETORNA_SE_FALHA(ProcuraCheque(cheque, posicao, tabela));
    if (posicao == 0)
        return S_OK;
    // Only the withdrawal fields change; the value and the bank data stay as recorded. cRetirado
    // is copied as it comes, so the same call can also clear a withdrawal.
    CF_RETORNA_SE_FALHA(tabela.cheques.Altera(posicao, [&](REG_CF_CUPOM_CHEQUE& reg) {
        reg.cRetirado = cheque.cRetirado;
        reg.ulDataRetirada = cheque.ulDataRetirada;
        reg.ulHoraRetirada = cheque.ulHoraRetirada;
        reg.ulPonteiroUsuario = cheque.ulPonteiroUsuario;
        // The mark tells which base wrote the withdrawal last: 0 for the local one, 1 otherwise.
        // VerificaFiltroChequeRecebido uses the field of this name to leave cheques out under
        // cApenasBaseLocal.
        reg.cRetiradoBaseCentral = !baseLocal;
    }));
    CF_RETORNA_SE_FALHA(tabela.Sincroniza());
    // This is the position found through the coupon, not the ulPosicaoCheque that the caller sent,
    // which may belong to another base.
    saida = {.ulDataPosicao = cheque.ulDataPosicao, .ulPosicao = posicao};
    return S_OK;
}

bool VerificaFiltroChequeRecebido(const _REG_CF_FILTRO_CHEQUE_RECEBIDOPS& filtro, const Forma& forma) {
    // DescreveCheque follows pDadosCheque without testing it, so a form has to pass here first.
    // The pointer is also tested because the type alone does not show that the cheque's data was
    // read.
    if (forma.cTipoPagamento != TipoPagamento::Cheque || forma.pDadosCheque == nullptr)
        return false;
    const _REG_CF_CUPOM_CHEQUEPS& cheque = *forma.pDadosCheque;
    // cRetirado in the filter has three cases: 0 takes every cheque, 1 those withdrawn, and
    // another value, such as 2, those not withdrawn. The comparison is with a bool, so it expects
    // 0 or 1 in the cheque.
    return Atende(filtro.cPagamentoCancelado, forma.cPagamentoCancelado) &&
           (filtro.cRetirado == 0 || cheque.cRetirado == (filtro.cRetirado == 1)) &&
           Atende(filtro.ulPonteiroUsuario, cheque.ulPonteiroUsuario) &&
           !(filtro.cApenasBaseLocal && cheque.cRetiradoBaseCentral);
}

// Both indexes must be within the coupon's lists and the form must have its cheque loaded. The
// result carries the printer, the COO and the two indexes because ProcuraCheque needs these four
// to find the cheque again in another base.
ChequeRecebido DescreveCheque(const _REG_CF_CUPOMPS& cupom, uint32_t pagamento, uint32_t forma) {
    const _REG_CF_CUPOM_CHEQUEPS& cheque = *cupom.pListaPagamentos[pagamento].pListaFormaPagamento[forma].pDadosCheque;
    ChequeRecebido recebido{.vVlrRecebido = cheque.vVlrRecebido,
                            .ulDataPosicao = cupom.ulDataPosicao,
                            .ulPosicaoCupom = cupom.ulPosicao,
                            .ulPonteiroEmissorECF = cupom.ulPonteiroEmissorECF,
                            .ulNumeroCOO = cupom.ulNumeroCOO,
                            .ulPosicaoCheque = cheque.ulPosicao,
                            .ulNumeroSerie = cheque.ulNumeroSerie,
                            .ulDataRetirada = cheque.ulDataRetirada,
                            .ulHoraRetirada = cheque.ulHoraRetirada,
                            .ulPonteiroUsuario = cheque.ulPonteiroUsuario,
                            .ulIdxPagamento = pagamento,
                            .ulIdxFormaPagamento = forma,
                            .cRetirado = cheque.cRetirado};
    CopiaCampo(recebido.szCodigoBanco, cheque.szCodigoBanco);
    CopiaCampo(recebido.szNumeroAgencia, cheque.szNumeroAgencia);
    CopiaCampo(recebido.szNumeroConta, cheque.szNumeroConta);
    CopiaCampo(recebido.szNumeroCheque, cheque.szNumeroCheque);
    return recebido;
}

// ---- Totals by form of payment

class TotaisPorForma {
public:
    explicit TotaisPorForma(const _REG_CF_FILTRO_VALOR_FORMA_PAGAMENTOPS& filtro) : m_filtro(filtro) {}

    // The change is what was received beyond the amount due: 100 received for 80 gives 20. Without
    // cMeiosPagto it gets a row of its own and the forms keep their full amounts; with it there is
    // no such row, and the change is taken off the coupon's last form instead.
    void Soma(const _REG_CF_CUPOMPS& cupom) {
        const CURRENCY troco = cupom.vVlrTotalRecebido - cupom.vVlrTotalAPagar;
        if (!m_filtro.cMeiosPagto && troco > 0)
            Soma(cupom, kFormaTroco, troco, troco);
        const auto pagamentos = PagamentosDe(cupom);
        for (const auto& pagamento : pagamentos) {
            const std::span<Forma> formas = FormasDe(pagamento);
            for (const Forma& forma : formas) {
                // Addresses are compared, not contents, so an equal form earlier in the coupon is
                // not mistaken for the last. Both spans must therefore look at the coupon's own
                // lists and not at copies.
                const bool ultima = &pagamento == &pagamentos.back() && &forma == &formas.back();
                // The last form is determined before this filter, so when the filter leaves it
                // out, its change does not move to an earlier form.
                if (Atende(m_filtro.ulPonteiroFormaPgto, forma.ulPonteiroFormaPagamento))
                    SomaForma(cupom, forma, ultima ? troco : 0);
            }
        }
    }

    // The rows come out in the order of the map's keys: by form, then day, printer and branch.
    std::vector<Valor> Lista() const {
        std::vector<Valor> lista;
        for (const auto& [chave, valor] : m_totais)
            lista.push_back(valor);
        return lista;
    }

private:
    // The key of the row for the change. Being 0, it sorts ahead of the other forms.
    static constexpr uint32_t kFormaTroco = 0;

    struct Chave {
        uint32_t forma = 0;
        uint32_t dia = 0;
        uint32_t emissorECF = 0;
        uint32_t filial = 0;
        // The defaulted comparison goes through the members in the order they are declared, so
        // moving one changes the order of the rows that Lista returns.
        auto operator<=>(const Chave&) const = default;
    };

    // Without cMeiosPagto the two columns are the amounts paid and due of the form. With it both
    // hold what its instalments received, less the change.
    void SomaForma(const _REG_CF_CUPOMPS& cupom, const Forma& forma, CURRENCY troco) {
        if (!m_filtro.cMeiosPagto)
            return Soma(cupom, forma.ulPonteiroFormaPagamento, forma.vVlrPago, forma.vVlrAPagar);
        // Starting at minus the change saves a separate subtraction: instalments of 60 and 40 with
        // a change of 20 give -20 + 60 + 40 = 80. For a form that is not the last, troco is 0.
        CURRENCY recebido = -troco;
        for (const auto& indice : LeLista(forma, &Forma::pListaIndiceParcela))
            recebido += indice.vVlrRecebidoParcela;
        Soma(cupom, forma.ulPonteiroFormaPagamento, recebido, recebido);
    }

    void Soma(const _REG_CF_CUPOMPS& cupom, uint32_t forma, CURRENCY acumulado, CURRENCY baixado) {
        // With cAcumular the key holds just the form and its other members stay 0, so two days of
        // form 3 share one row; without it they make two.
        const Chave chave = m_filtro.cAcumular ? Chave{forma}
                                               : Chave{forma, cupom.ulDataMovimentacao, cupom.ulPonteiroEmissorECF,
                                                       cupom.ulPonteiroFilial};
        // A new key gets a zeroed Valor from the map, so the additions below need no first case.
        Valor& valor = m_totais[chave];
        valor.ulPonteiroFormaPgto = forma;
        // The day and printer come from the key, not the coupon, so that an accumulated row shows
        // 0 instead of whichever coupon came last.
        valor.ulDataMovimento = chave.dia;
        valor.ulPonteiroECF = chave.emissorECF;
        valor.vValorAcumulado += acumulado;
        valor.vValorBaixado += baixado;
    }

    // Held by reference, so the filter must outlive this object; BuscaListaValorFormaPagamento
    // uses both within one call.
    const _REG_CF_FILTRO_VALOR_FORMA_PAGAMENTOPS& m_filtro;
    std::map<Chave, Valor> m_totais;
};

}  // namespace

HRESULT CServidorCupomFiscal::AcumulaMovimentoCaixa(const Movimento& movimento) {
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_CUPOM, "CServidorCupomFiscal::AcumulaMovimentoCaixa"));
    // A sum is no answer to its own resend: an operation keeps the identity of the call that made it with it.
    Posicao posicao{};
    // posicao is there because GravaMovimentoCaixa needs somewhere to put it; this method does not
    // give it back.
    CF_RETORNA_SE_FALHA(CCFArqIntencao::Executa(tabela.GetDiretorioMarca(), CF_MARCA_CUPOM, [&] {
        return GravaMovimentoCaixa(movimento, ValorDoDia::Soma, GetBaseLocal(), posicao, tabela);
    }));
    // Reached only when the mark and the write have both succeeded.
    return tabela.Conclui();
}

HRESULT CServidorCupomFiscal::GravaListaMovimentoCaixa(std::span<const Movimento> movimentos,
                                                       std::span<Posicao> posicoes) {
    // The positions are cleared before any check, so an early failure leaves no old value in them.
    // The caller must supply at least as many as there are movements, since both are indexed by
    // the same i.
    std::ranges::fill(posicoes, Posicao{});
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    if (movimentos.empty())
        return S_OK;
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_CUPOM, "CServidorCupomFiscal::GravaListaMovimentoCaixa"));
    // Substitui can be repeated: writing the same totals again leaves the same totals, unlike the
    // sum in AcumulaMovimentoCaixa.
    return GravaLote(movimentos.size(), CF_MARCA_CUPOM, {&tabela}, [&](size_t i) {
        return GravaMovimentoCaixa(movimentos[i], ValorDoDia::Substitui, GetBaseLocal(), posicoes[i], tabela);
    });
}

HRESULT CServidorCupomFiscal::BuscaListaMovimentoCaixa(const _REG_CF_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filtro,
                                                       _REG_CF_LISTA_CUPOM_MOVIMENTO_CAIXAPS* lista) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    CCFArray<CCFDadosEmissorECF> emissores;
    // The branch is turned into its printers once, before the days are read. Without a branch the
    // list stays empty and the filter does not look at it.
    if (filtro.ulPonteiroFilial != 0) {
        _REG_CF_FILTRO_EMISSOR_ECFPS daFilial{};
        daFilial.ulPonteiroFilial = filtro.ulPonteiroFilial;
        daFilial.ulPonteiroECF = filtro.ulPonteiroECF;
        CF_RETORNA_SE_FALHA(GetConexoes()->BuscaEmissorECF(daFilial, &emissores, LeituraCadastro::Cabecalho));
    }

    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    std::vector<uint32_t> dias;
    CF_RETORNA_SE_FALHA(tabela.ListaPeriodos(dias, filtro.ulDataInicio, LimiteFinal(filtro.ulDataFinal)));
    std::vector<Movimento> achados;
    for (const uint32_t dia : dias) {
        CF_RETORNA_SE_FALHA(tabela.Abrir(dia, ModoArquivo::Leitura));
        CF_RETORNA_SE_FALHA(tabela.movimentosCaixa.Percorre([&](uint32_t, const REG_CF_CUPOM_MOVIMENTO_CAIXA& reg) {
            // An entry is created only once the record has passed, so achados holds no blank ones.
            if (VerificaFiltroMovimentoCaixa(filtro, emissores, reg))
                RegToPs(reg, &achados.emplace_back());
        }));
    }
    // The list is filled only after all days were read; a failure on the way returns without
    // touching it.
    DefineLista(*lista, &_REG_CF_LISTA_CUPOM_MOVIMENTO_CAIXAPS::pLista, achados);
    return S_OK;
}

HRESULT CServidorCupomFiscal::GravaListaRetiradaCheque(std::span<const ChequeRecebido> cheques,
                                                       std::span<Posicao> posicoes) {
    std::ranges::fill(posicoes, Posicao{});
    // An empty list still reports whether the server is initialised, but takes no mark.
    if (cheques.empty())
        return VerificaInicializado();
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_CUPOM, "CServidorCupomFiscal::GravaListaRetiradaCheque"));
    return GravaLote(cheques.size(), CF_MARCA_CUPOM, {&tabela},
                     [&](size_t i) { return GravaRetiradaCheque(cheques[i], GetBaseLocal(), posicoes[i], tabela); });
}

HRESULT CServidorCupomFiscal::BuscaListaChequeRecebido(const _REG_CF_FILTRO_CHEQUE_RECEBIDOPS& filtro,
                                                       _REG_CF_LISTA_CHEQUE_RECEBIDOPS* lista) {
    // All three levels are needed: the cheque hangs from a form and the form from a payment, and
    // VerificaFiltroChequeRecebido rejects a form whose cheque was not loaded.
    constexpr uint32_t kLeitura = LeituraCupom::Pagamentos | LeituraCupom::FormasPagamento | LeituraCupom::Cheques;
    const _REG_CF_FILTRO_CUPOMPS cupons{.ulPonteiroEmissorECF = filtro.ulPonteiroEmissorECF,
                                        .ulDataMovimentacaoInicial = filtro.ulDataMovimentacaoInicial,
                                        .ulDataMovimentacaoFinal = filtro.ulDataMovimentacaoFinal};
    std::vector<ChequeRecebido> achados;
    CF_RETORNA_SE_FALHA(PercorreCupons(cupons, [&](const Posicao& posicao, const REG_CF_CUPOM& reg, auto& tabela) {
        // The situation is tested on the record itself, before the payments are read for a coupon
        // that would be dropped. Returning S_OK just moves on to the next coupon.
        if (!Atende(filtro.cSituacao, reg.cSituacao))
            return S_OK;
        CCFDono<_REG_CF_CUPOMPS> cupom;
        CF_RETORNA_SE_FALHA(LeCupomFiscal(posicao, reg, &cupom, kLeitura, tabela));
        // The loops go by index because DescreveCheque records both numbers in its result.
        for (uint32_t pagamento = 0; pagamento < cupom.ulQuantPagamentos; ++pagamento) {
            const std::span<Forma> formas = FormasDe(cupom.pListaPagamentos[pagamento]);
            for (uint32_t forma = 0; forma < formas.size(); ++forma) {
                if (VerificaFiltroChequeRecebido(filtro, formas[forma]))
                    achados.push_back(DescreveCheque(cupom, pagamento, forma));
            }
        }
        return S_OK;
    }));
    DefineLista(*lista, &_REG_CF_LISTA_CHEQUE_RECEBIDOPS::pLista, achados);
    return S_OK;
}

HRESULT CServidorCupomFiscal::BuscaListaValorFormaPagamento(const _REG_CF_FILTRO_VALOR_FORMA_PAGAMENTOPS& filtro,
                                                            _REG_CF_LISTA_VALOR_FORMA_PAGAMENTOPS* lista) {
    // The instalments are read only for cMeiosPagto, the one case in which SomaForma adds them up.
    const uint32_t leitura = LeituraCupom::Pagamentos | LeituraCupom::FormasPagamento |
                             (filtro.cMeiosPagto ? uint32_t{LeituraCupom::IndicesParcela} : 0);
    // The situations are fixed here and not taken from the caller. The form of payment is not part
    // of this filter: a coupon can have several, so TotaisPorForma tests it form by form.
    const _REG_CF_FILTRO_CUPOMPS cupons{
        .ulPonteiroEmissorECF = filtro.ulPonteiroECF,
        .ulDataMovimentacaoInicial = filtro.ulDataInicial,
        .ulDataMovimentacaoFinal = filtro.ulDataFinal,
        .ulPonteiroFilial = filtro.ulPonteiroFilial,
        .cSituacao = SituacaoCupom::Emitido | SituacaoCupom::NotaFiscal | SituacaoCupom::NFCe,
        .cTipoOrigem = filtro.cTipoOrigem};
    // One object gathers the whole period, so a key that comes up again on a later day adds to the
    // same row.
    TotaisPorForma totais(filtro);
    CF_RETORNA_SE_FALHA(PercorreCupons(cupons, [&](const Posicao& posicao, const REG_CF_CUPOM& reg, auto& tabela) {
        CCFDono<_REG_CF_CUPOMPS> cupom;
        CF_RETORNA_SE_FALHA(LeCupomFiscal(posicao, reg, &cupom, leitura, tabela));
        totais.Soma(cupom);
        return S_OK;
    }));
    DefineLista(*lista, &_REG_CF_LISTA_VALOR_FORMA_PAGAMENTOPS::pLista, totais.Lista());
    return S_OK;
}
