/*
 * Binds the coupon options of a branch to its record and keeps dependent controls consistent while
 * the user clicks. One checkbox decides whether the branch has values of its own; switching it
 * resets and enables or disables the group beneath it. Loading calls the same routine before the
 * stored values are put in, and OnSetDados then works out the finer dependencies from what was
 * loaded. Clicks by the user go through small handlers that apply those same dependencies.
 */
#include "ui/admin/filial/CFPropriedadesFilialTabCupomFiscalDlg.h"

#include "ui/framework/dialogo/Layout.h"

namespace {

using R = _REG_CF_MESTRE_FILIALPS;

}  // namespace

// The order of the bindings matters: the switch for the branch's own values is registered ahead of
// the fields that it resets.
CCFPropriedadesFilialTabCupomFiscalDlg::CCFPropriedadesFilialTabCupomFiscalDlg() {
    Monta(Coluna({
        Formulario({{"Tempo entre sincronizações (min):",
                     Fixo(Largura(Controle(m_minutosSincronizacao, "minutosSincronizacao"), 6))}}),
        Grupo("Atualização Automática da Base Local",
              Coluna({Controle(m_habilitarAtualizacao, "habilitarAtualizacao"),
                      Formulario({{"Tempo entre atualizações (min):",
                                   Fixo(Largura(Controle(m_minutosAtualizacao, "minutosAtualizacao"), 6))}})})),
        Controle(m_parametrosDiferenciados, "parametrosDiferenciados"),
        Formulario({{"Limite para Sangria:", Fixo(Largura(Controle(m_limiteSangria, "limiteSangria"), 12))},
                    {"Mensagem de Rodapé:", m_mensagemRodape.ComDescricao("mensagemRodape")}}),
        Grupo("", Linha({Coluna({Controle(m_confirmarAbertura, "confirmarAbertura"),
                                 Controle(m_informarVendedor, "informarVendedor"),
                                 Controle(m_solicitarCpfCnpj, "solicitarCpfCnpj"), Controle(m_exigirNome, "exigirNome"),
                                 Controle(m_focoQuantidade, "focoQuantidade"),
                                 Controle(m_confirmarFinalizacao, "confirmarFinalizacao"),
                                 Controle(m_sugerirVendedor, "sugerirVendedor")}),
                         Coluna({Controle(m_venderAoInformar, "venderAoInformar"),
                                 Controle(m_informarCliente, "informarCliente"),
                                 Controle(m_avisarSaldoNegativo, "avisarSaldoNegativo"),
                                 Controle(m_bloquearEstoque, "bloquearEstoque"),
                                 Controle(m_descontoUnitario, "descontoUnitario"),
                                 Controle(m_usoLocalEstoque, "usoLocalEstoque"), Espaco()})})),
        Espaco(),
    }));

    // First, since switching the branch's own values on or off empties them before they are shown.
    m_vinculo.Liga(
        &m_parametrosDiferenciados,
        [this](const R& r) {
            // Any nonzero byte counts as on, and saving normalises it to 1.
            m_parametrosDiferenciados.setChecked(r.ucCupomFiscalParametrosDiferenciados != 0);
            // Called by hand because setChecked does not emit clicked, so the handler connected
            // below does not run during loading.
            HabilitaParametrosDiferenciados(m_parametrosDiferenciados.isChecked());
        },
        [this](R& r) {
            r.ucCupomFiscalParametrosDiferenciados = m_parametrosDiferenciados.isChecked() ? 1 : 0;
            return true;
        });
    m_vinculo.Numero(m_minutosSincronizacao, &R::usMinutosEntreSincronizacoes);
    m_vinculo.Marca(m_habilitarAtualizacao, &R::ucCupomFiscalHabilitarAtualizacaoDados);
    m_vinculo.Numero(m_minutosAtualizacao, &R::usCupomFiscalMinutosAtualizacaoDados);
    m_vinculo.Valor(m_limiteSangria, &R::vLimiteParaSangria);
    m_vinculo.Posicao(m_mensagemRodape, &R::ulPonteiroMensagemRodape);
    // Pairs each option with its byte so that one loop can bind them. The order here is free, as
    // the screen order comes from the layout above.
    const std::pair<QCheckBox*, uint8_t R::*> opcoes[] = {
        {&m_confirmarAbertura, &R::ucCupomFiscalConfirmarAbertura},
        {&m_informarCliente, &R::ucCupomFiscalInformarCliente},
        {&m_informarVendedor, &R::ucCupomFiscalInformarVendedor},
        {&m_avisarSaldoNegativo, &R::ucCupomFiscalAvisarSaldoNegativo},
        {&m_bloquearEstoque, &R::ucCupomFiscalBloquearEstoqueInsuficiente},
        {&m_solicitarCpfCnpj, &R::ucCupomFiscalSolicitarCpfCnpj},
        {&m_exigirNome, &R::ucCupomFiscalExigirNomeCliente},
        {&m_venderAoInformar, &R::ucCupomFiscalVenderAoInformarProdServ},
        {&m_descontoUnitario, &R::ucCupomFiscalHabilitarDescontoUnitario},
        {&m_focoQuantidade, &R::ucCupomFiscalHabilitarFocoQuantidade},
        {&m_usoLocalEstoque, &R::ucCupomFiscalHabilitarUsoLocalEstoque},
        {&m_confirmarFinalizacao, &R::ucCupomFiscalConfirmarFinalizacaoPagto},
        {&m_sugerirVendedor, &R::ucCupomFiscalSugerirVendedorUsuario},
    };
    for (const auto& [caixa, campo] : opcoes)
        m_vinculo.Marca(*caixa, campo);

    // These connect to clicked and not to toggled. Toggled would also fire on the setChecked calls
    // made while loading or adjusting, and would then reset values that had just been filled in or
    // call the handlers from within themselves.
    QObject::connect(&m_parametrosDiferenciados, &QCheckBox::clicked, this,
                     [this](bool ligado) { HabilitaParametrosDiferenciados(ligado); });
    QObject::connect(&m_solicitarCpfCnpj, &QCheckBox::clicked, this, [this] { OnClickedChkSolicitarCpfCnpj(); });
    QObject::connect(&m_habilitarAtualizacao, &QCheckBox::clicked, this, [this] { OnClickedChkAtualizacao(); });
    QObject::connect(&m_avisarSaldoNegativo, &QCheckBox::clicked, this, [this] { AjustaParEstoque(); });
    QObject::connect(&m_bloquearEstoque, &QCheckBox::clicked, this, [this] { AjustaParEstoque(); });
}

