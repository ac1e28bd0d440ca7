#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "base/Codigos.h"
#include "base/dates/CFChaveComposta.h"
#include "data/files/Tabelas.h"
#include "data/services/ServidorDocumentos.h"
#include "sim/common/EnvironmentLayer.h"
#include "tests/data/services/mestre/MasterFixture.h"
#include "tests/support/DeathAtWrite.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TornWrites.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

CCFArray<CCFDadosControleEmissorECF> Repeated(const CCFDadosControleEmissorECF& entry, size_t count) {
    return CCFArray(std::vector(count, entry));
}

int64_t Accepted(const CCFArray<CCFDadosControleEmissorECF>& entries) {
    return std::ranges::count(entries, 1, &CCFDadosControleEmissorECF::GetIntegradoBaseCentral);
}

TEST_F(Master, AFailedBatchLeavesPendingOnlyWhatIsNotOnTheServersDisk) {
    for (const auto& entry : {Entry(20260105, 1), Entry(20260105, 2), Entry(20260106, 3)})
        ASSERT_OK(replica.GravaControleECF(kSerial, &entry));
    constexpr _REG_CF_FILTRO_LOG_COOPS kPending{.cApenasBaseLocal = 1, .cOrdemGravacao = 1};
    CCFArray<CCFDadosControleEmissorECF> entries;
    ASSERT_OK(replica.BuscaLogCOO(kPending, &entries));
    {
        FailingWrites disk("CFCOO20260106");
        disk.FailSync(1, {.error = EIO, .lasting = true});
        EXPECT_TRUE(Failed(server.GravaListaControleECF(&entries)));
    }
    ASSERT_OK(replica.SetIntegracaoBaseServidorControleECF(&entries));
    EXPECT_THAT(Log(replica, kPending), ElementsAre(3));
    EXPECT_THAT(Log(replica, {}), ElementsAre(3, 2, 1));

    entries[0].SetPosicao(0);
    EXPECT_EQ(replica.SetIntegracaoBaseServidorControleECF(&entries), E_INVALIDARG);
}

TEST_F(Master, AnOpeningIsLoggedOnceWhenItsPrinterCouldNotBeReadTheFirstTime) {
    const std::string printers = company.Folder() + "CFECFCAB.DAT";
    const std::string kept = platform::ReadFile(printers);
    platform::RemoveFile(printers);
    platform::CreateFolder(printers);
    CCFArray<CCFDadosControleEmissorECF> entries{Entry(20260105, 1, TipoOperacao::AberturaDia)};
    EXPECT_TRUE(Failed(server.GravaListaControleECF(&entries)));
    EXPECT_EQ(Accepted(entries), 0);
    EXPECT_THAT(Log(server, {}), IsEmpty());

    platform::RemoveFolder(printers);
    WriteTestFile(printers, kept);
    ASSERT_OK(server.GravaListaControleECF(&entries));
    EXPECT_THAT(Log(server, {}), ElementsAre(1));
}

TEST_F(Master, MarkingWhatTheServerReceivedNeverSealsAChangedEntryAgain) {
    for (const auto& entry : {Entry(20260105, 1), Entry(20260105, 2)})
        ASSERT_OK(replica.GravaControleECF(kSerial, &entry));
    constexpr _REG_CF_FILTRO_LOG_COOPS kPending{.cApenasBaseLocal = 1, .cOrdemGravacao = 1};
    CCFArray<CCFDadosControleEmissorECF> entries;
    ASSERT_OK(replica.BuscaLogCOO(kPending, &entries));
    ASSERT_OK(server.GravaListaControleECF(&entries));

    const std::string file = company.ReplicaFolder() + "CFCOO20260105.DAT";
    std::string bytes = platform::ReadFile(file);
    bytes[sizeof(REG_CF_LOG_COO) + offsetof(REG_CF_LOG_COO, ulNumeroCOO)] ^= 4;  // COO 1 becomes 5
    WriteTestFile(file, bytes);
    ASSERT_OK(replica.SetIntegracaoBaseServidorControleECF(&entries));
    EXPECT_THAT(Log(replica, {}), ElementsAre(2));
    CCFArqRegistros<REG_CF_LOG_COO> log;
    ASSERT_OK(log.Abrir(file, ModoArquivo::Leitura, Criacao::Nunca));
    REG_CF_LOG_COO changed;
    ASSERT_OK(log.Le(1, changed));
    EXPECT_EQ(changed.cIntegradoBaseCentral, 0);
    EXPECT_FALSE(TemSeloValido(changed));
}

