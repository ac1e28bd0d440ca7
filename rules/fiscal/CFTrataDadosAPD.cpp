/*
 * Loads and records what was last sent to the tax office for a selected printer; GravaPendencias
 * relies on SetPonteiroECF having selected one.
 */
#include "rules/fiscal/CFTrataDadosAPD.h"

#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"

void CCFTrataDadosAPD::LimpaDados() {
    m_emissor.Limpar();
    m_periodoEstoque = {};
    m_crz = 0;
}

HRESULT CCFTrataDadosAPD::SetPonteiroECF(uint32_t ulPonteiroECF) {
    // Cleared before reading, so a failure cannot leave values of the previous printer. The
    // printer comes first because its branch and serial number are the keys of the other reads.
    LimpaDados();
    CF_RETORNA_SE_FALHA(GetConexoes()->LeEmissorECF(ulPonteiroECF, &m_emissor, LeituraCadastro::Cabecalho));
    CCFDadosCtrlEstoque controle;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeCtrlEstoque(m_emissor.GetPonteiroFilial(), &controle));
    m_periodoEstoque = CCFDataEx(controle.GetMesAnoEnvioEstoque());
    return GetConexoes()->LeCRZEnvioFisco(m_emissor.GetNumeroSerial(), &m_crz);
}

HRESULT CCFTrataDadosAPD::GravaPendencias(CCFDataEx periodo, uint32_t crz) {
    CF_RETORNA_SE_FALHA(ComRecusa(GetConexoes()->AtualizaMesAnoEstoqueEnvioFisco(
        m_emissor.GetPonteiroFilial(), periodo.GetData(), /*ignorarAnterior=*/true)));
    CF_RETORNA_SE_FALHA(
        GetConexoes()->AtualizaCRZEnvioFisco(m_emissor.GetNumeroSerial(), crz, /*ignorarAnterior=*/true));
    // The pointer is passed by value, so it survives the clearing of m_emissor inside the call.
    return SetPonteiroECF(m_emissor.GetPonteiroECF());
}
