/*
 * Gives typed access to one INI file that lies beside the executable. Inicializa must come first:
 * until it sets the path, reads yield empty text and writes fail with a warning. Numbers travel as
 * text, written with to_string and read back through the currency parser, then narrowed to the
 * caller's type.
 */
#include "base/settings/CFConfiguracaoIniFiles.h"

#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "base/text/MsgBase.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace {

template <class Numero>
void ConverteSeCouber(const std::string& texto, Numero& numero) {
    // Goes through 64 bits so that the range can be checked before narrowing: "300" read into a
    // uint8_t, or "-1" into a uint16_t, leaves the caller's number untouched instead of wrapping
    // round.
    const int64_t inteiro = CYParaInt64(ConverteTextoParaCY(texto));
    if (std::in_range<Numero>(inteiro))
        numero = static_cast<Numero>(inteiro);
}

}  // namespace

void CCFConfiguracaoIniFiles::Inicializa(std::string_view arquivo) {
    m_arquivo = platform::IniFile(ConcatenaPath(ExtraiDiretorio(platform::ExecutablePath()), arquivo));
}

std::string CCFConfiguracaoIniFiles::Le(std::string_view secao, std::string_view chave) const {
    return m_arquivo.Path().empty() ? std::string() : m_arquivo.Get(secao, chave).value_or(std::string());
}

bool CCFConfiguracaoIniFiles::SetValor(std::string_view secao, std::string_view chave, std::string_view texto) {
    // The path is tested first, so that nothing is written under an empty name. Both causes, no
    // path and a failed write, end in the same warning.
    if (!m_arquivo.Path().empty() && platform::Attempt([&] { m_arquivo.Set(secao, chave, texto); }))
        return true;
    ExibeMensagem(Msg::FalhaAoGravarConfiguracao, kCaixaAviso);
    return false;
}

bool CCFConfiguracaoIniFiles::SetValores(const std::vector<platform::IniFile::Entry>& valores) {
    if (!m_arquivo.Path().empty() && platform::Attempt([&] { m_arquivo.Set(valores); }))
        return true;
    ExibeMensagem(Msg::FalhaAoGravarConfiguracao, kCaixaAviso);
    return false;
}

bool CCFConfiguracaoIniFiles::SetValor(std::string_view secao, std::string_view chave, uint16_t numero) {
    return SetValor(secao, chave, std::to_string(numero));
}

void CCFConfiguracaoIniFiles::GetValor(std::string_view secao, std::string_view chave, std::string& texto) const {
    texto = Le(secao, chave);
}

void CCFConfiguracaoIniFiles::GetValor(std::string_view secao, std::string_view chave, uint8_t& numero) const {
    ConverteSeCouber(Le(secao, chave), numero);
}

void CCFConfiguracaoIniFiles::GetValor(std::string_view secao, std::string_view chave, uint16_t& numero) const {
    ConverteSeCouber(Le(secao, chave), numero);
}
