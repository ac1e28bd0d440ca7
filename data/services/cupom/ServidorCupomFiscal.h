#pragma once

#include <functional>
#include <span>

#include "data/records/RegistrosComuns.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/cupom/CFDadosValorFormaPagamento.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/cupom/StatusIntegracaoCupom.h"
#include "data/services/ServidorDocumentos.h"

struct CCFArqBufferCupom;
struct REG_CF_CUPOM;

// Coupons, the till's cash movements and the cheques received, in the files of their movement day.
//
// A terminal stores on its replica. Its synchronisation sends what is pending to the server with the list writes, and
// confirms on the replica what the server took. A coupon is on the disk, whole, before it is acknowledged. There is no
// transaction beyond that: when the stock movement, the link to a pre-sale or a manual invoice's twin fails, the coupon
// stays stored. Sent again, it gets the link and the twin that are missing, but not the stock movement.
class CServidorCupomFiscal : public CServidorDocumentos {
public:
    using Posicao = _REG_CF_POSICAO_CUPOMPS;

    // ---- Storing

    // A zero `entrada` asks for a new coupon. One whose printer and COO the day already has is not stored again, and
    // all that a resend or a rewrite can do to a printer's coupon is cancel it.
    HRESULT Grava(const Posicao& entrada, const _REG_CF_CUPOMPS& cupom, Posicao* saida);
    // Server only. Ends at the first failure; the coupons that were taken have a position.
    HRESULT GravaLista(std::span<const _REG_CF_CUPOMPS> cupons, std::span<Posicao> posicoes);

    // ---- Queries. `tipoLeitura` is LeituraCupom bits.

    HRESULT BuscaPonteiros(const _REG_CF_FILTRO_CUPOMPS& filtro, _REG_CF_LISTA_POSICAO_CUPOMPS* lista);
    HRESULT BuscaCupomFiscal(const _REG_CF_FILTRO_CUPOMPS& filtro, _REG_CF_LISTA_CUPOMPS* lista, uint32_t tipoLeitura);
    // Reads removed coupons too. A day that has no files leaves its coupon empty.
    HRESULT LePonteiros(std::span<const Posicao> posicoes, std::span<_REG_CF_CUPOMPS> cupons, uint32_t tipoLeitura);
    // On that day or the nearest one before it, whatever its state; empty when the printer has none.
    HRESULT LeUltimoCupomFiscalEmitido(uint32_t dataMovimentacao, uint32_t emissorECF, _REG_CF_CUPOMPS* cupom,
                                       uint32_t tipoLeitura);

    // ---- The till

    HRESULT AcumulaMovimentoCaixa(const _REG_CF_CUPOM_MOVIMENTO_CAIXAPS& movimento);
    // Server only. Each amount replaces the day's, so that a resend adds nothing.
    HRESULT GravaListaMovimentoCaixa(std::span<const _REG_CF_CUPOM_MOVIMENTO_CAIXAPS> movimentos,
                                     std::span<Posicao> posicoes);
    HRESULT BuscaListaMovimentoCaixa(const _REG_CF_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filtro,
                                     _REG_CF_LISTA_CUPOM_MOVIMENTO_CAIXAPS* lista);
    // A cheque whose coupon has not arrived gets no position, and is no failure.
    HRESULT GravaListaRetiradaCheque(std::span<const _REG_CF_CHEQUE_RECEBIDOPS> cheques, std::span<Posicao> posicoes);
    HRESULT BuscaListaChequeRecebido(const _REG_CF_FILTRO_CHEQUE_RECEBIDOPS& filtro,
                                     _REG_CF_LISTA_CHEQUE_RECEBIDOPS* lista);
    HRESULT BuscaListaValorFormaPagamento(const _REG_CF_FILTRO_VALOR_FORMA_PAGAMENTOPS& filtro,
                                          _REG_CF_LISTA_VALOR_FORMA_PAGAMENTOPS* lista);

    // ---- Confirmation, on a replica, of the elements marked as taken by the server. A coupon or a movement that has
    // changed since it was sent stays pending.

    HRESULT SetIntegracaoBaseServidor(std::span<const _REG_CF_CUPOMPS> cupons);
    HRESULT SetIntegracaoBaseServidorMovimentoCaixa(std::span<const _REG_CF_CUPOM_MOVIMENTO_CAIXAPS> movimentos);
    HRESULT SetIntegracaoBaseServidorCheque(std::span<const _REG_CF_CHEQUE_RECEBIDOPS> cheques);