// New figures of a printer rewrite its control record, the opening of a day its branch's start, and the server's
// receipt an entry of the log: a write of any of them that fails part of the way leaves its file as it was.
TEST_F(Master, ARewriteOfTheControlOrTheLogThatFailsLeavesItAsItWas) {
    const CCFDadosControleEmissorECF first = Entry(20260105, 1), second = Entry(20260105, 2);
    ASSERT_OK(replica.GravaControleECF(kSerial, &first));
    ExpectTornRewritesLeaveTheFile(company.ReplicaFolder() + "CFCTRECF.DAT", {1, 40, 70},
                                   [&] { return replica.GravaControleECF(kSerial, &second); });

    CCFArray<CCFDadosControleEmissorECF> entries;
    ASSERT_OK(replica.BuscaLogCOO({}, &entries));
    ASSERT_OK(server.GravaListaControleECF(&entries));
    ExpectTornRewritesLeaveTheFile(company.ReplicaFolder() + "CFCOO20260105.DAT", {1, 100, 140},
                                   [&] { return replica.SetIntegracaoBaseServidorControleECF(&entries); });
    ASSERT_OK(replica.SetIntegracaoBaseServidorControleECF(&entries));
    EXPECT_THAT(Log(replica, {.cApenasBaseLocal = 1}), IsEmpty());

    CCFDadosMestreFilial settings;
    ASSERT_OK(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica));  // gives the branch its record
    CCFArray<CCFDadosControleEmissorECF> opening{Entry(20260106, 3, TipoOperacao::AberturaDia)};
    ExpectTornRewritesLeaveTheFile(company.Folder() + "CFMESFIL.DAT", {1, 100, 260},
                                   [&] { return server.GravaListaControleECF(&opening); });
}

TEST_F(Master, NewFiguresOfAPrinterKeepATamperedControlRecordReportedAndResealASoundOne) {
    constexpr std::string_view kOther = "BE0002";
    for (const bool onReplica : {true, false}) {
        SCOPED_TRACE(onReplica ? "operation logged" : "reduction sent");
        CCFAcesso& road = onReplica ? static_cast<CCFAcesso&>(replica) : server;
        const auto write = [&](std::string_view serial, uint32_t figure) {
            const CCFDadosControleEmissorECF entry = Entry(20260105, figure, 2, serial);
            return onReplica ? road.GravaControleECF(serial, &entry)
                             : road.AtualizaCRZEnvioFisco(serial, figure, false);
        };
        ASSERT_OK(write(kSerial, 1));
        ASSERT_OK(write(kOther, 1));  // record 2, the tampered one
        CCFArqBufferMestre table;
        table.SetLocal(onReplica);
        ASSERT_OK(table.Inicializa(TestCompany::Identity()));
        ASSERT_OK(table.Abrir(ModoArquivo::Leitura));
        const std::string file = table.controlesECF.GetNome();
        ASSERT_OK(table.Fechar());
        std::string bytes = platform::ReadFile(file);
        bytes[2 * sizeof(REG_CF_CTRL_EMISSOR_ECF) + offsetof(REG_CF_CTRL_EMISSOR_ECF, cReservado)] ^= 1;
        WriteTestFile(file, bytes);

        ASSERT_OK(write(kSerial, 2));
        ASSERT_OK(write(kOther, 2));
        CCFArqRegistros<REG_CF_CTRL_EMISSOR_ECF> controls;
        ASSERT_OK(controls.Abrir(file, ModoArquivo::Leitura, Criacao::Nunca));
        for (const uint32_t position : {1u, 2u}) {
            REG_CF_CTRL_EMISSOR_ECF control;
            ASSERT_OK(controls.Le(position, control));
            EXPECT_EQ(onReplica ? control.ulPosicaoUltimoLogCOO : control.ulCRZEnvioFisco,
                      onReplica ? 2 + position : 2);
            EXPECT_EQ(TemSeloValido(control), position == 1);
        }
    }
}

