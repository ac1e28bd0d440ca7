#pragma once

#include "rules/CFTrataDados.h"

class CCFDadosMapaResumo;

// The entry of the daily summary's screen that a refusal points at.
namespace CampoTelaMapaResumo {
enum : uint16_t {
    Nenhum = 0,
    Filial = 1,
    EmissorECF = 2,
    COOReducaoZ = 3,
    COOInicial = 4,
    COOFinal = 5,
    DataMovimentacao = 6,
    DataEmissao = 7
};
}

// The rules of a daily summary. A printer has one for each day.
class CCFTrataDadosMapaResumo : public CCFTrataDados {
public:
    bool ValidarGravacao(const CCFDadosMapaResumo* mapa);

private:
    bool VerificaExistenciaMapa(const CCFDadosMapaResumo* mapa);
};
