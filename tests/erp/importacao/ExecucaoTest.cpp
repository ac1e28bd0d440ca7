// An import as a whole: through the host, and when it goes wrong.

#include <atomic>
#include <filesystem>
#include <regex>

#include <sys/wait.h>
#include <unistd.h>

#include "base/Contencao.h"
#include "base/Progresso.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "data/files/CFArqMarca.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/files/MsgArquivos.h"
#include "data/records/empresa/CFDadosUsuarioPermissao.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/LeituraProduto.h"
#include "erp/link/CFAtualizaDadosTalvo.h"
#include "erp/link/MsgLigacaoERP.h"
#include "erp/records/RegistrosLigacao.h"
#include "platform/FileSystem.h"
#include "tests/erp/importacao/ImportTest.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"
#include "tests/support/InProcessFaults.h"

using namespace sim::erp;
using testing::HasSubstr;

namespace {

// The bytes of the company's tables and compressed copies, as short digests that a failure can print.
std::map<std::string, size_t> LiveFiles(const TestCompany& company) {
    // Keyed by name, so two maps are equal only when the same files exist with the same content,
    // whatever order the folder lists them in. A file that appears or disappears counts as a
    // change too.
    std::map<std::string, size_t> files;
    for (const std::string& name : platform::ListFiles(company.Folder(), "CF*"))
        files[name] = std::hash<std::string>{}(platform::ReadFile(company.Folder() + name));
    return files;
}

// Changes tables from both ends of the alphabet, which is the order in which they are moved.
void ChangeTheErp() {
    Change([](Json& company) {
        // Both records get the same new name, so a test can tell from one string in each table
        // whether that table has been replaced.
        Customer(company, demo::kCustomer.key)["Nome"] = "Outro Nome";
        company["sellers"][0]["Nome"] = "Outro Nome";
    });
}

// The acknowledged writes of a shop between two imports: a permission of the cashier, and stock written off.
struct Writes {
    // Keeps a reference to the shop and asks it for its server at each use, so one object goes on
    // working after shop.Reconnect(). The shop must outlive it.
    explicit Writes(DemoShop& shop) : shop(shop) {}

    // The field is chosen by a pointer to member, which lets Make and Check handle different
    // permissions with the same code. It reads through the server and not from the table's file.
    uint8_t Permission(uint8_t _REG_CF_USUARIO_PERMISSAOPS::*field) const {
        CCFDadosUsuarioPermissao read;
        EXPECT_EQ(shop.Server().LePermissaoUsuario(demo::kCashier.key, &read), S_OK);
        return read.GetDados().*field;
    }

    CURRENCY WrittenOff() const {
        CCFArray<CCFDadosSaldoEstoque> balances;
        EXPECT_EQ(shop.Server().BuscaSaldoEstoque(
                      {.ulPonteiroFilial = shop.Branch(), .ulPonteiroProdutoServicoChave = shop.Item(demo::kCoffee)},
                      &balances),
                  S_OK);
        // Anything but exactly one balance gives -1, so a missing or doubled record doesn't pass
        // for a total. Make needs that one record to exist already: with -1 as the total before,
        // writing off 2 would make it expect 1.
        return balances.size() == 1 ? balances[0].GetQuantidadeBaixada() : -1;
    }

    // Applies them, as a service acknowledges them.
    void Make(uint8_t _REG_CF_USUARIO_PERMISSAOPS::*field, CURRENCY off) {
        CCFDadosUsuarioPermissao permissions;
        ASSERT_EQ(shop.Server().LePermissaoUsuario(demo::kCashier.key, &permissions), S_OK);
        // The permission is flipped and not set, so that each call really changes the table. The
        // whole record is read and written back, which keeps the cashier's other permissions as
        // they were.
        const uint8_t granted = permissions.GetDados().*field ? 0 : 1;
        permissions.GetDados().*field = granted;
        ASSERT_EQ(shop.Server().GravaPermissaoUsuario(demo::kCashier.key, &permissions), S_OK);
        // Check compares each entry with the current state, so an object must not be given the
        // same field twice: the second call would flip it back and contradict the first entry.
        expected.emplace_back(field, granted);

        const CURRENCY before = WrittenOff();
        CCFArray<CCFDadosMovimentacaoEstoque> movement;
        const _REG_CF_MOVIMENTACAO_ESTOQUEPS written{off, shop.Item(demo::kCoffee), TipoMovimentoEstoque::Baixa};
        CopiarListaDe(std::span(&written, 1), &movement);
        ASSERT_EQ(shop.Server().MovimentaSaldoEstoque(&movement, shop.Branch()), S_OK);
        // An ASSERT here leaves only Make. `writtenOff` then keeps its earlier total, and the
        // calling test goes on with the failure recorded.
        ASSERT_EQ(WrittenOff(), before + off);
        writtenOff = before + off;
    }

