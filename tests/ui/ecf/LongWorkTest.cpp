#include <QLabel>

#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "data/files/ChaveEAD.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "platform/FileSystem.h"
#include "sim/demo/TaxOffice.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/Sale.h"
#include "tests/support/ui/LongWork.h"
#include "tests/support/ui/Screen.h"
#include "tests/ui/ecf/TillFixture.h"
#include "ui/admin/integracao/CFIntegracaoIntranetZafirelaDlg.h"
#include "ui/fiscal/livros/CFAtoCotepe3505Dlg.h"
#include "ui/fiscal/livros/CFRelatorioSEFIIPEDlg.h"
#include "ui/fiscal/livros/CFSintegraDlg.h"
#include "ui/fiscal/livros/CFSpedFiscalDlg.h"
#include "ui/fiscal/menu/CFEnvioFiscoReducaoZDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalRegistrosPAFDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalVendasIdentificadasDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalVendasPeriodoDlg.h"
#include "ui/framework/controles/CFComboBox.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "xml/CFGeradorXMLEstoqueFisco.h"

namespace {

using testing::StartsWith;

// The long work of the fiscal menu's files, stopped by the user while it runs, on the server of a day with sales.
class LongWork : public Till {
public:
    explicit LongWork(Host host = Host::InProcess) : Till(Model::Bematech, host) {
        InstalaChaveEAD();
        // The stock file is signed as it is written.
        sim::demo::SetUpTaxOffice(shop.Identity());
        Reload();
        for (int coupon = 0; coupon < 3; ++coupon)
            Sale(shop).Sell(demo::kRice).Choose(demo::kAtOnce).Pay(demo::kCash).Close().Store(false);
        manager.SetConexoes(&shop.Server());
        EXPECT_EQ(manager.Inicializa(shop.Identity()), S_OK);
    }

    // Of the electronic files' folder, or of another that the work writes in.
    std::vector<std::string> Files(std::string folder = {}) const {
        if (folder.empty())
            folder = GetPathArquivosEletronicos(shop.kName);
        std::vector<std::string> names;
        if (platform::FolderExists(folder))
            names = platform::ListFiles(folder);
        std::ranges::sort(names);
        return names;
    }

    // Into that folder, from the start of the year on.
    void ExportsToTheIntranet(const std::string& folder) {
        CCFDadosParametrosIntegracaoZafirela settings;
        settings.SetDataInicioIntegracao(20260101);
        settings.SetDiretorioGravacao(folder);
        EXPECT_EQ(shop.Server().GravaParametrosIntegracaoZafirela(&settings), S_OK);
    }

