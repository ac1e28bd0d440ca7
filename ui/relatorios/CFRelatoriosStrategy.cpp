/*
 * Creates the dialog for a report kind, registers the report with the generator when it is not for
 * printing, and shows the dialog, again if its filter is kept. One dialog object serves all the
 * rounds of a call and is destroyed when CriaRelatorio returns. Failures the user can act on show
 * a warning and end the call, while a failed generator call goes to ErroFatal.
 */
#include "ui/relatorios/CFRelatoriosStrategy.h"

#include "base/settings/Paths.h"
#include "data/access/CFBufferDados.h"
#include "erp/records/CFDFDadosRelatorio.h"
#include "ui/relatorios/MsgRelatorios.h"
#include "ui/relatorios/ecf/CFImpressaoMapaResumoDlg.h"
#include "ui/relatorios/ecf/CFRelatorioLogCOODlg.h"
#include "ui/relatorios/ecf/CFRelatorioMapaResumoDlg.h"
#include "ui/relatorios/ecf/CFRelatorioTotalizadoresAliquotasDlg.h"
#include "ui/relatorios/ecf/CFRelatorioTotalizadoresDlg.h"
#include "ui/relatorios/ecf/CFRelatorioTrocaOperadorDlg.h"
#include "ui/relatorios/vendas/CFRelatorioCuponsEmitidosDlg.h"
#include "ui/relatorios/vendas/CFRelatorioPagamentosPorCupomDlg.h"
#include "ui/relatorios/vendas/CFRelatorioTotalVendasDlg.h"
#include "ui/relatorios/vendas/CFRelatorioTransacoesTEFDlg.h"

namespace {

constexpr int32_t kLocalInicializaRelatorio = 408671;

}  // namespace

CCFRelatoriosStrategy::~CCFRelatoriosStrategy() {
    Finaliza();
}

// The caller owns the dialog. A kind outside the enum gives null, which CriaRelatorio turns into a
// warning.
std::unique_ptr<CCFRelatorioBaseDlg> CCFRelatoriosStrategy::CriaDialogo(int tipo) {
    switch (tipo) {
        case CuponsEmitidos: return std::make_unique<CCFRelatorioCuponsEmitidosDlg>();
        case MapaResumo: return std::make_unique<CCFRelatorioMapaResumoDlg>();
        case ImpressaoMapaResumo: return std::make_unique<CCFImpressaoMapaResumoDlg>();
        case LogCOO: return std::make_unique<CCFRelatorioLogCOODlg>();
        case Totalizadores: return std::make_unique<CCFRelatorioTotalizadoresDlg>();
        case TrocaOperador: return std::make_unique<CCFRelatorioTrocaOperadorDlg>();
        case TotalizadoresAliquotas: return std::make_unique<CCFRelatorioTotalizadoresAliquotasDlg>();
        case TotalVendas: return std::make_unique<CCFRelatorioTotalVendasDlg>();
        case TransacoesTEF: return std::make_unique<CCFRelatorioTransacoesTEFDlg>();
        case PagamentosPorCupom: return std::make_unique<CCFRelatorioPagamentosPorCupomDlg>();
        default: return nullptr;
    }
}

void CCFRelatoriosStrategy::CriaRelatorio(int tipo, bool imprimir) {
    // Only the reports that are not printed depend on the local folder, so printing goes on
    // without it.
    if (!imprimir && GetPathLocalTalvo().empty()) {
        ExibeMensagem(Msg::PastaTalvoNaoConfigurada, kCaixaAviso);
        return;
    }
    const std::unique_ptr<CCFRelatorioBaseDlg> dialogo = CriaDialogo(tipo);
    if (!dialogo) {
        ExibeMensagem(Msg::RelatorioNaoDisponivel, kCaixaAviso);
        return;
    }
    dialogo->SetImprimir(imprimir);
    for (;;) {
        // Repeated in each round, so the dialog gets a reference from the generator before every
        // showing. A zero answer ends the call without showing the dialog.
        if (!imprimir && InicializaRelatorios(*dialogo) == 0)
            return;
        dialogo->SetConexoes(GetConexoes());
        // Any result but Cancel ends the call.
        if (dialogo->InicializaDlg(GetEmpresa(), GetUsuario(), GetNumeroSessao(), false) != IDCANCEL)
            return;
        // Reads the stored setting, not the check box. Since a click on the box is stored at once,
        // clearing it and then cancelling leaves the loop.
        if (dialogo->GetManterFiltroAtivado() <= 0)
            return;
    }
}

// The same record carries the request out and the answer back: the fields set here describe the
// report, and the reference and return code are read from it after the call.
int CCFRelatoriosStrategy::InicializaRelatorios(CCFRelatorioBaseDlg& dialogo) {
    CCFDFDadosRelatorioInicializao dados;
    dados.SetTipoLinhaSubordinada(dialogo.GetTipoLinhaSubordinada());
    dados.SetEmpresa(GetEmpresa());
    dados.SetComponente(dialogo.GetComponente());
    dados.SetTitulo(dialogo.GetTituloRelatorio());
    CCFBufferDados& conexao = *GetConexoes();
    // A negative result means that the call itself failed. A refusal by the generator comes
    // instead as a zero return code in the record.
    if (const HRESULT hr = conexao.InicializaRelatorio(&dados); hr < 0)
        ErroFatal(hr, kLocalInicializaRelatorio, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()),
                  "CFRelatoriosStrategy", std::source_location::current());
    dialogo.SetRelatorio(dados.GetRelatorio());
    return dados.GetRetorno();
}
