#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "base/IdentidadePAF.h"
#include "base/settings/ArquivoIni.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/settings/CFConfiguracaoIniFiles.h"
#include "base/settings/Instalacao.h"
#include "base/settings/Paths.h"
#include "base/text/MsgBase.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestRoot.h"

namespace {

using testing::HasSubstr;

std::string Inverted(std::string text) {
    for (char& c : text)
        c = static_cast<char>(~c);
    return text;
}

TEST(ArquivoIni, AMissingFileReadsAsDefaults) {
    EXPECT_EQ(CCFAcessoRegistry::GetIdentificacaoPAF(), std::string(32, '?'));
    EXPECT_EQ(CCFAcessoRegistry::GetRazaoSocialPAF(), "");
    EXPECT_EQ(CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao(), TestPath("PAYGO/Req"));
    EXPECT_EQ(CCFAcessoRegistry::GetDiretorioTEFTecbanResposta(), TestPath("tef_disc/Resp"));
    EXPECT_EQ(GetValorIni(IndiceIni{30}, "default"), "default");
    EXPECT_FALSE(SetValorIni(IndiceIni{-1}, "x"));
    EXPECT_FALSE(platform::FileExists(GetPathArquivoIni()));

    RegistraSistema(TipoSistema::ZQECF, "D:\\ZQ\\ECF");
    EXPECT_EQ(CCFAcessoRegistry::GetDiretorioTEFPayGoResposta(), "D:/PAYGO/Resp");
}

TEST(ArquivoIni, AnIndexSelectsSectionAndKey) {
    EXPECT_TRUE(SetValorIniInteiro(IndiceIni::NumeroSeriePAF, -5'000'000'000));
    EXPECT_TRUE(SetValorIni(IndiceIni::ImpressoraFiscalNumeroSerie, "BE01"));
    EXPECT_TRUE(CCFAcessoRegistry::SetDiretorioTEFTecbanRequisicao("/tef"));
    EXPECT_THAT(platform::ReadFile(TestPath("ECF/ZQECF.ini")),
                testing::AllOf(HasSubstr("[PAF]\r\nNumeroSerie=-5000000000\r\n"),
                               HasSubstr("[ImpressoraFiscal]\r\nNumeroSerie=BE01\r\n"),
                               HasSubstr("[TEF]\r\nDiretorioTEFTecbanRequisicao=/tef\r\n")));
    EXPECT_EQ(CCFAcessoRegistry::GetDiretorioTEFTecbanRequisicao(), "/tef");

    SetValorIni(IndiceIni::BalancaIP, std::string(300, '1'));
    EXPECT_EQ(GetValorIni(IndiceIni::BalancaIP).size(), 259u);
}

TEST(ArquivoIni, TheIdentityIsStoredInverted) {
    CCFAcessoRegistry::InicializaRegistryPAF();
    EXPECT_THAT(platform::ReadFile(GetPathArquivoIni()), HasSubstr("\nNomeAplicacao=" + Inverted("ZQ ECF") + "\r\n"));
    EXPECT_EQ(CCFAcessoRegistry::GetInscricaoEstadualPAF(), GetInscricaoEstadualDesenvolvedora());
    EXPECT_EQ(CCFAcessoRegistry::GetInscricaoMunicipalPAF(), GetInscricaoMunicipalDesenvolvedora());
    EXPECT_EQ(CCFAcessoRegistry::GetRazaoSocialPAF(), GetRazaoSocialDesenvolvedora());
    EXPECT_EQ(CCFAcessoRegistry::GetVersaoAplicacaoPAF(), "1.2.1");

    SetValorIni(IndiceIni::RazaoSocial, Inverted("Soluções òÿ Ltda"));
    EXPECT_EQ(CCFAcessoRegistry::GetRazaoSocialPAF(), "Soluções òÿ Ltda");
}

TEST(ArquivoIni, EveryByteComesBackFromAnyPosition) {
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const std::string value{c, 'n', c, '\xFF', c};
        ASSERT_TRUE(SetValorIni(IndiceIni::GT, value)) << byte;
        EXPECT_EQ(GetValorIni(IndiceIni::GT), value);
    }
}

// Nothing after a NUL byte can be read, and no write may rewrite such a file: the program says which file it is, as it
// starts and when a write is refused, rather than run on without the settings that follow.
TEST(ArquivoIni, ADamagedSettingsFileIsNamed) {
    ASSERT_EQ(VerificaInstalacao(), "");
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {GetPathArquivoIni(), [] { return SetValorIni(IndiceIni::BalancaModelo, "B"); }},
        {GetPathArquivoRegistro(), [] { return GravaValorRegistro("SOFTWARE\\Outra", "Valor", "1"); }},
    };
    for (const auto& [file, write] : cases) {
        SCOPED_TRACE(file);
        const std::string sound = platform::FileExists(file) ? platform::ReadFile(file) : "[PAF]\r\nGT=5\r\n";
        const std::string damaged = std::string("[PAF]\r\nGT=5\r\n\0\r\n", 14) + sound;
        WriteTestFile(file, damaged);
        const std::string told = "O arquivo de configurações " + file + " está danificado: tem um caractere nulo";
        EXPECT_THAT(VerificaInstalacao(), HasSubstr(told));

        MessageRecorder user;
        EXPECT_FALSE(write());
        ASSERT_EQ(user.Texts().size(), 1u);
        EXPECT_THAT(user.Texts()[0], HasSubstr(told));
        EXPECT_EQ(platform::ReadFile(file), damaged);
        WriteTestFile(file, sound);
    }
    EXPECT_EQ(VerificaInstalacao(), "");
}

TEST(ConfiguracaoIniFiles, LeavesTheProfileAloneAndReadsNumbersThatFit) {
    ASSERT_TRUE(GravaPerfil("Janela", "X", "10"));
    EXPECT_EQ(platform::IniFile(TestPath("user/zqecf/base_tests.ini")).Get("Janela", "X"), "10");

    // The name counts from the program's folder, which the other tests share.
    CCFConfiguracaoIniFiles ini;
    ini.Inicializa(
        std::filesystem::relative(TestPath("Maker.ini"), ExtraiDiretorio(platform::ExecutablePath())).native());
    EXPECT_TRUE(ini.SetValor("Sistema", "Porta", uint8_t{65}));
    EXPECT_EQ(platform::ReadFile(TestPath("Maker.ini")), "[Sistema]\r\nPorta=65\r\n");
    ASSERT_TRUE(GravaPerfil("Janela", "Y", "20"));
    EXPECT_EQ(LePerfil("Janela", "X"), "10");
    EXPECT_EQ(platform::IniFile(TestPath("Maker.ini")).Get("Janela", "Y"), std::nullopt);

    const std::tuple<const char*, int, int> cases[] = {{"300", 9, 300}, {"2,5", 2, 2},   {"3,5", 4, 4},
                                                       {"2,51", 3, 3},  {"65536", 9, 9}, {"", 0, 0}};
    for (const auto& [text, asByte, asWord] : cases) {
        uint8_t byte = 9;
        uint16_t word = 9;
        ini.SetValor("s", "k", text);
        ini.GetValor("s", "k", byte);
        ini.GetValor("s", "k", word);
        EXPECT_EQ(byte, asByte) << text;
        EXPECT_EQ(word, asWord) << text;
    }

    MessageRecorder user;
    FailingWrites disk;
    disk.FailWrite(1);
    EXPECT_FALSE(ini.SetValor("s", "k", "v"));
    EXPECT_THAT(user.Texts(), testing::ElementsAre(LeTextoMensagem(Msg::FalhaAoGravarConfiguracao)));
}

}  // namespace
