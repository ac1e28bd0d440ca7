#pragma once

#include <memory>

#include "data/access/CFBaseParaRotinas.h"

class CCFRelatorioBaseDlg;

// Opens the management reports by their kind. The caller starts it for a company, user and session, asks for one
// report with CriaRelatorio, and destroys it. Everything it meets is shown to the user.
class CCFRelatoriosStrategy : public CCFBaseParaRotinas {
public:
    enum RelatoriosECF : int {
        CuponsEmitidos = 1,
        MapaResumo = 2,
        ImpressaoMapaResumo = 3,
        LogCOO = 4,
        Totalizadores = 5,
        TrocaOperador = 6,
        TotalizadoresAliquotas = 7,
        TotalVendas = 8,
        TransacoesTEF = 9,
        PagamentosPorCupom = 10,
    };

    CCFRelatoriosStrategy() = default;
    CCFRelatoriosStrategy(const CCFRelatoriosStrategy&) = default;
    CCFRelatoriosStrategy& operator=(const CCFRelatoriosStrategy&) = default;
    ~CCFRelatoriosStrategy() override;

    // `imprimir` is false for the reports of the ERP's report tools, which need its local folder, and sends their
    // runs to the screen; true prints them. While the report's filter is kept, its dialog comes back after a Cancel.
    void CriaRelatorio(int tipo, bool imprimir);

private:
    static std::unique_ptr<CCFRelatorioBaseDlg> CriaDialogo(int tipo);
    // Non-zero when the report generator accepts the report; the dialog then holds its reference.
    int InicializaRelatorios(CCFRelatorioBaseDlg& dialogo);
};
