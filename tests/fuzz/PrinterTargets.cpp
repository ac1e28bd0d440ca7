// What the fiscal printers answer, as each driver reads it from its maker's library. The samples are the simulated
// printer's own replies to every reading that the facade makes; each input puts a damaged one in their place.

#include <functional>
#include <optional>

#include "printer/CFConexaoImpressora.h"
#include "sim/ecf/Simulator.h"
#include "tests/fuzz/Target.h"
#include "tests/support/FakeClock.h"

namespace {

using Maker = CCFConexaoImpressora::CFFabricanteImpressora;
using sim::ecf::Model;

// Tells whether the text is terminated within its own array. Taking the array by reference keeps
// its size N, so the search stops at the last element even when there is no null, where strlen
// would run on.
template <size_t N>
bool Ends(const char (&text)[N]) {
    return std::memchr(text, '\0', N) != nullptr;
}

// A reading of the facade, which checks the bounds of what it filled.
using Reading = std::function<bool(CCFConexaoImpressora&)>;

// Wraps a reading that fills a reference. The value is dropped, since a single value has no count
// or terminator to check here; what remains is whether the reading succeeded, and that it neither
// threw nor hung.
template <class T>
Reading Plain(bool (CCFConexaoImpressora::*read)(T&)) {
    return [read](CCFConexaoImpressora& printer) {
        T value{};
        return (printer.*read)(value);
    };
}

// The same for readings that take a pointer; the signature of the member function decides which of
// the two wrappers fits.
template <class T>
Reading ByPointer(bool (CCFConexaoImpressora::*read)(T*)) {
    return [read](CCFConexaoImpressora& printer) {
        T value{};
        return (printer.*read)(&value);
    };
}

bool LastReduction(CCFConexaoImpressora& printer) {
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{};
    const bool read = printer.DadosUltimaReducaoZ(&z);
    // Each count is held against the capacity of its own array, and this is done even when the
    // reading failed, because a refused reply may already have filled part of the record.
    Require(z.usQuantidadeAliquotas <= std::size(z.TotalizadorAliquota) &&
                z.usQuantidadeTotalizadoresNaoFiscais <= std::size(z.TotalizadorNaoFiscal) &&
                z.usQuantidadeContadoresNaoFiscais <= std::size(z.usContadorTotalizadorNaoFiscal) &&
                z.usQuantidadeContadoresRelatorio <= std::size(z.usContadorRelatorio),
            "the last reduction holds more than its record");
    // Walks the whole array and not just the counted entries, so names beyond the count need their
    // terminator too.
    for (const auto& other : z.TotalizadorNaoFiscal)
        Require(Ends(other.szNome), "a totaliser's name has no end");
    return read;
}

bool PaymentForms(CCFConexaoImpressora& printer) {
    REG_PXPRINT_LISTA_FORMA_PAGAMENTO forms;
    const bool read = printer.VerificarFormasPagamentoMFD(&forms);
    for (const auto& form : forms)
        Require(Ends(form.szNome), "a payment form's name has no end");
    return read;
}

bool Reports(CCFConexaoImpressora& printer) {
    REG_PXPRINT_LISTA_RELATORIO_GERENCIAL reports;
    const bool read = printer.VerificaRelatoriosGerenciais(&reports);
    for (const auto& report : reports)
        Require(Ends(report.szNome), "a report's name has no end");
    return read;
}

bool Rates(CCFConexaoImpressora& printer) {
    REG_PXPRINT_LISTA_ALIQUOTAS rates;
    const bool read = printer.VerificaAliquotas(&rates);
    for (const auto& rate : rates)
        Require(Ends(rate.szCodigo), "a rate's code has no end");
    return read;
}

bool Brand(CCFConexaoImpressora& printer) {
    std::string brand, model, kind;
    return printer.MarcaModeloTipoImpressora(brand, model, kind);
}

bool Totalisers(CCFConexaoImpressora& printer) {
    std::vector<std::string> names;
    return printer.VerificaTotalizadoresNaoFiscais(&names);
}

// The list is built once, and Prepare and Feed both refer to a reading by its position in it.
// Inserting, removing or moving an entry therefore renumbers the samples after it, and a kept
// case, which begins with a sample number, would then be fed to another reading.
const std::vector<Reading>& Readings() {
    using C = CCFConexaoImpressora;
    static const std::vector<Reading> readings{
        LastReduction,
        PaymentForms,
        Reports,
        Rates,
        Brand,
        Totalisers,
        ByPointer<REG_PXPRINT_STATUS_IMPRESSORA>(&C::VerificaEstadoImpressora),
        Plain<REG_PXPRINT_STATUS_IMPRESSORA>(&C::FlagsFiscais),
        ByPointer<CCFDataEx>(&C::DataHoraSoftwareBasico),
        ByPointer<uint8_t>(&C::VerificaModoOperacao),
        ByPointer<uint8_t>(&C::VerificaEstadoGaveta),
        Plain<uint8_t>(&C::IndicadorMFAdicional),
        Plain<CURRENCY>(&C::GrandeTotal),
        Plain<CURRENCY>(&C::VendaBruta),
        Plain<CURRENCY>(&C::GetDescontos),
        Plain<CURRENCY>(&C::GetCancelamentos),
        Plain<CURRENCY>(&C::SubTotal),
        Plain<CURRENCY>(&C::GetValorPagoCupomAberto),
        Plain<uint16_t>(&C::NumeroUltimoItemVendido),
        Plain<uint32_t>(&C::NumeroOrdemOperacao),
        Plain<uint32_t>(&C::NumeroCupomFiscal),
        Plain<uint32_t>(&C::NumeroComprovanteCredito),
        Plain<uint32_t>(&C::NumeroIntervencoesTecnicas),
        Plain<uint32_t>(&C::NumeroOperacoesNaoFiscais),
        Plain<uint32_t>(&C::NumeroCuponsCancelados),
        Plain<uint32_t>(&C::NumeroReducoesZ),
        Plain<uint32_t>(&C::NumeroRelatoriosGerenciais),
        Plain<CCFDataEx>(&C::DataHoraAtualImpressora),
        Plain<CCFDataEx>(&C::DataUltimoMovimento),
        Plain<CCFDataEx>(&C::DataHoraUltimaReducaoZ),
        Plain<CCFDataEx>(&C::DataMovimentoUltimaRDZ),
        Plain<std::string>(&C::NumeroCaixa),
        Plain<std::string>(&C::NumeroLoja),
        Plain<std::string>(&C::NumeroSerie),
        Plain<uint16_t>(&C::VerificaTipoImpressora),
        Plain<std::string>(&C::VerificaTipoImpressoraSrt),
        Plain<std::string>(&C::VersaoFirmware),
        Plain<std::string>(&C::CodigoNacionalIdentificacaoECF),
    };
    return readings;
}

class Printer : public Target {
public:
    explicit Printer(Model model) : m_model(model) {}

