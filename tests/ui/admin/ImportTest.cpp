// The import of registers from the ERP, on the demo shop.

#include <QLabel>
#include <filesystem>
#include <map>

#include "base/Progresso.h"
#include "base/dates/CFDataEx.h"
#include "base/text/Mensagens.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "platform/FileSystem.h"
#include "sim/erp/Company.h"
#include "sim/erp/Simulator.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/LongWork.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/importacao/CFImportarRegistrosDlg.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Drives the register import dialog against the demo shop and a simulated ERP, then checks what
// was stored and what the user was told. A test first prepares the simulator (changed data, an
// injected fault, a call log), then calls Run with a callback that ticks boxes and clicks ok while
// the dialog is open. Run's result tells whether it closed with IDOK or IDCANCEL. What the import
// left behind is read again from the shop's server afterwards. A register's import date doubles as
// the mark of success: 0 means that it was not imported.
class ImportOfRegisters : public testing::Test {
protected:
    // The host is a parameter because the shop is built in the initializer list; a derived fixture
    // can only choose another one here.
    explicit ImportOfRegisters(Host host = Host::InProcess) : shop(host) {}

    // Runs the dialog on the server's connection; `user` acts in it, and is expected to close it.
    int Run(const std::function<void()>& user) {
        // Each call makes a new dialog, so no tick survives from an earlier Run, and any date it
        // shows comes from the stored record.
        CCFImportarRegistrosDlg dialog;
        dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, false);
        dialog.SetConexoes(&shop.Server());
        // The callback has to be registered before InicializaDlg, which returns only once the
        // dialog has closed.
        screen.OnNextModal([&](QWidget&) { user(); });
        return dialog.InicializaDlg();
    }
    void Check(std::initializer_list<std::string_view> names) {
        // The click lands 6 pixels from the left edge at half the height, so a box 20 pixels tall
        // is hit at (6, 10), on its mark rather than on blank space to the right of a short text.
        // A click toggles, so naming a box that is already ticked clears it.
        for (std::string_view name : names)
            screen.Click(screen.Find(name), QPoint(6, screen.Find(name).height() / 2));
    }
    // A register's date label is named after its box: "filiais" is read from "data_filiais".
    std::string Label(std::string_view name) { return DeQt(screen.Find<QLabel>("data_" + std::string(name)).text()); }
    // Reads the record anew at each call, so call it after the Run to be checked. A failed read is
    // reported, but the test goes on with a default record, because ASSERT can't be used in a
    // function that returns a value.
    CCFDadosMestre Master() {
        CCFDadosMestre master;
        EXPECT_EQ(shop.Server().LeMestre(&master), S_OK);
        return master;
    }

    // Every file of the company, by its path, with its bytes.
    std::map<std::string, std::string> Files() const {
        // The map is sorted by path, so two snapshots can be compared although directory iteration
        // has no fixed order. A file added, removed or rewritten makes them differ; an empty
        // directory goes unnoticed.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shop.Folder()))
            if (entry.is_regular_file())
                files[entry.path().string()] = platform::ReadFile(entry.path().string());
        return files;
    }

    // Stopped while the ERP's registers are fetched, by Escape and by Cancelar, the import changes no file of the
    // company and records no date; the dialog stays open with the reason under its controls. Not stopped, the same
    // import then takes them.
    void StoppedHalfWayChangesNothing() {
        // Gives the ERP a branch name that the shop doesn't have yet. Without a difference, a
        // stopped import and a completed one would leave the same name behind.
        sim::erp::Change([](sim::erp::Json& company) {
            sim::erp::Get(company["branches"], "PonteiroFilial", demo::kMainBranch.key)["NomeFantasia"] =
                "Mercado Novo";
        });
        // One snapshot serves both passes, so the second also shows that the first left nothing
        // behind.
        const std::map<std::string, std::string> before = Files();
        for (const bool byEscape : {true, false}) {
            SCOPED_TRACE(byEscape ? "by Escape" : "by Cancelar");
            EXPECT_EQ(Run([&] {
                          Check({"filiais", "clientes", "produtos"});
                          // Has to be set up before ok is clicked, because the import runs, and is
                          // stopped, within that click.
                          const auto shown = StopOnceAStepShows(screen, byEscape, "Importação dos registros");
                          screen.Click(screen.Find("ok"));
                          EXPECT_FALSE(shown().first.empty());
                          // Stopping is told in the "etapa" label alone, so no message box may
                          // have appeared.
                          EXPECT_THAT(messages.Texts(), testing::IsEmpty());
                          EXPECT_EQ(DeQt(screen.Find<QLabel>("etapa").text()), LeTextoMensagem(Msg::TrabalhoCancelado));
                          screen.Shoot("importacao-cancelada");
                          // This key closes the dialog. In the Escape pass it is the second one:
                          // the first only stopped the work.
                          screen.Press(Qt::Key_Escape);
                      }),
                      IDCANCEL);
            // Compared as a bool, so that a mismatch doesn't print the bytes of every file.
            EXPECT_TRUE(Files() == before);
            EXPECT_EQ(Master().GetDataAtualizacaoFiliais(), 0u);
        }
        // The same choices without a stop must go through, which shows that the two stopped runs
        // left the import usable and that there was something to take.
        EXPECT_EQ(Run([&] {
                      Check({"filiais", "clientes", "produtos"});
                      screen.Click(screen.Find("ok"));
                  }),
                  IDOK);
        CCFDadosFilial branch;
        EXPECT_EQ(shop.Server().LeFilial(shop.Branch(), &branch), S_OK);
        EXPECT_EQ(branch.GetNomeFantasia(), "Mercado Novo");
        EXPECT_NE(Master().GetDataAtualizacaoFiliais(), 0u);
    }

    // Members are destroyed in reverse order, so the screen outlives the shop and the recorder.
    Screen screen;
    DemoShop shop;
    MessageRecorder messages;
};

