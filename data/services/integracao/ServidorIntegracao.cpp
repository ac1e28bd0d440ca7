// Start and end, and the small questions of the ERP.

#include "data/services/integracao/ServidorIntegracao.h"

#include "base/dates/CFDataEx.h"
#include "base/settings/CFAcessoRegistry.h"
#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/services/integracao/PonteirosTalvo.h"

// Ties the life of the ERP link to that of the service: the base class starts first and the link
// second, and the link is unloaded before the base class ends. A link that does not start fails
// the service's start with the link's own result. The import and the MD5 question work on the
// service's connection and do not use the link object themselves.
HRESULT CServidorIntegracao::OnInicializa() {
    CF_RETORNA_SE_FALHA(CServidor::OnInicializa());
    CCFDadosErro erro;
    return m_talvo.Inicializa(GetDadosInicializa(), &erro) ? S_OK : erro.GetHr();
}

HRESULT CServidorIntegracao::OnFinaliza() {
    m_talvo.DescarregaDll();
    return CServidor::OnFinaliza();
}

HRESULT CServidorIntegracao::Prepara(CCFBaseParaRotinas& rotina) {
    rotina.SetConexoes(GetConexoes());
    return rotina.Inicializa(GetDadosInicializa());
}

HRESULT CServidorIntegracao::ImportarDadosTalvo() {
    CCFDadosMestre dados;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeMestre(&dados));
    const _REG_CF_MESTREPS& mestre = dados.GetDados();
    if (!mestre.ucHabilitaAtualizacaoAutomaticaTalvo)
        return S_OK;
    const CCFDataEx ultima(mestre.ulDataUltimaAtualizacaoAutomaticaTalvo,
                           mestre.ulHoraUltimaAtualizacaoAutomaticaTalvo);
    // A last date of 0 lets the import run at once. With an interval of 30, an import made 30
    // minutes ago still holds the next one back, and one made 31 minutes ago does not.
    if (ultima.GetData() != 0 &&
        CCFDataEx::Agora().DiferencaMinutos(ultima) <= mestre.usMinutosEntreAtualizaAutomaticaTalvo)
        return S_OK;
    CF_RETORNA_SE_FALHA(GetConexoes()->AtualizarBaseDados(mestre.ulFlagAtualizacaoAutomaticaTalvo));
    // Without the stamp the import only runs again sooner.
    GetConexoes()->GravaDataAtualizacoes(mestre.ulFlagAtualizacaoAutomaticaTalvo | FlagCadastro::AtualizacaoAutomatica);
    return S_OK;
}

HRESULT CServidorIntegracao::BuscaMD5(uint32_t filialTalvo, REG_DF_INFO* info) {
    *info = {};
    uint32_t filial = 0;
    CF_RETORNA_SE_FALHA(CPonteirosTalvo(*GetConexoes()).GetPonteiroFilialCF(filialTalvo, filial));
    // An unknown branch is no failure: it gives S_OK with PossuiMD5 left at 0.
    if (filial != 0) {
        GravaCampo(info->MD5, CCFAcessoRegistry::GetIdentificacaoPAF());
        info->PossuiMD5 = 1;
    }
    return S_OK;
}
