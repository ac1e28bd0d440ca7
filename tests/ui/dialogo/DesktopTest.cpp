/*
 * Covers what the screens share with the desktop: opening files, addresses and help topics, the
 * status bar and the tool bar's images. A script placed first in PATH stands in for xdg-open and
 * writes down its first argument, which the tests wait for and compare. The status bar is called
 * through static functions, before it exists, from another thread and after it is gone. Files go
 * under the test's own folder, and the old PATH is put back at the end.
 */
#include <QMainWindow>
#include <QTextDocumentFragment>
#include <filesystem>
#include <thread>

#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/ProcessList.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestRoot.h"
#include "tests/support/ui/Screen.h"
#include "ui/framework/barras/CFZQStatusBar.h"
#include "ui/framework/barras/CFZQToolBar.h"
#include "ui/framework/dialogo/CFDialog.h"
#include "ui/framework/sistema/AjudaContexto.h"
#include "ui/framework/sistema/Modulos.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Takes the place of the desktop's opener, and tells what it was given.
class Desktop : public testing::Test {
protected:
    Desktop() {
        // The argument is written to one file and then renamed to the one that is waited for. A
        // rename happens in one step, so a reader never finds half an argument.
        WriteTestFile(TestPath("bin/xdg-open"),
                      "#!/bin/sh\nprintf '%s' \"$1\" >\"$0.new\" && mv \"$0.new\" \"$0.got\"\n");
        std::filesystem::permissions(TestPath("bin/xdg-open"), std::filesystem::perms::owner_all);
        // Goes in front of the old PATH rather than replacing it, since the script still needs mv.
        qputenv("PATH", QByteArray::fromStdString(TestPath("bin:")) + path_);
    }
    ~Desktop() override { qputenv("PATH", path_); }

    // Waits for as long as it takes, because the opener runs in a process of its own. Call it
    // after something was opened, and for one opening per test: the result file is not removed.
    static std::string Opened() {
        while (!platform::FileExists(TestPath("bin/xdg-open.got")))
            std::this_thread::yield();
        return platform::ReadFile(TestPath("bin/xdg-open.got"));
    }

    Screen screen;

private:
    // Initialised before the constructor's body changes PATH, so this is the value from before.
    const QByteArray path_ = qgetenv("PATH");
};

TEST_F(Desktop, F1OpensTheTopicThatTheMapGivesTheControl) {
    ASSERT_TRUE(GravaValorRegistro(kChaveFabricante, "Ajuda", TestPath("help")));
    const std::string product = GetNomeSistema(TipoSistema::ZQECF);
    // There is no map yet, which gives an empty topic rather than an error.
    EXPECT_EQ(LeMapaAjuda(kModuloTelas, IDOK, product), TopicoAjuda{});
    // The map names a module in two ways: as the formName of a form, with a help file, or as the
    // element's own tag, which here has no file. IDOK is 1 and IDCANCEL is 2, the idHelp values of
    // the form.
    WriteTestFile(GetPathAjuda() + product + ".ContextHelp", R"(<map>
        <form formName="pxtela.DLL" helpFile="telas.html"><c idHelp="1" link="ok"/><!-- end --><c idHelp="2" link="no"/></form>
        <ZQECF.exe><c idHelp="1" link="main"/></ZQECF.exe></map>)");
    EXPECT_EQ(LeMapaAjuda(kModuloTelas, IDCANCEL, product), (TopicoAjuda{GetPathAjuda() + "telas.html", ""}));
    EXPECT_EQ(LeMapaAjuda("ZQECF.exe", 1, product), (TopicoAjuda{"", "main"}));
    // The module's name is matched with regard to case.
    EXPECT_EQ(LeMapaAjuda("zqecf.exe", 1, product), TopicoAjuda{});

    struct Question : CCFDialog {
        Question() { Monta(BotoesOkCancelar()); }
    } dialog;
    screen.Show(dialog);
    // The focus is on the OK button, so its id picks the link "ok", joined to the page after a #.
    screen.Press(Qt::Key_F1);
    EXPECT_EQ(Opened(), "file://" + GetPathAjuda() + "telas.html#ok");
}

TEST_F(Desktop, AFileIsOpenedAsOneArgumentAndFailuresAreExplained) {
    MessageRecorder messages;
    // Blanks, a semicolon and $( ) would split or run something if the name went through a shell;
    // it has to arrive unchanged as one argument.
    const std::string file = TestPath("mapa $(resumo); 1.pdf");
    // The three failures differ: the folder exists but not the file, the folder is missing, and
    // the file exists but is not executable.
    EXPECT_FALSE(AbreModulo(file));
    EXPECT_FALSE(AbreModulo(TestPath("none/a.pdf")));
    WriteTestFile(file, "");
    EXPECT_FALSE(ExecutaModulo(file, {}));
    EXPECT_THAT(messages.Texts(), ElementsAre("Nome do executável inválido.", "Caminho do executável inválido.",
                                              "Não foi possível executar este módulo."));
    EXPECT_TRUE(AbreModulo(file));
    EXPECT_EQ(Opened(), file);

    EXPECT_THAT(platform::ListProcesses(),
                testing::Contains(testing::FieldsAre(platform::CurrentProcessId(), "ui_dialog_tests")));
    // The prefix, three characters and a running number, which is 1 for the first name made in
    // this process and 2 for the next.
    EXPECT_THAT(GeraNomeArquivoTemporario("rel"), testing::MatchesRegex("rel[0-9A-Z]{3}1\\.tmp"));
    EXPECT_THAT(GeraNomeArquivoTemporario("rel"), testing::EndsWith("2.tmp"));
}

