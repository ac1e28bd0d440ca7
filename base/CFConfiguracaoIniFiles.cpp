/*
 * Reads and writes texts and small numbers in the process's INI profile, with numbers kept there
 * as text. Inicializa has to come first, since the other methods name no file and go to whichever
 * profile is current.
 */
#include "base/CFConfiguracaoIniFiles.h"

#include "base/Mensagens.h"
#include "base/Moeda.h"
#include "base/MsgBase.h"
#include "base/Paths.h"
#include "platform/Process.h"

namespace {

template <class Numero>
void ConverteSeCouber(const std::string& texto, Numero& numero) {
    const int64_t inteiro = CYParaInt64(ConverteTextoParaCY(texto));
    // The range is tested before the cast, which would wrap: 300 read for a uint8_t leaves the old
    // value in place, where a bare cast would store 44.
    if (std::in_range<Numero>(inteiro))
        numero = static_cast<Numero>(inteiro);
}

}  // namespace

void CCFConfiguracaoIniFiles::Inicializa(std::string_view arquivo) {
    SetArquivoPerfil(ConcatenaPath(ExtraiDiretorio(platform::ExecutablePath()), arquivo));
}

bool CCFConfiguracaoIniFiles::SetValor(std::string_view secao, std::string_view chave, std::string_view texto) {
    if (GravaPerfil(secao, chave, texto))
        return true;
    // Both forms of SetValor end here, because the numeric one delegates, so a failed write warns
    // once.
    ExibeMensagem(Msg::FalhaAoGravarConfiguracao, kCaixaAviso);
    return false;
}

bool CCFConfiguracaoIniFiles::SetValor(std::string_view secao, std::string_view chave, uint16_t numero) {
    return SetValor(secao, chave, std::to_string(numero));
}

void CCFConfiguracaoIniFiles::GetValor(std::string_view secao, std::string_view chave, std::string& texto) const {
    texto = LePerfil(secao, chave);
}

void CCFConfiguracaoIniFiles::GetValor(std::string_view secao, std::string_view chave, uint8_t& numero) const {
    ConverteSeCouber(LePerfil(secao, chave), numero);
}

void CCFConfiguracaoIniFiles::GetValor(std::string_view secao, std::string_view chave, uint16_t& numero) const {
    ConverteSeCouber(LePerfil(secao, chave), numero);
}
