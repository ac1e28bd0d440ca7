#pragma once

#include <QCheckBox>

#include "data/records/maparesumo/ImpressaoMapaResumo.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/relatorios/CFRelatorioBaseDlg.h"

class CCFDadosMestreFilial;

// Prints a branch's daily summary on the numbered form, one map per day in date order. The branch's master record keeps
// the number and the day of the last map printed; a day is refused without a daily summary, the earliest skipped day is
// offered first, and an earlier day is printed again under the number that it had. The form is a PDF file, opened
// once printed.
class CCFImpressaoMapaResumoDlg : public CCFRelatorioBaseDlg {
public:
    CCFImpressaoMapaResumoDlg();

    std::string GetComponente() override { return "MAP"; }
    std::string GetTituloRelatorio() override { return "Mapa Resumo - Formulario"; }
    int32_t GetTipoLinhaSubordinada() override { return 0; }
    uint32_t GetPonteiroFilial() override { return m_filial.GetPosicao(); }
    // Also chooses the day and the number of the map.
    bool ValidaFiltro() override;
    void EmiteRelatorio() override { Emite(); }
    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    // False once a failure of the data was told.
    bool Emite();
    bool LeMestre(CCFDadosMestreFilial* mestre, uint16_t leitura, int32_t local);
    // Whether the branch has a daily summary of that day, in `tem`.
    bool TemMapaResumo(uint32_t dia, int32_t local, bool* tem);
    // Tells the failure of the call at `local` and gives false; the dialog stays open.
    bool Falha(HRESULT hr, int32_t local);

    CCFEditFilial m_filial;
    CCFEditData m_dia;
    QCheckBox m_listarPorMovimento;
    _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS m_controle{};
};
