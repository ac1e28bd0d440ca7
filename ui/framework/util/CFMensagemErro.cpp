#include "ui/framework/util/CFMensagemErro.h"

#include "data/records/CFDadosErro.h"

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
    ExibeMensagemErro(erro.GetTipoErro(), erro.GetHr(), erro.GetCodigoErro(), erro.GetCodigoServidor(),
                      erro.GetMensagemErro());
}
