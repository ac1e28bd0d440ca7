#include "ui/framework/util/CFMensagemErro.h"

#include "data/access/remote/CFObjetoRemoto.h"
#include "data/files/CFArqBase.h"
#include "data/records/CFDadosErro.h"
#include "ui/framework/util/MsgTela.h"

namespace {

// The road to the host failed, rather than a service: no message number comes back.
bool EhFalhaDaConexao(HRESULT hr) {
    constexpr HRESULT kFalhas[] = {REGDB_E_CLASSNOTREG, CO_E_SERVER_EXEC_FAILURE, RPC_E_DISCONNECTED,
                                   RPC_S_SERVER_UNAVAILABLE};
    return std::ranges::count(kFalhas, hr) != 0;
}

}  // namespace

void ExibeMensagemErro(uint8_t tipo, HRESULT hr, NumeroMensagem numero, uint32_t componente, std::string_view texto) {
    switch (tipo) {
        case TipoErro::Aviso: ExibeMensagem(numero, kCaixaAviso); break;
        case TipoErro::Questionamento: ExibeMensagem(numero, kCaixaPergunta); break;
        case TipoErro::AvisoPersonalizado: ExibeMensagemTexto(kCaixaAviso, texto); break;
        case TipoErro::Informacao: ExibeMensagem(numero, kCaixaInformacao); break;
        case TipoErro::Erro: ErroFatal(hr, static_cast<int32_t>(numero), static_cast<int32_t>(componente));
    }
}

void ExibeMensagemErro(const CCFDadosErro& erro) {
    if (erro.GetCodigoErro() == 0 && EhFalhaDaConexao(erro.GetHr())) {
        // A host that is not registered names the settings file it was looked for in.
        if (const std::string texto = erro.GetMensagemErro(); !texto.empty())
            ExibeMensagemTexto(kCaixaErro, texto);
        else
            ExibeMensagemTexto(kCaixaErro, TextoComCodigo(Msg::ServidorNaoResponde, erro.GetHr()));
        return;
    }
    // A failure that gives no message of its own is told in words, not as message 0; one that met a file names it.
    const uint8_t tipo = erro.GetTipoErro();
    const bool semMensagem = erro.GetCodigoErro() == 0 && tipo != TipoErro::AvisoPersonalizado && Failed(erro.GetHr());
    if (tipo != TipoErro::Erro && (semMensagem || !erro.GetArquivoErro().empty())) {
        const EstiloCaixa estilo = tipo == TipoErro::Questionamento ? kCaixaPergunta
                                   : tipo == TipoErro::Informacao   ? kCaixaInformacao
                                                                    : kCaixaAviso;
        ExibeMensagemTexto(estilo, TextoDoErro(erro));
        return;
    }
    ExibeMensagemErro(erro.GetTipoErro(), erro.GetHr(), erro.GetCodigoErro(), erro.GetCodigoServidor(),
                      erro.GetMensagemErro());
}

void ExibeMensagemErroComoAviso(const CCFDadosErro& erro) {
    if (!erro.GetArquivoErro().empty())
        ExibeMensagemTexto(kCaixaAviso, TextoDoErro(erro));
    else if (const std::string texto = erro.GetMensagemErro(); !texto.empty())
        ExibeMensagemTexto(kCaixaAviso, texto);
    else if (erro.GetCodigoErro() != 0)
        ExibeMensagem(erro.GetCodigoErro(), kCaixaAviso);
    else if (EhFalhaDaConexao(erro.GetHr()))
        ExibeMensagemTexto(kCaixaAviso, TextoComCodigo(Msg::ServidorNaoResponde, erro.GetHr()));
    else if (const auto hr = static_cast<uint32_t>(erro.GetHr()); (hr & 0xFFFF0000u) == 0x80040000u)
        ExibeMensagem(hr & 0xFFFFu, kCaixaAviso);
    else if (EhFalhaConhecida(erro.GetHr()))
        ExibeMensagemTexto(kCaixaAviso, TextoDaFalha(erro.GetHr()));
    else
        ExibeMensagemTexto(kCaixaAviso, TextoComCodigo(Msg::OperacaoNaoConcluida, erro.GetHr()));
}