    // Each write is there once.
    void Check() const {
        for (const auto& [field, granted] : expected)
            EXPECT_EQ(Permission(field), granted);
        // Compares the total and not just the presence of the write, so a movement that was lost
        // and one that was applied twice both show.
        EXPECT_EQ(WrittenOff(), writtenOff);
    }

    DemoShop& shop;
    std::vector<std::pair<uint8_t _REG_CF_USUARIO_PERMISSAOPS::*, uint8_t>> expected;
    CURRENCY writtenOff = 0;
};

using ExecucaoImportacao = ImportTest;

TEST_F(ExecucaoImportacao, ChangesNothingWhenTheErpHasNotAndLeavesCopiesToDownload) {
    const auto before = LiveFiles(shop);
    shop.Import();
    EXPECT_EQ(LiveFiles(shop), before);
    EXPECT_FALSE(platform::FolderExists(shop.Folder() + "Transf"));

    // Importing customers rewrites the branches too.
    Change([](Json& company) { company["customers"].push_back({{"PonteiroCliente", 299}}); });
    // The branch names its customer by the ERP's key, 299. Importing customers alone has to
    // resolve it to the local key of the new record, and for that it must rewrite the branches'
    // table.
    Edit(Catalogo::Filial, 1, [](auto& branch) { branch.ulPonteiroTalvoClienteIntegracao = 299; });
    shop.Import(FlagCadastro::Clientes);
    EXPECT_EQ(Get(Catalogo::Filial, 1).ulPonteiroClienteIntegracao, shop.Customer({.key = 299}));
    const auto after = LiveFiles(shop);
    const auto copies = platform::ListFiles(shop.Folder(), "*.ZQZ");
    EXPECT_THAT(copies, testing::IsSupersetOf({"CFFILIAL.ZQZ", "CFPROSRV.ZQZ", "CFSLDES0001.ZQZ"}));
    // Unpacks each compressed copy over the live table it was made from. The files compare equal
    // afterwards only if every copy holds exactly what its table holds.
    for (const std::string& copy : copies)
        ASSERT_TRUE(CCFControleArqReplicacao::DescompactarArquivo(shop.Folder() + copy));
    EXPECT_EQ(LiveFiles(shop), after);
}

TEST_F(ExecucaoImportacao, AsksForTheChosenTablesWithTheCompanyAndItsSettings) {
    StartCallLog();
    shop.Import(FlagCadastro::Equipamentos);
    auto calls = TakeCalls();
    // Drops the calls that belong to sessions and set-up and keeps the questions for lists, for
    // the company's name and for its settings.
    std::erase_if(calls, [](const std::string& call) {
        return !std::regex_search(call, std::regex("^Get(Lista|Razao|Config)"));
    });
    EXPECT_THAT(calls, testing::UnorderedElementsAre("GetListaEquipamentos", "GetListaMarcaModelo", "GetRazaoSocial",
                                                     "GetConfiguracoes"));

    // With no table chosen the ERP gets no call at all. The check works because the first
    // TakeCalls took the earlier calls out of the log.
    shop.Import(0);
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
}

// Stopped once the tables' threads fetch from the ERP, each thread learns of it after its next call and asks for no
// further batch of customers; the import changes nothing.
TEST_F(ExecucaoImportacao, AStopWhileTheTablesAreFetchedEndsTheirThreadsAtTheirNextCall) {
    // The upper bound is included, which adds one customer more than a batch holds. At least two
    // batches are therefore needed, and a thread that ignored the stop would ask for both.
    Change([](Json& company) {
        for (uint32_t key = 1000; key <= 1000 + kClientesPorLoteERP; ++key)
            company["customers"].push_back({{"PonteiroCliente", key}});
    });
    struct StopsOnceTheTablesAreFetched : CCFProgresso {
        void OnAvanca(std::string_view step, uint64_t, uint64_t) override {
            if (step == "Importação dos registros")
                Cancela();
        }
    } progress;
    const auto before = LiveFiles(shop);
    StartCallLog();
    {
        // The call isn't handed the progress as an argument; this object ties the two together for
        // the thread, and only within the block. The import at the end of the next test runs
        // without one and is not stopped.
        const CCFEsperaDaThread waiter(progress);
        EXPECT_EQ(shop.Server().AtualizarBaseDados(FlagCadastro::Clientes), Falha(Msg::TrabalhoCancelado));
    }
    const std::vector<std::string> calls = TakeCalls();
    EXPECT_THAT(calls, testing::Contains(HasSubstr("GetListaPonteirosClientes")));
    // Two batches; the stop comes before the thread's first question, but a busy machine may let one through.
    const auto batch = [](const std::string& call) { return call.find("LeListaClientes") != std::string::npos; };
    // One batch is tolerated, for the reason above. Two would mean that the thread went on after
    // it could have learned of the stop.
    EXPECT_LT(std::ranges::count_if(calls, batch), 2);
    EXPECT_EQ(LiveFiles(shop), before);
}

// Stopped at each of its steps, from the copy of the tables to the last question before the live tables change, the
// import of every table changes no live file; not stopped, it then takes the ERP's changes.
TEST_F(ExecucaoImportacao, AStopAtEachOfItsStepsChangesNothing) {
    ChangeTheErp();
    struct StopsAtStep : CCFProgresso {
        explicit StopsAtStep(std::string_view step) : step(step) {}
        void OnAvanca(std::string_view told, uint64_t, uint64_t) override {
            if (told == step)
                Cancela();
        }
        // Only a view, which is enough because the names passed in are literals that outlive the
        // object.
        std::string_view step;
    };
    const auto before = LiveFiles(shop);
    for (const std::string_view step : {"Cópia das tabelas", "Importação dos registros", "Ligação dos registros",
                                        "Compactação das tabelas", "Gravação das tabelas"}) {
        // A new object for each step, since a progress that has been cancelled would stop the next
        // import at once and hide the step under test.
        StopsAtStep stop(step);
        {
            const CCFEsperaDaThread waiter(stop);
            EXPECT_EQ(shop.Server().AtualizarBaseDados(sim::demo::kAllTables), Falha(Msg::TrabalhoCancelado)) << step;
        }
        // Shows that the step was really reached and told. If a step were renamed, the import
        // would run through, and the test would fail here instead of passing for the wrong reason.
        EXPECT_TRUE(stop.Parou()) << step;
        EXPECT_EQ(LiveFiles(shop), before) << step;
    }
    // Every earlier round gave up without moving anything, so the ERP's changes are still waiting.
    // This run takes them, which also shows that the comparison of files is able to notice a
    // change.
    EXPECT_EQ(shop.Server().AtualizarBaseDados(sim::demo::kAllTables), S_OK);
    EXPECT_NE(LiveFiles(shop), before);
}

TEST_F(ExecucaoImportacao, ARefusalChangesNothingAndTheFirstTablesReasonIsGiven) {
    const auto before = LiveFiles(shop);
    ChangeTheErp();
    // The products' fault is injected first, yet the answer has to be the customers', in both its
    // code and its message. The order of the tables decides, not the order of the faults; the
    // trace still holds both failures, under the indexes 3 and 10.
    Inject({.call = "LeListaProduto", .complaint = Complaint::Failure("Produtos")});
    Inject({.call = "LeListaClientes", .complaint = Complaint::Refusal("Clientes")});
    StartTrace();
    EXPECT_EQ(shop.Server().AtualizarBaseDados(sim::demo::kAllTables), kRefused);
    EXPECT_EQ(shop.Server().GetUltimoErro()->GetMensagemErro(), "Clientes");
    EXPECT_THAT(ReadTrace(), testing::AllOf(HasSubstr("(idx = 3,"), HasSubstr("(idx = 10,")));
    EXPECT_EQ(LiveFiles(shop), before);

    ClearFaults();
    shop.Import();
    EXPECT_STREQ(Get(Catalogo::Cliente, shop.Customer()).szNome, "Outro Nome");
}

TEST_F(ExecucaoImportacao, OtherFailuresChangeNothingEither) {
    const auto expectFailure = [&](HRESULT expected) {
        // Taken again at each use, because one of the cases below adds a record to a live table by
        // itself.
        const auto before = LiveFiles(shop);
        EXPECT_EQ(shop.Server().AtualizarBaseDados(sim::demo::kAllTables), expected);
        EXPECT_EQ(LiveFiles(shop), before);
        EXPECT_FALSE(platform::FolderExists(shop.Folder() + "Transf")) << "its copy of the tables";
    };
    ChangeTheErp();
    {
        // Each failing disk lives in a block of its own, so that its fault is gone before the next
        // case starts. A failed write is reported as a full disk and a failed sync as a disk
        // fault, both on files of the import's own copy.
        FailingWrites disk("Transf/CFPSICMS");
        disk.FailWrite(2);
        expectFailure(Falha(Msg::DiscoCheio));
    }
    {
        FailingWrites disk("Transf/CFCLIENT");
        disk.FailSync(1);
        expectFailure(Falha(Msg::FalhaNoDisco));
    }
    // `after` is the number of calls let through first: five sessions start and the sixth fails,
    // when other tables may already be at work.
    Inject({.call = "Inicializa", .after = 5});
    expectFailure(E_UNEXPECTED);
    ClearFaults();

    // Here the record without a key is in the shop's own table and not in what the ERP sends. It
    // stays there for the last case as well, whose answer shows that a library that can't be
    // loaded is reported ahead of it.
    shop.Tables().Add(Catalogo::Vendedor, {.szNome = "Sem chave"});
    expectFailure(Falha(Msg::ErroDeArquivo));

    InstallLibrary("");
    expectFailure(Falha(Msg::ERPNaoCarregado));
    EXPECT_EQ(shop.Server().GetUltimoErro()->GetCodigoErro(), Msg::ERPBibliotecaAusente);
}

// The whole run is given up as for a damaged record, and the message says which table held the record.
TEST_F(ExecucaoImportacao, ARecordWithoutKeyIsRefusedAndDoesNotBlockTheNextImports) {
    // Pairs the ERP's list that gets the bad record with the name that the message must give to
    // its table.
    const struct {
        const char* list;
        const char* table;
    } cases[] = {{"branches", "filiais"},
                 {"sellers", "vendedores"},
                 {"messages", "mensagens"},
                 {"printers", "impressoras fiscais"}};
    ChangeTheErp();
    for (const auto& [list, table] : cases) {
        SCOPED_TRACE(list);
        const auto before = LiveFiles(shop);
        Change([&](Json& company) { company[list].push_back(Json::object()); });
        EXPECT_EQ(shop.Server().AtualizarBaseDados(sim::demo::kAllTables), Falha(Msg::ErroDeArquivo));
        EXPECT_EQ(shop.Server().GetUltimoErro()->GetMensagemErro(),
                  Formata("O Talvo enviou um registro de %s sem código de identificação, e nenhuma tabela desta "
                          "importação foi atualizada. Corrija o cadastro no Talvo e importe novamente.",
                          table));
        EXPECT_EQ(LiveFiles(shop), before);
        // Takes out the record just added, the last of its list. Each round then has a single bad
        // record, and the message can only mean that one.
        Change([&](Json& company) { company[list].erase(company[list].size() - 1); });
    }
    EXPECT_EQ(shop.Server().AtualizarBaseDados(sim::demo::kAllTables), S_OK);
    EXPECT_STREQ(Get(Catalogo::Cliente, shop.Customer()).szNome, "Outro Nome");
    // Run twice: the first import takes the changes, and the second shows that the refused runs
    // left nothing behind that would disturb a later one.
    EXPECT_EQ(shop.Server().AtualizarBaseDados(sim::demo::kAllTables), S_OK);
}

TEST_F(ExecucaoImportacao, AnInterruptedReplacementIsFinishedByTheNextRun) {
    ChangeTheErp();
    const std::string obstacle = shop.Folder() + "CFFILIAL.ZQZ";
    platform::RemoveFile(obstacle);
    // A folder stands where the compressed copy of the branches should go, so the move of that
    // file can't succeed. Tables are moved in alphabetical order: the customers are already
    // replaced when it fails, while the sellers still wait.
    platform::CreateFolder(obstacle);
    StartTrace();
    EXPECT_EQ(shop.Server().AtualizarBaseDados(sim::demo::kAllTables), Falha(Msg::ErroDeArquivo));
    EXPECT_THAT(ReadTrace(), HasSubstr("(Tentativa nro 24)"));
    EXPECT_STREQ(Get(Catalogo::Cliente, shop.Customer()).szNome, "Outro Nome");
    EXPECT_STRNE(Get(Catalogo::Vendedor, shop.Seller()).szNome, "Outro Nome");

    // While the rest cannot be moved, it is not thrown away.
    EXPECT_EQ(shop.Server().AtualizarBaseDados(0), Falha(Msg::ErroDeArquivo));
    platform::RemoveFolder(obstacle);
    shop.Import(0);
    EXPECT_STREQ(Get(Catalogo::Vendedor, shop.Seller()).szNome, "Outro Nome");
    const auto finished = LiveFiles(shop);
    // A full import after the finished one finds nothing to change, so the tables that were moved
    // in two parts agree with each other and with the ERP.
    shop.Import();
    EXPECT_EQ(LiveFiles(shop), finished);
}

// Between a replacement that failed and the next run, the locks are free and the services write.
TEST_F(ExecucaoImportacao, WritesBetweenAnInterruptedReplacementAndTheNextRunAreKept) {
    ChangeTheErp();
    const std::string obstacle = shop.Folder() + "CFFILIAL.ZQZ";
    platform::RemoveFile(obstacle);
    platform::CreateFolder(obstacle);
    EXPECT_EQ(shop.Server().AtualizarBaseDados(sim::demo::kAllTables), Falha(Msg::ErroDeArquivo));
    Writes writes(shop);
    // Changes the permissions and the stock while the rest of the import is still waiting to be
    // moved.
    writes.Make(&_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ExibirSaldoEstoque, 12.345_cy);

    platform::RemoveFolder(obstacle);
    // Finishing must not put the import's copy, made before these writes, over a table that has
    // been written since. Check would then miss the permission or the 12.345 written off.
    EXPECT_EQ(shop.Server().AtualizarBaseDados(0), S_OK);
    writes.Check();
    EXPECT_STREQ(Get(Catalogo::Vendedor, shop.Seller()).szNome, "Outro Nome");
}

// Ends the process, as a power cut would, at the n-th sync from the writing of the list of the files to move, whose
// lines name each file's set: 1 before the list is in place, 2 once it is, and each later one after a move.
class DeathInTheMoves : public EnvironmentLayer {
public:
    explicit DeathInTheMoves(int n) : n_(n) {}
    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Arms itself at the first write below Transf whose text looks like a line of the list,
        // and stays armed. The write itself still goes through, so the list is on disk, though not
        // yet synced, when the counting starts.
        armed_ = armed_ || (path.find("/Transf/") != std::string_view::npos && text.find("\t0x0") != text.npos);
        return EnvironmentLayer::Write(descriptor, path, offset, bytes);
    }
    int Sync(int descriptor, std::string_view path) override {
        // The countdown runs only once armed, so the many syncs of the tables' copies don't count.
        // The process ends before the sync is passed on, and _exit skips destructors, so nothing
        // gets the chance to tidy up or release.
        if (armed_ && --n_ == 0)
            _exit(0);
        return EnvironmentLayer::Sync(descriptor, path);
    }

private:
    // The tables' threads write at once.
    std::atomic<bool> armed_ = false;
    std::atomic<int> n_;
};

