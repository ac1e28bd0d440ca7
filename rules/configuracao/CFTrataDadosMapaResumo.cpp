/*
 * Checks a printer's daily summary before it is saved. ValidarGravacao tests the required entries
 * one by one, then the order of the counters, and stops at the first refusal. Only when these hold
 * does it ask the database, through VerificaExistenciaMapa, whether the printer already has a
 * summary for that day.
 */
#include "rules/configuracao/CFTrataDadosMapaResumo.h"

#include "data/access/CFBufferDados.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/ContadoresECF.h"
#include "rules/configuracao/MsgConfiguracao.h"

namespace Campo = CampoTelaMapaResumo;

bool CCFTrataDadosMapaResumo::ValidarGravacao(const CCFDadosMapaResumo* mapa) {
    if (mapa->GetPonteiroFilial() == 0)
        return Recusa(Msg::FilialNaoInformada, Campo::Filial);
    if (mapa->GetPonteiroECF() == 0)
        return Recusa(Msg::CupomSemEmissorECF, Campo::EmissorECF);
    if (mapa->GetDataMovimentacao() == 0)
        return Recusa(Msg::MapaSemDataMovimentacao, Campo::DataMovimentacao);
    if (mapa->GetCOOReducaoZ() == 0)
        return Recusa(Msg::MapaSemCOOReducaoZ, Campo::COOReducaoZ);
    if (mapa->GetCOOInicial() == 0)
        return Recusa(Msg::MapaSemCOOInicial, Campo::COOInicial);
    if (mapa->GetCOOFinal() == 0)
        return Recusa(Msg::MapaSemCOOFinal, Campo::COOFinal);
    // The last COO is the first or one after it, as the printer counts: from its last on to 1 too.
    if (!ContadorSegue(ContadorECF::COO, mapa->GetCOOInicial(), mapa->GetCOOFinal()))
        return Recusa(Msg::COOInicialAposFinal, Campo::Nenhum);
    if (mapa->GetDataEmissao() == 0)
        return Recusa(Msg::DataEmissaoNaoInformada, Campo::DataEmissao);
    return VerificaExistenciaMapa(mapa);
}

// Relies on a printer and a date other than 0, which ValidarGravacao has tested by then.
bool CCFTrataDadosMapaResumo::VerificaExistenciaMapa(const CCFDadosMapaResumo* mapa) {
    // The same day at both ends limits the search to that one day.
    const _REG_CF_FILTRO_MAPA_RESUMOPS filtro{
        .ulPonteiroECF = mapa->GetPonteiroECF(),
        .ulDataInicial = mapa->GetDataMovimentacao(),
        .ulDataFinal = mapa->GetDataMovimentacao(),
    };
    CCFArray<CCFDadosMapaResumo> gravados;
    // A failed search stops the save as well, since a duplicate can't be ruled out; no refusal is
    // made here.
    if (Failed(GetConexoes()->BuscaMapaResumo(filtro, &gravados)))
        return false;
    // A summary that is saved again finds itself, so an equal composite key isn't a duplicate.
    if (!gravados.IsEmpty() && gravados[0].GetChaveCompostaMapaResumo() != mapa->GetChaveCompostaMapaResumo())
        return Recusa(Msg::MapaResumoJaExiste, Campo::DataMovimentacao);
    return true;
}
