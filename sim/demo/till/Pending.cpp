/*
 * Copies four kinds of record from the replica to the server: log entries, coupons, cash movements
 * and daily summaries, in that order. Each kind is read with a filter for what is still pending
 * and handed to Link::Send, which stores it on the server and then marks it in the replica. The
 * first failure throws, so the kinds after it stay pending for the next run.
 */
#include "sim/demo/till/Pending.h"

#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "sim/demo/Shop.h"

namespace sim::demo {
namespace {

// In a longer list the server pauses, to give other writers their turn.
constexpr int64_t kLongestList = 50;

struct Link {
    CCFAcesso& replica;
    CCFAcesso& server;

    template <class Data>
    void Send(const CCFArray<Data>& pending, HRESULT (CCFAcesso::*store)(CCFArray<Data>*),
              HRESULT (CCFAcesso::*markAsSent)(const CCFArray<Data>*), std::string_view what) const {
        // Of 120 records, this sends lists of 50, 50 and 20. With none pending, the server is not
        // called at all.
        for (int64_t first = 0; first < pending.GetSize(); first += kLongestList) {
            CCFArray<Data> list;
            for (int64_t i = first; i < std::min<int64_t>(first + kLongestList, pending.GetSize()); ++i)
                list.Adiciona(pending[i]);
            Check(server, (server.*store)(&list), "sending " + std::string(what));
            // Marking waits until the server has stored the list. If it fails, these records stay
            // pending and are sent again, while lists marked earlier are not.
            Check(replica, (replica.*markAsSent)(&list), "marking " + std::string(what));
        }
    }
};

}  // namespace

void SendPending(CCFAcesso& replica, CCFAcesso& server) {
    const Link link{replica, server};

    CCFArray<CCFDadosControleEmissorECF> log;
    Check(replica, replica.BuscaLogCOO({.cApenasBaseLocal = 1, .cOrdemGravacao = 1}, &log), "BuscaLogCOO");
    link.Send(log, &CCFAcesso::GravaListaControleECF, &CCFAcesso::SetIntegracaoBaseServidorControleECF, "the log");

    CCFArray<CCFDadosCupom> coupons;
    // Coupons are read in full, because what is read here is what the server stores.
    Check(replica, replica.BuscaCupomFiscal({.cApenasBaseLocal = 1}, &coupons, LeituraCupom::Completa),
          "BuscaCupomFiscal");
    link.Send(coupons, &CCFAcesso::GravaListaCupomFiscal, &CCFAcesso::SetIntegracaoBaseServidorCupomFiscal, "coupons");

    CCFArray<CCFDadosCupomMovimentoCaixa> movements;
    Check(replica, replica.BuscaListaMovimentoCaixa({.cApenasBaseLocal = 1}, &movements), "BuscaListaMovimentoCaixa");
    link.Send(movements, &CCFAcesso::GravaListaMovimentoCaixa, &CCFAcesso::SetIntegracaoBaseServidorMovimentoCaixa,
              "cash movements");

    CCFArray<CCFDadosMapaResumo> summaries;
    Check(replica,
          replica.BuscaMapaResumo({.ulIntegracaoPendente = IntegracaoPendenteMapaResumo::BaseCentral}, &summaries),
          "BuscaMapaResumo");
    link.Send(summaries, &CCFAcesso::GravaListaMapaResumo, &CCFAcesso::SetIntegracaoBaseServidorMapaResumo,
              "daily summaries");
}

}  // namespace sim::demo