// An entry goes to the log and then to the printer's control record. Whichever of those writes or syncs fails, or
// wherever the process dies, the entry sent again is logged once and the control record names it.
TEST_F(Master, AnEntrySentAgainAfterAFailureOrAKillBetweenTheLogAndTheControlIsLoggedOnce) {
    uint32_t coo = 1;
    // Every entry so far once, the newest first, and the control record naming the last.
    const auto logged = [&](CCFAcesso& road) {
        std::vector<uint32_t> all;
        for (uint32_t each = coo; each >= 1; --each)
            all.push_back(each);
        EXPECT_EQ(Log(road, {}), all);
        CCFDadosControleEmissorECF last;
        EXPECT_EQ(road.LeControleECF(kSerial, &last), S_OK);
        EXPECT_EQ(last.GetNumeroCOO(), coo);
    };
    for (CCFAcesso* road : {&replica, &server}) {
        coo = 0;
        int writes = 0;
        {
            FailingWrites disk;
            const CCFDadosControleEmissorECF entry = Entry(20260105, ++coo);
            ASSERT_OK(road->GravaControleECF(kSerial, &entry));
            writes = disk.Writes();
        }
        ASSERT_GE(writes, 2);
        for (int n = 1; n <= writes; ++n) {
            for (const bool sync : {false, true}) {
                SCOPED_TRACE(testing::Message() << (sync ? "sync " : "write ") << n);
                const CCFDadosControleEmissorECF entry = Entry(20260105, ++coo);
                {
                    FailingWrites disk;
                    sync ? disk.FailSync(n) : disk.FailWrite(n);
                    if (road->GravaControleECF(kSerial, &entry) == S_OK && disk.Failures() == 0)
                        continue;
                }
                ASSERT_OK(road->GravaControleECF(kSerial, &entry));
                logged(*road);
            }
        }
        logged(*road);
        int kills = 0;
        for (int n = 1; n <= writes; ++n) {
            SCOPED_TRACE(testing::Message() << "killed at write " << n);
            const CCFDadosControleEmissorECF entry = Entry(20260105, ++coo);
            const pid_t terminal = fork();
            if (terminal == 0) {
                const auto connection = company.Connect(road == &replica);
                CCFDadosControleEmissorECF started;
                connection->LeControleECF(kSerial, &started);
                DeathAtWrite death(n);
                connection->GravaControleECF(kSerial, &entry);
                _exit(1);
            }
            int status = 0;
            ASSERT_EQ(waitpid(terminal, &status, 0), terminal);
            // 1 when that write was past the last of the call: then it is a resend after a lost answer.
            ASSERT_TRUE(WIFEXITED(status));
            kills += WEXITSTATUS(status) == 0;
            company.Reconnect();
            ASSERT_OK(road->GravaControleECF(kSerial, &entry));
            logged(*road);
        }
    }
}

// A terminal that was killed before it marked what the server took sends the whole batch again; another printer's
// entries may have come in between, a later copy of an entry under another kind has the same counter, and a terminal
// may log the same bytes twice, which are two entries.
TEST_F(Master, ABatchSentAgainAfterItWasStoredWholeIsLoggedOnce) {
    const auto batch = [&] {
        return CCFArray<CCFDadosControleEmissorECF>{Entry(20260105, 10), Entry(20260105, 11), Entry(20260105, 11),
                                                    Entry(20260105, 11, TipoOperacao::MapaResumoOk)};
    };
    auto entries = batch();
    ASSERT_OK(server.GravaListaControleECF(&entries));
    const std::vector<uint32_t> once{11, 11, 11, 10};
    EXPECT_EQ(Log(server, {}), once);
    CCFArray<CCFDadosControleEmissorECF> other{Entry(20260105, 5, 2, "OTHER")};
    ASSERT_OK(server.GravaListaControleECF(&other));
    entries = batch();
    ASSERT_OK(server.GravaListaControleECF(&entries));
    EXPECT_EQ(Accepted(entries), 4);
    EXPECT_EQ(Log(server, {}), (std::vector<uint32_t>{5, 11, 11, 11, 10}));
    entries.Adiciona(Entry(20260105, 12));
    ASSERT_OK(server.GravaListaControleECF(&entries));
    EXPECT_EQ(Log(server, {}), (std::vector<uint32_t>{12, 5, 11, 11, 11, 10}));
}

