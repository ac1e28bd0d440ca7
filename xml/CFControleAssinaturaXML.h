#pragma once

#include "data/access/CFBaseParaRotinas.h"
#include "data/records/empresa/CFDadosCertificado.h"
#include "platform/Library.h"

class CCFDadosErro;

// Signs XML files with a branch's certificate, through the outside library PXSELO. A missing library shows only at
// the first signing.
class CCFControleAssinaturaXML : public CCFBaseParaRotinas {
public:
    // The certificate is read again at the next signing.
    void SetPonteiroFilial(uint32_t filial);
    HRESULT BuscaDadosCertificado();

    // The target may be the source. A negative result is also left in GetDadosErro.
    HRESULT AssinarXML(std::string_view origem, std::string_view destino, std::string_view elemento);
    CCFDadosErro* GetDadosErro();

private:
    HRESULT OnInicializa() override;
    HRESULT OnFinaliza() override;
    HRESULT Falhou(HRESULT hr, NumeroMensagem mensagem = 0);

    uint32_t m_filial = 0;
    CCFDadosCertificado m_certificado;
    platform::Library m_biblioteca;
};