// The same once the company's folder has been synced n times: after the n-th file moved there.
class DeathAtMove : public EnvironmentLayer {
public:
    DeathAtMove(std::string folder, int n) : folder_(std::move(folder)), n_(n) {
        // A sync names the folder without a final slash, so the slash is taken off here; otherwise
        // the paths would never match and the process would not die.
        if (folder_.ends_with('/'))
            folder_.pop_back();
    }
    int Sync(int descriptor, std::string_view path) override {
        if (path == folder_ && --n_ == 0)
            _exit(0);
        return EnvironmentLayer::Sync(descriptor, path);
    }

private:
    std::string folder_;
    int n_;
};

// Runs an import in a process of its own that `Death` ends. False when it ended by itself.
template <class Death, class... Args>
bool ImportDies(const TestCompany& company, uint32_t tables, Args... args) {
    // The child must not return into the test, or the rest of the tests would run twice. Both of
    // its ways out therefore use _exit.
    const pid_t child = fork();
    if (child == 0) {
        // Set up before the import, so that it is in place for every write and sync that the
        // import makes.
        Death death(args...);
        CCFAtualizaDadosTalvo import;
        // Status 0 is left to the `Death` classes. An import that completes gives 1 and one that
        // fails by itself gives 2, which the parent reports as an error of the test.
        _exit(import.Inicializa(company.Identity()) == S_OK && import.AtualizaDados(tables) == S_OK ? 1 : 2);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2);
    // True only for 0. An end by a signal isn't taken for the planned death, as WIFEXITED fails
    // before this.
    return WEXITSTATUS(status) == 0;
}

