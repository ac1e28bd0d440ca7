// The files in which the TEF manager answers a card payment: its status, then its response.

#include <optional>

#include "base/money/Moeda.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "sim/tef/TefManager.h"
#include "tef/CFGeradorTEF.h"
#include "tef/LeiauteTEF.h"
#include "tests/fuzz/Target.h"
#include "tests/support/FakeClock.h"

namespace {

// Thrown from a sleep once the client has waited longer than any manager would make it.
struct StillWaiting {};

constexpr auto kPatience = std::chrono::seconds(20);

std::string InFolder(const std::string& folder, std::string_view name) {
    return ConcatenaPath(folder, name);
}

// The value of the identification line, which ties a reply to its request.
std::string IdentificationOf(const std::string& reply) {
    const size_t line = reply.find("001-000 = ");
    if (line == std::string::npos)
        return {};
    const size_t start = line + 10;
    return reply.substr(start, reply.find_first_of("\r\n", start) - start);
}

// As the lines read, whatever their form: the last one of the field counts.
std::string LastIdentification(const std::string& reply) {
    std::string value;
    for (const std::string& line : SeparaLinhas(reply)) {
        if (const LinhaTEF read = InterpretarLinha(line); read.campo == CampoTEF::Identificacao)
            value = read.valor;
    }
    return value;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    if (from.empty())
        return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The manager takes its turn whenever the client sleeps; then the reply that this input stands for is damaged before
// the client reads it. Sample 0 is the response, sample 1 the status.
class Tef : public Target {
public:
    std::vector<std::string> Prepare() override {
        m_clock.emplace(platform::LocalTime{2027, 1, 2, 10, 20, 30});
        m_manager.emplace();
        m_clock->OnSleep([this] { Turn(); });
        m_folders = {CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao(),
                     CCFAcessoRegistry::GetDiretorioTEFPayGoResposta(), GetPathBackupTEF()};
        m_coupon.SetNumeroCOO(1234567);
        m_card.SetVlrPago(25.5_cy);

        m_damage.reset();
        Require(Pay(), "a payment without damage was not approved");
        Require(m_seen[0] && m_seen[1], "the manager did not answer");
        return {*m_seen[0], *m_seen[1]};
    }

    bool Feed(const std::string& bytes, size_t sample) override {
        m_damage = {{bytes, sample}};
        m_damaged.clear();
        bool approved = false;
        try {
            approved = Pay();
        } catch (const StillWaiting&) {
            return false;
        }
        if (approved && !m_damaged.empty())
            Require(LastIdentification(m_damaged) == m_identification, "a reply to another request was taken");
        return approved;
    }

private:
    struct Damage {
        std::string bytes;
        size_t sample;
    };

    // A fresh exchange: no files left and a manager without a ledger.
    bool Pay() {
        for (const std::string& folder : m_folders)
            for (const std::string& name : platform::ListFiles(folder))
                platform::RemoveFile(InFolder(folder, name));
        platform::RemoveFile(platform::PathInRoot("tef.json"));
        m_start = m_clock->Slept();

        CCFGeradorTEF tef;
        CCFDadosCupomFormaPagamento pending = m_card;
        CCFDadosCupomFormaPagamento form = m_card;
        return tef.EfetivarPagamentoTEF(&m_coupon, &pending) && tef.AguardaRetornoPagamentoTEF(&m_coupon, &form) &&
               tef.GetTransacaoRealizadaComSucesso();
    }

    void Turn() {
        if (m_clock->Slept() - m_start > kPatience)
            throw StillWaiting();
        m_manager->Step();
        const std::string files[] = {InFolder(m_folders[1], "intpos.001"), InFolder(m_folders[1], "intpos.sts")};
        for (size_t i = 0; i < 2; ++i) {
            if (!platform::FileExists(files[i]))
                continue;
            const std::string reply = platform::ReadFile(files[i]);
            // Only the payment's; the check that comes before it is left alone.
            if (reply.find("000-000 = CRT") == std::string::npos)
                continue;
            if (!m_damage) {
                m_seen[i] = reply;
                m_sampleIdentification = IdentificationOf(reply);
            } else if (m_damage->sample == i && m_damaged.empty()) {
                // The sample's request had another number: the damage goes onto this exchange's.
                m_identification = IdentificationOf(reply);
                m_damaged = Replace(m_damage->bytes, m_sampleIdentification, m_identification);
                platform::ReplaceFile(files[i], m_damaged);
            }
        }
    }

    std::optional<FakeClock> m_clock;
    std::optional<sim::TefManager> m_manager;
    std::vector<std::string> m_folders;
    CCFDadosCupom m_coupon;
    CCFDadosCupomFormaPagamento m_card;
    std::chrono::milliseconds m_start{};

    std::optional<std::string> m_seen[2];
    std::string m_sampleIdentification;
    std::optional<Damage> m_damage;
    std::string m_damaged;
    std::string m_identification;
};

}  // namespace

std::unique_ptr<Target> TefTarget() {
    return std::make_unique<Tef>();
}
