// The parts of scripts/soak that speak to the system. Each runs in a process of its own, in the installation that
// ZQECF_ROOT names. On the server, the demo shop:
//
//     soak_driver printers N                 the ERP registers N more printers, and the server imports them
//     soak_driver serve ADDRESS CERTIFICATES  the host also listens there for the terminals
//     soak_driver import | check | sped
//     soak_driver verify LOG...              every COO in the logs is on the server exactly once
//     soak_driver torn K LOG N               stores printer K's next batch as the host would, in this process, and
//                                            dies at its N-th write, as a host killed in the middle of an operation
//
// On a terminal, an installation of its own that reaches the server only through its host:
//
//     soak_driver enrol K SERVER CERTIFICATES
//     soak_driver terminal K LOG MAX [N]     sells until MAX coupons of printer K are acknowledged, appending each to
//     LOG; with N, dies at its N-th write, as a terminal killed in the middle of an operation
//
// Exit codes: 0 done, 1 a fault of the system, 2 wrong usage, 3 the host went away (for import, check and sped, which
// the script runs again), 4 the check found errors, 5 it died at the write that it was told.

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "base/ResultadosConexao.h"
#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "data/access/CFAcessoBase.h"
#include "data/access/CFBufferDados.h"
#include "data/access/remote/CFObjetoRemoto.h"
#include "data/access/remote/RegistroHost.h"
#include "data/access/remote/Transporte.h"
#include "data/files/CFArqBase.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/LeituraProduto.h"
#include "data/services/Instalador.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "rules/CFTrataDadosCheck.h"
#include "sim/demo/Shop.h"
#include "sim/demo/till/Pending.h"
#include "sim/demo/till/Till.h"
#include "sim/erp/Company.h"
#include "sim/erp/Simulator.h"
#include "tests/support/DeathAtWrite.h"
#include "tests/support/data/Documents.h"
#include "tests/support/data/TestCompany.h"
#include "tests/support/probe/HostilePeer.h"