// The COO comes round within the batch: the entries before 1 come before the one that the control record names.
TEST_F(Master, ABatchAcrossTheRoundOfTheCOOSentAgainIsLoggedOnce) {
    const auto batch = [&] {
        return CCFArray<CCFDadosControleEmissorECF>{Entry(20260105, 999'998), Entry(20260105, 999'999),
                                                    Entry(20260105, 1), Entry(20260105, 2)};
    };
    const std::vector<uint32_t> once{2, 1, 999'999, 999'998};
    for (int sent = 1; sent <= 2; ++sent) {
        auto entries = batch();
        ASSERT_OK(server.GravaListaControleECF(&entries));
        EXPECT_EQ(Accepted(entries), 4);
        EXPECT_EQ(Log(server, {}), once) << "sent " << sent << " times";
    }
}

TEST_F(Master, ABatchLetsOthersInAfterEveryFiftyRecords) {
    FakeClock clock;
    auto entries = Repeated(Entry(20260105, 1), 50);
    ASSERT_OK(server.GravaListaControleECF(&entries));
    EXPECT_EQ(clock.Slept(), 0ms);

    clock.OnSleep([&] { EXPECT_EQ(company.Connect(false)->GravaDataAtualizacoes(1), S_OK); });
    entries = Repeated(Entry(20260105, 1), 120);
    ASSERT_OK(server.GravaListaControleECF(&entries));
    EXPECT_EQ(clock.Slept(), 1000ms);
    EXPECT_EQ(Accepted(entries), 120);

    std::optional<platform::FileLock> intruder;
    clock.OnSleep([&] {
        if (!intruder)
            intruder = platform::FileLock::TryAcquire(company.Folder() + "XXMARCA1.DAT");
    });
    entries = Repeated(Entry(20260105, 1), 51);
    EXPECT_EQ(server.GravaListaControleECF(&entries), Falha(Msg::MarcaOcupada));
    EXPECT_EQ(Accepted(entries), 50);
    EXPECT_EQ(clock.Slept() / 50s, 10);
}

TEST_F(MasterInRealHost, ABranchStartsOnItsEarliestOpeningAndOnlyOnce) {
    const auto open = [&](uint32_t day) {
        CCFArray<CCFDadosControleEmissorECF> entries{Entry(day, 1, TipoOperacao::AberturaDia)};
        EXPECT_EQ(server.GravaListaControleECF(&entries), S_OK);
        CCFDadosMestreFilial settings;
        EXPECT_EQ(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica), S_OK);
        return settings.GetDados().ulDataInicioOperacaoECF;
    };
    EXPECT_EQ(open(20260105), 20260105u);  // the branch had no record yet, and gets one with its start
    EXPECT_EQ(open(20260107), 20260105u);
    EXPECT_EQ(open(20260101), 20260105u);
}

