#pragma once

#include "base/CFDadosReg.h"
#include "data/records/empresa/CFDadosTiposSistemas.h"

#pragma pack(push, 4)

// The ERP's answer when a company is opened; all zeros when the ERP refused.
struct _REG_CF_INICIALIZACAO_OUTPS {
    _REG_CF_TIPOS_SISTEMASPS regTiposSistemasps;
    char szRazaoSocial[150];
    char szNomeUsuario[18];
    int32_t lNumeroSessao;
    uint16_t usVersaoAtual;  // the ERP's version
    uint8_t cSupervisor;
    uint8_t cTestarEnter;
    char cFiller[48];
};
static_assert(sizeof(_REG_CF_INICIALIZACAO_OUTPS) == 280);

#pragma pack(pop)

class CCFDadosInicializacaoOut : public CCFDadosReg<_REG_CF_INICIALIZACAO_OUTPS> {
public:
    CF_CAMPO_TEXTO(RazaoSocial, szRazaoSocial)
    CF_CAMPO_TEXTO(NomeUsuario, szNomeUsuario)
    CF_CAMPO(NumeroSessao, lNumeroSessao)
    CF_CAMPO(VersaoAtual, usVersaoAtual)
    CF_CAMPO(Supervisor, cSupervisor)
    CF_CAMPO(TestarEnter, cTestarEnter)

    CCFDadosTiposSistemas GetTiposSistemas() const {
        CCFDadosTiposSistemas tipos;
        tipos.CopiarDe(&GetDados().regTiposSistemasps);
        return tipos;
    }
    void SetTiposSistemas(const CCFDadosTiposSistemas& tipos) { tipos.CopiarPara(&GetDados().regTiposSistemasps); }
};
