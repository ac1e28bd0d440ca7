#include <filesystem>

#include "base/settings/Instalacao.h"
#include "base/settings/Paths.h"
#include "data/services/Instalador.h"
#include "platform/Devices.h"
#include "platform/Process.h"
#include "tests/data/services/mestre/MasterFixture.h"
#include "tests/support/BuildPaths.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

int RunSetup(const std::vector<std::string>& arguments) {
    return platform::Process(BuildPath("bin/zqsetup"), arguments).Wait();
}

std::map<std::string, std::string> Contents(const std::string& root) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            contents[entry.path()] = platform::ReadFile(entry.path().string());
    }
    return contents;
}

TEST(Setup, MakesAWorkingInstallationAndRunAgainOverwritesNothing) {
    const std::string root = TestPath("new");
    for (const char* name : {"../x", "A23456789012345678901234"})
        EXPECT_EQ(RunSetup({"--root", root, "--company", name}), 2);
    EXPECT_EQ(RunSetup({"--root", root}), 2);
    EXPECT_FALSE(platform::FolderExists(root));
    EXPECT_EQ(RunSetup({"--root", TestPath("machine.ini/x"), "--company", "LOJA"}), 1);

    ASSERT_EQ(RunSetup({"--root", root, "--company", "LOJA"}), 0);
    setenv("ZQECF_ROOT", root.c_str(), 1);
    EXPECT_EQ(VerificaInstalacao(), "");
    CServidorMestre service;
    _REG_CF_MESTREPS master{};
    ASSERT_OK(service.Inicializa("LOJA", 1, 1));
    ASSERT_OK(service.LeMestre(&master));
    EXPECT_EQ(master.ucTipoLimiteDesconto, TipoLimiteDesconto::Percentual);

    for (const auto& [path, content] : Contents(root))
        WriteTestFile(path, content + "\n; edited\n");
    const auto before = Contents(root);
    ASSERT_EQ(RunSetup({"--root", root, "--company", "LOJA"}), 0);
    EXPECT_TRUE(Contents(root) == before);
}

TEST(Setup, InstallsTheAccreditationsThatComeWithTheProgram) {
    WriteTestFile(TestPath("res/zqcfmens.txt"), "");
    WriteTestFile(TestPath("res/zqcemens.txt"), "");
    WriteTestFile(TestPath("res/credenciamentos.txt"), "SC;123\n");
    EXPECT_THROW(InstalaSistema(TestPath("res"), "PXHOST"), platform::FileError);
    WriteTestFile(TestPath("res/credenciamentos.txt"), "# states\nSC;123;https://sef.example/ws\n");
    InstalaSistema(TestPath("res"), "PXHOST");
    EXPECT_THAT(StoredTables(GetPathCadastros()).Get(Catalogo::CredenciamentoPAF, 1).szURLWebService,
                testing::StrEq("https://sef.example/ws"));
}

TEST(Setup, NamesTheRealSerialPortsAndKeepsTheirNames) {
    for (const char* file : {"ttyS0/device/x", "ttyS1/device/x", "ttyUSB0/device/x", "tty1/dev"})
        WriteTestFile(TestPath("tty/") + file, "");
    WriteTestFile(TestPath("tty/ttyS0/type"), "4\n");
    WriteTestFile(TestPath("tty/ttyS1/type"), "0\n");
    RegistraPortasSeriais({"/dev/ttyUSB0"});
    RegistraPortasSeriais(platform::ListSerialPorts(TestPath("tty")));
    const CCFChaveRegistro ports(kChavePortasSeriais);
    EXPECT_EQ(ports.GetNomesValores().size(), 2u);
    EXPECT_EQ(ports.LeValor("/dev/ttyUSB0"), "COM1");
    EXPECT_EQ(ports.LeValor("/dev/ttyS0"), "COM2");
}

TEST(Printers, AreThoseThatThePrintServicePublishes) {
    WriteTestFile(TestPath("printcap"), "# generated\nPDF|Generic PDF:rm=host:rp=PDF:\nlp:\\\n\t:sd=/var/spool:\n");
    EXPECT_THAT(platform::ListPrinters(TestPath("printcap")),
                ElementsAre(FieldsAre("PDF", "Generic PDF"), FieldsAre("lp", "lp")));
}

}  // namespace
