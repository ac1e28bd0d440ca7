/*
 * Lays out a nature of operation, with its CFOP and legal description, as a flat 448-byte record
 * and its class.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

struct REG_DFCF_NATUREZA_OPERACAO_V08 {
    uint16_t Filial;
    /* Only 16 bits wide, so keys above 65535 do not fit. */
    uint16_t PonteiroNatureza;
    char Classificacao[22];
    char Nome[82];
    char CFOP[22];
    char DescricaoLegal[312];
    char CFPS[4];
    char Reservado[2];
};
static_assert(sizeof(REG_DFCF_NATUREZA_OPERACAO_V08) == 448);

class CCFDFDadosNaturezaOperacao : public CCFDadosReg<REG_DFCF_NATUREZA_OPERACAO_V08> {
public:
    DF_CAMPO(Filial)
    DF_CAMPO(PonteiroNatureza)
    DF_CAMPO_TEXTO(Classificacao)
    DF_CAMPO_TEXTO(Nome)
    DF_CAMPO_TEXTO(CFOP)
    DF_CAMPO_TEXTO(DescricaoLegal)
    DF_CAMPO_TEXTO(CFPS)
};
