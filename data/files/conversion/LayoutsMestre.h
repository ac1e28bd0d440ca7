#pragma once

// The older layouts of the master files, as far as the conversion reads them. The branch settings changed so often
// that their history is a table of offsets (ConversaoMestre.cpp); here is only each layout's size.

#include <cstddef>

#include "data/files/records/RegAtalho.h"
#include "data/files/records/RegMestre.h"
#include "data/files/records/RegOperacao.h"

#pragma pack(push, 1)

// CFMESFIL.DAT of a layout: its bytes by the history table, ending in the seal.
template <size_t kTamanho>
struct REG_CF_MESTRE_FILIAL_ANTIGO {
    uint8_t cCampos[kTamanho - 32];
    char szMD5[32];
};
using REG_CF_MESTRE_FILIAL_V2 = REG_CF_MESTRE_FILIAL_ANTIGO<256>;  // also layouts 3 to 5
using REG_CF_MESTRE_FILIAL_V6 = REG_CF_MESTRE_FILIAL_ANTIGO<264>;
using REG_CF_MESTRE_FILIAL_V7 = REG_CF_MESTRE_FILIAL_ANTIGO<272>;  // also layout 8, the current one
static_assert(RegistroGravado<REG_CF_MESTRE_FILIAL_V2, 256>);
static_assert(RegistroGravado<REG_CF_MESTRE_FILIAL_V6, 264>);
static_assert(RegistroGravado<REG_CF_MESTRE_FILIAL_V7, sizeof(REG_CF_MESTRE_FILIAL)>);

// CFCTRECF.DAT, layouts 2 to 6.
struct REG_CF_CTRL_EMISSOR_ECF_V6 {
    uint32_t ulDataUltimoLogCOO;
    uint32_t ulPosicaoUltimoLogCOO;
    char szNumeroSerial[30];
    uint8_t cReservado[2];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CTRL_EMISSOR_ECF_V6, 72>);

#pragma pack(pop)
