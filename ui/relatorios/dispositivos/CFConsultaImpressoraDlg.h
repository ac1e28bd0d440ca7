#pragma once

#include <QTreeWidget>
#include <string>

#include "ui/framework/dialogo/CFDialogEx.h"

// The printers of this machine or, with the server flag, of the data server's machine, by name and path. Set the path
// to preselect and the flag before DoModal; on IDOK the path and the name are the chosen printer's.
class CCFConsultaImpressoraDlg : public CCFDialogEx {
public:
    CCFConsultaImpressoraDlg();

    void SetCaminho(std::string_view caminho) { m_caminho = caminho; }
    std::string GetCaminho() const { return m_caminho; }
    std::string GetNomeImpressora() const { return m_nome; }
    void SetBuscaImpressorasServidor(bool servidor) { m_servidor = servidor; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    std::string m_caminho;
    std::string m_nome;
    QTreeWidget m_lista;
    bool m_servidor = false;
};
