/*
 * Describes a piece of equipment as a fixed 88-byte record with its description held outside it,
 * together with the filter and the list that searches use. CCFDadosEquipamento wraps the record;
 * its membros entry ties the text member m_Descricao to the record's pregDescricao, and Blocos
 * pairs that pointer with its byte count. The filter holds its code in place, so it needs no
 * Blocos of its own.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"

#pragma pack(push, 4)

// A piece of equipment that service orders deal with.
struct _REG_CF_EQUIPAMENTOPS {
    uint32_t ulPonteiroEquipamento;
    uint32_t ulPonteiroTalvoEquipamento;
    uint32_t ulPonteiroTalvoMarca;
    uint32_t ulPonteiroTalvoModelo;
    uint32_t ulPonteiroMarca;
    uint32_t ulPonteiroModelo;
    uint16_t usQtdBytesDescricao;
    char szCodigo[10];
    char cFiller[36];
    char* pregDescricao;
    void* pFillerPtr;
};
// The size only works out with 8-byte pointers: 72 bytes of fields and filler, then two pointers.
// A new field has to come out of cFiller, so a uint32_t put before it leaves 32 bytes of filler.
static_assert(sizeof(_REG_CF_EQUIPAMENTOPS) == 88);

// Zero or empty does not restrict.
struct _REG_CF_FILTRO_EQUIPAMENTOPS {
    uint32_t ulPonteiroTalvoEquipamento;
    char szCodigo[10];  // equal, ignoring case
    char cFiller[26];
};
static_assert(sizeof(_REG_CF_FILTRO_EQUIPAMENTOPS) == 40);

struct _REG_CF_LISTA_EQUIPAMENTOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_EQUIPAMENTOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_EQUIPAMENTOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_EQUIPAMENTOPS> {
    using R = _REG_CF_EQUIPAMENTOPS;
    static constexpr std::tuple lista{Texto{&R::usQtdBytesDescricao, &R::pregDescricao}};
};

template <>
struct Blocos<_REG_CF_LISTA_EQUIPAMENTOPS> : BlocosDeLista<_REG_CF_LISTA_EQUIPAMENTOPS> {};

class CCFDadosEquipamento : public CCFDadosComBlocos<CCFDadosEquipamento, _REG_CF_EQUIPAMENTOPS> {
public:
    CF_OBJETO(CCFDadosEquipamento)
    CF_CAMPO(PonteiroEquipamento, ulPonteiroEquipamento)
    CF_CAMPO(PonteiroTalvoEquipamento, ulPonteiroTalvoEquipamento)
    CF_CAMPO(PonteiroTalvoMarca, ulPonteiroTalvoMarca)
    CF_CAMPO(PonteiroTalvoModelo, ulPonteiroTalvoModelo)
    CF_CAMPO(PonteiroMarca, ulPonteiroMarca)
    CF_CAMPO(PonteiroModelo, ulPonteiroModelo)
    CF_CAMPO_TEXTO(Codigo, szCodigo)
    CF_TEXTO(Descricao)

    static constexpr std::tuple membros{Membro{&Dados::m_Descricao, &Registro::pregDescricao}};
};
