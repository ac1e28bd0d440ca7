#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"
#include "data/records/mestre/CodigosAtalho.h"

#pragma pack(push, 4)

// The key of one command on one screen.
struct _REG_CF_ATALHOPS {
    uint32_t ulPosicao;      // set by the service on reading
    uint32_t ulTela;         // TelaAtalho
    uint32_t ulComando;      // ComandoAtalho
    uint8_t ucTecla;         // virtual-key code, keypad digits as '0' to '9'; 0: none
    uint8_t ucModificador;   // ModificadorAtalho bits
    uint8_t ucMostraAtalho;  // shown beside the command
    char cFiller[25];
};
static_assert(sizeof(_REG_CF_ATALHOPS) == 40);

struct _REG_CF_LISTA_ATALHOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_ATALHOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_ATALHOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_ATALHOPS> : BlocosDeLista<_REG_CF_LISTA_ATALHOPS> {};

class CCFDadosAtalho : public CCFDadosReg<_REG_CF_ATALHOPS> {
public:
    CF_CAMPO(Posicao, ulPosicao)
    CF_CAMPO(Tela, ulTela)
    CF_CAMPO(Comando, ulComando)
    CF_CAMPO(Tecla, ucTecla)
    CF_CAMPO(Modificador, ucModificador)
    CF_CAMPO(MostraAtalho, ucMostraAtalho)
};
