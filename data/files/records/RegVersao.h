#pragma once

#include "data/files/records/RegistroGravado.h"

// CFVERSAO.DAT, record 0: the layout version in which each family of files was written.
struct REG_CF_VERSAO {
    uint32_t ulDataCriacao;
    uint32_t ulDataUltimaConversao;
    uint16_t usVersaoECF;  // of the data as a whole
    uint16_t usVersaoMestre;
    uint16_t usVersaoConexaoTalvo;
    uint16_t usVersaoCupomFiscal;
    uint16_t usVersaoIntegracao;
    uint16_t usVersaoLog;
    uint16_t usVersaoMapaResumo;
    uint16_t usVersaoPVDAV;
    uint16_t usVersaoRelatorio;
    char cFiller[38];
};
static_assert(RegistroGravado<REG_CF_VERSAO, 64>);
