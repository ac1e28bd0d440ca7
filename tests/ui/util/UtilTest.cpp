#include <gmock/gmock.h>

#include "base/settings/Instalacao.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "data/records/CFDadosErro.h"
#include "platform/FileSystem.h"
#include "tests/support/MessageRecorder.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/MsgTela.h"
#include "ui/framework/util/UtilTela.h"
#include "ui/sale/util/Extenso.h"

TEST(ScreenUtilities, KnowsAReportByTheStartOfItsName) {
    using enum CFTipoRelatorioGerencial;
    const std::pair<const char*, CFTipoRelatorioGerencial> cases[] = {
        {"dav", DAV},     {"DAV-", DAVOS}, {"DAV E", DAVsEmitidos}, {"promissória", Promissoria}, {"TEF", TEF},
        {"TEFX", Nenhum}, {"", Nenhum},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(GetTipoRelatorioGerencial(name), kind) << name;
}

TEST(ScreenUtilities, FormatsAndConverts) {
    EXPECT_EQ(GetDescricaoParcela(0) + "|" + GetDescricaoParcela(2), "Entrada|2ª Parcela");
    EXPECT_EQ(GetDescricaoPerfilPAF(9) + GetDescricaoPerfilPAF(10), "V");
    EXPECT_EQ(FormataValorSemSeparador(-1234.5_cy, 15, false), "1234,50");
    EXPECT_EQ(FormataValorSemSeparador(0.05_cy, 7, true), "5");
    EXPECT_EQ(FormataValorSemSeparador(123456.78_cy, 7, true), "1234567");
    EXPECT_EQ(FormataCodigoNCM("1006.30219") + "|" + FormataCodigoNCM("10063") + "|" + FormataCodigoNCM("1006"),
              "1006.30.21|1006.3|1006");
    EXPECT_EQ(ConvertePesoCodigoBalanca("01250", 3), 1.25_cy);
    EXPECT_EQ(ConvertePesoCodigoBalanca("5", 3), 0.005_cy);
    EXPECT_EQ(ConverteTextoParaWord("0012"), 12);
    EXPECT_EQ(ValorDigitoHexadecimal('b'), 11);
    EXPECT_EQ(ValorDigitoHexadecimal('g'), -1);
    EXPECT_TRUE(EhNumeroSerieEmulador("emulador"));
    EXPECT_FALSE(EhNumeroSerieEmulador("EMULADOR "));
}

TEST(ScreenUtilities, FindsTheFolderOfAKnownAndInstalledSystemOnly) {
    std::string folder = "stale";
    for (const char* name : {"", "Outro", "talvo"}) {
        EXPECT_EQ(GetPathInstalacaoSistema(name, folder), Msg::SistemaNaoInstalado);
        EXPECT_EQ(folder, "");
    }
    RegistraSistema(TipoSistema::Talvo, "/opt/talvo");
    EXPECT_EQ(GetPathInstalacaoSistema("talvo", folder), 0u);
    EXPECT_EQ(folder, "/opt/talvo/");
}

TEST(ScreenUtilities, ShowsEachKindOfErrorInItsBox) {
    platform::ReplaceFile(ConcatenaPath(GetPathMensagens(), kArquivoMensagens),
                          ConverteArquivoMensagens("016217 Falta %s (%d)\n"));
    MessageRecorder user;
    user.Answer(Resposta::Sim);
    EXPECT_EQ(ExibeMensagemFormatada(Msg::SistemaNaoInstalado, kCaixaPergunta, std::string("Talvo"), 2), Resposta::Sim);
    for (const uint8_t kind : {0, 1, 3, 4, 5})
        ExibeMensagemErro(kind, S_OK, Msg::SistemaNaoInstalado, 0, "100%s");

    std::vector<EstiloCaixa> styles;
    for (const CaixaMensagem& box : user.Boxes())
        styles.push_back(box.estilo);
    ASSERT_EQ(styles, (std::vector{kCaixaPergunta, kCaixaAviso, kCaixaPergunta, kCaixaAviso, kCaixaInformacao}));
    EXPECT_EQ(user.Texts()[0], "Falta Talvo (2)");
    EXPECT_EQ(user.Texts()[3], "100%s");
    EXPECT_EXIT(ExibeMensagemErro(TipoErro::Erro, E_FAIL, 0, 0, ""), testing::ExitedWithCode(3), "");
}

// A failure that gives no message number, as a damaged file's, is told in its words and not as message 0; once the
// error names the file that it met, each way of telling it names the file.
TEST(ScreenUtilities, AFailureWithoutAMessageIsToldInWordsNamingItsFile) {
    MessageRecorder user;
    CCFDadosErro error;
    error.SetHr(Falha(16021));
    ExibeMensagemErro(error);
    error.SetArquivoErro("/dados/LOJA/CFVERSAO.DAT");
    ExibeMensagemErro(error);
    ExibeMensagemErroComoAviso(error);
    error.SetAviso(16055, 0);
    ExibeMensagemErro(error);
    const std::string words = LeTextoMensagem(16021);
    EXPECT_THAT(user.Texts(), testing::ElementsAre(words, "Arquivo /dados/LOJA/CFVERSAO.DAT: " + words,
                                                   "Arquivo /dados/LOJA/CFVERSAO.DAT: " + words,
                                                   "Arquivo /dados/LOJA/CFVERSAO.DAT: " + LeTextoMensagem(16055)));
    EXPECT_EQ(user.Boxes()[0].estilo, kCaixaAviso);
}

// A result that carries no message number was once told only by its code, whatever words it has of its own.
TEST(ScreenUtilities, TellsAFailureWithoutAMessageNumberInItsOwnWords) {
    platform::ReplaceFile(ConcatenaPath(GetPathMensagens(), kArquivoMensagens),
                          ConverteArquivoMensagens("000981 Ocupado (%s)\n000983 Sem memoria (%s)\n"
                                                   "016220 Nao responde (%s)\n016221 Nao concluida (%s)\n"));
    const std::pair<HRESULT, std::string> cases[] = {
        {ResultFromSystemError(1723), "Ocupado (0x800706BB)"},
        {E_OUTOFMEMORY, "Sem memoria (0x8007000E)"},
        {ResultFromSystemError(1722), "Nao responde (0x800706BA)"},
        {MakeResult(0x80123456), "Nao concluida (0x80123456)"},
    };
    MessageRecorder user;
    for (const auto& [hr, text] : cases) {
        CCFDadosErro erro;
        erro.SetHr(hr);
        ExibeMensagemErroComoAviso(erro);
        EXPECT_EQ(user.Texts().back(), text);
    }

    // A host that is not registered names the settings file; without that text, the host does not respond.
    CCFDadosErro erro;
    erro.SetHr(MakeResult(0x80040154));
    ExibeMensagemErro(erro);
    EXPECT_EQ(user.Texts().back(), "Nao responde (0x80040154)");
    erro.SetMensagemErro("Nao registrado em machine.ini");
    ExibeMensagemErro(erro);
    EXPECT_EQ(user.Texts().back(), "Nao registrado em machine.ini");
    EXPECT_EQ(user.Boxes().back().estilo, kCaixaErro);
}

// Without a message file, as with a folder in its place, each of those failures still gives its code beside the
// message file's own failure, which once took the code's place.
TEST(ScreenUtilities, AFailureToldWithoutTheMessageFileKeepsItsCode) {
    const std::string messages = ConcatenaPath(GetPathMensagens(), kArquivoMensagens);
    platform::RemoveFile(messages);
    platform::CreateFolders(messages);
    MessageRecorder user;
    const std::pair<HRESULT, bool> cases[] = {
        {MakeResult(0x80123456), false}, {ResultFromSystemError(1722), false}, {ResultFromSystemError(1722), true}};
    for (const auto& [hr, asError] : cases) {
        CCFDadosErro erro;
        erro.SetHr(hr);
        asError ? ExibeMensagemErro(erro) : ExibeMensagemErroComoAviso(erro);
        EXPECT_THAT(user.Texts().back(),
                    testing::AllOf(testing::HasSubstr(messages), testing::HasSubstr(Formata("0x%08X", hr))));
    }
}

TEST(Words, WritesAmountsAsAChequeDoes) {
    const std::pair<CURRENCY, const char*> cases[] = {
        {0, "Zero reais"},
        {0.01_cy, "Um centavo"},
        {-1_cy, "Menos um real"},
        {100.509_cy, "Cem reais e cinquenta centavos"},
        {1100_cy, "Mil e cem reais"},
        {1123_cy, "Mil cento e vinte e três reais"},
        {21001_cy, "Vinte e um mil e um reais"},
        {2000000_cy, "Dois milhões de reais"},
        {1500000_cy, "Um milhão e quinhentos mil reais"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(ValorPorExtenso(amount), words);
    EXPECT_EQ(NumeroPorExtenso(15_cy), "Quinze");
    EXPECT_THAT(ValorPorExtenso(INT64_MIN), testing::StartsWith("Menos novecentos e vinte e dois trilhões"));
}
