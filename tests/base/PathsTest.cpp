#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "base/EscopoChamada.h"
#include "base/Trace.h"
#include "base/settings/ArquivoIni.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/settings/Instalacao.h"
#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/TestRoot.h"

namespace {

using namespace std::literals;
using platform::FolderExists;
using platform::ListFiles;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Paths, JoinAndChangeOfExtension) {
    const char* joins[][3] = {{"C:\\A\\", "\\B", "C:\\A\\B"}, {"/a", "b", "/a/b"}, {"/a", "/b", "/a/b"},
                              {"/a/", "b", "/a/b"},           {"", "b", "b"},      {"/a", "", "/a"}};
    for (const auto& [folder, name, joined] : joins)
        EXPECT_EQ(ConcatenaPath(folder, name), joined);

    const char* changes[][3] = {{"C:\\X.Y\\FILE", "DAT", "C:\\X.Y\\FILE.DAT"},
                                {"/x.y/a.b.TXT", ".DAT", "/x.y/a.b.DAT"},
                                {"C:\\X.Y\\", "DAT", "C:\\X.Y\\"},
                                {"FILE", "ZQZ", "FILE.ZQZ"},
                                {"", "DAT", ""}};
    for (const auto& [path, extension, changed] : changes)
        EXPECT_EQ(AlteraExtensao(path, extension), changed);
}

TEST(Paths, Components) {
    const char* cases[][5] = {{"C:\\DIR\\A.B.DAT", "C:\\", "C:\\DIR\\", "A.B.DAT", "DAT"},
                              {"\\\\SRV\\SHARE\\DIR", "\\\\SRV\\", "\\\\SRV\\SHARE\\", "DIR", ""},
                              {"\\\\SRV", "\\\\SRV", "\\\\", "SRV", ""},
                              {"/x.y/file", "", "/x.y/", "file", ""},
                              {"file.txt", "", "", "file.txt", "txt"}};
    for (const auto& [path, root, folder, name, extension] : cases) {
        EXPECT_THAT(
            (std::array{ExtraiRaiz(path), ExtraiDiretorio(path), ExtraiNomeArquivo(path), ExtraiExtensao(path)}),
            ElementsAre(root, folder, name, extension));
    }
}

TEST(Paths, WorkFoldersAreCreatedOneLevelDeep) {
    EXPECT_EQ(GetPathInstalacao(), TestPath("ECF/"));
    EXPECT_EQ(GetPathTransferencia(), TestPath("ECF/Replicado/Transf"));
    EXPECT_EQ(GetPathBackupTEF(), TestPath("ECF/BkpTEF"));
    EXPECT_EQ(GetPathArquivosEletronicos("RZ"), TestPath("ECF/Arquivos-Eletronicos/RZ"));
    EXPECT_THAT(platform::ListFolders(GetPathInstalacao()), ElementsAre("BkpTEF", "Replicado"));
    EXPECT_TRUE(FolderExists(TestPath("ECF/Replicado/Transf")));

    RegistraEmpresa("Loja", TestPath("absent\\Loja"));
    EXPECT_EQ(GetPathTransferenciaEmpresa("LOJA"), TestPath("absent/Loja/Transf"));
    EXPECT_FALSE(FolderExists(TestPath("absent")));
    EXPECT_THAT(CCFChaveRegistro(GetChaveEmpresas()).GetSubchaves(), ElementsAre("Loja"));
}

