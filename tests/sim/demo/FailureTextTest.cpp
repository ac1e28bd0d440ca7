#include <gmock/gmock.h>

#include "base/text/Mensagens.h"
#include "data/files/MsgArquivos.h"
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
        {E_OUTOFMEMORY, ErrorOf(S_OK, 0), "Erro 0x8007000E. (0x8007000E)"},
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

}  // namespace
}  // namespace sim::demo
