/*
 * Describes an installed printer as a record of two texts with a data class around it, and a
 * counted list that carries such records. Blocos marks the list's array as belonging to it.
 */
#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// A printer installed on the machine that runs the master service.
struct _REG_CF_IMPRESSORAPS {
    char szDriver[255];
    char szNome[255];
    // Brings 255 + 255 up to 512; char arrays need no alignment padding.
    char cFiller[2];
};
static_assert(sizeof(_REG_CF_IMPRESSORAPS) == 512);

struct _REG_CF_LISTA_IMPRESSORAPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_IMPRESSORAPS* pLista;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_LISTA_IMPRESSORAPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_IMPRESSORAPS> : BlocosDeLista<_REG_CF_LISTA_IMPRESSORAPS> {};

class CCFDadosImpressora : public CCFDadosReg<_REG_CF_IMPRESSORAPS> {
public:
    CF_CAMPO_TEXTO(Driver, szDriver)
    CF_CAMPO_TEXTO(Nome, szNome)
};