TEST_F(Desktop, AFileThatTheDesktopCannotOpenIsAFailure) {
    MessageRecorder messages;
    const std::string file = TestPath("mapa.pdf");
    WriteTestFile(file, "");
    // These are xdg-open's exit codes: 4 for a failed action, 3 for a missing tool and 2 for a
    // missing file, which gets a message of its own. Six calls fail but three messages come, one
    // per code, since opening an address reports failure by its result alone.
    for (const char* exitCode : {"4", "3", "2"}) {
        WriteTestFile(TestPath("bin/xdg-open"), std::string("#!/bin/sh\nexit ") + exitCode + "\n");
        EXPECT_FALSE(AbreModulo(file)) << exitCode;
        EXPECT_FALSE(AbreEndereco("https://example.com")) << exitCode;
    }
    EXPECT_THAT(messages.Texts(),
                ElementsAre("Não foi possível executar este módulo.", "Não foi possível executar este módulo.",
                            "Nome do executável inválido."));
}

TEST_F(Desktop, TheStatusBarIsReachedFromAnyThreadWhileItExists) {
    // There is no bar yet, and the call must do no harm.
    CCFZQStatusBar::SetCorSemaforo(CorSemaforo::Vermelho);
    QMainWindow window;
    {
        CCFZQStatusBar bar;
        bar.SetMostrarFlags(0xFF);
        bar.Cria(window);
        bar.SetUsuarioBase("LÚCIA", "");
        screen.Show(window);
        EXPECT_EQ(DeQt(screen.Find<QLabel>("usuario").text()), "Usuário: LÚCIA");
        CCFZQStatusBar::SetCorSemaforo(CorSemaforo::Amarelo);
        CCFZQStatusBar::SetCorSemaforo(CorSemaforo::Vermelho);
        EXPECT_EQ(bar.GetCorSemaforo(), CorSemaforo::Vermelho);

        // Widgets belong to the main thread, so what the worker asks for is looked at after the
        // main thread has processed its events.
        std::jthread([] {
            CCFZQStatusBar::AtivaFiltro(1);
            // The tags set bold and a colour, and close in either case. Doubled brackets stand for
            // one, an unknown tag stays as text, and < must be escaped for HTML.
            CCFZQStatusBar::SetTextoAplicacao("[b][C00FF00]<on>[/B] [[1]][/C] [x]");
        }).join();
        QApplication::processEvents();
        screen.Shoot("status-bar");
        EXPECT_EQ(bar.GetCorSemaforo(), CorSemaforo::Vermelho);
        EXPECT_EQ(bar.FiltroAtivado(), 1);
        const QString text = screen.Find<QLabel>("textoAplicacao").text();
        EXPECT_EQ(DeQt(QTextDocumentFragment::fromHtml(text).toPlainText()), "<on> [1] [x]");
        EXPECT_THAT(DeQt(text), HasSubstr("bold;color:#00FF00;\">&lt;on&gt;<"));
        EXPECT_THAT(DeQt(text), HasSubstr("pre;color:#00FF00;\"> [<"));
        // Changed just before the bar is destroyed. The events processed after the block must not
        // reach the bar that is gone.
        CCFZQStatusBar::SetCorSemaforo(CorSemaforo::Verde);
    }
    CCFZQStatusBar::SetCorSemaforo(CorSemaforo::Vermelho);
    QApplication::processEvents();
}

TEST_F(Desktop, AToolBarStripTakesTheDesktopsColours) {
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(0xFFC0C0C0);
    // The strip holds two images of 16 pixels, so x = 16 is the first column of the second one.
    strip.setPixel(16, 0, 0xFF123456);
    ASSERT_TRUE(strip.save(ParaQt(TestPath("strip.bmp"))));
    QMainWindow window;
    QAction first, second;
    CCFZQToolBar bar;
    // The null entry takes no image: the second action gets the second image, not a third.
    bar.CreateAndLoadStd(window, std::array<QAction*, 3>{&first, nullptr, &second});
    EXPECT_FALSE(bar.LoadBitmapA(TestPath("none.bmp")));
    ASSERT_TRUE(bar.LoadBitmapA(TestPath("strip.bmp")));
    const QImage icon = second.icon().pixmap(16).toImage();
    EXPECT_EQ(icon.pixel(0, 0), 0xFF123456);
    // The strip's grey C0C0C0 gives way to the palette's button colour, while other colours stay
    // as drawn.
    EXPECT_EQ(icon.pixelColor(1, 0), QApplication::palette().color(QPalette::Button));
}

}  // namespace
