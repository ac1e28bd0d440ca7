#pragma once

// The register of fiscal printers.

#include "data/files/records/RegistroGravado.h"

// CFECFCAB.DAT. The printer itself supplies ulDataSB, ulHoraSB, szVersaoSB (its basic software), ucMFAdicional and
// szTipo, so an import keeps them.
struct REG_CF_EMISSOR_ECF {
    uint32_t ulPonteiroTalvoECF;
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroAliquotas;  // first of a run in CFECFALI.DAT
    uint32_t ulQuantAliquotas;
    uint32_t ulPonteiroTalvoCFOPComercialForaEstado;
    uint32_t ulPonteiroTalvoCFOPComercialNoEstado;
    uint32_t ulDataSB;
    uint32_t ulHoraSB;
    uint32_t ulCNIEE;  // the model's national registration code
    uint16_t usNroCaixa;
    uint8_t ucMFAdicional;
    char szCodigo[10];
    char szMarca[30];
    char szModelo[22];
    char szNumeroSerial[30];
    uint8_t cReservado1[40];
    char szVersaoSB[12];
    char szTipo[8];
    uint8_t cImpressoraTermica;
    uint8_t cNrSerieCriptografado;
    uint8_t cBuscaInfTrocaOperador;
    uint8_t cAbreGaveta;
    uint8_t cAtuMovReplicado;
    uint8_t cFlagsTEF;
    uint8_t ucExcluido;
    uint8_t cReservado2[14];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_EMISSOR_ECF, 248>);
static_assert(offsetof(REG_CF_EMISSOR_ECF, szCodigo) == 43);
static_assert(offsetof(REG_CF_EMISSOR_ECF, szVersaoSB) == 175);
static_assert(offsetof(REG_CF_EMISSOR_ECF, ucExcluido) == 201);

// CFECFALI.DAT: a tax rate programmed in the printer.
struct REG_CF_EMISSOR_ECF_ALIQUOTA {
    CURRENCY vAliquota;
    char szCodigoAliquota[6];
    uint8_t cTipoAliquota;
    uint8_t cReservado[1];
};
static_assert(RegistroGravado<REG_CF_EMISSOR_ECF_ALIQUOTA, 16>);
static_assert(offsetof(REG_CF_EMISSOR_ECF_ALIQUOTA, szCodigoAliquota) == 8);
static_assert(offsetof(REG_CF_EMISSOR_ECF_ALIQUOTA, cTipoAliquota) == 14);
