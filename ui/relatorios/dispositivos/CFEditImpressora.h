#pragma once

#include <string>

#include "ui/framework/controles/consulta/CFEditConsulta.h"

// The path of a printer: typed by hand, which is accepted as it is, or chosen in the printer look-up. The description
// beside it repeats the path.
class CCFEditImpressora : public CCFEditConsulta {
public:
    void SetBuscaImpressorasServidor(bool servidor) { m_servidor = servidor; }
    bool GetBuscaImpressorasServidor() const { return m_servidor; }
    // The text is the caller's to set.
    void SetCaminhoImpressora(std::string_view caminho) { m_caminho = caminho; }

protected:
    void OnConsulta() override;
    bool Existe(const std::string& /*texto*/) override { return true; }
    std::string GetStaticText() override { return GetText(); }
    // Nothing is ever refused.
    void MandaMensagem() override {}

private:
    std::string m_caminho;
    bool m_servidor = false;
};
