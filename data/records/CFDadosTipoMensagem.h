#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/RegistrosComuns.h"

#pragma pack(push, 4)

// One line of what a long maintenance routine reports.
struct _REG_CF_TIPO_MENSAGEMPS {
    _REG_CF_TEXTOPS regTexto;
    uint8_t ucTipoMensagem;  // TipoMensagem
    char cFiller[23];
};
static_assert(sizeof(_REG_CF_TIPO_MENSAGEMPS) == 56);

struct _REG_CF_LISTA_TIPO_MENSAGEMPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_TIPO_MENSAGEMPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_TIPO_MENSAGEMPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_TIPO_MENSAGEMPS> {
    static constexpr std::tuple lista{Embutido{&_REG_CF_TIPO_MENSAGEMPS::regTexto}};
};

template <>
struct Blocos<_REG_CF_LISTA_TIPO_MENSAGEMPS> : BlocosDeLista<_REG_CF_LISTA_TIPO_MENSAGEMPS> {};

class CCFDadosTipoMensagem : public CCFDadosComBlocos<CCFDadosTipoMensagem, _REG_CF_TIPO_MENSAGEMPS> {
public:
    CF_OBJETO(CCFDadosTipoMensagem)
    CF_CAMPO(TipoMensagem, ucTipoMensagem)
    CF_TEXTO(Mensagem)
    // The file that the line is about, where there is one. It crosses behind the text, as DefineTextoENome says.
    CF_TEXTO(Arquivo)

    void CopiarPara(Registro* destino) const override;
    void CopiarDe(const Registro* origem) override;

    static constexpr std::tuple membros{Membro{&Dados::m_Mensagem, &Registro::regTexto}, &Dados::m_Arquivo};
};
