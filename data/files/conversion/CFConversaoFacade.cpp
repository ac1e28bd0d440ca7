#include "data/files/conversion/CFConversaoFacade.h"

#include "data/files/ArquivoVersao.h"
#include "data/files/MsgArquivos.h"
#include "data/files/Tabelas.h"
#include "data/records/mestre/CFDadosInfVersao.h"

HRESULT CCFConversaoFacade::LeVersao(_REG_CF_INF_VERSAOPS& informacao) {
    informacao = {};
    CCFArqBufferMestre tabela(*this, m_local);
    REG_CF_VERSAO versao;
    CF_RETORNA_SE_FALHA(LeArquivoVersao(tabela, versao));
    informacao.usVersaoBaseDados = versao.usVersaoECF;

    const SituacaoVersao situacao = ComparaVersao(versao);
    if (situacao == SituacaoVersao::MaisNova)
        return Falha(Msg::VersaoIncompativel);
    informacao.ucNecessitaConversao = situacao == SituacaoVersao::Antiga;
    if (situacao == SituacaoVersao::Antiga || versao.usVersaoECF == kVersaoAtual.usVersaoECF)
        return S_OK;

    // Every service makes this check as it starts, so several may get here together.
    CF_RETORNA_SE_FALHA(tabela.Marcar(CF_MARCA_MESTRE, "CCFConversaoFacade::LeVersao"));
    return GravaVersaoECF(tabela);
}
