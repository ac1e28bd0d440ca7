#include "data/services/ServidorDocumentos.h"

#include "data/access/CFBufferDados.h"
#include "data/records/CFArray.h"
#include "data/records/empresa/CFDadosFilial.h"

HRESULT CServidorDocumentos::OnInicializa() {
    CF_RETORNA_SE_FALHA(CServidor::OnInicializa());
    m_filiais.clear();
    CCFArray<CCFDadosFilial> filiais;
    if (const HRESULT hr = GetConexoes()->BuscaFiliais({}, &filiais); Failed(hr)) {
        // Nobody ends a service that did not start, and the next start may be for another user.
        CServidor::OnFinaliza();
        return hr;
    }
    for (const CCFDadosFilial& filial : filiais)
        m_filiais.insert(filial.GetPonteiroFilial());
    return S_OK;
}