// Inherits the helpers, so both kinds of host go through exactly the same steps.
class ImportOnHost : public ImportOfRegisters {
protected:
    ImportOnHost() : ImportOfRegisters(Host::Real) {}
};

TEST_F(ImportOfRegisters, StoppedHalfWayItChangesNothing) {
    StoppedHalfWayChangesNothing();
}

TEST_F(ImportOnHost, StoppedHalfWayItChangesNothing) {
    StoppedHalfWayChangesNothing();
}

// Clientes is left unticked as the control: its date must stay 0 and its label empty while the two
// chosen registers get theirs.
TEST_F(ImportOfRegisters, ImportsTheChosenRegistersAndShowsWhenEachWasLastImported) {
    sim::erp::StartCallLog();
    EXPECT_EQ(Run([&] {
                  EXPECT_EQ(Label("filiais"), "");
                  screen.Shoot("ImportarRegistros");
                  Check({"filiais", "usuarios"});
                  screen.Click(screen.Find("ok"));
              }),
              IDOK);
    EXPECT_THAT(messages.Texts(), ElementsAre("A importação dos registros foi concluída."));
    const CCFDadosMestre master = Master();
    EXPECT_NE(master.GetDataAtualizacaoFiliais(), 0u);
    EXPECT_NE(master.GetDataAtualizacaoUsuario(), 0u);
    EXPECT_EQ(master.GetDataAtualizacaoClientes(), 0u);
    EXPECT_THAT(sim::erp::TakeCalls(), testing::Contains(HasSubstr("GetListaFiliais")));

    Run([&] {
        // The expected text is built from the stored date and hour, so the test doesn't depend on
        // when it runs. The users' label is only matched by its shape, where a dot stands for any
        // character: "15/01/2026 - 09:00:00" would fit.
        const std::string expected =
            CCFDataEx(master.GetDataAtualizacaoFiliais(), master.GetHoraAtualizacaoFiliais()).GetDataHora();
        EXPECT_EQ(Label("filiais"), expected);
        EXPECT_THAT(Label("usuarios"), testing::MatchesRegex("../../.... - ..:..:.."));
        EXPECT_EQ(Label("clientes"), "");
        screen.Shoot("ImportarRegistrosDatas");
        screen.Press(Qt::Key_Escape);
    });
}

TEST_F(ImportOfRegisters, MarkAllChoosesEveryRegisterTheDialogOffers) {
    Run([&] {
        screen.Click(screen.Find("todos"));
        screen.Find<QCheckBox>("usuarios").setChecked(false);
        // Also by its letter.
        screen.PressMnemonic(Qt::Key_M);
        EXPECT_TRUE(screen.Find<QCheckBox>("usuarios").isChecked());
        screen.Click(screen.Find("ok"));
    });
    const CCFDadosMestre master = Master();
    for (uint32_t date : {master.GetDataAtualizacaoUsuario(), master.GetDataAtualizacaoEquipamentos(),
                          master.GetDataAtualizacaoEstoqueProdutos(), master.GetDataAtualizacaoUnidadesMedida()})
        EXPECT_NE(date, 0u);
}