// A call asks for its folders at each table that it opens: it reads them from the settings once, and the next call sees
// what another process changed meanwhile. A change of this process is seen at once.
TEST(Paths, ACallReadsTheInstallationOnceAndTheNextOneSeesAnotherProcesssChange) {
    const std::string settings = GetPathArquivoRegistro();
    ASSERT_TRUE(RegistraSistema(TipoSistema::ZQECF, TestPath("OUTRA")));
    const std::string moved = platform::ReadFile(settings);
    ASSERT_TRUE(RegistraSistema(TipoSistema::ZQECF, TestPath("ECF")));
    {
        const CCFEscopoChamada call;
        EXPECT_EQ(GetPathReplicado(), TestPath("ECF/Replicado"));
        platform::ReplaceFile(settings, moved);
        EXPECT_EQ(GetPathReplicado(), TestPath("ECF/Replicado"));
        EXPECT_EQ(GetPathInstalacao(), TestPath("ECF/"));
    }
    EXPECT_EQ(GetPathInstalacao(), TestPath("OUTRA/"));
    {
        const CCFEscopoChamada call;
        EXPECT_EQ(GetPathReplicado(), TestPath("OUTRA/Replicado"));
        ASSERT_TRUE(RegistraSistema(TipoSistema::ZQECF, TestPath("ECF")));
        EXPECT_EQ(GetPathReplicado(), TestPath("ECF/Replicado"));
    }
}

// A call on another thread that reads the folders while this process is replacing its settings file holds what it
// read only until the write is done: it sees the change then, as one of its own thread's.
TEST(Paths, ACallThatReadsTheSettingsAsAnotherThreadWritesThemSeesTheWriteOnceItIsDone) {
    // Holds the settings' write until the call has read the file as it still is.
    class HeldWrite : public EnvironmentLayer {
    public:
        int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override {
            if (!held_.exchange(true)) {
                writing.set_value();
                read.get_future().wait();
            }
            return EnvironmentLayer::Write(descriptor, path, offset, bytes);
        }
        std::promise<void> writing, read;

    private:
        std::atomic<bool> held_ = false;
    };
    ASSERT_TRUE(RegistraSistema(TipoSistema::ZQECF, TestPath("ECF")));
    const CCFEscopoChamada call;
    EXPECT_EQ(GetPathInstalacao(), TestPath("ECF/"));
    HeldWrite disk;
    std::thread writer([] { EXPECT_TRUE(RegistraSistema(TipoSistema::ZQECF, TestPath("OUTRA"))); });
    disk.writing.get_future().wait();
    EXPECT_EQ(GetPathInstalacao(), TestPath("ECF/"));
    disk.read.set_value();
    writer.join();
    EXPECT_EQ(GetPathInstalacao(), TestPath("OUTRA/"));
}

TEST(Paths, APeersFileNameStaysInsideItsFolder) {
    const std::string company = AddCompanyFolder("01");
    for (const char* name : {"CF.DAT", "C:\\x\\CF.DAT", "../../CF.DAT", "a\\../CF.DAT"}) {
        EXPECT_EQ(MontaPathDados(name, "01", false), company + "CF.DAT");
        EXPECT_EQ(MontaPathTransferencia(name, "01", true), TestPath("ECF/Replicado/Transf/CF.DAT"));
    }
    for (const std::string& name : {""s, "."s, "x/.."s, "x\\"s, "..\0x"s}) {
        EXPECT_EQ(MontaPathDados(name, "01", true), "");
        EXPECT_EQ(MontaPathTransferencia(name, "01", false), "");
    }
    EXPECT_EQ(GetPathArquivosEletronicos("01"), TestPath("ECF/Arquivos-Eletronicos/01"));
    for (const char* code : {"..", "../01", "a\\b", "a/b"})
        EXPECT_EQ(GetPathArquivosEletronicos(code), "") << code;
}

