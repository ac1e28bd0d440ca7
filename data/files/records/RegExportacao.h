#pragma once

// User-defined export layouts. Each write of a layout appends new runs of fields and categories.

#include "data/files/records/RegistroGravado.h"

// CFEXPCAB.DAT.
struct REG_CF_EXPORTACAO {
    uint32_t ulPosicaoCampos;
    uint32_t ulPosicaoCategorias;
    uint32_t ulQtdCampos;
    uint32_t ulQtdCategoria;
    uint8_t ucExcluido;
    char cSeparador;
    char szCodigo[8];
    char szNome[52];
    uint8_t ucTipoExportacao;
    uint8_t ucCancelados;
    uint8_t cReservado[56];
};
static_assert(RegistroGravado<REG_CF_EXPORTACAO, 136>);
static_assert(offsetof(REG_CF_EXPORTACAO, szCodigo) == 18);
static_assert(offsetof(REG_CF_EXPORTACAO, ucCancelados) == 79);

// CFEXPCMP.DAT.
struct REG_CF_EXPORTACAO_CAMPO {
    uint32_t ulCampo;
    uint16_t usTamanho;
    uint16_t usDecimais;
    uint8_t ucVirgula;
    uint8_t ucFormatoDataHora;
    char cSeparadorDataHora;
    uint8_t cReservado[13];
};
static_assert(RegistroGravado<REG_CF_EXPORTACAO_CAMPO, 24>);
static_assert(offsetof(REG_CF_EXPORTACAO_CAMPO, cSeparadorDataHora) == 10);

// CFEXPCTG.DAT.
struct REG_CF_EXPORTACAO_CATEGORIA {
    uint32_t ulPonteiroCategoria;
    uint8_t cReservado[20];
};
static_assert(RegistroGravado<REG_CF_EXPORTACAO_CATEGORIA, 24>);
