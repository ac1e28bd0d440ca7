/*
 * Describes a brand or model whose code and description are texts of variable length, held outside
 * the 32-byte struct as a byte count and a pointer each. Blocos pairs each count with its pointer,
 * and membros ties m_Codigo and m_Descricao to the same pointers.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// A brand or a model of equipment.
struct REG_DFCF_MARCA_MODELO_V08 {
    uint32_t PonteiroMarcaModelo;
    uint16_t QtdBytesCodigo;
    uint16_t QtdBytesDescricao;
    uint8_t Tipo;
    // Brings the offset from 9 to 16, where an 8-byte pointer is aligned.
    char Reservado[7];
    char* Codigo;
    char* Descricao;
};
static_assert(sizeof(REG_DFCF_MARCA_MODELO_V08) == 32);

template <>
struct Blocos<REG_DFCF_MARCA_MODELO_V08> {
    using R = REG_DFCF_MARCA_MODELO_V08;
    static constexpr std::tuple lista{Texto{&R::QtdBytesCodigo, &R::Codigo},
                                      Texto{&R::QtdBytesDescricao, &R::Descricao}};
};

class CCFDFDadosMarcaModelo : public CCFDadosComBlocos<CCFDFDadosMarcaModelo, REG_DFCF_MARCA_MODELO_V08> {
public:
    CF_OBJETO(CCFDFDadosMarcaModelo)
    DF_CAMPO(PonteiroMarcaModelo)
    DF_CAMPO(Tipo)
    CF_TEXTO(Codigo)
    CF_TEXTO(Descricao)

    static constexpr std::tuple membros{Membro{&Dados::m_Codigo, &Registro::Codigo},
                                        Membro{&Dados::m_Descricao, &Registro::Descricao}};
};
