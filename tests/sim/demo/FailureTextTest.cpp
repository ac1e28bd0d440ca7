#include <gmock/gmock.h>

#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "base/text/Mensagens.h"
#include "data/files/MsgArquivos.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "sim/demo/Shop.h"

namespace sim::demo {
namespace {

using testing::HasSubstr;
using testing::Not;

CCFDadosErro ErrorOf(HRESULT hr, uint32_t message, std::string_view text = {}) {
    CCFDadosErro error;
    error.SetHr(hr);
    error.SetCodigoErro(message);
    error.SetMensagemErro(text);
    return error;
}

// A failure says why in words and with the code that failed, never with a code of success or a message 0.
TEST(FailureText, SaysWhyInWordsAndNeverGivesSuccessAsTheCause) {
    const std::string diskFull = LeTextoMensagem(Msg::DiscoCheio);
    const std::string damaged = LeTextoMensagem(Msg::ArquivoInvalido);
    const struct {
        HRESULT result;
        CCFDadosErro error;
        std::string expected;
    } kCases[] = {
        // A warning that carries only its message, as a rule that refuses leaves it.
        {S_OK, ErrorOf(S_OK, Msg::DiscoCheio), diskFull},
        {S_OK, ErrorOf(Falha(Msg::DiscoCheio), Msg::DiscoCheio), diskFull + " (0x80043F08)"},
        // A failure whose error names no message: its own code carries one.
        {Falha(Msg::ArquivoInvalido), ErrorOf(S_OK, 0), damaged + " (0x80043EE2)"},
        {S_OK, ErrorOf(Falha(Msg::ArquivoInvalido), 0), damaged + " (0x80043EE2)"},
        {E_OUTOFMEMORY, ErrorOf(S_OK, 0),
         "Não há memória suficiente para concluir a operação (erro 0x8007000E). Feche outros programas e tente "
         "novamente. (0x8007000E)"},
        // A system's code that the file layer knows, as a server that answers only with the code leaves it.
        {platform::ToResult(platform::SystemError::DiskFull), ErrorOf(S_OK, 0), diskFull + " (0x80070070)"},
        {E_FAIL, ErrorOf(S_OK, 0, "o arquivo X.DAT está danificado"), "o arquivo X.DAT está danificado (0x80004005)"},
        {S_OK, ErrorOf(S_OK, 0), "no cause was given"},
    };
    for (const auto& c : kCases) {
        const std::string why = Why(c.result, c.error);
        EXPECT_EQ(why, c.expected);
        EXPECT_THAT(why, Not(HasSubstr("0x00000000")));
        EXPECT_THAT(why, Not(HasSubstr("message 0")));
    }
}

// A settings file that the system cannot use is named with why, before the demo writes anywhere or trades on any day.
TEST(FailureText, ADamagedSettingsFileIsNamedWithWhy) {
    const std::string settings = GetPathArquivoRegistro();
    const struct {
        std::string content;
        std::string expected;
    } kCases[] = {
        {std::string("\x01\xFE\0binary\xFF", 10), settings + ": is not a settings file that the system can read"},
        {"[Other]\r\nx=1\r\n", settings + ": names no folder of the system's installation"},
    };
    for (const auto& c : kCases) {
        platform::ReplaceFile(settings, c.content);
        EXPECT_THAT([] { CheckSettings(); }, testing::ThrowsMessage<std::runtime_error>(c.expected));
    }
    platform::IniFile(settings).Set(GetChaveSistema(TipoSistema::ZQECF), "Path", platform::InstallationRoot());
    ASSERT_FALSE(GetPathInstalacao().empty());
    EXPECT_NO_THROW(CheckSettings());
    platform::IniFile(platform::PathInRoot("clock.ini")).Set("Clock", "OffsetSeconds", "9223372036854775807");
    EXPECT_THAT([] { CheckSettings(); },
                testing::ThrowsMessage<platform::FileError>(HasSubstr(platform::PathInRoot("clock.ini"))));
}

}  // namespace
}  // namespace sim::demo