namespace {

namespace demo = sim::erp::demo;

constexpr int kFault = 1, kWrongUsage = 2, kHostGone = 3, kCheckErrors = 4, kDiedAtWrite = 5;
// A failed call is tried again, on the objects that the connection makes anew, until this many fail in a row.
constexpr int kMostFailuresInARow = 200;
constexpr auto kPauseAfterFailure = std::chrono::milliseconds(100);

// The soak's printers, after the demo's own.
constexpr uint32_t kFirstPrinterKey = 9001;
constexpr uint16_t kFirstTill = 101;

struct HostGone : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The host that was killed gives an RPC failure, also as the answer of a file that could not read a record for it; one
// that is starting again may refuse to start for a moment.
bool IsHostGone(HRESULT result) {
    return result == RPC_S_SERVER_UNAVAILABLE || result == RPC_S_CALL_FAILED || result == CO_E_SERVER_EXEC_FAILURE;
}

void Require(CCFAcesso& base, HRESULT result, std::string_view step) {
    if (result == S_OK)
        return;
    // In words and naming the file, also for an error that carries only its code, as a file that could not be opened.
    const std::string text = Formata("%s failed: 0x%08X %s", step, result, TextoDoErro(*base.GetUltimoErro()));
    if (IsHostGone(result))
        throw HostGone(text);
    throw std::runtime_error(text);
}

std::unique_ptr<CCFBufferDados> Connect(uint32_t user) {
    auto connection = std::make_unique<CCFBufferDados>();
    Require(*connection, connection->Inicializa(TestCompany::Identity(user), false), "connecting");
    return connection;
}

std::string PrinterCode(uint32_t terminal) {
    return Formata("SK%02u", terminal);
}

std::string PrinterSerial(uint32_t terminal) {
    return Formata("ZQ01160000000009%04u", terminal);
}

int AddPrinters(uint32_t count) {
    sim::erp::Change([count](sim::erp::Json& company) {
        sim::erp::Json& printers = company["printers"];
        const sim::erp::Json model = sim::erp::Get(printers, "PonteiroECF", demo::kPrinter.key);
        for (uint32_t terminal = 1; terminal <= count; ++terminal) {
            sim::erp::Json printer = model;
            printer["PonteiroECF"] = kFirstPrinterKey + terminal - 1;
            printer["Codigo"] = PrinterCode(terminal);
            printer["NroCaixa"] = kFirstTill + terminal - 1;
            printer["NumeroSerial"] = PrinterSerial(terminal);
            printers.push_back(std::move(printer));
        }
    });
    const auto server = Connect(demo::kSupervisor.key);
    Require(*server, server->AtualizarBaseDados(FlagCadastro::EmissoresECF), "AtualizarBaseDados");
    return EXIT_SUCCESS;
}

uint32_t PrinterPosition(CCFAcesso& base, uint32_t terminal) {
    CCFDadosEmissorECF printer;
    Require(base, base.LeEmissorECFFromSerial(PrinterSerial(terminal), &printer, LeituraCadastro::Cabecalho),
            "LeEmissorECFFromSerial");
    return printer.GetPonteiroECF();
}

// The terminal's registers, as its sale screen would find them.
Till TillOf(CCFAcesso& base, uint32_t terminal) {
    CCFDadosFilial branch;
    Require(base, base.ExisteFilial(demo::kMainBranch.code, &branch), "ExisteFilial");
    CCFDadosVendedor seller;
    Require(base, base.ExisteVendedor(demo::kSeller.code, &seller), "ExisteVendedor");
    Till till{.branch = branch.GetPonteiroFilial(),
              .printer = PrinterPosition(base, terminal),
              .products = {},
              .seller = seller.GetPonteiroVendedor(),
              .condition = sim::demo::FindCondition(base, demo::kAtOnce),
              .cashForm = sim::demo::FindPaymentForm(base, demo::kCash)};
    for (const demo::Item& item : {demo::kRice, demo::kCoffee}) {
        CCFDadosProdutoServico product;
        Require(base,
                base.ExisteProdutoServico(TipoProdutoServico::Produto, item.code, &product, LeituraProduto::Cabecalho),
                "ExisteProdutoServico");
        till.products.push_back(product.GetPonteiroProdutoServicoChave());
    }
    return till;
}

CCFDadosControleEmissorECF LogEntry(const Till& till, uint32_t terminal, uint32_t coo) {
    CCFDadosControleEmissorECF entry;
    entry.SetPonteiroECF(till.printer);
    entry.SetNumeroCOO(coo);
    entry.SetNumeroCCF(coo);
    entry.SetDataMovimentacao(till.day);
    entry.SetDataRegistro(till.day);
    entry.SetHoraRegistro(CCFDataEx::Agora().GetHora());
    entry.SetTipoOperacao(TipoOperacao::FinalizacaoCupom);
    entry.SetNumeroSerial(PrinterSerial(terminal));
    return entry;
}

std::vector<uint32_t> ReadLog(const std::string& path) {
    std::vector<uint32_t> coos;
    std::ifstream log(path);
    for (uint32_t coo = 0; log >> coo;)
        coos.push_back(coo);
    return coos;
}

// The terminal's installation, beside the server's and reaching it by TCP with the shop's certificates in
// `certificates` (loja.pem, caixa.pem, caixa.key): the system, the company, and a replica copied from the server.
int Enrol(uint32_t terminal, std::string_view server, std::string_view certificates) {
    const std::string programs = platform::ParentFolder(platform::ExecutablePath());
    InstalaSistema(ConcatenaPath(platform::ParentFolder(programs), "share/zqecf"), ConcatenaPath(programs, kNomeHost));
    InstalaEmpresa(TestCompany::kName);
    for (const auto& [name, value] : {std::pair{"Servidor", std::string(server)},
                                      {"Autoridade", ConcatenaPath(certificates, "loja.pem")},
                                      {"Certificado", ConcatenaPath(certificates, "caixa.pem")},
                                      {"Chave", ConcatenaPath(certificates, "caixa.key")}}) {
        if (!GravaValorRegistro(GetChaveHost(), name, value))
            throw std::runtime_error("the settings could not be written");
    }
    sim::demo::CopyReplica(TestCompany::Identity(demo::kCashier.key), PrinterSerial(terminal));
    return EXIT_SUCCESS;
}

// The server's, for its own programs; and its listening address for the terminals, with the certificates of Enrol.
int Serve(std::string_view address, std::string_view certificates) {
    for (const auto& [name, value] : {std::pair{"Escuta", std::string(address)},
                                      {"Autoridade", ConcatenaPath(certificates, "loja.pem")},
                                      {"Certificado", ConcatenaPath(certificates, "servidor.pem")},
                                      {"Chave", ConcatenaPath(certificates, "servidor.key")}}) {
        if (!GravaValorRegistro(GetChaveHost(), name, value))
            throw std::runtime_error("the settings could not be written");
    }
    return EXIT_SUCCESS;
}

uint32_t LastStoredCoo(CCFAcesso& replica, uint32_t printer) {
    CCFArray<CCFDadosCupom> coupons;
    Require(replica,
            replica.BuscaCupomFiscal({.ulPonteiroEmissorECF = printer, .ucDesconsiderarUsuarioFiliais = 1}, &coupons,
                                     LeituraCupom::Cabecalho),
            "BuscaCupomFiscal");
    uint32_t last = 0;
    for (const CCFDadosCupom& coupon : coupons)
        last = std::max(last, coupon.GetNumeroCOO());
    return last;
}

bool IsLogged(CCFAcesso& replica, uint32_t terminal, uint32_t coo) {
    _REG_CF_FILTRO_LOG_COOPS filter{.ulCOOInicio = coo, .ulCOOFinal = coo};
    GravaCampo(filter.szNumeroSerial, PrinterSerial(terminal));
    CCFArray<CCFDadosControleEmissorECF> entries;
    Require(replica, replica.BuscaLogCOO(filter, &entries), "BuscaLogCOO");
    return !entries.IsEmpty();
}

// While this file is in a terminal's root, the next answer that the server gives a call of the terminal is dropped as
// it arrives and its connection cut, as a network that breaks would: the server has applied the call, and the terminal
// never hears. The file goes with that answer.
constexpr std::string_view kLostAnswer = "lost-answer";

class LosesAnAnswer : public CCFFluxo {
public:
    explicit LosesAnAnswer(std::unique_ptr<CCFFluxo> stream) : stream_(std::move(stream)) {}

