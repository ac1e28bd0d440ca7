#include "data/records/CFDadosTipoMensagem.h"

#include "data/records/DefineObjeto.h"

CF_DEFINE_OBJETO(CCFDadosTipoMensagem);

void CCFDadosTipoMensagem::CopiarPara(Registro* destino) const {
    CCFDadosTipoMensagem semTextos = *this;
    semTextos.m_Mensagem.clear();
    semTextos.m_Arquivo.clear();
    CCFDono<Registro> registro;
    semTextos.CCFDadosComBlocos::CopiarPara(&registro);
    DefineTextoENome(registro, &Registro::regTexto, m_Mensagem, m_Arquivo);
    registro.Entrega(destino);
}

void CCFDadosTipoMensagem::CopiarDe(const Registro* origem) {
    CCFDadosComBlocos::CopiarDe(origem);
    m_Arquivo = LeNomeAposTexto(*origem, &Registro::regTexto);
}
