#pragma once

// The older layouts of the tables that the ERP feeds. Their fields moved in long runs, so each layout is its bytes,
// and the moves from one to the next are tables of offsets (ConversaoConexaoTalvo.cpp). The current layouts are those
// of data/files/records.

#include <cstddef>
#include <cstdint>

#include "data/files/records/RegistroGravado.h"

#pragma pack(push, 1)

template <size_t kTamanho>
struct RegistroAntigo {
    uint8_t c[kTamanho];
};

// A layout that ends in a seal, which the conversion writes.
template <size_t kTamanho>
struct RegistroAntigoSelado {
    uint8_t c[kTamanho - 32];
    char szMD5[32];
};

// CFMARMOD.DAT, layout 1.
struct REG_CF_MARCA_MODELO_V1 {
    int64_t llPonteiroDescricao;  // in CFMARTXT.DAT
    uint32_t ulPonteiroTalvoMarcaModelo;
    uint8_t ucTipo;
    uint8_t ucExcluido;
    char szCodigo[26];
};
static_assert(RegistroGravado<REG_CF_MARCA_MODELO_V1, 40>);

using REG_CF_PRODUTO_SERVICO_V2 = RegistroAntigo<240>;
using REG_CF_PRODUTO_SERVICO_V3 = RegistroAntigoSelado<336>;  // also layout 4
using REG_CF_PRODUTO_SERVICO_V5 = RegistroAntigoSelado<384>;  // layout 6 is the current one
using REG_CF_EMISSOR_ECF_V2 = RegistroAntigo<240>;
using REG_CF_USUARIO_PERMISSAO_V2 = RegistroAntigo<256>;
using REG_CF_FORMA_PAGAMENTO_V2 = RegistroAntigo<128>;
using REG_CF_USUARIO_V3 = RegistroAntigo<128>;
using REG_CF_PRODUTO_SERVICO_CODIGO_V4 = RegistroAntigo<24>;
using REG_CF_EMPRESA_V5 = RegistroAntigo<512>;
using REG_CF_PRODUTO_SERVICO_INFO_FISCAL_V5 = RegistroAntigo<40>;
using REG_CF_FILIAL_V6 = RegistroAntigo<752>;
using REG_CF_PRODUTO_SERVICO_CHAVE_V6 = RegistroAntigo<16>;
using REG_CF_CLIENTE_V7 = RegistroAntigo<520>;
using REG_CF_SALDO_ESTOQUE_V7 = RegistroAntigoSelado<104>;  // also layouts 2 to 6
using REG_CF_SALDO_ESTOQUE_V8 = RegistroAntigoSelado<112>;
using REG_CF_CTRL_ESTOQUE_V8 = RegistroAntigo<24>;

static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO_V3, 336>);
static_assert(RegistroGravado<REG_CF_FILIAL_V6, 752>);
static_assert(RegistroGravado<REG_CF_SALDO_ESTOQUE_V8, 112>);

#pragma pack(pop)