TEST_F(ImportOfRegisters, NothingChosenOrAFailedImportKeepsTheDialogOpenAndRecordsNoDate) {
    sim::erp::Inject({.call = "GetListaFiliais", .complaint = sim::erp::Complaint::Refusal("")});
    EXPECT_EQ(Run([&] {
                  // Nothing is ticked yet, so this click gives the first message; the one after
                  // Check reaches the ERP and gives the second.
                  screen.Click(screen.Find("ok"));
                  Check({"filiais"});
                  screen.Click(screen.Find("ok"));
                  // The choice outlives the failure, so the user can try again without ticking
                  // anew.
                  EXPECT_TRUE(screen.Find<QCheckBox>("filiais").isChecked());
                  screen.Press(Qt::Key_Escape);
              }),
              IDCANCEL);
    sim::erp::ClearFaults();
    // Stops the test here if a message is missing, since the next lines index the list.
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_THAT(messages.Texts()[0], HasSubstr("Marque ao menos um item"));
    EXPECT_THAT(messages.Texts()[1], HasSubstr("não foi concluída"));
    EXPECT_EQ(Master().GetDataAtualizacaoFiliais(), 0u);
}

TEST_F(ImportOfRegisters, AFailedImportShowsTheERPsOwnText) {
    // No complaint is named, so the simulator's default refusal supplies the text expected below.
    sim::erp::Inject({.call = "GetListaFiliais"});
    Run([&] {
        Check({"filiais"});
        screen.Click(screen.Find("ok"));
        screen.Press(Qt::Key_Escape);
    });
    // The fault is set through a free function, not on an object of this fixture, so it has to be
    // cleared by hand.
    sim::erp::ClearFaults();
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("Operação recusada pelo ERP.")));
}

// The registers are taken together: one that fails after another has been fetched leaves both as they were, and the
// next run takes both.
TEST_F(ImportOfRegisters, AnImportThatFailsHalfWayTakesNothingAndTheNextRunTakesAll) {
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["branches"], "PonteiroFilial", demo::kMainBranch.key)["NomeFantasia"] = "Mercado Novo";
    });
    const auto branchName = [&] {
        CCFDadosFilial branch;
        EXPECT_EQ(shop.Server().LeFilial(shop.Branch(), &branch), S_OK);
        return branch.GetNomeFantasia();
    };
    sim::erp::StartCallLog();
    // Only the clients' call fails. The call log below shows that the branches had been asked for
    // as well, so the failure comes with one register already fetched.
    sim::erp::Inject({.call = "LeListaClientes", .complaint = sim::erp::Complaint::Failure("Falha ao ler os clientes.")});
    EXPECT_EQ(Run([&] {
                  Check({"filiais", "clientes"});
                  screen.Click(screen.Find("ok"));
                  screen.Press(Qt::Key_Escape);
              }),
              IDCANCEL);
    sim::erp::ClearFaults();
    EXPECT_THAT(sim::erp::TakeCalls(), testing::IsSupersetOf({"GetListaFiliais", "LeListaClientes"}));
    EXPECT_THAT(messages.Texts(), ElementsAre("Falha ao ler os clientes."));
    EXPECT_EQ(messages.Boxes()[0].estilo, kCaixaErro);
    EXPECT_EQ(branchName(), demo::kMainBranch.name);
    EXPECT_EQ(Master().GetDataAtualizacaoFiliais(), 0u);
    EXPECT_EQ(Master().GetDataAtualizacaoClientes(), 0u);

    // Same choices with the fault cleared: the branch takes its new name and both dates are set.
    EXPECT_EQ(Run([&] {
                  Check({"filiais", "clientes"});
                  screen.Click(screen.Find("ok"));
              }),
              IDOK);
    EXPECT_EQ(branchName(), "Mercado Novo");
    EXPECT_NE(Master().GetDataAtualizacaoFiliais(), 0u);
    EXPECT_NE(Master().GetDataAtualizacaoClientes(), 0u);
}

TEST_F(ImportOfRegisters, DatesThatCantBeRecordedAreToldAfterTheImport) {
    FailingWrites disk("CFMESTRE");
    // A lasting failure holds from the first write until Heal, so a repeated attempt fails too.
    // Only paths matching CFMESTRE are hit, so the import itself still ends with IDOK.
    disk.FailWrite(1, {.lasting = true});
    EXPECT_EQ(Run([&] {
                  Check({"clientes"});
                  screen.Click(screen.Find("ok"));
              }),
              IDOK);
    // The disk is mended before Master reads the record back; the date must still be 0.
    disk.Heal();
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(messages.Texts()[0], "A importação dos registros foi concluída.");
    EXPECT_THAT(messages.Texts()[1], HasSubstr("disco"));
    EXPECT_EQ(Master().GetDataAtualizacaoClientes(), 0u);
}

}  // namespace
