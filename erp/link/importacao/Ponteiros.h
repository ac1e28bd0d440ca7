#pragma once

// The ERP speaks in its own keys, and the tables refer to one another by position. `importadas` are bits of
// FlagCadastro.

#include "base/ZQInicializador.h"

namespace Importacao {

// The tables that an import rewrites: the imported ones, and those that point at them.
uint32_t GetTabelasRegravadas(uint32_t importadas);

// Fills the positions in the work folder's copies of those tables; the others are read in the data folder. A key that
// no record has is no failure: its position stays as it was.
HRESULT AtualizaPonteirosECF(const CZQInicializador& dono, uint32_t importadas);

}  // namespace Importacao
