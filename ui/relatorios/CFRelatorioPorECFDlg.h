#pragma once

#include <QCheckBox>

#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/relatorios/CFRelatorioBaseDlg.h"

// The filter of a report by period, branch and fiscal printer, with the keep-filter box. OK fills the report's filter,
// checks it, runs the report and closes, unless the keep-filter box is ticked: then it stays open for another run.
class CCFRelatorioPorECFDlg : public CCFRelatorioBaseDlg {
public:
    explicit CCFRelatorioPorECFDlg(std::string_view titulo,
                                   std::string_view legendaManterFiltro = "&Manter filtro ativado");

    uint32_t GetPonteiroFilial() override { return m_filial.GetPosicao(); }
    // The final date before the initial one: warning, and the focus on the initial date.
    bool ValidaFiltro() override;
    void OnOK() override;

protected:
    bool OnInitDialog() override;

    // Lays the dialog out, with the report's own controls after the printer; each report's constructor calls it once.
    void MontaFiltro(ItemLayout extras = Coluna({}), std::string_view periodo = "Período");
    // Clears the report's filter and sets its fields from the controls.
    virtual void PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial, uint32_t ecf) = 0;
    // Shows a warning of the filter and puts the focus on that control.
    static bool Recusa(NumeroMensagem mensagem, QWidget& foco);
    // Clears a filter and sets the period, branch and printer that most reports' filters share under these names.
    template <class Filtro>
    static void PreencheFiltroPorECF(Filtro& filtro, uint32_t dataInicial, uint32_t dataFinal, uint32_t filial,
                                     uint32_t ecf) {
        filtro.Limpar();
        filtro.SetDataInicial(dataInicial);
        filtro.SetDataFinal(dataFinal);
        filtro.SetPonteiroFilial(filial);
        filtro.SetPonteiroEmissorECF(ecf);
    }

    CCFEditData m_dataInicial;
    CCFEditData m_dataFinal;

private:
    // Another branch makes the chosen printer meaningless.
    void OnSaidaFilial();

    CCFEditFilial m_filial;
    CCFEditECF m_ecf;
    QCheckBox m_manterFiltro;
    uint32_t m_ultimaFilial = 0;
};
