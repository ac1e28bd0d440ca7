#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// What the period of a key is.
enum class ETipoChave : int32_t {
    Invalido = -1,
    Data = 0,  // yyyymmdd
    Mes = 1,   // yyyymm
};

// The table family that a key points into.
namespace ModuloChave {
inline constexpr uint16_t MapaResumo = 513;     // by day
inline constexpr uint16_t CupomFiscal = 514;    // by day
inline constexpr uint16_t Integracao = 515;     // by month
inline constexpr uint16_t TrocaOperador = 517;  // by day
inline constexpr uint16_t PVDAV = 518;          // by month
}  // namespace ModuloChave

// Names a record of a table that is split into period files with one 64-bit value. From the lowest bit: type (4 bits),
// module (10), position (24 by day, 30 by month) and period (the rest). The key 0 is no record. Nothing here fails: a
// key of an invalid type has period 0, position 0 and an empty text.
class CCFChaveComposta {
public:
    static constexpr uint64_t kInvalida = ~uint64_t{0};

    // 0 when period and position are both 0; kInvalida when a part does not fit its bits, since a cut part would name
    // another record.
    static uint64_t CreateChaveComposta(ETipoChave tipo, uint16_t modulo, uint64_t periodo, uint64_t posicao);

    static uint64_t DoCupomFiscal(uint32_t data, uint32_t posicao);
    static uint64_t DoMapaResumo(uint32_t data, uint32_t posicao);
    static uint64_t DaTrocaOperador(uint32_t data, uint32_t posicao);
    static uint64_t DaIntegracao(uint32_t anoMes, uint32_t posicao);
    static uint64_t DoPVDAV(uint32_t anoMes, uint32_t posicao);

    static ETipoChave GetTipo(uint64_t chave);
    static uint16_t GetModulo(uint64_t chave);
    static uint32_t GetPeriodo(uint64_t chave);
    static uint32_t GetPosicao(uint64_t chave);
    static void GetChaveComposta(uint64_t chave, ETipoChave& tipo, uint16_t& modulo, uint32_t& periodo,
                                 uint32_t& posicao);

    static bool EhValida(uint64_t chave);
    static bool EhZero(uint64_t chave);

    // Orders by period, then position; type and module take no part.
    static int ComparaChaveComposta(uint64_t a, uint64_t b);

    // "20120101-000001" or "201201-000010". The text holds no module, and the length of its period tells the type.
    static std::string ChaveCompostaToString(uint64_t chave);
    static uint64_t ChaveCompostaFromString(std::string_view texto, uint16_t modulo);

    // Posicao is _REG_CF_POSICAO_CUPOMPS, which is declared in a layer above.
    template <class Posicao>
    static void GetListaChaveCompostaFromCupomFiscal(uint32_t quantidade, const Posicao* posicoes, uint64_t* chaves) {
        std::transform(posicoes, posicoes + quantidade, chaves,
                       [](const Posicao& cupom) { return DoCupomFiscal(cupom.ulDataPosicao, cupom.ulPosicao); });
    }
};
