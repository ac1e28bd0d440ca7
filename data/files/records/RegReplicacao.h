#pragma once

// The control files of a terminal's replica, in the replication folder and its transfer folder. Each holds one record,
// at position 0.

#include "data/files/records/RegistroGravado.h"

// CFCTRREP.DAT: who operates the replica and since when.
struct REG_CF_CONTROLE_REPLICADO {
    uint32_t ulPonteiroUsuario;
    uint32_t ulPonteiroFilial;
    uint32_t ulDataInicioOperacao;
    uint32_t ulHoraInicioOperacao;
    char szEmpresa[50];
    char szNumeroSerial[30];
    uint8_t ucChaveadoConexaoLocal;
    uint8_t cReservado1[53];
    [[gnu::packed]] uint32_t ulNumeroSessao;
    [[gnu::packed]] uint32_t ulDataSessaoAtual;
    uint8_t cReservado2[354];
};
static_assert(RegistroGravado<REG_CF_CONTROLE_REPLICADO, 512>);
static_assert(offsetof(REG_CF_CONTROLE_REPLICADO, ulNumeroSessao) == 150);
static_assert(offsetof(REG_CF_CONTROLE_REPLICADO, cReservado2) == 158);

// CFCTRTRF.BLQ: the transfer of the replica's movements that is under way.
struct REG_CF_CONTROLE_TRANSFERENCIA {
    uint32_t ulDataInicioOperacao;
    uint32_t ulHoraInicioOperacao;
    uint32_t ulFlagAtualizacao;
    int32_t hrResultado;
    char szNumeroSerial[30];
    uint8_t ucStatus;
    uint8_t cReservado[209];
};
static_assert(RegistroGravado<REG_CF_CONTROLE_TRANSFERENCIA, 256>);
static_assert(offsetof(REG_CF_CONTROLE_TRANSFERENCIA, ucStatus) == 46);