    bool Envia(std::string message) override {
        uint16_t method = 0;
        std::memcpy(&method, message.data(), std::min(message.size(), sizeof method));
        call_ = method == kMetodoIdentificado && message.size() > kEspacoIdentidade;
        return stream_ && stream_->Envia(std::move(message));
    }
    bool Recebe(std::string* message) override {
        if (!stream_ || !stream_->Recebe(message))
            return false;
        if (!call_ || !platform::RemoveFile(platform::PathInRoot(kLostAnswer)))
            return true;
        stream_.reset();
        return false;
    }
    bool Perdido() const override { return !stream_ || stream_->Perdido(); }

private:
    std::unique_ptr<CCFFluxo> stream_;
    bool call_ = false;
};

// As a till does without its printer: each coupon, with its entry in the printer's log, goes to the replica, and then
// whatever the replica holds that the server lacks is sent. A coupon is acknowledged once a sending after it has
// succeeded. Begins after the last coupon in the replica, so that one that a kill cut short is taken up.
int Sell(uint32_t terminal, const std::string& logPath, uint32_t most) {
    SetCamadaFluxos(
        [](std::unique_ptr<CCFFluxo> stream) { return std::make_unique<LosesAnAnswer>(std::move(stream)); });
    CCFBufferDados replica;
    Require(replica, replica.Inicializa(TestCompany::Identity(demo::kCashier.key), true), "opening the replica");
    Till till = TillOf(replica, terminal);
    const std::vector<uint32_t> logged = ReadLog(logPath);
    uint32_t acknowledged = logged.empty() ? 0 : logged.back();
    std::ofstream log(logPath, std::ios::app);
    std::unique_ptr<CCFBufferDados> server;
    int failures = 0;
    for (uint32_t coo = LastStoredCoo(replica, till.printer) + 1; acknowledged < most;) {
        // A sending that failed is made again first, before the next sale, so that its lists go unchanged.
        if (coo <= most && failures % 2 == 0) {
            till.day = CCFDataEx::Hoje().GetData();
            if (!IsLogged(replica, terminal, coo)) {
                const CCFDadosControleEmissorECF entry = LogEntry(till, terminal, coo);
                Require(replica, replica.GravaControleECF(PrinterSerial(terminal), &entry), "GravaControleECF");
            }
            CCFDadosCupom coupon = CashCoupon(till, coo);
            Require(replica, replica.GravaCupomFiscal(&coupon), "GravaCupomFiscal");
            ++coo;
        }
        try {
            if (server == nullptr)
                server = Connect(demo::kCashier.key);
            sim::demo::SendPending(replica, *server);
        } catch (const std::runtime_error& error) {
            // A host that was killed, or an answer lost; another fault fails every time. The connection makes its
            // objects anew by itself, and a list sent again unchanged after a lost answer goes as the same call.
            if (++failures == kMostFailuresInARow)
                throw;
            std::this_thread::sleep_for(kPauseAfterFailure);
            continue;
        }
        failures = 0;
        // Flushed, so that a kill after this line cannot lose it; the process, not the machine, dies here.
        for (; acknowledged + 1 < coo; log << acknowledged << '\n' << std::flush)
            ++acknowledged;
    }
    return EXIT_SUCCESS;
}

uint32_t Number(std::string_view text) {
    uint32_t number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc() || number == 0)
        throw std::invalid_argument("not a positive number: " + std::string(text));
    return number;
}

