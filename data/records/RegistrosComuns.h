#pragma once

// Small flat records that many service operations share. None has a data object.

#include "data/records/Blocos.h"

#pragma pack(push, 4)

struct _REG_CF_TEXTOPS {
    uint32_t ulQuantidade;
    char cFiller[12];
    char* pListaBytes;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_TEXTOPS) == 32);

struct _REG_CF_LISTA_BYTESPS {
    uint32_t ulQuantBytes;
    char cFiller[12];
    uint8_t* pBytes;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_LISTA_BYTESPS) == 32);

// Input and output of FuncaoGenerica; the layout of the bytes belongs to the function that is called.
struct _REG_CF_FUNCAO_GENERICAPS {
    int32_t lQtdBytes;
    char cFiller[28];
    uint8_t* pListaBytes;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_FUNCAO_GENERICAPS) == 48);

// Positions of records in a table file.
struct _REG_CF_PONTEIROSPS {
    uint32_t ulQuantidade;
    char cFiller[12];
    uint32_t* pLista;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_PONTEIROSPS) == 32);

// Composite keys of stored documents.
struct _REG_CF_LISTA_CHAVE_COMPOSTAPS {
    uint32_t ulQuantidade;
    char cFiller[12];
    uint64_t* pLista;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_LISTA_CHAVE_COMPOSTAPS) == 32);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_TEXTOPS> {
    using R = _REG_CF_TEXTOPS;
    static constexpr std::tuple lista{Texto{&R::ulQuantidade, &R::pListaBytes}};
};

template <>
struct Blocos<_REG_CF_LISTA_BYTESPS> {
    using R = _REG_CF_LISTA_BYTESPS;
    static constexpr std::tuple lista{Filhos{&R::ulQuantBytes, &R::pBytes}};
};

template <>
struct Blocos<_REG_CF_FUNCAO_GENERICAPS> {
    using R = _REG_CF_FUNCAO_GENERICAPS;
    static constexpr std::tuple lista{Filhos{&R::lQtdBytes, &R::pListaBytes}};
};

template <>
struct Blocos<_REG_CF_PONTEIROSPS> : BlocosDeLista<_REG_CF_PONTEIROSPS> {};

template <>
struct Blocos<_REG_CF_LISTA_CHAVE_COMPOSTAPS> : BlocosDeLista<_REG_CF_LISTA_CHAVE_COMPOSTAPS> {};
