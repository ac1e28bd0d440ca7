#pragma once

#include <QLabel>

#include "ui/admin/sincronizacao/CFGridMonitoramentoSincronizacao.h"
#include "ui/admin/sincronizacao/CFTreeCaixas.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CFDialogEx.h"

class CCFDadosMonitoramentoSincronizacao;

// Shows, for the terminal chosen in the tree, when its local base last took each group of registers from the server.
// It only reads; a failed read of the synchronisations is fatal.
class CCFMonitoramentoSincronizacaoDlg : public CCFDialogEx {
public:
    CCFMonitoramentoSincronizacaoDlg();

    void OnSelChanged();

protected:
    bool OnInitDialog() override;

private:
    void SetDados(const CCFDadosMonitoramentoSincronizacao* dados);
    void Limpar();
    void SetDataHoraUltimaSincronizacao(uint32_t data, uint32_t hora);
    void SetDataUltimoMapaResumo(uint32_t data);
    void SetAnchors();

    CCFTreeCaixas m_tree;
    CCFEditFilial m_filial;
    CCFEdit m_municipio, m_uf;
    CCFEditECF m_ecf;
    CCFEditValor m_caixa{0, 9};
    CCFEdit m_serial;
    CCFGridMonitoramentoSincronizacao m_grid;
    QLabel m_dataSincronizacao, m_horaSincronizacao, m_dataMapaResumo;
};
