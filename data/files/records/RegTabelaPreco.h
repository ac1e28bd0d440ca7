/*
 * A table record names its items by first position and count, so the two files must be written in
 * step. The structs are the bytes on disk, and the asserts stop a change that would shift them.
 */
#pragma once

// Price tables, as imported from the ERP.

#include "data/files/records/RegistroGravado.h"

// CFTABPRE.DAT.
struct REG_CF_TABELA_PRECO {
    uint32_t ulPonteiroTalvoTabelaPreco;
    // With 100 here and a quantity of 3, the items are records 100, 101 and 102.
    uint32_t ulPonteiroItens;       // first of a run in CFTPRITM.DAT
    uint32_t ulDataValidadeLimite;  // last valid day
    uint32_t ulQuantidadeItens;
    char szCodigoTabelaPreco[12];
    char szNomeTabelaPreco[52];
    uint8_t cTipoProdutoServico;
    uint8_t cConsiderarIPI;
    uint8_t ucExcluido;
    // Fills bytes 83 to 87, so that the seal starts at 88.
    uint8_t cReservado[5];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_TABELA_PRECO, 120>);
static_assert(offsetof(REG_CF_TABELA_PRECO, szCodigoTabelaPreco) == 16);
static_assert(offsetof(REG_CF_TABELA_PRECO, ucExcluido) == 82);

// CFTPRITM.DAT.
struct REG_CF_TABELA_PRECO_ITEM {
    CURRENCY vPrecoVenda;
    CURRENCY vDescontoMaximo;
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPonteiroTalvoProdutoServico;
    // Only 16 bits wide, despite the prefix.
    uint16_t ulPonteiroTalvoItemGrade1;
    uint16_t ulPonteiroTalvoItemGrade2;
    uint16_t ulPonteiroTalvoItemGrade3;
    uint8_t cTipoProdutoServico;
    uint8_t cReservado[1];
};
static_assert(RegistroGravado<REG_CF_TABELA_PRECO_ITEM, 32>);
static_assert(offsetof(REG_CF_TABELA_PRECO_ITEM, cTipoProdutoServico) == 30);