bool CCFPropriedadesFilialTabCupomFiscalDlg::OnInitDialog() {
    CCFPaginaFilial::OnInitDialog();
    // The three number fields share the same rules: no negative values, no surplus decimals, and 0
    // to start with.
    for (CCFEditValor* edit : {&m_minutosSincronizacao, &m_minutosAtualizacao, &m_limiteSangria}) {
        edit->SetPodeNegativo(false);
        edit->SetExcederDecimais(false);
        edit->SetValor(0);
        edit->setAlignment(Qt::AlignRight);
    }
    m_mensagemRodape.InicializaCom(*this);
    m_mensagemRodape.SetPosicao(0);
    // Until a record is loaded the branch counts as having no values of its own, which matches the
    // switch's unchecked start.
    HabilitaParametrosDiferenciados(false);
    return true;
}

// Sets the enabled states that depend on loaded values, which the bindings do not do by
// themselves.
void CCFPropriedadesFilialTabCupomFiscalDlg::OnSetDados() {
    // HabilitaParametrosDiferenciados leaves this checkbox disabled in either case, so it is
    // enabled again here when the option it depends on was loaded as checked.
    m_exigirNome.setEnabled(m_solicitarCpfCnpj.isChecked());
    m_minutosAtualizacao.setEnabled(m_habilitarAtualizacao.isChecked());
    AjustaParEstoque();
}

// Runs both on loading and on a click, and resets before it enables or disables. A user who typed
// a limit of 500,00, switched the group off and then on again finds 0, not the old limit.
void CCFPropriedadesFilialTabCupomFiscalDlg::HabilitaParametrosDiferenciados(bool ligado) {
    m_limiteSangria.SetValor(0);
    m_mensagemRodape.SetPosicao(0);
    for (QCheckBox* caixa : {&m_confirmarAbertura, &m_informarCliente, &m_informarVendedor, &m_avisarSaldoNegativo,
                             &m_bloquearEstoque, &m_solicitarCpfCnpj, &m_exigirNome, &m_venderAoInformar,
                             &m_descontoUnitario, &m_confirmarFinalizacao, &m_sugerirVendedor})
        caixa->setChecked(false);
    // The list needs its type spelled out: the pointers are to different control classes, from
    // which a common QWidget* is not deduced.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             &m_limiteSangria, &m_mensagemRodape, &m_confirmarAbertura, &m_informarCliente, &m_informarVendedor,
             &m_avisarSaldoNegativo, &m_bloquearEstoque, &m_solicitarCpfCnpj, &m_venderAoInformar, &m_descontoUnitario,
             &m_focoQuantidade, &m_usoLocalEstoque, &m_confirmarFinalizacao, &m_sugerirVendedor})
        controle->setEnabled(ligado);
    // Left disabled even when `ligado` is true, because it depends on m_solicitarCpfCnpj, which
    // has just been unchecked. Checking that one enables it.
    m_exigirNome.setEnabled(false);
}

// Requiring a name makes sense only while the CPF/CNPJ is asked for, so the requirement is dropped
// on either click and the user sets it anew.
void CCFPropriedadesFilialTabCupomFiscalDlg::OnClickedChkSolicitarCpfCnpj() {
    m_exigirNome.setChecked(false);
    m_exigirNome.setEnabled(m_solicitarCpfCnpj.isChecked());
}

// Switching the update off discards the interval: 30 becomes 0 and the field is disabled.
// Switching it on again enables the field, still at 0, for a new value.
void CCFPropriedadesFilialTabCupomFiscalDlg::OnClickedChkAtualizacao() {
    if (!m_habilitarAtualizacao.isChecked())
        m_minutosAtualizacao.SetValor(0);
    m_minutosAtualizacao.setEnabled(m_habilitarAtualizacao.isChecked());
}

void CCFPropriedadesFilialTabCupomFiscalDlg::AjustaParEstoque() {
    // With the branch's own values off, both checkboxes are disabled and must stay so. Without
    // this return, the last branch below would enable them when neither is checked.
    if (!m_parametrosDiferenciados.isChecked())
        return;
    // Blocking is tested first, so it wins if a record was stored with both options on: the
    // warning is then unchecked and disabled.
    if (m_bloquearEstoque.isChecked()) {
        m_avisarSaldoNegativo.setChecked(false);
        m_avisarSaldoNegativo.setEnabled(false);
    } else if (m_avisarSaldoNegativo.isChecked()) {
        m_bloquearEstoque.setChecked(false);
        m_bloquearEstoque.setEnabled(false);
    } else {
        // Neither is checked, so either may be chosen again. This is how the disabled one comes
        // back: unchecking the block leads here and frees the warning.
        m_avisarSaldoNegativo.setEnabled(true);
        m_bloquearEstoque.setEnabled(true);
    }
}
