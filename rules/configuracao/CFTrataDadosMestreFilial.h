#pragma once

#include "rules/CFTrataDados.h"

class CCFDadosLimiteDesconto;
class CCFDadosMestreFilial;

// The entry of a branch's settings that a refusal points at.
namespace CampoTelaMestreFilial {
enum : uint16_t {
    Filial = 1,
    TabPrecoProduto = 2,
    TabPrecoServico = 3,
    CondicaoPagto = 4,
    FormaPagto = 5,
    TipoLimiteDesconto = 6,
    LimiteDesconto = 7,
    HabilitarAtualizacao = 8,
    MinutosAtualizacao = 9,
    Usuario = 10,
};
}

// The rules of a branch's settings, and of each user's discount limit in it.
class CCFTrataDadosMestreFilial : public CCFTrataDados {
public:
    bool VerificaDadosMestreFilial(const CCFDadosMestreFilial* mestreFilial);
    bool VerificaDadosLimiteDesconto(const CCFDadosLimiteDesconto* limite);

private:
    bool VerificaValoresDiferenciados(const CCFDadosMestreFilial& filial);
};
