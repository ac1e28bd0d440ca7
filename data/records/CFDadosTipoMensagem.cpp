/*
 * Carries a message and a file name through one block of the flat record, the name behind the
 * text's terminator.
 */
#include "data/records/CFDadosTipoMensagem.h"

#include "data/records/DefineObjeto.h"

CF_DEFINE_OBJETO(CCFDadosTipoMensagem);

void CCFDadosTipoMensagem::CopiarPara(Registro* destino) const {
    CopiarTextoENomePara(*this, &CCFDadosTipoMensagem::m_Mensagem, &CCFDadosTipoMensagem::m_Arquivo,
                         &Registro::regTexto, &Registro::cFiller, destino);
}

// cFiller tells whether a name follows the text.
void CCFDadosTipoMensagem::CopiarDe(const Registro* origem) {
    CopiarTextoENomeDe(*this, &CCFDadosTipoMensagem::m_Arquivo, &Registro::regTexto, &Registro::cFiller, origem);
}
