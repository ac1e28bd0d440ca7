/*
 * Turns the kind, sequence number and rate of a totaliser into the code that the tax files use.
 * The numbering argument matters only to exemption, non-incidence and substitution.
 */
#include "data/records/maparesumo/CFDadosMapaResumoTotalizador.h"

#include "base/text/Formata.h"

std::string CCFDadosMapaResumoTotalizador::Codigo(NumeracaoTotalizador numeracao) const {
    using namespace TipoTotalizador;
    // For sequence 2, PelaSequencia gives "I2" and Fixa gives "I1"; under Fixa several totalisers
    // of one kind therefore share a code.
    const int numero = numeracao == NumeracaoTotalizador::Fixa ? 1 : GetSequencia();
    // The rate in hundredths of a per cent: 18.00 / 0.01 is 1800, and 7.00 gives 700, which is
    // padded to "0700".
    const int64_t centesimos = GetAliquota() / 0.01_cy;
    switch (GetTipo()) {
        case OperacaoNaoFiscal: return "OPNF";
        case DescontoNaoFiscal: return "DO";
        case AcrescimoNaoFiscal: return "AO";
        case CancelamentoNaoFiscal: return "Can-O";
        // Uses the sequence itself, not numero, so that two rates keep different prefixes even
        // under Fixa.
        case AliquotaICMS: return Formata("%02dT%04d", GetSequencia(), centesimos);
        case IsencaoICMS: return Formata("I%d", numero);
        case NaoIncidenciaICMS: return Formata("N%d", numero);
        case SubstituicaoICMS: return Formata("F%d", numero);
        case DescontoICMS: return "DT";
        case AcrescimoICMS: return "AT";
        case CancelamentoICMS: return "Can-T";
        case AliquotaISSQN: return Formata("%02dS%04d", GetSequencia(), centesimos);
        case IsencaoISSQN: return Formata("IS%d", numero);
        case NaoIncidenciaISSQN: return Formata("NS%d", numero);
        case SubstituicaoISSQN: return Formata("FS%d", numero);
        case DescontoISSQN: return "DS";
        case AcrescimoISSQN: return "AS";
        case CancelamentoISSQN: return "Can-S";
        default: return {};
    }
}
