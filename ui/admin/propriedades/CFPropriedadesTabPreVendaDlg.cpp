/*
 * Ties the boxes for pre-sales and for the DAV to fields of the master record, which SetDados
 * loads and GetDados writes back through a pointer that is kept but not owned. The heading of the
 * DAV has its own pair of functions, because an empty text is replaced when stored. The two stock
 * boxes exclude each other, a rule applied after each load and on each click of either.
 */
#include "ui/admin/propriedades/CFPropriedadesTabPreVendaDlg.h"

namespace {

constexpr std::string_view kCabecalhoPadrao = "ORÇAMENTO";

}  // namespace

CCFPropriedadesTabPreVendaDlg::CCFPropriedadesTabPreVendaDlg() {
    using R = _REG_CF_MESTREPS;
    Monta(Coluna(
        {Grupo("Pré-Venda",
               Coluna({Fixo(Grupo("Informações Obrigatórias", Coluna({Controle(m_informarCliente, "pvCliente"),
                                                                      Controle(m_informarVendedor, "pvVendedor")}))),
                       Controle(m_avisarSaldo, "pvAvisarSaldo"), Controle(m_bloquearEstoque, "pvBloquearEstoque"),
                       Controle(m_localLote, "pvLocalLote"), Controle(m_venderAoInformar, "pvVenderAoInformar"),
                       Controle(m_fichaCaixa, "pvFichaCaixa")})),
         Grupo("DAV - Documento Auxiliar de Venda",
               Coluna({Fixo(Grupo("Informações Obrigatórias", Coluna({Controle(m_davCliente, "davCliente"),
                                                                      Controle(m_davVendedor, "davVendedor")}))),
                       Fixo(Rotulado("Descrição Cabeçalho:", Controle(m_cabecalhoDAV, "cabecalhoDAV")))})),
         Espaco()}));

    m_vinculo.Marca(m_informarCliente, &R::ucPreVendaInformarCliente);
    m_vinculo.Marca(m_informarVendedor, &R::ucPreVendaInformarVendedor);
    m_vinculo.Marca(m_avisarSaldo, &R::ucPreVendaAvisarSaldoNegativo);
    m_vinculo.Marca(m_bloquearEstoque, &R::ucPreVendaBloquearEstoqueInsuficiente);
    m_vinculo.Marca(m_localLote, &R::ucPreVendaHabilitarUsoLocalEstoque);
    m_vinculo.Marca(m_venderAoInformar, &R::ucPreVendaVenderAoInformarProdServ);
    m_vinculo.Marca(m_fichaCaixa, &R::ucPreVendaUtilizarFichaCtrlCaixa);
    m_vinculo.Marca(m_davCliente, &R::ucDAVInformarClienteCadastrado);
    m_vinculo.Marca(m_davVendedor, &R::ucDAVInformarVendedor);
    m_vinculo.Liga(
        &m_cabecalhoDAV, [this](const R& r) { m_cabecalhoDAV.SetText(VeCampo(r.szDescricaoCabecalhoDAV)); },
        [this](R& r) {
            // The default replaces an empty heading in the record only; the box itself stays empty
            // until the next load shows the stored text.
            const std::string texto = m_cabecalhoDAV.GetText();
            // The conversion gives both branches the same type. The view points into texto, which
            // outlives the call.
            GravaCampo(r.szDescricaoCabecalhoDAV, texto.empty() ? kCabecalhoPadrao : std::string_view(texto));
            return true;
        });

    // Qt does not emit clicked for setChecked, so the rule can change the ticks without calling
    // itself again.
    for (QCheckBox* caixa : {&m_avisarSaldo, &m_bloquearEstoque})
        QObject::connect(caixa, &QCheckBox::clicked, this, [this] { AplicaRegraEstoque(); });
}

void CCFPropriedadesTabPreVendaDlg::SetDados(CCFDadosMestre* mestre) {
    m_mestre = mestre;
    m_vinculo.Carrega(mestre->GetDados());
    // The load sets the boxes without a click, so the rule has to be run by hand.
    AplicaRegraEstoque();
}

void CCFPropriedadesTabPreVendaDlg::GetDados() {
    if (m_mestre)
        m_vinculo.Guarda(m_mestre->GetDados());
}

// Blocking has precedence: if both are ticked, the warning is cleared. While one box is on the
// other is disabled, so the user unticks the first before choosing the second.
void CCFPropriedadesTabPreVendaDlg::AplicaRegraEstoque() {
    if (m_bloquearEstoque.isChecked())
        m_avisarSaldo.setChecked(false);
    else if (m_avisarSaldo.isChecked())
        m_bloquearEstoque.setChecked(false);
    // At most one tick is left by now, so the box that is on stays enabled and can be unticked.
    m_avisarSaldo.setEnabled(!m_bloquearEstoque.isChecked());
    m_bloquearEstoque.setEnabled(!m_avisarSaldo.isChecked());
}
