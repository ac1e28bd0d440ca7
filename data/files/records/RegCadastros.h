#pragma once

// The small registers that are imported from the ERP, and its configuration.

#include "data/files/records/RegistroGravado.h"

// CFMENSGM.DAT: a text to be printed.
struct REG_CF_MENSAGEM {
    uint32_t ulPonteiroTalvoMensagem;
    char szCodigoMensagem[12];
    char szTextoMensagem[502];
    uint8_t ucExcluido;
    uint8_t cReservado[1];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_MENSAGEM, 552>);
static_assert(offsetof(REG_CF_MENSAGEM, szCodigoMensagem) == 4);
static_assert(offsetof(REG_CF_MENSAGEM, ucExcluido) == 518);

// CFMEDIDA.DAT.
struct REG_CF_UNIDADE_MEDIDA {
    uint32_t ulPonteiroTalvoUnidadeMedida;
    char szCodigo[12];
    char szDescricao[42];
    uint8_t cCasasDecimais;  // of a quantity in this unit
    uint8_t cTipoProdutoServico;
    uint8_t ucExcluido;
    uint8_t cReservado[3];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_UNIDADE_MEDIDA, 96>);
static_assert(offsetof(REG_CF_UNIDADE_MEDIDA, szCodigo) == 4);
static_assert(offsetof(REG_CF_UNIDADE_MEDIDA, ucExcluido) == 60);

// CFCATEGO.DAT.
struct REG_CF_CATEGORIA {
    uint32_t ulPonteiroTalvoCategoria;
    uint8_t ucExcluido;
    char szCodigo[10];
    char szDescricao[66];
    uint8_t cReservado[15];
};
static_assert(RegistroGravado<REG_CF_CATEGORIA, 96>);
static_assert(offsetof(REG_CF_CATEGORIA, szCodigo) == 5);
static_assert(offsetof(REG_CF_CATEGORIA, szDescricao) == 15);

// CFEQPCAB.DAT.
struct REG_CF_EQUIPAMENTO {
    int64_t llPonteiroDescricao;  // text in CFEQPTXT.DAT
    uint32_t ulPonteiroTalvoEquipamento;
    uint32_t ulPonteiroTalvoMarca;
    uint32_t ulPonteiroTalvoModelo;
    uint32_t ulPonteiroMarca;
    uint32_t ulPonteiroModelo;
    uint8_t ucExcluido;
    char szCodigo[8];
    uint8_t cReservado[11];
};
static_assert(RegistroGravado<REG_CF_EQUIPAMENTO, 48>);
static_assert(offsetof(REG_CF_EQUIPAMENTO, szCodigo) == 29);

// CFMARMOD.DAT. Brands and models share the file and are told apart by ucTipo.
struct REG_CF_MARCA_MODELO {
    int64_t llPonteiroCodigo;     // text in CFMARTXT.DAT
    int64_t llPonteiroDescricao;  // text in CFMARTXT.DAT
    uint32_t ulPonteiroTalvoMarcaModelo;
    uint8_t ucTipo;
    uint8_t ucExcluido;
    uint8_t cReservado[18];
};
static_assert(RegistroGravado<REG_CF_MARCA_MODELO, 40>);
static_assert(offsetof(REG_CF_MARCA_MODELO, ucExcluido) == 21);

// CFCONFIG.DAT, record 0.
struct REG_CF_CONFIGURACOES {
    char szFonteVlrAproxTributos[52];  // at most 50 characters
    uint8_t ucBloquearFaturamentoCreditoDisponivel;
    uint8_t ucBloquearFaturamentoValorEmAtraso;
    uint8_t ucBloquearFaturamentoDiasEmAtraso;
    uint8_t ucUsarCodGradesDocumentosFiscais;
    uint32_t ulDataInicioCodGradesDocumentosFiscais;
    uint8_t cReservado[4036];
};
static_assert(RegistroGravado<REG_CF_CONFIGURACOES, 4096>);
static_assert(offsetof(REG_CF_CONFIGURACOES, ulDataInicioCodGradesDocumentosFiscais) == 56);

// CFCCONTR.DAT. Only the integrity check reads it.
struct REG_CF_CTRL_ATUALIZACAO {
    uint32_t ulDataAtualizacaoFilial;
    uint32_t ulHoraAtualizacaoFilial;
    uint8_t cReservado[504];
};
static_assert(RegistroGravado<REG_CF_CTRL_ATUALIZACAO, 512>);
static_assert(offsetof(REG_CF_CTRL_ATUALIZACAO, ulHoraAtualizacaoFilial) == 4);