TEST_F(MasterInRealHost, AnOperatorChangeSentTwiceIsStoredOnce) {
    CCFDono<_REG_CF_TROCA_OPERADORPS> record;
    AlocaLista(record, &_REG_CF_TROCA_OPERADORPS::pregPagamentos, 2)[1] = {12.34_cy, 3};
    CCFDadosTrocaOperador change;
    change.CopiarDe(&record);
    uint64_t key = 0;
    EXPECT_EQ(replica.GravaTrocaOperador(0, &change, &key), E_INVALIDARG);
    // Days that no calendar has, and a month, are filed nowhere that a search or the synchronisation looks.
    const uint64_t ofAMonth =
        CCFChaveComposta::CreateChaveComposta(ETipoChave::Mes, ModuloChave::TrocaOperador, 202601, 1);
    for (const uint32_t impossible : {20260231u, 20261301u, 202601u}) {
        change.SetDataTroca(impossible);
        EXPECT_EQ(replica.GravaTrocaOperador(0, &change, &key), E_INVALIDARG) << impossible;
        CCFArray<CCFDadosTrocaOperador> one{change};
        EXPECT_EQ(server.GravaListaTrocaOperador(&one), E_INVALIDARG) << impossible;
    }
    change.SetDataTroca(20260105);
    EXPECT_EQ(replica.GravaTrocaOperador(ofAMonth, &change, &key), E_INVALIDARG);
    EXPECT_THAT(platform::ListFiles(company.Folder(), "CFTRO*"), IsEmpty());
    EXPECT_THAT(platform::ListFiles(company.ReplicaFolder(), "CFTRO*"), IsEmpty());
    ASSERT_OK(replica.GravaTrocaOperador(0, &change, &key));
    change.SetNumeroCOO(77);
    ASSERT_OK(replica.GravaTrocaOperador(key, &change, &key));
    // Sent again, as a terminal that was killed before it heard the answer would: the same change, left as it is.
    const auto files = [&](const std::string& folder) {
        return std::pair(platform::ReadFile(folder + "CFTRO20260105.DAT"),
                         platform::ReadFile(folder + "CFTOP20260105.DAT"));
    };
    const auto once = files(company.ReplicaFolder());
    uint64_t again = 0;
    ASSERT_OK(replica.GravaTrocaOperador(0, &change, &again));
    EXPECT_EQ(again, key);
    EXPECT_EQ(files(company.ReplicaFolder()), once);

    CCFArray<CCFDadosTrocaOperador> sent, stored, pending;
    ASSERT_OK(replica.BuscaTrocaOperador({.cApenasBaseLocal = 1}, &sent));
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_OK(server.GravaListaTrocaOperador(&sent));
    const auto onServer = files(company.Folder());
    ASSERT_OK(server.GravaListaTrocaOperador(&sent));
    EXPECT_EQ(files(company.Folder()), onServer);
    ASSERT_OK(server.BuscaTrocaOperador({}, &stored));
    EXPECT_TRUE(stored == sent);
    EXPECT_EQ(stored[0].GetNumeroCOO(), 77u);
    EXPECT_EQ(stored[0].GetFormaPagto(1).GetValor(), 12.34_cy);

    ASSERT_OK(replica.SetIntegracaoBaseServidorTrocaOperador(&sent));
    ASSERT_OK(replica.BuscaTrocaOperador({.cApenasBaseLocal = 1}, &pending));
    EXPECT_TRUE(pending.IsEmpty());
    sent[0].SetChaveComposta(0);
    EXPECT_EQ(replica.SetIntegracaoBaseServidorTrocaOperador(&sent), E_INVALIDARG);

    // Another change of the printer in the same second is one of its own, stored beside the first; sent again, it too
    // is found where it is.
    CCFDadosTrocaOperador next = change;
    next.SetNumeroCOO(78);
    uint64_t nextKey = 0;
    ASSERT_OK(replica.GravaTrocaOperador(0, &next, &nextKey));
    EXPECT_NE(nextKey, key);
    ASSERT_OK(replica.GravaTrocaOperador(0, &next, &again));
    EXPECT_EQ(again, nextKey);
    CCFArray<CCFDadosTrocaOperador> both;
    ASSERT_OK(replica.BuscaTrocaOperador({}, &both));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].GetNumeroCOO(), 77u);
    EXPECT_EQ(both[1].GetNumeroCOO(), 78u);
}

