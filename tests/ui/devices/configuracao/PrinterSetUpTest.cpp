/*
 * Runs the fiscal printer's set-up dialog against a simulated printer, maker by maker, and checks
 * what it leaves behind: the maker's settings file beside the program, the stored maker and serial
 * number, and the messages. Each test first calls InOwnFolder and returns at once when that yields
 * false, because the real run then took place in a child process. In the child, a test usually
 * installs a simulated model, opens the dialog, presses a button and reads the results. A further
 * dialog opened later shows whether the settings can be read back.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <cstdlib>
#include <filesystem>

#include "base/IdentidadePAF.h"
#include "base/settings/ArquivoIni.h"
#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "base/text/MsgBase.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "printer/CFConexaoImpressora.h"
#include "printer/MsgImpressora.h"
#include "sim/ecf/Simulator.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestRoot.h"
#include "tests/support/ui/Screen.h"
#include "ui/devices/configuracao/CFConfiguraImpressoraDlg.h"
#include "ui/devices/configuracao/MsgConfiguracaoDispositivos.h"

namespace {

using sim::ecf::Model;
using testing::ElementsAre;
using testing::HasSubstr;

// Set only around the start of the child process; finding it tells a run that it is the child.
constexpr char kCopy[] = "ZQECF_TEST_OWN_FOLDER";

// The makers' settings files lie beside the running program, where every test program of the build reads them. So each
// of these tests runs again in a link to this program in a folder of its own, and the first run only waits for it.
bool InOwnFolder() {
    // True means that this is the child and the test should go on; false means that the child has
    // already run the test and the caller must return.
    if (std::getenv(kCopy) != nullptr)
        return true;
    namespace fs = std::filesystem;
    const fs::path folder = TestPath("program");
    // The folder has to be new for each test: creating either link throws if its name already
    // exists. With "lib" next to "bin", a path such as ../lib from the program leads to the
    // build's libraries.
    fs::create_directories(folder / "bin");
    // The build's paths are the system's text; the file system takes them back in UTF-8.
    fs::create_directory_symlink(platform::NativePath(BuildPath("lib")), folder / "lib");
    const fs::path executable = platform::NativePath(platform::ExecutablePath());
    const fs::path program = folder / "bin" / executable.filename();
    // A hard link is a full name of the file in the new folder, whereas a symbolic link could be
    // resolved back to the build's folder. It requires both folders to be on the same file system.
    fs::create_hard_link(executable, program);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Must be set before the process is started, since the child inherits the environment as it is
    // at that moment.
    setenv(kCopy, "1", 1);
    // The filter names suite and test, for example PrinterSetUp.WritesTheElginFileWithItsBlanks,
    // so the child runs this one test and not the whole program.
    platform::Process copy(program.native(),
                           {std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()});
    const int exitCode = copy.Wait();
    // Without this, the next test in this process would take itself for the child and work in the
    // shared folder.
    unsetenv(kCopy);
    // A failure in the child reaches this run only through its exit code, which is not zero when a
    // test fails.
    EXPECT_EQ(exitCode, 0);
    return false;
}

// Adds no separator of its own, so it relies on the directory coming with its trailing one.
std::string BesideProgram(std::string_view file) {
    return ExtraiDiretorio(platform::ExecutablePath()) + std::string(file);
}

class PrinterSetUp : public testing::Test {
protected:
    void SetUp() override {
        for (const auto& [device, port] : {std::pair{"/dev/ttyS0", "COM1"}, {"/dev/ttyS1", "COM12"}})
            GravaValorRegistro(kChavePortasSeriais, device, port);
    }
    // Not part of SetUp, because a test first has to install its printer or write a settings file
    // that the dialog reads on opening.
    void Open() {
        dialog.InicializaDlgSemDoModal("LOJA", 1, 1, false);
        screen.Show(dialog);
    }
    QComboBox& Combo(std::string_view name) { return screen.Find<QComboBox>(name); }
    std::string Shown(std::string_view name) { return DeQt(Combo(name).currentText()); }
    void Press(std::string_view button) { screen.Click(screen.Find(button)); }

    Screen screen;
    MessageRecorder messages;
    CCFConfiguraImpressoraDlg dialog;
};

TEST_F(PrinterSetUp, WritesTheBematechFileAndStoresTheSerialNumber) {
    if (!InOwnFolder())
        return;
    sim::ecf::Install(Model::Bematech);
    const platform::IniFile bematech(BesideProgram("BemaFI32.ini"));
    // Values the dialog must cope with: "usb" in small letters still ticks the box and is written
    // back as "USB", while 7 for LogDiario is shown as off and written back as 0.
    bematech.Set({{"Sistema", "Porta", "usb"}, {"Sistema", "ModoGaveta", "1"}, {"Sistema", "LogDiario", "7"}});
    Open();
    screen.Shoot("impressora-fiscal");
    EXPECT_EQ(Shown("fabricante"), "Bematech");
    EXPECT_TRUE(screen.Find<QCheckBox>("usb").isChecked());
    // With USB ticked there is no serial port to choose, so the list is locked.
    EXPECT_FALSE(Combo("porta").isEnabled());
    EXPECT_EQ(Shown("gaveta"), "Ligado");
    EXPECT_EQ(Shown("logDiario"), "Desligado");
    EXPECT_FALSE(screen.Find<QCheckBox>("mfb").isChecked());

    screen.Find<QCheckBox>("mfb").setChecked(true);
    Press("ok");
    EXPECT_FALSE(dialog.isVisible());
    // The simulator's own number is the reference for the three places where it must arrive: the
    // store, the clipboard and the message.
    const std::string serial = sim::ecf::Inspect().identity.serial;
    EXPECT_EQ(bematech.Get("Sistema", "Porta"), "USB");
    EXPECT_EQ(bematech.Get("Sistema", "ProtocoloUnico"), "1");
    EXPECT_EQ(bematech.Get("Sistema", "LogDiario"), "0");
    EXPECT_EQ(bematech.Get("Sistema", "Path"), GetPathInstalacao());
    EXPECT_EQ(bematech.Get("SoftwareHouse", "Versao"), "1.2.1");
    EXPECT_EQ(CCFConexaoImpressora::GetRegistryNumeroSerie(), serial);
    EXPECT_EQ(CCFConexaoImpressora::GetRegistryConvenioImpressora(),
              CCFConexaoImpressora::CFConvenioImpressora::Convenio0909);
    EXPECT_EQ(DeQt(QApplication::clipboard()->text()), serial);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_THAT(messages.Texts()[0], HasSubstr("Número de série da impressora fiscal: " + serial + "\n"));
}

TEST_F(PrinterSetUp, CentresTheProgramsLineForSweda) {
    if (!InOwnFolder())
        return;
    sim::ecf::Install(Model::Sweda);
    Open();
    EXPECT_FALSE(Combo("porta").isEnabled());
    Press("ok");
    // Readers trim a value; the library reads the line as it stands.
    const std::string file = platform::ReadFile(BesideProgram("CONVERSOR.ini"));
    // "Aplicativo=" has 11 characters, so start is the first character of the value, leading
    // blanks included.
    const size_t start = file.find("Aplicativo=") + 11;
    const std::string line = file.substr(start, file.find("\r\n", start) - start);
    EXPECT_EQ(line.size(), 48u);
    // The line is always 48 wide and the division rounds down: a text of 20 characters gets 14
    // blanks on either side, one of 21 gets 13 before it and 14 after.
    EXPECT_EQ(line.find_first_not_of(' '), (48 - GetIdentificacaoAplicativo().size()) / 2);
    EXPECT_EQ(CCFConexaoImpressora::GetRegistryNumeroSerie(), sim::ecf::Inspect().identity.serial);
}

TEST_F(PrinterSetUp, WritesTheElginFileWithItsBlanks) {
    if (!InOwnFolder())
        return;
    sim::ecf::Install(Model::Elgin);
    Open();
    EXPECT_EQ(Shown("fabricante"), "Elgin");
    EXPECT_FALSE(Combo("log").isEnabled());
    Combo("porta").setCurrentIndex(Combo("porta").findText(u"COM1"_qs));
    Press("ok");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("sucesso")));
    // The file holds the blanks, once each, also after a second set-up; readers match the keys without them.
    messages.Clear();
    // This dialog starts from the file the first one wrote, so it shows both that the port is read
    // back and that saving again replaces lines instead of adding them.
    CCFConfiguraImpressoraDlg again;
    again.InicializaDlgSemDoModal("LOJA", 1, 1, false);
    screen.Show(again);
    EXPECT_EQ(Shown("porta"), "COM1");
    Press("ok");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("sucesso")));
    const std::string file = platform::ReadFile(BesideProgram("Elgin.ini"));
    // Counts in the raw text, since a reader that trims keys could not tell "Sangria =" from
    // "Sangria=".
    const auto count = [&](std::string_view text) {
        int found = 0;
        for (size_t at = file.find(text); at != std::string::npos; at = file.find(text, at + 1))
            ++found;
        return found;
    };
    // The line breaks on both sides make this match a whole line, with the blank before the equals
    // sign.
    EXPECT_EQ(count("\r\nHabilitaICMSCupom =1\r\n"), 1);
    EXPECT_EQ(count("\r\nSangria =1\r\n"), 1);
    // The bare name is counted too: a second line spelled without the blank would pass the check
    // above but make this 2.
    EXPECT_EQ(count("HabilitaICMSCupom"), 1);
    EXPECT_EQ(count("Sangria"), 1);
    const platform::IniFile elgin(BesideProgram("Elgin.ini"));
    EXPECT_EQ(elgin.Get("Sistema", "Porta"), "COM1");
    EXPECT_EQ(elgin.Get("Sistema", "Sangria"), "1");
    EXPECT_EQ(elgin.Get("Sistema", "HabilitaICMSCupom"), "1");
    EXPECT_EQ(elgin.Get("Sistema", "MODOGAVETA"), "0");
    EXPECT_EQ(CCFConexaoImpressora::GetRegistryNumeroSerie(), sim::ecf::Inspect().identity.serial);
}

TEST_F(PrinterSetUp, SendsDefaultForAnEmptyDarumaPortAndShowsItEmpty) {
    if (!InOwnFolder())
        return;
    sim::ecf::Install(Model::Daruma);
    Open();
    // Leaves the port without a selection; for this maker that is accepted and the set-up still
    // succeeds.
    Combo("porta").setCurrentIndex(-1);
    Press("ok");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("sucesso")));
    CCFConfiguraImpressoraDlg again;
    again.InicializaDlgSemDoModal("LOJA", 1, 1, false);
    screen.Show(again);
    // What was stored for the empty port comes back as no choice, not as a text in the list, and
    // the list stays open for choosing.
    EXPECT_EQ(Shown("porta"), "");
    EXPECT_TRUE(Combo("porta").isEnabled());
    EXPECT_FALSE(Combo("logDiario").isEnabled());
    Combo("porta").setCurrentIndex(Combo("porta").findText(u"COM12"_qs));
    Press("ok");
    // Another new dialog is needed, because the one before shows COM12 simply from having been set
    // by hand.
    CCFConfiguraImpressoraDlg third;
    third.InicializaDlgSemDoModal("LOJA", 1, 1, false);
    screen.Show(third);
    EXPECT_EQ(Shown("porta"), "COM12");
}

TEST_F(PrinterSetUp, StaysOpenWhenTheMakersFileCannotBeWritten) {
    if (!InOwnFolder())
        return;
    sim::ecf::Install(Model::Bematech);
    Open();
    {
        // Failures are confined to the folder of the program, where the maker's file belongs, and
        // end with the block.
        FailingWrites disk("program/bin");
        disk.FailWrite(1, {.lasting = true});
        Press("ok");
    }
    // Two messages in a row: the first for the failed write itself, the second for the maker's
    // configuration as a whole.
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::FalhaAoGravarConfiguracao),
                                              LeTextoMensagem(Msg::ConfiguracaoFabricanteNaoGravada)));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(screen.Focus(), "fabricante");
    // The maker remains stored although its file could not be written, and no partial file is left
    // behind.
    EXPECT_EQ(CCFConexaoImpressora::GetRegistryFabricante(), CCFConexaoImpressora::CFFabricanteImpressora::Bematech);
    EXPECT_FALSE(platform::FileExists(BesideProgram("BemaFI32.ini")));
}

TEST_F(PrinterSetUp, KeepsTheMakerWhenThePrinterFailsAndForgetsItOnClearing) {
    if (!InOwnFolder())
        return;
    // No model is installed before opening, so no maker is selected and the fields that depend on
    // one are locked.
    Open();  // no maker stored
    EXPECT_EQ(Combo("fabricante").currentIndex(), -1);
    EXPECT_FALSE(Combo("gaveta").isEnabled());
    Press("ok");
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::FabricanteNaoEscolhido)));
    EXPECT_EQ(screen.Focus(), "fabricante");

    // A maker whose library is not installed: what fails is starting its printer, not the choice of a maker.
    Combo("fabricante").setCurrentIndex(Combo("fabricante").findText(u"Daruma"_qs));
    messages.Clear();
    Press("ok");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("Não foi possível iniciar a impressora fiscal.")));
    EXPECT_TRUE(dialog.isVisible());

    sim::ecf::Install(Model::Epson);
    // Here the library is present but the printer is off, so the set-up gets further than with
    // Daruma and fails at the device.
    sim::ecf::Change([](sim::ecf::State& s) { s.faults.off = true; });
    Combo("fabricante").setCurrentIndex(Combo("fabricante").findText(u"Epson"_qs));
    messages.Clear();
    Press("ok");
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    // The choice of maker survives the failure, while the serial number stays empty because no
    // printer answered with one.
    EXPECT_EQ(CCFConexaoImpressora::GetRegistryFabricante(), CCFConexaoImpressora::CFFabricanteImpressora::Epson);
    EXPECT_EQ(CCFConexaoImpressora::GetRegistryNumeroSerie(), "");

    Press("limpar");
    EXPECT_FALSE(dialog.isVisible());
    // Reads the raw entry: clearing leaves "6" there and not an empty text, so a test for
    // emptiness would not recognise the cleared state.
    EXPECT_EQ(GetValorIni(IndiceIni::ImpressoraFiscalFabricante), "6");
}

}  // namespace
