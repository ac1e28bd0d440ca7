/*
 * Holds brands and models of equipment in one record type, told apart by ucTipo, with both the
 * code and the description kept as texts outside the record. Blocos pairs each pointer with its
 * byte count, and CCFDadosMarcaModelo ties its own text members to the same pointers through
 * membros. The search filter also carries its code by pointer, so it has a Blocos too.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"

// Searches take these as a set of bits.
namespace TipoMarcaModelo {
enum : uint8_t { Marca = 1, Modelo = 2 };
}

#pragma pack(push, 4)

// A brand or a model of equipment.
struct _REG_CF_MARCA_MODELOPS {
    uint32_t ulPonteiroMarcaModelo;
    uint32_t ulPonteiroTalvoMarcaModelo;
    uint16_t usQtdBytesCodigo;
    // Has 16 bits, so a description can hold at most 65535 bytes.
    uint16_t usQtdBytesDescricao;
    uint8_t ucTipo;  // TipoMarcaModelo
    char cFiller[27];
    char* pregCodigo;
    char* pregDescricao;
};
static_assert(sizeof(_REG_CF_MARCA_MODELOPS) == 56);

// A zero position or an empty code does not restrict.
struct _REG_CF_FILTRO_MARCA_MODELOPS {
    uint32_t ulPonteiroTalvoMarcaModelo;
    uint16_t usQtdBytesCodigo;
    // Marca | Modelo gives 3 and asks for both kinds.
    uint8_t ucTipoMarcaModelo;  // TipoMarcaModelo bits; 0 selects nothing
    char cFiller[33];
    char* pregCodigo;  // equal, ignoring case
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_FILTRO_MARCA_MODELOPS) == 56);

struct _REG_CF_LISTA_MARCA_MODELOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_MARCA_MODELOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_MARCA_MODELOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_MARCA_MODELOPS> {
    using R = _REG_CF_MARCA_MODELOPS;
    static constexpr std::tuple lista{Texto{&R::usQtdBytesCodigo, &R::pregCodigo},
                                      Texto{&R::usQtdBytesDescricao, &R::pregDescricao}};
};

template <>
struct Blocos<_REG_CF_FILTRO_MARCA_MODELOPS> {
    using R = _REG_CF_FILTRO_MARCA_MODELOPS;
    static constexpr std::tuple lista{Texto{&R::usQtdBytesCodigo, &R::pregCodigo}};
};

// BlocosDeLista gets the type alone and no member pointers, so keep the names ulQuantidade and
// pLista as the other list records have them.
template <>
struct Blocos<_REG_CF_LISTA_MARCA_MODELOPS> : BlocosDeLista<_REG_CF_LISTA_MARCA_MODELOPS> {};

class CCFDadosMarcaModelo : public CCFDadosComBlocos<CCFDadosMarcaModelo, _REG_CF_MARCA_MODELOPS> {
public:
    CF_OBJETO(CCFDadosMarcaModelo)
    CF_CAMPO(PonteiroMarcaModelo, ulPonteiroMarcaModelo)
    CF_CAMPO(PonteiroTalvoMarcaModelo, ulPonteiroTalvoMarcaModelo)
    CF_CAMPO(Tipo, ucTipo)
    CF_TEXTO(Codigo)
    CF_TEXTO(Descricao)

    static constexpr std::tuple membros{Membro{&Dados::m_Codigo, &Registro::pregCodigo},
                                        Membro{&Dados::m_Descricao, &Registro::pregDescricao}};
};
