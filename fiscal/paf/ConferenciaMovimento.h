#pragma once

// What a day's stored coupons must agree with: what their printer counted. The printer logs each coupon that it
// finished, with its COO, and its Z reduction gives the day's first and last COO and its totals; a coupon lost from a
// day file, a figure changed in a daily summary, a coupon turned into a cancelled one, or COOs stored under a day
// earlier than the ones they follow, would otherwise reach the books unseen.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/Tipos.h"
#include "data/access/Declaracoes.h"

class CCFBufferDados;
struct REG_CF_CUPOM_ITEM;

// One disagreement. A damage is one that no sale in progress explains, and a file of the period is refused for it; a
// sale cut short is a COO that the printer logged and the server does not hold, which a till that was stopped in the
// middle of a sale, or that has not sent it yet, leaves behind.
struct DivergenciaMovimento {
    bool dano = true;
    NumeroMensagem mensagem = 0;
    std::string texto;
};

// What a printer day's coupons add up to, in the terms of the printer's totalisers. Amounts in CURRENCY units.
struct FigurasMovimento {
    using Totalizador = std::pair<uint8_t, CURRENCY>;  // TipoTotalizador and rate (0 but for taxed ones)

    std::map<Totalizador, CURRENCY> porTotalizador;  // the items that stand, after discounts and surcharges
    // Items that stand and carry a share of a discount or surcharge on the subtotal: the printer spreads it over its
    // totalisers, the sale over the items, and each may put a cent elsewhere.
    std::map<Totalizador, int64_t> rateados;
    CURRENCY liquida = 0;
    CURRENCY bruta = 0;  // every item registered, cancelled or not, with its surcharges
    CURRENCY descontos = 0;
    CURRENCY acrescimos = 0;
    CURRENCY cancelamentos = 0;
    // The COOs of coupons whose state, or one of whose items' state or kind of rate, is none that is stored: what
    // they add is not what the printer counted.
    std::vector<uint32_t> semEstado;
    // What of each coupon, by COO, disagrees with what its printer took (QuebrasDoCupom): none where all agree.
    std::map<uint32_t, std::vector<std::string>> quebras;

    void Soma(const FigurasMovimento& outras);
    // Holds the coupon against itself, as its printer took it, and keeps what disagrees.
    void Confere(uint32_t coo, std::vector<std::string> doCupom);
};

// Adds the items of coupon `coo`, stored in state `situacao` (SituacaoCupom), as its printer counts them: those of a
// cancelled coupon, and cancelled items, to the gross sales and the cancellations alone. The coupon's own records are
// held against each other by whoever read them (FigurasMovimento::Confere).
void SomaItensCupom(FigurasMovimento& figuras, uint32_t coo, uint8_t situacao,
                    std::span<const REG_CF_CUPOM_ITEM> itens);

// Gathers the stored coupons of some printer days, then holds each day against its printer's COO log and daily
// summary and each printer's days against each other. The costs are linear in the coupons, with one read of the log
// and one of the summaries for the period, and one read of a day's coupons where they were gathered without their
// items and no walk of the day's file gave their figures. Not thread-safe; a caller that shares the connection passes
// its lock to Confere.
class CCFConferenciaMovimento {
public:
    // A coupon that a printer numbered, with the printer's CCF and GNF that it keeps (0 and 0 for one that keeps none)
    // and its branch (0: not given); a sale without a printer's COO is ignored. Its figures are read by ConfereDias,
    // unless DefineFigurasDoDia gave them.
    void AdicionaCupom(uint32_t ecf, uint32_t dia, uint8_t origem, uint32_t coo, uint32_t ccf, uint32_t gnf,
                       uint32_t filial = 0);
    // The same, read with its items, payments and payment forms, which give the day's figures.
    void Adiciona(const CCFDadosCupom& cupom);
    // The figures of a printer day's coupons as a walk of its day file summed them, by printer, which ConfereDias then
    // takes instead of reading the day again; empty for a printer one of whose coupons' items could not be read. A
    // printer without coupons in the file has none. Only for a file of which every record was read.
    void DefineFigurasDoDia(uint32_t dia, std::map<uint32_t, std::optional<FigurasMovimento>> porECF);
    // Takes in the days of another gathering, such as another month's.
    void Junta(CCFConferenciaMovimento&& outra);
    // The days of the period, of those printers (none: every printer), are examined also where no coupon of theirs is
    // stored, since their printers' logs and summaries may still count coupons.
    void DefinePeriodo(uint32_t inicio, uint32_t fim, std::set<uint32_t> ecfs = {});
    // The coupons were gathered by their emission date, which leaves out a day's coupons issued after midnight past
    // the period: each day is then read whole by its movement date before it is examined.
    void DefineBuscaPorEmissao();

    // Each day against the COOs that its printer logged as coupons finished or cancelled while open, and against its
    // daily summary: COOs missing or extra, COOs stored that a log holding the day's coupons does not name, a coupon's
    // CCF or GNF other than its log's at its opening and finishing, a coupon of another branch than the day's summary,
    // and, on a day whose COOs agree, figures that differ. Then each printer's
    // summaries as one chain: each follows the one before (the next CRZ, a CRO that never goes back, a later COO of
    // reduction, the grand total moved on by the day's gross), none is stored twice, each reduction is an entry of its
    // day's log with the same CRZ, CRO and grand total, each reduction that the log shows has its summary, and the
    // printer's last entry, which its control record names, is still in the log; a printer whose control record names
    // an entry and whose log holds none of the period's operations, where its coupons or summaries stand, lost its log,
    // and one whose control record names none, where coupons that it numbered or summaries read from it stand, lost its
    // log with its control record. The typed summaries of a printer with neither are held against no coupons.
    // False, with the reason in the connection's last error, when a read failed.
    bool ConfereDias(CCFBufferDados& dados, std::vector<DivergenciaMovimento>& divergencias,
                     std::mutex* trava = nullptr) const;
    // One printer's COOs never go back in time: a day whose lowest COO is below a COO of an earlier day.
    void ConfereOrdem(CCFBufferDados& dados, std::vector<DivergenciaMovimento>& divergencias,
                      std::mutex* trava = nullptr) const;

    bool Vazia() const { return m_dias.empty() && m_inicio == 0; }
    bool SemCupons() const { return m_dias.empty(); }

private:
    using Chave = std::pair<uint32_t, uint32_t>;  // printer, day

    struct Dia {
        std::vector<uint32_t> coos;                                    // stored
        std::map<uint32_t, std::pair<uint32_t, uint32_t>> contadores;  // CCF and GNF by COO, of those that keep them
        std::vector<std::pair<uint32_t, uint32_t>> filiais;            // COO and branch, of those whose branch is known
        FigurasMovimento figuras;
        bool comFiguras = false;  // gathered with the coupons' items
    };

    // Null where the day's file was not walked: the day is then read.
    const std::optional<FigurasMovimento>* FigurasDoArquivo(uint32_t ecf, uint32_t dia) const;

    std::map<Chave, Dia> m_dias;
    std::map<uint32_t, std::map<uint32_t, std::optional<FigurasMovimento>>> m_figurasDosDias;  // by day, then printer
    uint32_t m_inicio = 0;
    uint32_t m_fim = 0;
    std::set<uint32_t> m_ecfs;
    bool m_porEmissao = false;
};
