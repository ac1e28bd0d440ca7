#pragma once

// What a day's stored coupons must agree with: what their printer counted. The printer logs each coupon that it
// finished, with its COO, and its Z reduction gives the day's first and last COO; a coupon lost from a day file, or
// COOs stored under a day earlier than the ones they follow, would otherwise reach the books unseen.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/Tipos.h"
#include "data/access/Declaracoes.h"

class CCFBufferDados;

// One disagreement. A damage is one that no sale in progress explains, and a file of the period is refused for it; a
// sale cut short is a COO that the printer logged and the server does not hold, which a till that was stopped in the
// middle of a sale, or that has not sent it yet, leaves behind.
struct DivergenciaMovimento {
    bool dano = true;
    NumeroMensagem mensagem = 0;
    std::string texto;
};

// Gathers the stored coupons of some printer days, then holds each day against its printer's COO log and daily
// summary and each printer's days against each other. The costs are linear in the coupons, with one read of the log
// per day and one of the summaries per printer day. Not thread-safe; a caller that shares the connection passes its
// lock to Confere.
class CCFConferenciaMovimento {
public:
    // A coupon that a printer numbered; a sale without a printer's COO is ignored.
    void AdicionaCupom(uint32_t ecf, uint32_t dia, uint8_t origem, uint32_t coo);
    void Adiciona(const CCFDadosCupom& cupom);
    // Takes in the days of another gathering, such as another month's.
    void Junta(CCFConferenciaMovimento&& outra);

    // Each day against the COOs that its printer logged as finished coupons and against the COO range of its daily
    // summary: COOs missing or extra. False, with the reason in the connection's last error, when a read failed.
    bool ConfereDias(CCFBufferDados& dados, std::vector<DivergenciaMovimento>& divergencias,
                     std::mutex* trava = nullptr) const;
    // One printer's COOs never go back in time: a day whose lowest COO is below a COO of an earlier day.
    void ConfereOrdem(CCFBufferDados& dados, std::vector<DivergenciaMovimento>& divergencias,
                      std::mutex* trava = nullptr) const;

    bool Vazia() const { return m_dias.empty(); }

private:
    using Chave = std::pair<uint32_t, uint32_t>;  // printer, day

    std::map<Chave, std::vector<uint32_t>> m_dias;  // the COOs stored
};