TEST(Paths, OnlyDataFilesAreTransferredAndCleared) {
    const std::string company = AddCompanyFolder("01");
    for (const char* name : {"CFA.DAT", "cfb", "XXMARCA10.DAT"})
        WriteTestFile(company + "Transf/" + name, "new");
    WriteTestFile(company + "CFA.DAT", "old");

    FailingWrites disk;
    disk.FailWrite(1);
    EXPECT_FALSE(CopiaTransferenciaParaDados("01", false));
    EXPECT_THAT(ListFiles(company), ElementsAre("CFA.DAT"));
    EXPECT_EQ(platform::ReadFile(company + "CFA.DAT"), "old");

    EXPECT_TRUE(CopiaTransferenciaParaDados("01", false));
    EXPECT_THAT(ListFiles(company), ElementsAre("CFA.DAT", "cfb"));
    EXPECT_EQ(platform::ReadFile(company + "CFA.DAT"), "new");

    EXPECT_TRUE(LimpaDiretorioTransferencia("01", false, true));
    EXPECT_THAT(ListFiles(company + "Transf"), ElementsAre("XXMARCA10.DAT"));
    EXPECT_TRUE(LimpaDiretorioTransferencia("01", true, true));
    EXPECT_FALSE(FolderExists(TestPath("ECF/Replicado/Transf")));
}

// An import cut short while it moved its tables back leaves their list: emptying the folder, as a conversion does
// first, must finish that move, and delete nothing while it cannot.
TEST(Paths, EmptyingTheCompanysTransferFolderFinishesAnImportThatWasCutShort) {
    const std::string company = AddCompanyFolder("01");
    for (const char* name : {"CFA.DAT", "CFB.DAT"}) {
        WriteTestFile(company + name, "old");
        WriteTestFile(company + "Transf/" + name, "new");
    }
    WriteTestFile(company + "Transf/CFD.DAT", "new");
    ASSERT_TRUE(ListaImportacao("01", [](const std::string&) { return "all"; }));
    platform::RenameFile(company + "Transf/CFA.DAT", company + "CFA.DAT", platform::IfExists::Replace);
    WriteTestFile(company + "Transf/CFC.DAT", "scratch");

    // CFD.DAT is in the way as a folder: the move cannot end, and nothing of the transfer folder is lost.
    WriteTestFile(company + "CFD.DAT/keep", "");
    EXPECT_FALSE(LimpaDiretorioTransferencia("01", false, true));
    EXPECT_THAT(ListFiles(company + "Transf"), ElementsAre("CFC.DAT", "CFD.DAT", "IMPORTADO.LST"));
    EXPECT_EQ(platform::ReadFile(company + "CFB.DAT"), "new");

    std::filesystem::remove_all(company + "CFD.DAT");
    EXPECT_TRUE(LimpaDiretorioTransferencia("01", false, true));
    EXPECT_FALSE(FolderExists(company + "Transf"));
    for (const char* name : {"CFA.DAT", "CFB.DAT", "CFD.DAT"})
        EXPECT_EQ(platform::ReadFile(company + name), "new") << name;
    EXPECT_TRUE(ConcluiImportacaoListada("01"));
}

