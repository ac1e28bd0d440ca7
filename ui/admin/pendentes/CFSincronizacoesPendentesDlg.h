#pragma once

#include "ui/admin/pendentes/CFGridsPendentes.h"
#include "ui/admin/pendentes/CFTabPendentesDlg.h"
#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/dialogo/CFTabCtrl.h"

using CCFTabCuponsFiscaisPendentesDlg = CCFTabPendentesDlg<CCFDadosCupom, CCFGridCuponsFiscaisPendentes>;
using CCFTabMovtCaixaPendentesDlg = CCFTabPendentesDlg<CCFDadosCupomMovimentoCaixa, CCFGridMovtCaixaPendentes>;
using CCFTabChequesRetiradosPendentesDlg = CCFTabPendentesDlg<CCFDadosChequeRecebido, CCFGridChequesRetiradosPendentes>;
using CCFTabLogCOOPendentesDlg = CCFTabPendentesDlg<CCFDadosControleEmissorECF, CCFGridLogCOOPendentes>;
using CCFTabTrocaOperadorPendentesDlg = CCFTabPendentesDlg<CCFDadosTrocaOperador, CCFGridTrocaOperadorPendente>;
using CCFTabMapaResumoPendentesDlg = CCFTabPendentesDlg<CCFDadosMapaResumo, CCFGridMapaResumoPendentes>;

// What the terminal's local base holds and has not yet sent to the server, one page for each kind of document. The
// caller lends it the connection to the local base. It reads once, as it opens; a query that fails is told once, and
// its page stays empty.
class CCFSincronizacoesPendentesDlg : public CCFDialogEx {
public:
    CCFSincronizacoesPendentesDlg();

protected:
    bool OnInitDialog() override;

private:
    HRESULT GetListaCuponsFiscais(CCFArray<CCFDadosCupom>* lista);
    HRESULT GetListaMovimentoCaixa(CCFArray<CCFDadosCupomMovimentoCaixa>* lista);
    HRESULT GetListaChequeRetirado(CCFArray<CCFDadosChequeRecebido>* lista);
    HRESULT GetListaLogCOO(CCFArray<CCFDadosControleEmissorECF>* lista);
    HRESULT GetListaTrocaOperador(CCFArray<CCFDadosTrocaOperador>* lista);
    HRESULT GetListaMapaResumo(CCFArray<CCFDadosMapaResumo>* lista);

    // Fills the page's list, starts the page and adds it.
    template <class Pagina, class Consulta>
    void IncluiPagina(Pagina& pagina, std::string_view titulo, Consulta consulta);

    CCFTabCtrl m_pastas;
    CCFTabCuponsFiscaisPendentesDlg m_cupons;
    CCFTabMovtCaixaPendentesDlg m_movimentos;
    CCFTabChequesRetiradosPendentesDlg m_cheques;
    CCFTabLogCOOPendentesDlg m_logCOO;
    CCFTabTrocaOperadorPendentesDlg m_trocas;
    CCFTabMapaResumoPendentesDlg m_mapas;
    bool m_falhaExibida = false;
};