    // ---- Changes to a stored coupon. All but the first two are for the server only.

    // Takes only the customer, who replaces the one typed at the sale.
    HRESULT GravarDadosNotaFiscal(const Posicao& posicao, const _REG_CF_CUPOMPS& cupom);
    // Hides the coupon from searches. Moves no stock.
    HRESULT Remove(const Posicao& posicao);
    HRESULT GravaIntegracaoNotaFiscal(const Posicao& posicao, const _REG_CF_CUPOM_NOTA_FISCALPS& nota);
    HRESULT GravaIntegracaoNFCe(const Posicao& posicao, const _REG_CF_CUPOM_NOTA_FISCALPS& nota);
    // An NFC-e is not undone.
    HRESULT DesfazIntegracaoNotaFiscal(const Posicao& posicao);
    HRESULT AtualizaStatusIntegracao(std::span<const _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS> status);
    HRESULT GravaIntegradoIntranetZafirela(const _REG_CF_LISTA_POSICAO_CUPOMPS& posicoes, uint8_t integrado);

    HRESULT FuncaoGenerica(uint32_t funcao, const _REG_CF_FUNCAO_GENERICAPS& entrada, _REG_CF_FUNCAO_GENERICAPS* saida);

private:
    struct Gravacao;
    using VisitaCupom = std::function<HRESULT(const Posicao&, const REG_CF_CUPOM&, CCFArqBufferCupom&)>;
    // Changes the record; S_FALSE leaves the stored one alone.
    using Alteracao = std::function<HRESULT(REG_CF_CUPOM&, CCFArqBufferCupom&)>;

    // One coupon, whole or not at all.
    HRESULT GravaUmCupom(const Posicao& entrada, const _REG_CF_CUPOMPS& cupom, Posicao& saida,
                         CCFArqBufferCupom& tabela);
    // `complemento` gets the failure of what completes the coupon, which leaves the coupon stored.
    HRESULT GravaCupomFiscal(Posicao entrada, _REG_CF_CUPOMPS cupom, Posicao& saida, CCFArqBufferCupom& tabela,
                             HRESULT& complemento);
    // A step within a coupon's operation, undone alone when it fails.
    static HRESULT Complementa(CCFArqBufferCupom& tabela, const std::function<HRESULT()>& passo);
    HRESULT PreparaNovo(const _REG_CF_CUPOMPS& cupom, Gravacao& gravacao, CCFArqBufferCupom& tabela);
    HRESULT RecusaCOODeOutroDia(const _REG_CF_CUPOMPS& cupom, uint32_t dia);
    HRESULT PreparaRegravacao(const _REG_CF_CUPOMPS& cupom, Gravacao& gravacao, CCFArqBufferCupom& tabela);
    HRESULT RelacionaPVDAV(const Gravacao& gravacao);
    HRESULT GravaMovimentacaoEstoque(const REG_CF_CUPOM& reg, bool novo, CCFArqBufferCupom& tabela);
    HRESULT GravaGemeoNotaManual(_REG_CF_CUPOMPS cupom, const Gravacao& gravacao, CCFArqBufferCupom& tabela,
                                 HRESULT& complemento);
    HRESULT CompletaRepetido(const _REG_CF_CUPOMPS& cupom, const Gravacao& gravacao, CCFArqBufferCupom& tabela,
                             HRESULT& complemento);

    // On the server, hands the coupons to the ERP. One that it does not take stays unmarked, and fails no store.
    void EfetuaIntegracao(std::span<const Posicao> posicoes);

    // Visits the coupons that pass, by day and position, with their day open.
    HRESULT PercorreCupons(const _REG_CF_FILTRO_CUPOMPS& filtro, const VisitaCupom& visita);
    HRESULT LeCupomFiscal(const Posicao& posicao, const REG_CF_CUPOM& reg, _REG_CF_CUPOMPS* cupom, uint32_t tipoLeitura,
                          CCFArqBufferCupom& tabela);

    // Under the caller's lock.
    static HRESULT AlteraCupom(const Posicao& posicao, CCFArqBufferCupom& tabela, const Alteracao& altera);
    // A whole operation, with its own lock.
    HRESULT AlteraCupons(std::span<const Posicao> posicoes, std::string_view origem, const Alteracao& altera);
    HRESULT VinculaNota(const Posicao& posicao, const _REG_CF_CUPOM_NOTA_FISCALPS& nota, uint8_t situacao,
                        std::string_view origem);
};