// The files of the data folder, but the lock files and the hidden beginnings of replacements that a process did not
// live to finish.
std::map<std::string, std::string> Snapshot(const TestCompany& company) {
    std::map<std::string, std::string> files;
    for (const std::string& name : platform::ListFiles(company.Folder()))
        if (!name.starts_with("XXMARCA") && !name.starts_with('.'))
            files[name] = platform::ReadFile(company.Folder() + name);
    return files;
}

void Restore(const TestCompany& company, const std::map<std::string, std::string>& files) {
    // Without this the list and the copies of a killed import would survive into the next round,
    // and its run would begin by finishing the moves of the round before.
    std::filesystem::remove_all(company.Folder() + "Transf");
    for (const std::string& name : platform::ListFiles(company.Folder()))
        if (!name.starts_with("XXMARCA"))
            platform::RemoveFile(company.Folder() + name);
    for (const auto& [name, content] : files)
        WriteTestFile(company.Folder() + name, content);
}

TEST_F(ExecucaoImportacao, AnImportKilledAnywhereInItsMovesUndoesNoWriteThatCameAfter) {
    Writes({shop}).Make(&_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ExibirTotalizadores, 1_cy);
    ChangeTheErp();
    const auto original = Snapshot(shop);
    int deaths = 0;
    // Each round dies one sync later than the one before, and the loop ends with the first import
    // that completes. No number of steps is written down here, so more tables simply mean more
    // rounds.
    for (int n = 1; ImportDies<DeathInTheMoves>(shop, sim::demo::kAllTables, n); ++n) {
        SCOPED_TRACE(n);
        ++deaths;
        shop.Reconnect();
        Writes writes(shop);
        writes.Make(&_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ExibirSaldoEstoque, 2_cy);
        // What finishes the moves dies too, after its first.
        ImportDies<DeathAtMove>(shop, 0, shop.Folder(), 1);
        shop.Reconnect();
        // Another permission than the first write, as one object can't check the same field twice.
        // One write thus comes before the second death and one after it, and both must survive the
        // run that finishes the moves.
        writes.Make(&_REG_CF_USUARIO_PERMISSAOPS::cPermissao_ExibirTotalizadores, 3_cy);

        ASSERT_EQ(shop.Server().AtualizarBaseDados(0), S_OK);
        shop.Reconnect();
        writes.Check();
        // The tables that nobody wrote are the import's, once its list was in place.
        const bool listed = n > 1;
        EXPECT_EQ(std::string_view(Get(Catalogo::Cliente, shop.Customer()).szNome) == "Outro Nome", listed);
        EXPECT_EQ(std::string_view(Get(Catalogo::Vendedor, shop.Seller()).szNome) == "Outro Nome", listed);
        Restore(shop, original);
        shop.Reconnect();
    }
    RecordProperty("killed", deaths);
    // Guards against a loop that ends at once: if the layer no longer recognised the list, the
    // first import would complete and nothing would have been tested.
    EXPECT_GT(deaths, 20);
}

