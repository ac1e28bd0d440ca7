#pragma once

#include <QListWidget>
#include <string>

#include "data/records/integracao/PedidoIntegracao.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// Lists the errors of an integration run, one line per message in alphabetical order, and saves the lines to a text
// file in the company's folder of electronic files. It borrows the list, which must outlive it.
class CCFErroIntegracaoDlg : public CCFDialogEx {
public:
    CCFErroIntegracaoDlg();

    void SetListaErros(_REG_CF_LISTA_INTEGRACAO_ERROPS* lista) { m_lista = lista; }
    _REG_CF_LISTA_INTEGRACAO_ERROPS* GetListaErros() const { return m_lista; }

    void OnGravar();

protected:
    bool OnInitDialog() override;

private:
    void CarregarListaErros();
    // False when the file could not be written whole; `path` gets the file's full path.
    bool Gravar(std::string& path);

    QListWidget m_erros;
    _REG_CF_LISTA_INTEGRACAO_ERROPS* m_lista = nullptr;
};