    std::vector<std::string> Prepare() override {
        // The clock and the simulator are in place before the printer object is made. The fixed
        // start time keeps the replies that carry a date or an hour the same from run to run.
        m_clock.emplace(platform::LocalTime{2026, 3, 10, 9, 0, 0});
        sim::ecf::Install(m_model);
        m_printer.emplace();
        Require(m_printer->InstanciarImpressora(Maker::Configurado), "the printer could not be reached");
        // A day with a reduction, so that every reading has something to tell.
        m_printer->FechamentoDoDia();
        // The readings then take place on the day after the reduction.
        m_clock->Advance(std::chrono::hours(24));

        sim::ecf::Change([](sim::ecf::State& state) { state.logCalls = true; });
        // What the setup left in the logs is thrown away, so that its replies are not taken for
        // those of the first reading.
        sim::ecf::TakeCalls();
        sim::ecf::TakeReplies();
        std::vector<std::string> samples;
        for (size_t reading = 0; reading < Readings().size(); ++reading) {
            // The result is ignored here; Run finds out whether the reading succeeds when it feeds
            // the samples.
            Readings()[reading](*m_printer);
            for (auto& [function, reply] : sim::ecf::TakeReplies()) {
                // One sample per pair of reading and function: a function called twice within a
                // reading gives only its first reply, while one called by two readings gives a
                // sample for each.
                if (std::ranges::find(m_replies, Reply{reading, function}) == m_replies.end()) {
                    // The two lists grow together, so samples[i] is always the reply described by
                    // m_replies[i]. Feed relies on this when it looks up the sample number.
                    m_replies.push_back({reading, function});
                    samples.push_back(reply);
                }
            }
        }
        // Nothing collects the log while inputs are being fed, so it is switched off again.
        sim::ecf::Change([](sim::ecf::State& state) { state.logCalls = false; });
        Require(!samples.empty(), "the printer gave no replies");
        return samples;
    }

    bool Feed(const std::string& bytes, size_t sample) override {
        // The sample number, not the bytes, decides which reading runs and which function gives
        // the damaged reply. It must come from the list that Prepare filled.
        const auto& [reading, function] = m_replies[sample];
        sim::ecf::Change([&, function = function](sim::ecf::State& state) {
            // Assigning the whole list leaves a single fault in place, so damage meant for one
            // function never lingers into an input for another.
            state.faults.calls = {{.function = function, .times = 1000, .reply = bytes}};
        });
        // The next input's fault takes this one's place.
        return Readings()[reading](*m_printer);
    }

private:
    struct Reply {
        size_t reading;
        std::string function;
        // Needed by the search in Prepare, which treats two replies as the same only if both
        // fields agree.
        bool operator==(const Reply&) const = default;
    };

    Model m_model;
    // Both are optional so that they are built in Prepare and not when the target is made. Members
    // are destroyed in reverse order, so the printer goes before the clock it was made under.
    std::optional<FakeClock> m_clock;
    std::optional<CCFConexaoImpressora> m_printer;
    std::vector<Reply> m_replies;
};

// With the model as a template argument, each instance is a function without parameters, the form
// in which Run calls kind.make.
template <Model M>
std::unique_ptr<Target> Make() {
    return std::make_unique<Printer>(M);
}

}  // namespace

// Each name also selects the folder of kept cases and enters the seed of every damaged input.
// Renaming a target would leave its cases unfed and change its inputs for the same seed.
std::vector<TargetKind> PrinterTargets() {
    return {{"printer-bematech", Make<Model::Bematech>}, {"printer-bematech0909", Make<Model::Bematech0909>},
            {"printer-daruma", Make<Model::Daruma>},     {"printer-elgin", Make<Model::Elgin>},
            {"printer-epson", Make<Model::Epson>},       {"printer-sweda", Make<Model::Sweda>}};
}
