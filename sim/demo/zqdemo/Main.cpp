/*
 * Runs the demo from the command line: sets up the shop if need be, lets the scripted cashier
 * trade for a number of days, then writes the files, audits the days, checks the data and sends
 * the reductions. The shop's clock is moved on along the way, so the steps must keep their order.
 * Disagreements are printed and gathered into one result, while failures are thrown up to Main;
 * both end in a failing exit status.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/access/remote/RegistroHost.h"
#include "data/files/CFArqBase.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "rules/CFTrataDadosCheck.h"
#include "sim/demo/Shop.h"
#include "sim/demo/till/Pending.h"
#include "sim/demo/till/Till.h"
#include "sim/demo/zqdemo/Audit.h"
#include "sim/demo/zqdemo/PafFiles.h"
#include "sim/demo/zqdemo/Script.h"
#include "sim/demo/zqdemo/TaxFiles.h"
#include "sim/ecf/core/Storage.h"
#include "sim/erp/Company.h"
#include "sim/erp/Simulator.h"
#include "sim/fisco/TaxOffice.h"
#include "ui/devices/ecf/CFControleEnvioArquivosFISCO.h"

namespace sim::demo {
namespace {

// The exit status for options that cannot be read, apart from the one for a run that fails.
constexpr int kWrongUsage = 2;

// Times are hhmmss.
constexpr uint32_t kSetUpTime = 70000;
constexpr uint32_t kOpeningTime = 80000;
constexpr uint32_t kClosingTime = 200000;
// From 08:00 to 20:00; it has to change along with the opening and closing times.
constexpr uint32_t kMinutesOpen = 12 * 60;

// Put into the drawer at opening and withdrawn at closing. The audit takes the supply off the
// printer's cash, so it doesn't show as a payment.
constexpr CURRENCY kFloat = 200_cy;
constexpr uint32_t kCouponsPerProgressLine = 100;

// Asked to stop, the cashier serves no one else, and the run ends as any other.
volatile std::sig_atomic_t stopAsked = 0;

// Does no more than set a flag, as little else is allowed in a signal handler. The default action
// is restored, so a second signal of the same kind ends the process at once.
void AskToStop(int signal) {
    stopAsked = 1;
    std::signal(signal, SIG_DFL);
}

void Say(std::string_view line = {}) {
    // The program's texts are in code page 1252 and go out as UTF-8. The flush shows progress as
    // it happens, even through a pipe.
    std::cout << Cp1252::ToUtf8(line) << std::endl;
}

uint32_t AddDays(uint32_t day, int32_t count) {
    // Goes through the calendar, since a date is a number such as 20240131, and adding 1 to that
    // would not give 20240201.
    CCFDataEx date(day);
    date.SomaDias(count);
    return date.GetData();
}

uint32_t TimeOfTurn(uint32_t turn, uint32_t turns) {
    // Spreads the turns evenly, with a gap before the first and after the last. With 7 turns, the
    // first comes after 1 * 720 / 8 = 90 minutes.
    const uint32_t minutes = (turn + 1) * kMinutesOpen / (turns + 1);
    // Hours and minutes are added in their own digits: 90 minutes add 10000 and 3000 to 80000,
    // which gives 93000, or 09:30. It needs no carry because the shop opens on the hour.
    return kOpeningTime + minutes / 60 * 10000 + minutes % 60 * 100;
}

// The ERP invoices the company customer on the day, for goods and for services, as it did in the month that its data
// come from, so that the tax books have invoices to declare. Once for each day, however often the demo runs.
void IssueInvoices(uint32_t day) {
    erp::Change([day](erp::Json& company) {
        erp::Json& invoices = company["invoices"];
        uint32_t kind = 0;
        for (const uint32_t model : {erp::demo::kGoodsInvoice, erp::demo::kServiceInvoice}) {
            // The key follows from the day and the kind, which is how a later run finds that the
            // invoice exists: 20240131 gives 202401311 for goods and 202401312 for services. The
            // kind is raised before the test, so skipping the first leaves the second's key as it
            // is.
            const uint32_t key = day * 10 + ++kind;
            if (erp::Find(invoices, "PonteiroNotaFiscal", key) != nullptr)
                continue;
            erp::Json invoice = erp::Get(invoices, "PonteiroNotaFiscal", model);
            invoice["PonteiroNotaFiscal"] = key;
            // Drops the leading digits of the date to make a shorter number: 20240131 becomes
            // 40131, and with kind 1 the number is 401311.
            invoice["NumeroNotaFiscal"] = day % 100000 * 10 + kind;
            invoice["DataEmissao"] = invoice["DataEntradaSaida"] = day;
            // The key belongs to the invoice that was copied, and two invoices must not share it.
            invoice.erase("ChaveNfe");
            invoices.push_back(std::move(invoice));
        }
    });
}

// What the installation's host holds in RAM, in words; empty when no host runs.
std::string HostMemory() {
    const std::string lock = platform::PathInRoot(ConcatenaPath(kPastaHost, kTravaHost));
    // A running host holds this lock. If it can be taken here, no host runs and the file is a
    // leftover; the lock is given back at the end of the condition.
    if (!platform::FileExists(lock) || platform::FileLock::TryAcquire(lock))
        return {};
    // The lock file contains the host's process number.
    const std::optional<uint64_t> resident = platform::ResidentMemory(std::atoi(platform::ReadFile(lock).c_str()));
    // Shifting by 20 bits turns bytes into whole megabytes: 209715200 becomes 200.
    return resident ? std::to_string(*resident >> 20) + " MB" : std::string();
}

struct ClosedDay {
    uint32_t date;
    // Taken at closing time, because the driver gives these data for the latest reduction only and
    // the audit comes after all the days.
    Figures lastReduction;
};

// One run, from set-up to summary. StartTill has to come before Trade and before whatever uses the
// printer, since it creates the cashier; the closed days and the written files are collected for
// the audit and the closing lines.
class Demo {
public:
    explicit Demo(const Options& options) : options_(options), shop_(options) {}

    // False when anything disagrees.
    bool Run() {
        if (!shop_.IsSetUp())
            SetUp();
        CheckSettings();
        StartTill();
        // The later of the day asked for and the shop's own date, so a start in the past does not
        // take an existing shop back. Without a start day, from is 0 and the shop's date wins.
        uint32_t day = std::max(options_.from, CCFDataEx::Hoje().GetData());
        for (uint32_t count = 0; count < options_.days && !stopAsked; ++count) {
            Trade(day);
            day = AddDays(day, 1);
            // Done after the last day too, so the shop is left on the morning of its next day,
            // where the following run begins.
            AdvanceClock(CCFDataEx(day, kSetUpTime));
        }
        // Without a closed day there is no period to write or audit, and that counts as agreement.
        bool agrees = days_.empty() || WriteFilesAndAudit();
        // The call stands on the left of the && so that the check runs even when the audit found
        // differences. The sending below is placed likewise.
        agrees = CheckFiles() && agrees;
        agrees = (days_.empty() || SendReductions()) && agrees;
        CatchUpWithRealTime();
        ShowTheWayIn();
        return agrees;
    }

private:
    void SetUp() {
        Say(Formata("Setting up %s, with the simulated printer %s", kCompanyName, NameOf(shop_.Printer())));
        // Back to the real date first, as the start is counted from today and an offset left in
        // the root would shift it.
        platform::SetClockOffset({});
        if (options_.from != 0)
            SetClock(CCFDataEx(options_.from, kSetUpTime));
        else if (options_.days != 0)
            SetClock(CCFDataEx(AddDays(CCFDataEx::Hoje().GetData(), -static_cast<int32_t>(options_.days)), kSetUpTime));
        shop_.SetUp();
    }

    void StartTill() {
        files_.push_back(WriteIdentificationFile());
        const CCFDadosInicializa user = IdentityOf(kCashier);
        {
            // The inner block closes this connection before the replica is copied anew and the
            // cashier opens it. What the till still had to send goes to the server first.
            CCFBufferDados replica;
            Check(replica, replica.Inicializa(user, true), "opening the replica");
            SendPending(replica, shop_.Server());
        }
        CopyReplica(user, ecf::Inspect().identity.serial);
        cashier_.emplace(user);
        // A run that trades no days leaves an open day as it is.
        if (options_.days != 0)
            CloseEarlierDay();
    }

    // One that was left open by a run that was killed, or by another program.
    void CloseEarlierDay() {
        // The shop's data hold that sale, and maybe a sale that only they hold: nothing of them is to go.
        if (const std::string sale = cashier_->UnfinishedSale(); !sale.empty())
            throw std::runtime_error("a sale was cut short: " + sale +
                                     ". The scripted cashier cannot take it up. Keep " + platform::InstallationRoot() +
                                     " as it is, and give the demo another --root to trade on");
        CCFAcessoECF& printer = cashier_->Printer();
        // A movement date later than that of the last Z reduction means that no reduction has
        // closed that day yet.
        if (const uint32_t open = printer.GetDataMovimento(); open > printer.GetDataMovimentoUltimaReducaoZ()) {
            Say(FormataDataAMD(open, "-") + ": closing the day, which was left open");
            cashier_->CloseDay();
            SendPending(*printer.GetConexoes(), shop_.Server());
        }
        // The day that was reduced is over for the printer, so trading resumes on the day after at
        // the earliest. Run reads the date after this and so starts there. A 0 means that there
        // was no reduction yet.
        if (const uint32_t reduced = printer.GetDataMovimentoUltimaReducaoZ(); reduced != 0)
            AdvanceClock(CCFDataEx(AddDays(reduced, 1), kSetUpTime));
    }

    // One day from opening to Z reduction. A request to stop ends the selling between two coupons,
    // but the float is still withdrawn and the day closed, so the audit has a complete day to work
    // on.
    void Trade(uint32_t day) {
        const std::string date = FormataDataAMD(day, "-");
        Say(date + ": selling");
        AdvanceClock(CCFDataEx(day, kOpeningTime));
        cashier_->OpenDay(kFloat);
        Script script(shop_, *cashier_, options_.seed, day);
        for (uint32_t turn = 0; turn < options_.coupons && !stopAsked; ++turn) {
            AdvanceClock(CCFDataEx(day, TimeOfTurn(turn, options_.coupons)));
            script.Serve(turn);
            if ((turn + 1) % kCouponsPerProgressLine == 0)
                Say(Formata("%s: %u of %u coupons", date, turn + 1, options_.coupons));
        }
        AdvanceClock(CCFDataEx(day, kClosingTime));
        cashier_->Withdraw(kFloat);
        cashier_->CloseDay();
        // Read straight after the closing, before another day's reduction takes its place in the
        // driver.
        days_.push_back({day, FromLastReduction(*cashier_->Printer().GetConexaoImpressora())});
        // The audit reads coupons and summaries on the server, so what the till recorded, the
        // closing included, has to get there.
        SendPending(*cashier_->Printer().GetConexoes(), shop_.Server());
        // A host that grows with every day would hold gigabytes after a year: this line shows it day by day.
        if (const std::string memory = HostMemory(); !memory.empty())
            Say(date + ": closed, the host holds " + memory);
    }

    bool WriteFilesAndAudit() {
        CCFBufferDados& server = shop_.Server();
        const CCFDadosEmissorECF& printer = *cashier_->Printer().GetDadosEmissorECF();
        // The days were added in ascending order, so the ends of the list bound the period. The
        // list must not be empty, which Run sees to.
        const Periodo period{days_.front().date, days_.back().date};
        // Before the tax books are written, as they are to declare these invoices. One day's pair
        // is enough for the whole period.
        IssueInvoices(period.inicio);
        files_.push_back(WriteRegistersFile(server, printer, period));
        // Must follow directly on the push above, while the last path is still the registers file.
        const std::multimap<uint32_t, Figures> registers = FromRegistersFile(server, files_.back(), printer);
        files_.push_back(WriteDavsFile(server, printer, period));
        for (const std::string& path : WriteIdentifiedSalesFiles(server, printer.GetPonteiroFilial(), period))
            files_.push_back(path);
        files_.push_back(WriteLfpdFile(server, printer.GetPonteiroFilial(), period));
        for (const std::string& path : WriteTaxBooks(server, printer.GetPonteiroFilial(), period))
            files_.push_back(path);

        Say(Formata("\n%-10s %8s %18s %18s", "Day", "Coupons", "Printer's net R$", "Stored net R$"));
        std::vector<std::string> differences;
        for (const ClosedDay& day : days_) {
            const std::string date = FormataDataAMD(day.date, "-");
            const Figures stored = FromStoredCoupons(server, printer, day.date);
            Say(Formata("%-10s %8d %18s %18s", date, stored.Coupons(),
                        FormataValorMonetario(day.lastReduction.NetSales()), FormataValorMonetario(stored.NetSales())));

            std::vector<Figures> sources{day.lastReduction, stored, FromDailySummary(server, printer, day.date)};
            // Adds the entries that the registers file has for this day, up to four, as sources of
            // their own.
            for (auto [entry, end] = registers.equal_range(day.date); entry != end; ++entry)
                sources.push_back(entry->second);
            // Needed because a missing day adds no source and so would not come up in the
            // comparison below.
            if (!registers.contains(day.date))
                differences.push_back(date + ": not in the registers file");
            // The yardstick for the day: the sources are compared with this and not with each
            // other, so a wrong one does not make the others look wrong.
            const Figures memory = FromFiscalMemory(day.date);
            for (const Figures& source : sources) {
                for (const std::string& difference : Differences(memory, source))
                    differences.push_back(date + ": " + difference);
            }
        }
        Say();
        for (const std::string& difference : differences)
            platform::PrintErrorLine("zqdemo: " + difference);
        Say(differences.empty() ? "The printer, the stored coupons, the daily summaries and the registers file agree."
                                : "THE TOTALS DISAGREE.");
        return differences.empty();
    }

    // The fiscal menu's sending, as the manager runs it on the server: then the tax office holds every Z reduction
    // that the printer counted, each once and in order. False when the sending fails or anything lacks or repeats.
    bool SendReductions() {
        const CCFDadosEmissorECF& printer = *cashier_->Printer().GetDadosEmissorECF();
        CCFControleEnvioArquivosFISCO sending;
        sending.SetConexoes(&shop_.Server());
        Check(shop_.Server(), sending.Inicializa(IdentityOf(kSupervisor)), "opening the sending to the tax office");
        if (const int32_t result = sending.EnviaArquivosRDZPendentes(printer.GetPonteiroECF(), true); Failed(result)) {
            platform::PrintErrorLine(
                Formata("zqdemo: the Z reductions did not go to the tax office: %s", TextoDaFalha(result)));
            return false;
        }
        // The accepted documents are listed by type, printer and reduction number. The trailing
        // space keeps out a serial that merely begins with this one; the number behind it is read
        // below.
        const std::string prefix = "ReducaoZ " + printer.GetNumeroSerial() + " ";
        std::vector<uint32_t> sent;
        for (const std::string& document : sim::fisco::Accepted()) {
            if (document.starts_with(prefix))
                sent.push_back(static_cast<uint32_t>(std::stoul(document.substr(prefix.size()))));
        }
        // Counts the reductions of the printer's whole life, so those of earlier runs must be with
        // the tax office too.
        const uint32_t counted = static_cast<uint32_t>(ecf::Inspect().counters.crz);
        bool whole = sent.size() == counted;
        // The numbers must be 1, 2, 3 and so on. For a count of 3, the list 1 2 fails by its
        // length, and 1 3 3 at its second place.
        for (uint32_t index = 0; whole && index < sent.size(); ++index)
            whole = sent[index] == index + 1;
        if (!whole) {
            std::string list;
            for (const uint32_t crz : sent)
                list += Formata(" %u", crz);
            platform::PrintErrorLine(Formata("zqdemo: the printer counted %u Z reductions, and the tax office took:%s",
                                             counted, list.empty() ? " none" : list));
            return false;
        }
        Say(Formata("The tax office holds each of the printer's %u Z reductions once.", counted));
        return true;
    }

    // The integrity check as the manager runs it: the values of every family on the server and in the till's replica,
    // then the coupons' totals against their items on the server. The report is the first run's. False when a run
    // fails or finds an error.
    bool CheckFiles() {
        constexpr _REG_CF_FILTRO_CHECKPS kValues{.ucMestre = 1,
                                                 .ucConexaoTalvo = 1,
                                                 .ucCupom = 1,
                                                 .ucIntegracao = 1,
                                                 .ucMapaResumo = 1,
                                                 .ucPVDAV = 1,
                                                 .ucReplicado = 1};
        _REG_CF_FILTRO_CHECKPS replica = kValues;
        // The same families as on the server, but read from the till's local data.
        replica.ucBaseLocal = 1;
        const struct {
            std::string_view what;
            _REG_CF_FILTRO_CHECKPS filter;
        } kRuns[] = {
            {"the server", kValues},
            {"the till's replica", replica},
            {"the coupons' totals", {.ucCupom = 1, .ucTipoExecucao = TipoExecucaoCheck::SemValoresCampos}},
        };
        bool clean = true;
        for (const auto& run : kRuns) {
            // A new object for each run, so the messages counted below are those of this run
            // alone.
            CCFTrataDadosCheck check;
            if (Failed(check.Inicializa(IdentityOf(kSupervisor))))
                throw std::runtime_error("cannot start the check");
            check.SetConexoes(&shop_.Server());
            if (const HRESULT hr = check.ExecutaCheck(run.filter); Failed(hr)) {
                platform::PrintErrorLine(Formata("zqdemo: the check of %s failed (0x%08X)", run.what, hr));
                clean = false;
                // A failed run makes the result false but does not keep the remaining ones from
                // running.
                continue;
            }
            int errors = 0, warnings = 0;
            for (const CCFDadosTipoMensagem& message : check.GetMensagens()) {
                errors += message.GetTipoMensagem() == TipoMensagem::Erro;
                warnings += message.GetTipoMensagem() == TipoMensagem::Aviso;
                if (message.GetTipoMensagem() == TipoMensagem::Erro)
                    platform::PrintErrorLine("zqdemo: " + ComArquivo(message.GetArquivo(), message.GetMensagem()));
            }
            // Warnings are counted and shown, but only errors make the result false.
            clean = clean && errors == 0;
            std::string report;
            // The loop variable refers into the array, so its address equals the array's start in
            // the first run only.
            if (&run == kRuns && check.Gravar(&report))
                files_.push_back(report);
            Say(Formata("Check of %s: %d errors, %d warnings%s", run.what, errors, warnings,
                        report.empty() ? "" : ", in " + report));
        }
        return clean;
    }

    // A shop whose next day is today is left on the real clock. Any other stays where its next day begins.
    static void CatchUpWithRealTime() {
        // The shop's time is the real time plus this offset, so taking it off gives the real date
        // to compare with.
        const std::chrono::seconds offset = platform::ClockOffset();
        const platform::LocalTime real = platform::ToLocalTime(platform::Now() - offset), own = platform::LocalNow();
        // Only the dates are compared. With the real clock on the same date, the offset is dropped
        // and later runs follow the real time.
        if (std::tie(real.year, real.month, real.day) == std::tie(own.year, own.month, own.day))
            platform::SetClockOffset({});
    }

    void ShowTheWayIn() const {
        Say(Formata("\nRoot        ZQECF_ROOT=%s", platform::InstallationRoot()));
        Say(Formata("Its date    %s", CCFDataEx::Hoje().GetDataAMD("-")));
        Say(Formata("Login       company %s, user %s, password %s", kCompany, kSupervisor.login, kSupervisor.password));
        if (!days_.empty())
            Say("Paper tape  " + ecf::SimulatorPath(ecf::kTapeFile));
        // Comparing addresses finds the first file, which gets the label; the others are indented
        // to line up under it.
        for (const std::string& path : files_)
            Say((&path == &files_.front() ? "PAF-ECF     " : "            ") + path);
    }

    const Options options_;
    Installation shop_;
    // Empty until StartTill has refreshed the replica. It is declared after the shop and therefore
    // destroyed before it.
    std::optional<Cashier> cashier_;
    std::vector<ClosedDay> days_;
    std::vector<std::string> files_;
};

int Main(std::span<char* const> arguments) {
    // Looked for before the options are parsed, so that help and version work even next to an
    // option that is wrong.
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "--version") {
            Say(argument == "--help" ? kHelp : "zqdemo " ZQ_VERSAO);
            return EXIT_SUCCESS;
        }
    }
    Options options;
    try {
        options = ParseOptions(arguments);
    } catch (const std::invalid_argument& error) {
        platform::PrintErrorLine(Formata("zqdemo: %s. See zqdemo --help.", error.what()));
        return kWrongUsage;
    }
    try {
        std::signal(SIGINT, AskToStop);
        std::signal(SIGTERM, AskToStop);
        // The host and the other programs start in folders of their own, where a relative root would name another.
        setenv("ZQECF_ROOT", std::filesystem::absolute(options.root).c_str(), 1);
        // Figures that disagree give the same status as an exception. The Demo object is gone when
        // this returns, and the lock on the root with it.
        return Demo(options).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        platform::PrintErrorLine(Formata("zqdemo: %s", error.what()));
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace sim::demo

int main(int argc, char** argv) {
    // Leaves out the program's name, so the options start at the first element.
    return sim::demo::Main({argv + 1, argv + argc});
}
