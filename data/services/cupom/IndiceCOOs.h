#pragma once

#include <cstdint>
#include <vector>

#include "data/files/Tabelas.h"
#include "data/records/mestre/ContadoresECF.h"

// Where each coupon that a printer numbered lies, over all the days of a data folder (CFIDXCOO.DAT), so that a COO
// that the printer gave on another day is found at the cost of a look-up in memory, whatever the number of days.
//
// The file grows with every coupon that the coupon service appends, within the coupon's operation, so that an undone
// coupon takes its entry with it. When it has never been built (a folder of an earlier version, or the file removed),
// it is built from the day files at its first use. The entries are kept in the process's memory and read again from
// the file when it is not as this module left it; a place that an entry names may be stale, so the caller reads the
// coupon back before deciding anything. The caller holds the coupons' lock; the table's folder is the coupons'.
namespace IndiceCOOs {

// A printer's COO counter starts again at 1 after this.
inline constexpr uint32_t kUltimoCOO = UltimoDoContador(ContadorECF::COO);

struct Achado {
    uint32_t dia;
    uint32_t posicao;
    // The printer has given, on later days, a COO half a round away from this one and a COO below it or its
    // counter's last: the counter has come round since, and the coupon of that day is of an earlier turn.
    bool deVoltaAnterior;
};

// The places of the printer's coupons of this COO.
[[nodiscard]] HRESULT Procura(CCFArqBufferIndiceCOO& indice, uint32_t emissorECF, uint32_t coo,
                              std::vector<Achado>& achados);

// Notes a coupon just appended to its day file.
[[nodiscard]] HRESULT Acrescenta(CCFArqBufferIndiceCOO& indice, uint32_t emissorECF, uint32_t coo, uint32_t dia,
                                 uint32_t posicao);

// The coupon of a day file at a position, read with no file created; false when the day or the record is not there.
[[nodiscard]] HRESULT LeCupom(const CCFArqBuffer& tabela, uint32_t dia, uint32_t posicao, REG_CF_CUPOM& reg,
                              bool& existe);

}  // namespace IndiceCOOs