TEST_F(Master, TheMonitorShowsWhatEachTerminalReported) {
    FakeClock clock({2026, 3, 10, 9, 0, 0});
    company.Tables().AddPrinter(company.Tables().AddBranch("F2"), "OTHER");
    const auto report = [&](std::string_view serial, uint32_t flags, uint32_t lastDay) {
        CCFDadosInfoSincronizacao info;
        info.SetNumeroSerial(serial);
        info.SetFlagsAtualizacao(flags);
        info.SetDataUltimoMovimento(lastDay);
        return server.AtualizaDataSincronizacao(&info);
    };
    ASSERT_OK(report("OTHER", FlagCadastro::Clientes, 0));
    ASSERT_OK(report(kSerial, FlagCadastro::Mensagens, 20260309));
    clock.Advance(24h);
    ASSERT_OK(report(kSerial, FlagCadastro::UnidadesMedida, 0));
    EXPECT_TRUE(Failed(report("UNKNOWN", FlagCadastro::Clientes, 0)));

    CCFArray<CCFDadosMonitoramentoSincronizacao> lines;
    ASSERT_OK(server.BuscaMonitoramentoSincronizacao({}, &lines));
    EXPECT_EQ(lines.size(), 2u);
    ASSERT_OK(server.BuscaMonitoramentoSincronizacao({.ulPonteiroFilial = branch}, &lines));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(RegistrosIguais(lines[0].GetDados(), {.ulPonteiroECF = printer,
                                                      .ulDataAtualizacaoProdServ = 20260311,
                                                      .ulHoraAtualizacaoProdServ = 90000,
                                                      .ulDataAtualizacaoControle = 20260310,
                                                      .ulHoraAtualizacaoControle = 90000,
                                                      .ulDataUltimoMovimento = 20260309}));
}

TEST_F(MasterInRealHost, ListsWhatATerminalCopies) {
    for (const char* name :
         {"CFEMPRES.ZQZ", "CFCLIENT.ZQZ", "CFVENDED.ZQZ", "CFCXCF20260105.DAT", "CFCXCF20260104.DAT"})
        WriteTestFile(company.Folder() + name, "");
    platform::RemoveFile(company.Folder() + "CFUSUPRM.DAT");
    CCFArray<std::string> names;
    ASSERT_OK(server.BuscaListaArquivos(kSerial, FlagCadastro::Clientes, &names));
    EXPECT_THAT(names, ElementsAre("CFEMPRES.ZQZ", "CFCLIENT.ZQZ", "CFMESTRE.DAT", "CFATALHO.DAT", "CFMESFIL.DAT",
                                   "CFLIMDES.DAT", "CFVERSAO.DAT"));
    const auto entry = Entry(20260105, 1);
    ASSERT_OK(server.GravaControleECF(kSerial, &entry));
    ASSERT_OK(server.BuscaListaArquivos(kSerial, 0, &names));
    EXPECT_THAT(names, ElementsAre("CFMESTRE.DAT", "CFATALHO.DAT", "CFMESFIL.DAT", "CFLIMDES.DAT", "CFVERSAO.DAT",
                                   "CFCTRECF.DAT", "CFCOO20260105.DAT", "CFCXCF20260105.DAT"));
}

// The facade never makes these calls, but a peer of the host can.
TEST_F(Master, AServiceGuardsItselfAgainstTheWrongSideAndAMissingStart) {
    CServidorMestre service;
    _REG_CF_MESTREPS master{};
    ASSERT_OK(service.Inicializa(_REG_CF_INICIALIZAPS{}));
    EXPECT_EQ(service.LeMestre(&master), MakeResult(0x800407C6));
    EXPECT_EQ(service.GravaMestre(master), MakeResult(0x800407C6));
    // What a peer hands in to be filled is emptied first, so that a refusal leaves no earlier rows in it.
    _REG_CF_ATALHOPS shortcut{};
    _REG_CF_LISTA_ATALHOPS shortcuts{.ulQuantidade = 1, .pLista = &shortcut};
    EXPECT_EQ(service.BuscaAtalhos(0, &shortcuts), MakeResult(0x800407C6));
    EXPECT_TRUE(shortcuts.ulQuantidade == 0 && shortcuts.pLista == nullptr);
    _REG_CF_EXPORTACAOPS layout{};
    _REG_CF_LISTA_EXPORTACAOPS layouts{.ulQuantidade = 1, .pLista = &layout};
    const uint32_t positions[] = {1};
    EXPECT_EQ(service.LePonteirosExportacao(positions, &layouts, 0), MakeResult(0x800407C6));
    EXPECT_TRUE(layouts.ulQuantidade == 0 && layouts.pLista == nullptr) << "no blank layout either";
    ASSERT_OK(service.Inicializa(company.Identity()));
    EXPECT_EQ(service.FuncaoGenerica(1, {}, nullptr), E_NOTIMPL);
    EXPECT_EQ(service.SetIntegracaoBaseServidor({}), MakeResult(0x800407D6));
    service.SetBaseLocal(true);
    EXPECT_EQ(service.GravaListaControleECF({}, {}), MakeResult(0x800407D6));
    EXPECT_EQ(service.GravaListaTrocaOperador({}, {}), MakeResult(0x800407D6));
    EXPECT_EQ(service.AtualizaDataSincronizacao({}), MakeResult(0x800407D6));
}