    Screen screen;
    MessageRecorder messages;
    CCFBaseParaRotinas manager;
};

struct Kind {
    std::string caption;
    std::function<std::unique_ptr<CCFDialogEx>()> make;
    std::function<void(Screen&)> choose;
    std::string stopAt;                               // where the work is when it is stopped
    bool atFirstStep = true;                          // else it has gone through others before
    std::string folder;                               // where it writes, when not among the electronic files
    std::string done = "Arquivo gerado com sucesso";  // what it tells once it has written
    bool writesItsFile = true;                        // else another program writes it from what the work read
};

std::function<std::unique_ptr<CCFDialogEx>()> Sped(bool record1600) {
    return [record1600]() -> std::unique_ptr<CCFDialogEx> {
        auto dialog = std::make_unique<CCFSpedFiscalDlg>();
        dialog->SetSped1600(record1600);
        return dialog;
    };
}

void ProfileA(Screen& screen) {
    screen.Find<CCFComboBox>("perfil").SelecionaDado(PerfilCotepe0908::A);
    screen.Find<CCFComboBox>("finalidade").SelecionaDado(FinalidadeCotepe0908::Original);
}

// Stopped half-way, each leaves no file, tells no failure and stays open with the reason under its controls; the
// same run, not stopped, then writes its file, so the stop came before the work was done. Over the host the work runs
// there as one call, or here with a call to the host for each read.
void StopsEachFileHalfWay(LongWork& test, Screen& screen, MessageRecorder& messages, CCFBaseParaRotinas& manager) {
    const std::string intranet = TestPath("intranet");
    test.ExportsToTheIntranet(intranet);
    const std::string stock = CCFGeradorXMLEstoqueFisco::GetDiretorioSituacao(
        TestCompany::kName, CCFGeradorXMLEstoqueFisco::SituacaoXML::Assinado);
    const Kind kinds[] = {
        {"Registros PAF-ECF", [] { return std::make_unique<CCFMenuFiscalRegistrosPAFDlg>(); }, nullptr,
         "Tabelas de preço"},
        {"Ato COTEPE/ICMS 35/2005", [] { return std::make_unique<CCFAtoCotepe3505Dlg>(); }, nullptr, "Cupons"},
        {"Sped Fiscal", Sped(true), ProfileA, "Cupons"},
        {"Sped Fiscal", Sped(true), [](Screen& screen) { screen.Click(screen.Find("leiauteKR")); }, "Cupons"},
        {"Relatório - SEF II PE", [] { return std::make_unique<CCFRelatorioSEFIIPEDlg>(); }, nullptr, "Cupons"},
        {"Menu Fiscal - Vendas do Período", [] { return std::make_unique<CCFMenuFiscalVendasPeriodoDlg>(); }, ProfileA,
         "Cupons"},
        // Written by the ERP once the documents are read.
        {"Arquivo Sintegra",
         [] { return std::make_unique<CCFSintegraDlg>(); },
         nullptr,
         "Arquivo",
         false,
         {},
         "Arquivo gerado com sucesso",
         false},
        {"Envio FISCO-ESTOQUE", [] { return std::make_unique<CCFEnvioFiscoEstoqueDlg>(); }, nullptr, "Produtos", false,
         stock, "O arquivo do estoque"},
        {"Vendas pelo CPF/CNPJ", [] { return std::make_unique<CCFMenuFiscalVendasIdentificadasDlg>(); }, nullptr,
         "Cupons"},
        // Every coupon of the month, so that each run finds those that the run before it marked.
        {"Integração Intranet", [] { return std::make_unique<CCFIntegracaoIntranetZafirelaDlg>(); },
         [](Screen& screen) {
             screen.Click(screen.Find("periodo"), QPoint(6, screen.Find("periodo").height() / 2));
             screen.Find<CCFEditData>("dataInicial").SetData(20261201);
             screen.Find<CCFEditData>("dataFinal").SetData(20261231);
         },
         "Cupons", true, intranet},
    };
    const std::string stopped = LeTextoMensagem(Msg::TrabalhoCancelado);
    for (Kind kind : kinds) {
        // Half-way, and once every item was asked about: a stop while the work puts its document together is heard
        // before the file is written.
        for (const bool atTheWrite : {false, true}) {
            if (atTheWrite && !kind.writesItsFile)
                continue;
            if (atTheWrite) {
                kind.stopAt = kEtapaGravacao;
                kind.atFirstStep = false;
            }
            for (const bool byEscape : {true, false}) {
                SCOPED_TRACE(kind.caption + (byEscape ? ", by Escape" : ", by Cancelar") +
                             (atTheWrite ? ", at the write" : ""));
                messages.Clear();
                for (const std::string& name : test.Files(kind.folder))
                    platform::RemoveFile(PathDentroDe(
                        kind.folder.empty() ? GetPathArquivosEletronicos(TestCompany::kName) : kind.folder, name));
                std::unique_ptr<CCFDialogEx> dialog = kind.make();
                dialog->InicializaDlgCom(manager, false);
                screen.OnNextModal([&](QWidget& window) {
                    EXPECT_THAT(DeQt(window.windowTitle()), StartsWith(kind.caption));
                    screen.Click(screen.Find("filial"));
                    screen.Type("01\n");
                    if (kind.choose)
                        kind.choose(screen);
                    const auto shown = StopOnceAStepShows(screen, byEscape, kind.atFirstStep ? "" : kind.stopAt);
                    screen.Click(screen.Find("ok"));
                    EXPECT_THAT(shown().first, StartsWith(kind.stopAt));
                    EXPECT_LT(shown().second, 100);
                    EXPECT_TRUE(window.isVisible());
                    EXPECT_THAT(messages.Texts(), IsEmpty());
                    EXPECT_THAT(test.Files(kind.folder), IsEmpty());
                    const auto& reason = screen.Find<QLabel>("etapa");
                    EXPECT_EQ(DeQt(reason.text()), stopped);
                    // Room for every line of it, however narrow the dialog.
                    EXPECT_GE(reason.height(), reason.heightForWidth(reason.width()));
                    screen.Shoot("trabalho-cancelado-" + std::to_string(&kind - kinds));
                    // Not stopped, the same work writes its file; the period dialog stays open after it.
                    QWidget& progress = screen.Find("trabalho");
                    screen.Click(screen.Find("ok"));
                    EXPECT_THAT(messages.Texts(), ElementsAre(StartsWith(kind.done)));
                    if (window.isVisible()) {
                        EXPECT_FALSE(progress.isVisible());
                        screen.Press(Qt::Key_Escape);
                    }
                });
                dialog->DoModal();
                EXPECT_EQ(test.Files(kind.folder).size(), 1u);
            }
        }
    }
}

TEST_F(LongWork, EachFileStoppedHalfWayLeavesNoFileAndTheDialogOpen) {
    StopsEachFileHalfWay(*this, screen, messages, manager);
}

class LongWorkOnHost : public LongWork {
protected:
    LongWorkOnHost() : LongWork(Host::Real) {}
};

TEST_F(LongWorkOnHost, EachFileStoppedHalfWayLeavesNoFileAndTheDialogOpen) {
    StopsEachFileHalfWay(*this, screen, messages, manager);
}

}  // namespace
