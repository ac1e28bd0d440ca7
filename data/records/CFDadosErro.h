#pragma once

#include "data/records/CFDadosComBlocos.h"

// How a screen presents a result.
namespace TipoErro {
enum : uint8_t {
    Aviso = 0,               // the text of the message number, as a warning
    Questionamento = 1,      // the text of the message number, as a yes/no question
    Erro = 2,                // the fatal-error report
    AvisoPersonalizado = 3,  // the object's own text, as a warning
    Informacao = 4,
};
}

// The service that produced a result.
namespace CodigoServidor {
enum : uint32_t {
    Mestre = 1151,
    ConexaoTalvo = 1152,
    CupomFiscal = 1153,
    Integracao = 1154,
    MapaResumo = 1156,
    PVDAV = 1157,
    Relatorios = 1158,
};
}

#pragma pack(push, 4)

struct _REG_CF_RETORNO_ERROPS {
    HRESULT hr;
    uint32_t ulCodigoErro;      // message number
    uint32_t ulCodigoServidor;  // CodigoServidor
    uint16_t usCampoErro;       // the screen field that takes the focus; 0 for none
    uint16_t usQtdBytesMensagem;
    uint8_t cTipoErro;  // TipoErro
    char cFiller[15];
    char* pregMensagem;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_RETORNO_ERROPS) == 48);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_RETORNO_ERROPS> {
    using R = _REG_CF_RETORNO_ERROPS;
    static constexpr std::tuple lista{Texto{&R::usQtdBytesMensagem, &R::pregMensagem}};
};

// The result of a data operation beyond its return value.
class CCFDadosErro : public CCFDadosComBlocos<CCFDadosErro, _REG_CF_RETORNO_ERROPS> {
public:
    CF_OBJETO(CCFDadosErro)
    CF_CAMPO(Hr, hr)
    CF_CAMPO(CodigoErro, ulCodigoErro)
    CF_CAMPO(CodigoServidor, ulCodigoServidor)
    CF_CAMPO(CampoErro, usCampoErro)
    CF_CAMPO(TipoErro, cTipoErro)
    CF_TEXTO(MensagemErro)
    // The file that the failure met, where it is known.
    CF_TEXTO(ArquivoErro)

    // Each sets the kind and the two values that it is given; the rest stays.
    void SetAviso(NumeroMensagem mensagem, uint16_t campo);
    void SetQuestionamento(NumeroMensagem mensagem, uint16_t campo);
    void SetErro(HRESULT hr, uint32_t servidor);
    void SetAvisoPersonalizado(std::string_view texto, uint16_t campo);

    // The file's name crosses in the message's block, after the message's terminator, where a reader that knows only
    // the message stops: the record reads alike in every build. A text that the record cannot carry is cut, so that
    // reporting an error never fails.
    void CopiarPara(Registro* destino) const override;
    void CopiarDe(const Registro* origem) override;

    static constexpr std::tuple membros{Membro{&Dados::m_MensagemErro, &Registro::pregMensagem}, &Dados::m_ArquivoErro};
};
