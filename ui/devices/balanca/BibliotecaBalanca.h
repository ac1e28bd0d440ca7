#pragma once

// The entry points of PXSCALE, the scale maker's library, loaded from the installation's folder. Its texts are
// Windows-1252.

#include <cstddef>
#include <cstdint>

#include "base/Tipos.h"

// The protocols that the library speaks; their display names are the library's.
enum class EModeloBalanca : uint32_t { Nenhum = 0, Protocolo1 = 1, Protocolo2 = 2 };

// Filled with zeros by the caller before use.
struct REG_PXSCALE_CONFIGURACOES {
    uint32_t ulModelo;  // EModeloBalanca; 0 when no scale is configured
    uint32_t ulBitsPorSegundo;
    uint16_t usBitsDeDados;
    int16_t sParidade;      // 0 .. 4: none, odd, even, mark, space; negative when not chosen
    int16_t sBitsDeParada;  // 0 .. 2: one, one and a half, two; negative when not chosen
    uint16_t usTimeout;     // milliseconds
    uint8_t cReservado1[2];
    uint8_t ucUtiliza;  // 1 when ulModelo is not 0
    uint8_t ucPorta;    // 1 for the port "COM1"
    uint8_t cReservado2[20];
};
static_assert(sizeof(REG_PXSCALE_CONFIGURACOES) == 40 && offsetof(REG_PXSCALE_CONFIGURACOES, ucUtiliza) == 18);

inline constexpr uint8_t kLeituraEmValor = 2;

struct REG_PXSCALE_LEITURA {
    CURRENCY vValor;
    uint8_t ucTipoValor;  // kLeituraEmValor: vValor is an amount of money, the scale priced the item; else a weight
    uint8_t cReservado[7];
};
static_assert(sizeof(REG_PXSCALE_LEITURA) == 16);

// One connection to the configured scale. Every call but Release answers false on failure and leaves the message
// number in GetCodigoUltimoErro. Not thread-safe.
class IConexaoBalanca {
public:
    virtual bool InstanciaBalanca() = 0;
    virtual bool LiberaBalanca() = 0;
    virtual bool FazLeitura(REG_PXSCALE_LEITURA* leitura) = 0;
    virtual bool GetConfiguracoes(REG_PXSCALE_CONFIGURACOES* configuracoes) = 0;
    virtual bool SetConfiguracoes(const REG_PXSCALE_CONFIGURACOES* configuracoes) = 0;
    virtual uint32_t GetCodigoUltimoErro() = 0;
    // Closes the port, if open, and frees the object.
    virtual void Release() = 0;

protected:
    ~IConexaoBalanca() = default;
};

// Exported as "PXSCALE_CriaConexao". Null when it cannot be made.
using FuncaoCriaConexaoBalanca = IConexaoBalanca*();
// Exported as "PXSCALE_NomeBalanca": the zero-terminated display name of a model, cut to the size; false for a model
// that the library does not know.
using FuncaoNomeBalanca = bool(uint32_t modelo, char* nome, uint32_t tamanho);