// Once the list is there the locks may be freed, by a failure or by the end of the process, and a service may write a
// table before anything finishes the move: that table, and the files that go with it, stay as they are live.
TEST(Paths, AnInterruptedImportGivesWayToTheWritesThatCameAfterIt) {
    const std::string company = AddCompanyFolder("01");
    const auto set = [](const std::string& name) { return name.substr(0, name.find('.')); };
    for (const char* name : {"CFA.DAT", "CFA.ZQZ", "CFB.DAT", "CFB.ZQZ", "CFC.DAT"}) {
        WriteTestFile(company + name, "old");
        WriteTestFile(company + "Transf/" + name, "new");
    }
    WriteTestFile(company + "Transf/CFN.DAT", "new");  // a table that the import made
    ASSERT_TRUE(ListaImportacao("01", set));
    platform::RenameFile(company + "Transf/CFA.DAT", company + "CFA.DAT", platform::IfExists::Replace);

    WriteTestFile(company + "CFA.DAT", "acknowledged");  // already moved: its compressed copy still goes
    WriteTestFile(company + "CFB.DAT", "acknowledged");
    WriteTestFile(company + "CFC.DAT", "old");  // the same bytes again
    StartTrace();
    EXPECT_TRUE(ConcluiImportacaoListada("01"));
    const std::map<std::string, std::string> expected{{"CFA.DAT", "acknowledged"}, {"CFA.ZQZ", "new"},
                                                      {"CFB.DAT", "acknowledged"}, {"CFB.ZQZ", "old"},
                                                      {"CFC.DAT", "new"},          {"CFN.DAT", "new"}};
    for (const auto& [name, content] : expected)
        EXPECT_EQ(platform::ReadFile(company + name), content) << name;
    EXPECT_THAT(ListFiles(company + "Transf"), IsEmpty());
    EXPECT_THAT(ReadTrace(), testing::AllOf(HasSubstr("CFB.DAT não foi copiado"), HasSubstr("CFB.ZQZ não foi copiado"),
                                            testing::Not(HasSubstr("CFA.ZQZ não"))));

    // A table made live since, and a list without prints, as an older build wrote it, count as changed.
    WriteTestFile(company + "Transf/CFN.DAT", "newer");
    WriteTestFile(company + "Transf/CFO.DAT", "new");
    ASSERT_TRUE(ListaImportacao("01", set));
    WriteTestFile(company + "CFO.DAT", "acknowledged");
    EXPECT_TRUE(ConcluiImportacaoListada("01"));
    EXPECT_EQ(platform::ReadFile(company + "CFN.DAT"), "newer");
    EXPECT_EQ(platform::ReadFile(company + "CFO.DAT"), "acknowledged");
    WriteTestFile(company + "Transf/CFC.DAT", "newer");
    WriteTestFile(company + "Transf/IMPORTADO.LST", "CFC.DAT\r\n");
    EXPECT_TRUE(LimpaDiretorioTransferencia("01", false, true));
    EXPECT_EQ(platform::ReadFile(company + "CFC.DAT"), "new");
}

// A set of which a file was moved before the import was cut short can no longer go back whole: what the services did
// not write since follows that file, so that it does not stay beside the old tables and compressed copies of its set;
// a file that they wrote stays, and its compressed copy with it.
TEST(Paths, AnImportCutShortInASetMovesTheRestOfItButWhatWasWritten) {
    const std::string company = AddCompanyFolder("01");
    const auto set = [](const std::string& name) { return std::string(name < "CFX" ? "one" : "two"); };
    for (const char* name :
         {"CFU.DAT", "CFU.ZQZ", "CFV.DAT", "CFV.ZQZ", "CFW.DAT", "CFX.DAT", "CFY.DAT", "CFY.ZQZ", "CFZ.DAT"}) {
        WriteTestFile(company + name, "old");
        WriteTestFile(company + "Transf/" + name, "new");
    }
    ASSERT_TRUE(ListaImportacao("01", set));
    for (const char* name : {"CFU.DAT", "CFX.DAT"})
        platform::RenameFile(company + "Transf/" + name, company + name, platform::IfExists::Replace);
    WriteTestFile(company + "CFW.DAT", "acknowledged");
    WriteTestFile(company + "CFY.DAT", "acknowledged");  // without its compressed copy, as yet

    EXPECT_TRUE(ConcluiImportacaoListada("01"));
    const std::map<std::string, std::string> expected{
        {"CFU.DAT", "new"},          {"CFU.ZQZ", "new"},          {"CFV.DAT", "new"},
        {"CFV.ZQZ", "new"},          {"CFW.DAT", "acknowledged"}, {"CFX.DAT", "new"},
        {"CFY.DAT", "acknowledged"}, {"CFY.ZQZ", "old"},          {"CFZ.DAT", "new"}};
    for (const auto& [name, content] : expected)
        EXPECT_EQ(platform::ReadFile(company + name), content) << name;
    EXPECT_THAT(ListFiles(company + "Transf"), IsEmpty());
}

