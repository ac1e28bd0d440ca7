#pragma once

// The parameters of the two tax files that the ERP writes. They have no data object.

#include "base/Tipos.h"

// The version of the SINTEGRA layout that is asked for.
inline constexpr uint16_t kCodigoConvenio5795 = 3;

// Which operations the file reports.
namespace NaturezaConvenio5795 {
enum : uint16_t { InterestaduaisComSubstituicao = 1, Interestaduais = 2, Todas = 3 };
}

namespace FinalidadeConvenio5795 {
enum : uint16_t { Normal = 1, RetificacaoTotal = 2, RetificacaoAditiva = 3, Desfazimento = 5 };
}

namespace PerfilCotepe0908 {
enum : uint8_t { A = 'A', B = 'B' };
}

namespace FinalidadeCotepe0908 {
enum : uint8_t { Original = 0, Substituto = 1 };
}

#pragma pack(push, 4)

// The SINTEGRA file (Convênio ICMS 57/95).
struct _REG_CF_PARAMETROS_CONVENIO_5795PS {
    uint32_t ulDataInicial;
    uint32_t ulDataFinal;
    uint32_t ulPonteiroFilial;
    uint16_t usCodigoConvenio;
    uint16_t usCodigoNatureza;    // NaturezaConvenio5795
    uint16_t usCodigoFinalidade;  // FinalidadeConvenio5795
    char szLaudo[12];             // number of the PAF-ECF evaluation report
    char cFiller[18];
};
static_assert(sizeof(_REG_CF_PARAMETROS_CONVENIO_5795PS) == 48);

// The SPED Fiscal file (Ato COTEPE/ICMS 09/08).
struct _REG_CF_PARAMETROS_COTEPE_0908PS {
    uint32_t ulDataInicial;
    uint32_t ulDataFinal;
    uint32_t ulPonteiroFilial;
    uint8_t ucPerfil;             // PerfilCotepe0908
    uint8_t ucFinalidadeArquivo;  // FinalidadeCotepe0908
    char szLaudo[12];
    char cFiller[22];
};
static_assert(sizeof(_REG_CF_PARAMETROS_COTEPE_0908PS) == 48);

#pragma pack(pop)