// The coupons of one batch of the torn printer.
constexpr uint32_t kTornBatch = 3;

// The printer's batch after the last coupon that `logPath` holds, with their log entries, stored as the host would
// store a terminal's, by the services in this process on the server's files; the process dies at its `at`-th write.
// A batch that a death cut short is sent again by the next run, and must be stored once. Its day and times are fixed
// in a file beside the log, so that what is sent again is the same.
int Torn(uint32_t terminal, const std::string& logPath, int at) {
    CCFAcessoServidor::SetDentroDoHost(true);
    const auto server = Connect(demo::kCashier.key);
    Till till = TillOf(*server, terminal);
    const std::string dayPath = logPath + ".day";
    if (!platform::FileExists(dayPath))
        platform::ReplaceFile(dayPath, std::to_string(CCFDataEx::Hoje().GetData()));
    till.day = Number(platform::ReadFile(dayPath));
    const std::vector<uint32_t> logged = ReadLog(logPath);
    const uint32_t first = logged.empty() ? 1 : logged.back() + 1;
    CCFArray<CCFDadosControleEmissorECF> entries;
    CCFArray<CCFDadosCupom> coupons;
    for (uint32_t coo = first; coo < first + kTornBatch; ++coo) {
        entries.Adiciona(LogEntry(till, terminal, coo));
        entries[entries.GetSize() - 1].SetHoraRegistro(100000);
        coupons.Adiciona(CashCoupon(till, coo));
    }
    {
        DeathAtWrite death(at, kDiedAtWrite);
        Require(*server, server->GravaListaControleECF(&entries), "GravaListaControleECF");
        Require(*server, server->GravaListaCupomFiscal(&coupons), "GravaListaCupomFiscal");
    }
    std::ofstream log(logPath, std::ios::app);
    for (uint32_t coo = first; coo < first + kTornBatch; ++coo)
        log << coo << '\n' << std::flush;
    return EXIT_SUCCESS;
}

int Import() {
    const auto server = Connect(demo::kSupervisor.key);
    Require(*server, server->AtualizarBaseDados(sim::demo::kAllTables), "AtualizarBaseDados");
    return EXIT_SUCCESS;
}

