#pragma once

#include "erp/records/ObjetoERP.h"

struct REG_DFCF_EQUIPAMENTO_V08 {
    uint32_t PonteiroEquipamento;
    uint32_t PonteiroMarca;
    uint32_t PonteiroModelo;
    uint16_t QtdBytesDescricao;
    char Codigo[10];
    char Reservado[8];
    char* Descricao;
};
static_assert(sizeof(REG_DFCF_EQUIPAMENTO_V08) == 40);

template <>
struct Blocos<REG_DFCF_EQUIPAMENTO_V08> {
    using R = REG_DFCF_EQUIPAMENTO_V08;
    static constexpr std::tuple lista{Texto{&R::QtdBytesDescricao, &R::Descricao}};
};

class CCFDFDadosEquipamento : public CCFDadosComBlocos<CCFDFDadosEquipamento, REG_DFCF_EQUIPAMENTO_V08> {
public:
    CF_OBJETO(CCFDFDadosEquipamento)
    DF_CAMPO(PonteiroEquipamento)
    DF_CAMPO(PonteiroMarca)
    DF_CAMPO(PonteiroModelo)
    DF_CAMPO_TEXTO(Codigo)
    CF_TEXTO(Descricao)

    static constexpr std::tuple membros{Membro{&Dados::m_Descricao, &Registro::Descricao}};
};