TEST_F(ExecucaoImportacao, TakesTheStockLockLastAndKeepsNoneAfterAFailure) {
    FakeClock clock;
    CCFArqMarca busy;
    // Another holder keeps one of the locks that the import needs, so the import must give up
    // after it has taken others.
    ASSERT_EQ(busy.Marcar(shop.Folder(), CF_MARCA_CONEXAO_TALVO, "test"), S_OK);
    CCFAtualizaDadosTalvo import;
    ASSERT_EQ(import.Inicializa(shop.Identity()), S_OK);
    StartTrace();
    EXPECT_EQ(import.AtualizaDados(sim::demo::kAllTables), Falha(Msg::MarcaOcupada));

    const std::string trace = ReadTrace();
    const std::regex taken(R"(Marcou arquivo \S*XXMARCA(\d))");
    std::string order;
    for (std::sregex_iterator match(trace.begin(), trace.end(), taken), end; match != end; ++match)
        order += match->str(1);
    // One digit for each lock, in the order in which it was taken. The sequence is pinned because
    // two processes that took the same locks in different orders could each wait for the other.
    EXPECT_EQ(order, "1524687");
    busy.Desmarcar();
    // `import` still exists at this point, so the success shows that it gave its locks back when
    // it failed and not merely in its destructor.
    EXPECT_EQ(shop.Server().AtualizarBaseDados(0), S_OK);
}