// A read hands back the printer that it was asked for or nothing: what the caller handed in is never left in it.
TEST_F(Master, AReadOfAPrintersLogOrSentReductionLeavesNothingOfTheCallersRecord) {
    CServidorMestre service;
    ASSERT_OK(service.Inicializa(company.Identity()));
    _REG_CF_CTRL_EMISSOR_ECFPS entry{.ulNumeroCOO = 5, .ulDataMovimentacao = 20260105, .usTipoOperacao = 2};
    GravaCampo(entry.szNumeroSerial, kSerial);
    ASSERT_OK(service.GravaControleECF(kSerial, entry));
    ASSERT_OK(service.AtualizaCRZEnvioFisco(kSerial, 7, false));
    ASSERT_OK(service.AtualizaCRZEnvioFisco("BE0009", 3, false));  // a control record that names no entry
    const auto unsealed = [&] {
        const std::string file = company.Folder() + "CFCOO20260105.DAT";
        std::string bytes = platform::ReadFile(file);
        bytes[sizeof(REG_CF_LOG_COO) + offsetof(REG_CF_LOG_COO, ulNumeroCOO)] ^= 1;
        WriteTestFile(file, bytes);
    };
    const struct {
        const char* name;
        std::string_view serial;
        std::function<void()> before;
        bool read;
        uint32_t crz;
    } kCases[] = {
        {"a printer without a control record", "BE0002", [] {}, true, 0},
        {"a control record that names no entry", "BE0009", [] {}, true, 3},
        {"an entry whose seal no longer holds", kSerial, unsealed, true, 7},
        {"a service that was not started", kSerial, [&] { (void)service.Finaliza(); }, false, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        c.before();
        _REG_CF_CTRL_EMISSOR_ECFPS last{.ulPosicao = 4, .ulNumeroCOO = 99, .ulDataMovimentacao = 20251231};
        EXPECT_EQ(Succeeded(service.LeControleECF(c.serial, &last)), c.read);
        EXPECT_TRUE(last.ulNumeroCOO == 0 && last.ulDataMovimentacao == 0 && last.ulPosicao == 0);
        uint32_t crz = 99;
        EXPECT_EQ(Succeeded(service.LeCRZEnvioFisco(c.serial, &crz)), c.read);
        EXPECT_EQ(crz, c.crz);
        _REG_CF_FILTRO_LOG_COOPS filter{};
        GravaCampo(filter.szNumeroSerial, c.serial);
        _REG_CF_CTRL_EMISSOR_ECFPS earlier{.ulNumeroCOO = 99};
        _REG_CF_LISTA_CTRL_EMISSOR_ECFPS found{.ulQuantidade = 1, .pLista = &earlier};
        EXPECT_EQ(Succeeded(service.BuscaLogCOO(filter, &found)), c.read);
        EXPECT_TRUE(found.ulQuantidade == 0 && found.pLista == nullptr);
    }
}

TEST_F(Master, ADocumentServiceKnowsTheBranchesOfItsUser) {
    struct Documents : CServidorDocumentos {
        using CServidorDocumentos::EhFilialDoUsuario;
    } service;
    const uint32_t other = company.Tables().AddBranch("F2");
    const uint32_t manager = company.Tables().AddUser("GERENTE", {other});
    EXPECT_TRUE(Failed(service.Inicializa(company.Identity(99))));
    ASSERT_OK(service.Inicializa(company.Identity()));
    EXPECT_TRUE(service.EhFilialDoUsuario(branch) && !service.EhFilialDoUsuario(other));
    ASSERT_OK(service.Inicializa(company.Identity(manager)));
    EXPECT_TRUE(!service.EhFilialDoUsuario(branch) && service.EhFilialDoUsuario(other));
}

}  // namespace
