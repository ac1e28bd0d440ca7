#pragma once

#include <cstdint>

// What the reads of the master service fill in besides the record itself, as sets of bits.

namespace LeituraMestreFilial {
enum : uint16_t { Basica = 1, LimitesDesconto = 2 };
}

namespace LeituraTrocaOperador {
enum : uint16_t { Basica = 1, Pagamentos = 2 };
}

namespace LeituraExportacao {
enum : uint16_t { Basica = 1, Campos = 2, Categorias = 4, Completa = Basica | Campos | Categorias };
}