TEST(ImportacaoDeUmaTabela, WorksOnAnEmptyCompanyWhateverTheTable) {
    // Goes through the single bits 1, 2, 4 and so on, so each table is imported alone. Every round
    // gets a new company, as an earlier import would leave records that the next table could lean
    // on.
    for (uint32_t table = 1; table <= sim::demo::kAllTables; table <<= 1) {
        SCOPED_TRACE(Formata("0x%04X", table));
        TestCompany company;
        sim::erp::Install(company.kName);
        sim::demo::LogIn(company.Server(), company.kName, demo::kSupervisor);
        EXPECT_EQ(company.Server().AtualizarBaseDados(table), S_OK)
            << company.Server().GetUltimoErro()->GetMensagemErro();
    }
}

TEST(ImportacaoNoHost, AnEmptyCompanyGetsToFindAndPriceAProduct) {
    DemoShop shop(Host::Real);
    CCFAcesso& server = shop.Server();
    EXPECT_EQ(sim::demo::LogIn(server, shop.kName, demo::kCashier), demo::kCashier.key);
    EXPECT_THROW(sim::demo::LogIn(server, shop.kName, {.login = demo::kCashier.login, .password = "errada"}),
                 std::runtime_error);

    CCFDadosMestre settings;
    ASSERT_EQ(server.LeMestre(&settings), S_OK);
    EXPECT_EQ(settings.GetPonteiroTabPrecoProduto(), shop.PriceTable());
    EXPECT_EQ(shop.Tables().Count(Catalogo::MestreFilial), 2u);
    for (const demo::Item& item : {demo::kCoffee, demo::kShirtMediumWhite, demo::kBasket}) {
        // The item's own code, its bar code and its GTIN must all lead to the same local key, and
        // from there to the same price.
        for (const std::string_view code : {item.code, item.barCode, item.gtin}) {
            SCOPED_TRACE(code);
            CCFDadosProdutoServico product;
            ASSERT_EQ(server.ExisteProdutoServico(TipoProdutoServico::Produto, code, &product, LeituraProduto::Tudo),
                      S_OK);
            EXPECT_EQ(product.GetPonteiroProdutoServicoChave(), shop.Item(item));
            CCFDadosTabelaPrecoValor value;
            ASSERT_EQ(server.GetPrecoUnitarioVenda(shop.Branch(), shop.Item(item), shop.PriceTable(), &value), S_OK);
            EXPECT_EQ(value.GetVlrUnitario(), item.price);
        }
    }

    // Again after the ERP changed, dropped and added records.
    const uint32_t coffee = shop.Item(demo::kCoffee), basket = shop.Item(demo::kBasket);
    // The keys and the count are noted before the import, because other tables refer to records by
    // these keys, and an import must not renumber them.
    const uint32_t kept = shop.Customer(demo::kCompanyCustomer), customers = shop.Tables().Count(Catalogo::Cliente);
    Change([](Json& company) {
        Customer(company, demo::kCompanyCustomer.key)["Nome"] = "Outro Nome";
        Remove(company["customers"], "PonteiroCliente", demo::kCustomer.key);
        company["customers"].push_back({{"PonteiroCliente", 299}});
        Remove(company["products"], "PonteiroProdutoServico", demo::kBasket.key);
    });
    shop.Import();
    EXPECT_EQ(shop.Item(demo::kCoffee), coffee);
    EXPECT_STREQ(shop.Tables().Get(Catalogo::Cliente, kept).szNome, "Outro Nome");
    // A customer that the ERP no longer has keeps its record and is only marked. That is why the
    // new one comes after all the old ones: with 5 records before, it gets key 6, although one of
    // them was dropped.
    EXPECT_EQ(shop.Tables().Get(Catalogo::Cliente, shop.Customer(demo::kCustomer)).ucExcluido, 1);
    EXPECT_EQ(shop.Customer({.key = 299}), customers + 1);
    const auto dropped = shop.Tables().Get(Catalogo::ProdutoServicoChave, basket);
    EXPECT_EQ(dropped.ucExcluido, 1);
    // A dropped product also loses its composition: the key of its first part and the number of
    // parts both go back to 0.
    EXPECT_EQ(dropped.ulPonteiroComposicao + dropped.ulQtdComposicao, 0u);
    CCFDadosTabelaPrecoValor value;
    ASSERT_EQ(shop.Server().GetPrecoUnitarioVenda(shop.Branch(), coffee, shop.PriceTable(), &value), S_OK);
    EXPECT_EQ(value.GetVlrUnitario(), demo::kCoffee.price);
}

