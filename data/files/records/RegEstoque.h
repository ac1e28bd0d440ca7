#pragma once

// Stock control and balances.

#include "data/files/records/RegistroGravado.h"

// CFCTRES.DAT: one per branch. Its record number names the branch's balance file: record 7 has CFSLDES0007.DAT.
struct REG_CF_CTRL_ESTOQUE {
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroECFAtualizacao;
    uint32_t ulPonteiroECFReducaoZ;
    uint32_t ulNumeroCOOAtualizacao;
    uint32_t ulNumeroCOOReducaoZ;
    uint32_t ulDataAtualizacao;
    uint32_t ulHoraAtualizacao;
    uint32_t ulDataReducaoZ;
    uint32_t ulHoraReducaoZ;
    uint32_t ulMesAnoEnvioEstoque;  // of the last stock report sent to the tax office
    uint16_t usPonteiroTalvoFilial;
    uint8_t cReservado[6];
};
static_assert(RegistroGravado<REG_CF_CTRL_ESTOQUE, 48>);
static_assert(offsetof(REG_CF_CTRL_ESTOQUE, usPonteiroTalvoFilial) == 40);

// CFSLDESnnnn.DAT: one per product key.
struct REG_CF_SALDO_ESTOQUE {
    CURRENCY vQuantidadeInicial;  // when the file was started
    CURRENCY vQuantidadeAtual;
    CURRENCY vQuantidadeDisponivel;
    CURRENCY vQuantidadeBaixada;          // sold since the last import
    CURRENCY vQuantidadePreBaixada;       // held by pre-sales and DAVs
    CURRENCY vQuantidadePreBaixadaTalvo;  // held in the ERP
    CURRENCY vCustoMedio;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroProdutoServicoChave;
    uint16_t usPonteiroTalvoFilial;
    [[gnu::packed]] uint32_t ulPonteiroTalvoProduto;
    uint16_t usPonteiroTalvoItemGrade1;
    uint16_t usPonteiroTalvoItemGrade2;
    uint16_t usPonteiroTalvoItemGrade3;
    uint8_t cReservado[12];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_SALDO_ESTOQUE, 120>);
static_assert(offsetof(REG_CF_SALDO_ESTOQUE, ulPonteiroTalvoProduto) == 66);
static_assert(offsetof(REG_CF_SALDO_ESTOQUE, usPonteiroTalvoItemGrade3) == 74);
