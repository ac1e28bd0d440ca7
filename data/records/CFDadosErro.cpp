/*
 * Fills an operation's result by kind and carries it to and from the flat record, where message
 * and file name share one block.
 */
#include "data/records/CFDadosErro.h"

#include "data/records/DefineObjeto.h"

CF_DEFINE_OBJETO(CCFDadosErro);

void CCFDadosErro::SetAviso(NumeroMensagem mensagem, uint16_t campo) {
    SetCodigoErro(mensagem);
    SetCampoErro(campo);
    SetTipoErro(TipoErro::Aviso);
}

void CCFDadosErro::SetQuestionamento(NumeroMensagem mensagem, uint16_t campo) {
    SetCodigoErro(mensagem);
    SetCampoErro(campo);
    SetTipoErro(TipoErro::Questionamento);
}

// A message number and field left by an earlier SetAviso stay, so the kind decides which values
// count.
void CCFDadosErro::SetErro(HRESULT hr, uint32_t servidor) {
    SetHr(hr);
    SetCodigoServidor(servidor);
    SetTipoErro(TipoErro::Erro);
}

void CCFDadosErro::SetAvisoPersonalizado(std::string_view texto, uint16_t campo) {
    SetMensagemErro(texto);
    SetCampoErro(campo);
    SetTipoErro(TipoErro::AvisoPersonalizado);
}

// m_ArquivoErro is no Membro, so the generic block copy would not carry it; cFiller keeps its
// length.
void CCFDadosErro::CopiarPara(Registro* destino) const {
    CopiarTextoENomePara(*this, &CCFDadosErro::m_MensagemErro, &CCFDadosErro::m_ArquivoErro, &Registro::pregMensagem,
                         &Registro::cFiller, destino);
}

void CCFDadosErro::CopiarDe(const Registro* origem) {
    CopiarTextoENomeDe(*this, &CCFDadosErro::m_ArquivoErro, &Registro::pregMensagem, &Registro::cFiller, origem);
}