TEST(Paths, WithoutAnInstallationNothingLandsInTheCurrentDirectory) {
    const std::string empty = TestPath("empty");
    platform::CreateFolder(empty);
    EXPECT_EQ(VerificaInstalacao(), "");
    platform::RemoveFile(GetPathMensagens() + "zqcfmens.txt");
    EXPECT_THAT(VerificaInstalacao(), HasSubstr("zqcfmens.txt"));
    bool error = false;
    EXPECT_THAT(LeTextoMensagem(18, error), HasSubstr("abrir o arquivo texto de Mensagens"));
    EXPECT_TRUE(error);
    EXPECT_EQ(GetPathTransferenciaEmpresa("unknown"), "");

    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(empty);
    for (const std::string& root : {""s, empty + "/absent", empty}) {
        setenv("ZQECF_ROOT", root.c_str(), 1);
        EXPECT_THAT(VerificaInstalacao(), HasSubstr("ZQECF_ROOT"));
        EXPECT_EQ(GetPathTransferencia() + GetPathBackupTEF() + GetPathArquivosEletronicos("RZ"), "");
        EXPECT_EQ(MontaPathDados("CF.DAT", "01", true), "");
        EXPECT_FALSE(LimpaDiretorioTransferencia("01", true, true));
        EXPECT_FALSE(CopiaTransferenciaParaDados("01", false));
        EXPECT_FALSE(SetValorIni(IndiceIni::GT, "1"));
        EXPECT_EQ(GetValorIni(IndiceIni::GT, "default"), "default");
        EXPECT_EQ(CCFAcessoRegistry::GetIdentificacaoPAF(), std::string(32, '?'));
        error = false;
        EXPECT_EQ(LeTextoMensagem(18, error), "Não foi possível ler do registry o diretório de mensagens");
        EXPECT_TRUE(error);
        GravaTrace("lost %d", 1);
        GravaLinhaTrace("lost");
    }
    std::filesystem::current_path(previous);
    EXPECT_TRUE(std::filesystem::is_empty(empty));
}

TEST(Paths, AnotherMachineIsReadThroughItsMountedRoot) {
    WriteTestFile(TestPath("mounted/machine.ini"), "[SOFTWARE\\ZQ Devevodu\\Empresas\\01]\nCF=/srv/01\n");
    AddCompanyFolder("01");
    EXPECT_EQ(GetPathEmpresa("01", "server"), "");
    RegistraMaquina("SERVER", TestPath("mounted"));
    EXPECT_EQ(GetPathEmpresa("01", "server"), "/srv/01/");
}

TEST(Paths, ALibraryComesFromItsSystemsFolder) {
    EXPECT_FALSE(CarregaDLLSistema("libpxbase.dll", TipoSistema::Talvo).IsLoaded());
    RegistraSistema(TipoSistema::Talvo, BuildPath("lib"));
    EXPECT_TRUE(CarregaDLLSistema("libpxbase.dll", TipoSistema::Talvo).IsLoaded());

    std::filesystem::create_directory_symlink(platform::NativePath(BuildPath("lib")),
                                              platform::NativePath(GetPathInstalacao() + "x64"));
    EXPECT_TRUE(CarregaDLLSistema("libpxbase.dll", TipoSistema::ZQECF).IsLoaded());
}

TEST(Paths, SerialPortsComeInTheRegistrysOrder) {
    std::vector<std::string> ports{"stale"};
    CCFAcessoRegistry::GetPortasCOM(ports);
    EXPECT_THAT(ports, IsEmpty());
    for (const auto& [device, port] : {std::pair{"ttyUSB0", "COM3"}, {"ttyS1", ""}, {"ttyS0", "COM1"}})
        GravaValorRegistro(kChavePortasSeriais, device, port);
    CCFAcessoRegistry::GetPortasCOM(ports);
    EXPECT_THAT(ports, ElementsAre("COM3", "COM1"));
}

}  // namespace
