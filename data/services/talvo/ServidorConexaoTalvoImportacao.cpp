/*
 * Starts the import of records from the ERP, refused on the local base, and sends the ERP the
 * details of a fiscal printer.
 */
#include "data/access/MsgAcesso.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"
#include "erp/link/CFAtualizaDadosTalvo.h"
#include "erp/records/RegistrosLigacao.h"

HRESULT CServidorConexaoTalvo::AtualizaDados(_REG_CF_RETORNO_ERROPS* erro, uint32_t cadastros) {
    if (GetBaseLocal())
        return Falha(Msg::ProibidoNaBaseLocal);
    CCFAtualizaDadosTalvo importacao;
    CF_RETORNA_SE_FALHA(importacao.Inicializa(GetDadosInicializa()));
    CCFDadosErro motivo;
    const HRESULT hr = importacao.AtualizaDados(cadastros, &motivo);
    // The caller's record is left alone on success, and always carries the failure otherwise.
    if (Failed(hr)) {
        motivo.CopiarPara(erro);
        // A failure code already in the copied reason is kept. Only when there is none does the
        // call's own result take its place.
        if (!Failed(erro->hr))
            erro->hr = hr;
    }
    return hr;
}

HRESULT CServidorConexaoTalvo::GravaInformacoesECF(const _REG_CF_EMISSOR_ECFPS& emissor) {
    CCFAtualizaDadosTalvo importacao;
    CF_RETORNA_SE_FALHA(importacao.Inicializa(GetDadosInicializa()));
    return importacao.GravaEmissorECF(emissor, ModoGravacaoECF::Informacoes);
}
