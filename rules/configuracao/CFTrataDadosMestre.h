#pragma once

#include "rules/CFTrataDados.h"

class CCFDadosMestre;
class CCFDadosParametrosIntegracaoZafirela;

// The entry of the company's settings that a refusal points at.
namespace CampoTelaMestre {
enum : uint16_t {
    Nenhum = 0,
    InicioHorarioVerao = 1,
    TerminoHorarioVerao = 2,
    TipoLimiteDesconto = 3,
    LimiteDesconto = 4,
    CondicaoCancelamentoPV = 9,
    FormaCancelamentoPV = 10,
    DigitosCodigoBalanca = 11,
    DigitosInformacaoBalanca = 12,
    DecimaisBalanca = 13,
    MinutosAtualizacao = 14,
    CadastrosAtualizacao = 15,
    DiretorioIntranet = 16,
};
}

// The rules of the company's settings.
class CCFTrataDadosMestre : public CCFTrataDados {
public:
    // Also clears the interval and the registers of an automatic update that is off.
    bool VerificaDadosMestre(CCFDadosMestre* mestre);
    bool VerificaDadosIntegracaoZafirela(const CCFDadosParametrosIntegracaoZafirela* parametros);

private:
    bool VerificaHorarioVerao(const CCFDadosMestre& mestre);
    bool VerificaDescontosEPreVenda(const CCFDadosMestre& mestre);
    bool VerificaPagamentoCancelamentoPV(const CCFDadosMestre& mestre);
    bool VerificaBalanca(const CCFDadosMestre& mestre);
    bool VerificaAtualizacaoAutomatica(CCFDadosMestre& mestre);
};
