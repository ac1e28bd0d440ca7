#include <cerrno>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "base/ResultadosConexao.h"
#include "base/settings/Instalacao.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestRoot.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

std::string MessageFile() {
    return GetPathMensagens() + "zqcfmens.txt";
}

TEST(Mensagens, FindsTheTextOfANumber) {
    const std::pair<std::string, std::string> cases[] = {
        {"0000018|first line\r\n000019|b\r\n", "first line"},
        {"0000180|a\r\n000018|wins\r\n000018|loses\r\n", "wins"},
        {"0000001|a\r     18|  CR only\r", "CR only"},
        {"000001 a\n\n000018 LF only", "LF only"},
        {"0000018 one\\ntwo\\", "one\ntwo"},
        {"0000018 C:\\Venda", "C:Ve\nda"},
        {"0000018  \\nSegunda linha", "\nSegunda linha"},
        {"0000018\r\n", ""},
        {"0000001 " + std::string(65'510, 'x') + "\r\n000018 across the 64 KB mark\r\n", "across the 64 KB mark"},
    };
    for (const auto& [content, text] : cases) {
        WriteTestFile(MessageFile(), content);
        bool error = true;
        EXPECT_EQ(LeTextoMensagem(18, error), text);
        EXPECT_FALSE(error) << text;
    }
}

TEST(Mensagens, AFailedLookUpExplainsItself) {
    const auto failure = [](std::string_view file) {
        bool error = false;
        const std::string text = LeTextoMensagem(999'999, error, file);
        return error ? text : "no error";
    };
    EXPECT_EQ(failure(kArquivoMensagens),
              "Não foi possível encontrar a mensagem 999999. Atualize o arquivo " + MessageFile() + " ");
    EXPECT_THAT(failure("absent.txt"), StartsWith("Não foi possível abrir o arquivo texto de Mensagens /"));
    // A folder in the file's place is refused as it is opened, rather than failing the first read.
    EXPECT_THAT(failure("."), StartsWith("Não foi possível abrir o arquivo texto de Mensagens /"));
    GravaValorRegistro(kChaveFabricante, "Mensagens", "");
    EXPECT_EQ(failure(kArquivoMensagens), "Não foi possível ler do registry o diretório de mensagens");
}

// A host beside a crowd of idle connections could not open the message file, and told a failure by its code alone.
// The text read once serves while no descriptor is left, and a file that has changed since is read again.
TEST(Mensagens, AreToldWithoutADescriptorToSpareAndReadAgainOnceChanged) {
#if defined(__SANITIZE_ADDRESS__)
    // The undefined-behaviour sanitizer that comes with it checks the type of a caught exception through a pipe of its
    // own, and a process without a descriptor to spare has none to give it.
    GTEST_SKIP() << "the sanitizer needs descriptors of its own to check a caught exception";
#endif
    WriteTestFile(MessageFile(), "0000018 first\r\n");
    EXPECT_EQ(LeTextoMensagem(18), "first");
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    limit.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<int> taken;
    for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(descriptor);
    bool error = true;
    const std::string text = LeTextoMensagem(18, error);
    for (const int descriptor : taken)
        ::close(descriptor);
    EXPECT_EQ(text, "first");
    EXPECT_FALSE(error);
    WriteTestFile(MessageFile(), "0000018 second, longer\r\n");
    EXPECT_EQ(LeTextoMensagem(18), "second, longer");
}

// The codes of the road to the host and of the system carry no message number, and were once shown bare.
TEST(Mensagens, AFailureIsToldInWordsWithItsCode) {
    const std::pair<HRESULT, std::string> cases[] = {
        {RPC_S_SERVER_UNAVAILABLE,
         "O servidor de dados deixou de responder: o processo terminou ou a conexão com ele "
         "caiu (erro 0x800706BA)."},
        {CO_E_SERVER_EXEC_FAILURE, "O servidor de dados não pôde ser iniciado (erro 0x80080005)."},
        {RPC_S_SERVER_TOO_BUSY,
         "O servidor de dados está ocupado: já atende tantas conexões e transferências quanto pode (erro "
         "0x800706BB)."},
        {RPC_E_DISCONNECTED, "O servidor de dados descartou este serviço após uma falha (erro 0x80010108)."},
        {RPC_X_BAD_STUB_DATA,
         "O servidor de dados respondeu de forma que este programa não entende (erro 0x800706F7)."},
        {RPC_S_PROCNUM_OUT_OF_RANGE,
         "O servidor de dados respondeu de forma que este programa não entende (erro 0x800706D1)."},
        {E_FAIL, "A operação falhou sem informar a causa (erro 0x80004005)."},
        {E_UNEXPECTED, "A operação foi interrompida por uma falha inesperada (erro 0x8000FFFF)."},
        {E_OUTOFMEMORY, "Não há memória suficiente para concluir a operação (erro 0x8007000E)."},
        {MakeResult(0x80040000u | 18), "Não foi possível gravar"},
        {MakeResult(0x80123456), "Erro 0x80123456."},
    };
    for (const auto& [hr, text] : cases)
        EXPECT_THAT(TextoDaFalha(hr), StartsWith(text));

    // Without its message file the host cannot start: the text names the file that is missing.
    platform::RemoveFile(MessageFile());
    EXPECT_EQ(TextoDaFalha(CO_E_SERVER_EXEC_FAILURE),
              "Não foi possível abrir o arquivo texto de Mensagens " + MessageFile() +
                  " (arquivo não encontrado) para ler a mensagem 989. Caso o caminho esteja correto, atualize o "
                  "arquivo em questão. (erro 0x80080005)");
}

// A process without a descriptor to spare once showed the message file's own failure in the place of the cause.
TEST(Mensagens, AFileThatCannotBeOpenedForNowStillGivesTheCause) {
    WriteTestFile(MessageFile(), "016071 Há arquivos demais abertos.\r\n");
    EXPECT_EQ(TextoDaFalha(Falha(16071)), "Há arquivos demais abertos.");
    for (const int error : {EMFILE, EIO}) {
        FailingWrites faults("mens.txt");
        faults.FailOpen(1, {.error = error, .lasting = true});
        bool failed = true;
        EXPECT_EQ(LeTextoMensagem(16071, failed), "Há arquivos demais abertos.");
        EXPECT_FALSE(failed);
        // The other file was never read: its failure names the message and why it could not be read.
        EXPECT_EQ(LeTextoMensagem(16071, failed, kArquivoMensagensERP),
                  Formata("Não foi possível abrir o arquivo texto de Mensagens %szqcemens.txt (%s) para ler a "
                          "mensagem 16071. Caso o caminho esteja correto, atualize o arquivo em questão.",
                          GetPathMensagens(), error == EMFILE ? "há arquivos demais abertos" : "o disco falhou"));
        EXPECT_TRUE(failed);
        faults.Heal();
        faults.FailRead(1, {.error = EIO});
        EXPECT_EQ(LeTextoMensagem(16071, failed), "Há arquivos demais abertos.");
    }
    // A file that is gone is no longer stood in for.
    platform::RemoveFile(MessageFile());
    EXPECT_THAT(TextoDaFalha(Falha(16071)), StartsWith("Não foi possível abrir o arquivo texto de Mensagens "));
}

TEST(Mensagens, AreInstalledInWindows1252WithFullNumberFields) {
    EXPECT_EQ(ConverteArquivoMensagens(Cp1252::ToUtf8("# note\n000018 Não\n\n000019 É\n")),
              "0000018 Não\r\n000019 É\r\n");
    EXPECT_THAT(LeTextoMensagem(18), StartsWith("Não foi possível gravar"));
}

TEST(Mensagens, AnyTextCanBeFilledSafely) {
    EXPECT_EQ(PreencheMensagem("%s tem %03d de %lu, %I64d", "Ana", 7, "x", int64_t{1} << 40),
              "Ana tem 007 de x, 1099511627776");
    EXPECT_EQ(PreencheMensagem("10% de 5%% %n %999999999s %s %d %", "%d"), "10% de 5% %n %999999999s %d %d %");
    EXPECT_EQ(PreencheMensagem("nada", 1), "nada");
}

TEST(Mensagens, BoxesReachTheUserAndReturnTheAnswer) {
    WriteTestFile(MessageFile(), "0000001 Confirma?\r\n000002 \r\n");
    MessageRecorder user;
    user.Answer(Resposta::Sim);
    EXPECT_EQ(ExibeMensagem(1, kCaixaPergunta), Resposta::Sim);
    EXPECT_EQ(ExibeMensagem(2, kCaixaErro), Resposta::Nenhuma);
    EXPECT_EQ(ExibeMensagem(3, kCaixaPergunta), Resposta::Nenhuma);
    EXPECT_THAT(user.Texts(), ElementsAre("Confirma?", StartsWith("Não foi possível encontrar a mensagem 3.")));
    EXPECT_EQ(user.Boxes().at(1).estilo, kCaixaAviso);
    EXPECT_EQ(user.Boxes().at(1).titulo, "ZQ ECF");
}

TEST(Mensagens, WithoutAUserAQuestionGoesToStandardErrorAndIsDeclined) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(ExibeMensagemTexto(TipoCaixa::Pergunta, "Emitir a Redução?"), Resposta::Nao);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), Cp1252::ToUtf8("ZQ ECF: Emitir a Redução?\n"));
}

TEST(Mensagens, AFatalErrorReportsAndEndsWithoutDestructors) {
    EXPECT_EXIT(
        {
            std::atexit(std::abort);
            ErroFatal(Falha(1992), 12, 1157);
        },
        testing::ExitedWithCode(3),
        "causa do erro:\nHR: -2147219512 - Facility: 4 - Code: 1992\nNro.: 12\nComponente: 1157\n"
        "Fonte: MensagensTest\nLinha: [0-9]+\nCompila.*o: [A-Z][a-z]{2} [ 0-9]{2} [0-9]{4} [0-9:]{8}\n");
}

}  // namespace