TEST(ImportacaoNoHost, AKilledImportChangesNothingAndBlocksNobody) {
    DemoShop shop(Host::Real);
    const auto before = LiveFiles(shop);
    ChangeTheErp();
    // Ends the process in the middle of the import, so the caller sees a failed call and nothing
    // in that process can clean up.
    Inject({.call = "LeListaServico", .kill = true});
    EXPECT_TRUE(Failed(shop.Server().AtualizarBaseDados(sim::demo::kAllTables)));
    EXPECT_EQ(LiveFiles(shop), before);

    ClearFaults();
    // Makes sure that no host is left from the failed call before a new connection is made. The
    // import that follows would fail if the dead one still held anything.
    shop.RealHost().Kill();
    shop.Reconnect();
    shop.Import();
    EXPECT_STREQ(shop.Tables().Get(Catalogo::Cliente, shop.Customer()).szNome, "Outro Nome");
}

// The second table's session fails on the call's own thread while the first table's thread runs: that thread is
// waited for before the call's answer, instead of the process ending on a thread left running.
TEST_F(ExecucaoImportacao, AFaultOnTheCallsThreadWhileATablesThreadRunsWaitsForIt) {
    // Elsewhere the host is a process of its own, and a crash could not be caught on this thread
    // as the test needs it.
    if (!kFaultsInThisProcess)
        GTEST_SKIP() << "faults are tried in a host of their own";
    const auto before = LiveFiles(shop);
    ChangeTheErp();
    // One session is let through, for the first table, and the second crashes while that first
    // table's thread may still be running.
    Inject({.call = "Inicializa", .after = 1, .crash = true});
    EXPECT_TRUE(Failed(ChamadaProtegida([&] { return shop.Server().AtualizarBaseDados(sim::demo::kAllTables); })));
    EXPECT_EQ(LiveFiles(shop), before);

    ClearFaults();
    shop.Import();
    EXPECT_STREQ(Get(Catalogo::Cliente, shop.Customer()).szNome, "Outro Nome");
}

// A fault inside the ERP's library on one table's thread, under the guards of the host's call.
TEST_F(ExecucaoImportacao, AFaultOnATablesThreadBecomesTheCallsResultAndChangesNothing) {
    if (!kFaultsInThisProcess)
        GTEST_SKIP() << "faults are tried in a host of their own";
    const auto before = LiveFiles(shop);
    ChangeTheErp();
    Inject({.call = "LeListaClientes", .crash = true});
    // The crash happens on a table's thread, but the guard stands on the calling one. The fault
    // has to be carried over and come out as this call's result, with this exact code and not just
    // any failure.
    EXPECT_EQ(ChamadaProtegida([&] { return shop.Server().AtualizarBaseDados(sim::demo::kAllTables); }),
              MakeResult(0x8004EAC5));
    EXPECT_EQ(LiveFiles(shop), before);

    ClearFaults();
    shop.Import();
    EXPECT_STREQ(Get(Catalogo::Cliente, shop.Customer()).szNome, "Outro Nome");
}

}  // namespace