// The manager's check of every family on the server, then of the coupons' totals against their items. Prints each
// error, then one line of counts.
int Check() {
    constexpr _REG_CF_FILTRO_CHECKPS kRuns[] = {
        {.ucMestre = 1, .ucConexaoTalvo = 1, .ucCupom = 1, .ucIntegracao = 1, .ucMapaResumo = 1, .ucPVDAV = 1},
        {.ucCupom = 1, .ucTipoExecucao = TipoExecucaoCheck::SemValoresCampos},
    };
    const auto server = Connect(demo::kSupervisor.key);
    int errors = 0, warnings = 0;
    for (const _REG_CF_FILTRO_CHECKPS& run : kRuns) {
        CCFTrataDadosCheck check;
        Require(*server, check.Inicializa(TestCompany::Identity(demo::kSupervisor.key)), "starting the check");
        check.SetConexoes(server.get());
        Require(*server, check.ExecutaCheck(run), "ExecutaCheck");
        for (const CCFDadosTipoMensagem& message : check.GetMensagens()) {
            warnings += message.GetTipoMensagem() == TipoMensagem::Aviso;
            if (message.GetTipoMensagem() == TipoMensagem::Erro) {
                ++errors;
                platform::PrintErrorLine("soak_driver: " + message.GetMensagem());
            }
        }
    }
    std::cout << Formata("%d errors, %d warnings", errors, warnings) << std::endl;
    return errors == 0 ? EXIT_SUCCESS : kCheckErrors;
}

// SPED Fiscal, profile A, of the main branch from the first of the month to today.
int Sped() {
    const auto server = Connect(demo::kSupervisor.key);
    CCFDadosFilial branch;
    Require(*server, server->ExisteFilial(demo::kMainBranch.code, &branch), "ExisteFilial");
    const uint32_t today = CCFDataEx::Hoje().GetData();
    CCFGeradorArquivoCotepe0908 generator;
    generator.SetConexoes(server.get());
    Require(*server, generator.Inicializa(TestCompany::Identity(demo::kSupervisor.key)), "starting the SPED file");
    if (!generator.GerarArquivo({.ulPonteiroFilial = branch.GetPonteiroFilial(),
                                 .ulDataInicial = today / 100 * 100 + 1,
                                 .ulDataFinal = today,
                                 .ucPerfil = PerfilCotepe0908::A})) {
        Require(*server, server->GetUltimoErro()->GetHr(), "GerarArquivo");
        throw std::runtime_error("GerarArquivo failed and left no reason");
    }
    // A run counts only with its file.
    if (!platform::FileExists(generator.GetNomeArquivo()))
        throw std::runtime_error("GerarArquivo wrote no " + generator.GetNomeArquivo());
    return EXIT_SUCCESS;
}

// Each log is named terminal-K.log, K being its printer. Prints one line per terminal and one of totals.
int Verify(std::span<char* const> logs) {
    const auto server = Connect(demo::kSupervisor.key);
    uint64_t acknowledged = 0, stored = 0, lost = 0, doubled = 0;
    for (const std::string path : logs) {
        const size_t dash = path.rfind('-');
        uint32_t terminal = 0;
        if (dash == path.npos ||
            std::from_chars(path.data() + dash + 1, path.data() + path.size(), terminal).ec != std::errc())
            throw std::invalid_argument("not a terminal's log: " + path);
        CCFArray<CCFDadosCupom> coupons;
        Require(*server,
                server->BuscaCupomFiscal(
                    {.ulPonteiroEmissorECF = PrinterPosition(*server, terminal), .ucDesconsiderarUsuarioFiliais = 1},
                    &coupons, LeituraCupom::Cabecalho),
                "BuscaCupomFiscal");
        std::map<uint32_t, int> copies;
        for (const CCFDadosCupom& coupon : coupons)
            ++copies[coupon.GetNumeroCOO()];
        const std::vector<uint32_t> logged = ReadLog(path);
        uint64_t mine = 0;
        for (const uint32_t coo : logged) {
            if (copies[coo] == 0) {
                ++lost;
                platform::PrintErrorLine(
                    Formata("soak_driver: terminal %u: coupon %u was acknowledged and is lost", terminal, coo));
            }
        }
        for (const auto& [coo, count] : copies) {
            if (count > 1) {
                doubled += count - 1;
                platform::PrintErrorLine(
                    Formata("soak_driver: terminal %u: coupon %u is stored %d times", terminal, coo, count));
            }
            mine += count;
        }
        acknowledged += logged.size();
        stored += mine;
        std::cout << Formata("terminal %2u: %6u acknowledged, %6u stored", terminal, logged.size(), mine) << std::endl;
    }
    std::cout << Formata("%u acknowledged, %u stored, %u lost, %u stored twice", acknowledged, stored, lost, doubled)
              << std::endl;
    return lost == 0 && doubled == 0 ? EXIT_SUCCESS : kFault;
}

// A peer of the server's host that misbehaves on its socket beside the terminals until it is killed: each second it opens
// 600 silent streams on a new connection that reads nothing, keeping the last two, and every ten seconds it opens an
// object anew and stops reading its replies. The host that it floods may be killed and started again meanwhile.
int Hostile() {
    constexpr int kSilentStreams = 600;
    constexpr size_t kFloodsKept = 2;
    constexpr int kRoundsPerReader = 10;
    // A method that no class has: each reply is a small refusal, and thousands fill the reader's window.
    const std::vector<std::string> requests(20'000, std::string("\x63\0", 2));
    std::deque<std::unique_ptr<SilentConnection>> floods;
    std::unique_ptr<StoppedReader> reader;
    for (int round = 0;; ++round) {
        floods.push_back(std::make_unique<SilentConnection>());
        floods.back()->Open(kSilentStreams);
        if (floods.size() > kFloodsKept)
            floods.pop_front();
        if (round % kRoundsPerReader == 0) {
            reader.reset();
            reader = std::make_unique<StoppedReader>(kZQCF_Mestre, requests);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

int Run(std::span<char* const> arguments) {
    const std::string_view command = arguments.empty() ? "" : arguments[0];
    if (command == "printers" && arguments.size() == 2)
        return AddPrinters(Number(arguments[1]));
    if (command == "serve" && arguments.size() == 3)
        return Serve(arguments[1], arguments[2]);
    if (command == "enrol" && arguments.size() == 4)
        return Enrol(Number(arguments[1]), arguments[2], arguments[3]);
    if (command == "terminal" && arguments.size() == 4)
        return Sell(Number(arguments[1]), arguments[2], Number(arguments[3]));
    if (command == "terminal" && arguments.size() == 5) {
        DeathAtWrite death(static_cast<int>(Number(arguments[4])), kDiedAtWrite);
        return Sell(Number(arguments[1]), arguments[2], Number(arguments[3]));
    }
    if (command == "torn" && arguments.size() == 4)
        return Torn(Number(arguments[1]), arguments[2], static_cast<int>(Number(arguments[3])));
    if (command == "import" && arguments.size() == 1)
        return Import();
    if (command == "check" && arguments.size() == 1)
        return Check();
    if (command == "sped" && arguments.size() == 1)
        return Sped();
    if (command == "hostile" && arguments.size() == 1)
        return Hostile();
    if (command == "verify")
        return Verify(arguments.subspan(1));
    throw std::invalid_argument(
        "usage: soak_driver printers N | serve ADDRESS CERTIFICATES | enrol K SERVER CERTIFICATES | terminal K LOG MAX "
        "[N] | torn K LOG N | import | check | sped | hostile | verify LOG...");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        platform::PrintErrorLine(Formata("soak_driver: %s", error.what()));
        return kWrongUsage;
    } catch (const HostGone& error) {
        platform::PrintErrorLine(Formata("soak_driver: %s", error.what()));
        return kHostGone;
    } catch (const std::exception& error) {
        platform::PrintErrorLine(Formata("soak_driver: %s", error.what()));
        return kFault;
    }
}
