/*
 * Lays the controls out and ties each one to a field of _REG_CF_MESTREPS through m_vinculo, so
 * loading and storing need no code per field. OnInitDialog sets the formats and the empty state,
 * so it has to run before SetDados, whose loaded values it would otherwise reset. SetDados keeps
 * the pointer to the record without owning it, and GetDados writes the controls back into that
 * same record. Two pairs of boxes depend on each other, and their rules are applied both after a
 * load and on the user's clicks.
 */
#include "ui/admin/propriedades/CFPropriedadesTabCupomFiscalDlg.h"

CCFPropriedadesTabCupomFiscalDlg::CCFPropriedadesTabCupomFiscalDlg() {
    using R = _REG_CF_MESTREPS;
    Monta(Coluna(
        {Formulario({{"Limite para Sangria:", Fixo(Controle(m_limiteSangria, "limiteSangria"))},
                     {"Mensagem de Rodapé:", m_mensagemRodape.ComDescricao("mensagemRodape")},
                     {"Mensagem de nota promissória:", m_mensagemPromissoria.ComDescricao("mensagemPromissoria")}}),
         Grupo("Cancelamento Automático de Pré-Vendas",
               Formulario({{"Condição de Pagamento:", m_condicaoCancelamento.ComDescricao("condicaoCancelamentoPV")},
                           {"Forma de Pagamento:", m_formaCancelamento.ComDescricao("formaCancelamentoPV")}})),
         Grupo(
             "",
             Linha({Coluna({Controle(m_confirmarAbertura, "confirmarAbertura"),
                            Controle(m_informarVendedor, "cfInformarVendedor"),
                            Controle(m_solicitarCpfCnpj, "solicitarCpfCnpj"), Controle(m_exigirNome, "exigirNome"),
                            Controle(m_venderAoInformar, "cfVenderAoInformar"),
                            Grupo("Foco Inicial Em Pagamentos",
                                  Coluna({Controle(m_focoDesconto, "focoDesconto"),
                                          Controle(m_focoCondicao, "focoCondicao"), Controle(m_focoForma, "focoForma"),
                                          Controle(m_focoRecebimento, "focoRecebimento")})),
                            Espaco()}),
                    Coluna({Controle(m_informarCliente, "cfInformarCliente"), Controle(m_avisarSaldo, "cfAvisarSaldo"),
                            Controle(m_bloquearEstoque, "cfBloquearEstoque"),
                            Controle(m_descontoUnitario, "descontoUnitario"),
                            Controle(m_focoQuantidade, "focoQuantidade"), Controle(m_localLote, "cfLocalLote"),
                            Controle(m_confirmarPagamentos, "confirmarPagamentos"),
                            Controle(m_vendedorUsuario, "vendedorUsuario"), Espaco()})}))}));

    m_vinculo.Valor(m_limiteSangria, &R::vLimiteParaSangria);
    m_vinculo.Posicao(m_mensagemRodape, &R::ulPonteiroMensagemRodape);
    m_vinculo.Posicao(m_condicaoCancelamento, &R::ulPonteiroCondPagtoCancelamentoPV);
    m_vinculo.Posicao(m_formaCancelamento, &R::ulPonteiroFormaPagtoCancelamentoPV);
    m_vinculo.Posicao(m_mensagemPromissoria, &R::ulPonteiroMensagemNotaPromissoria);
    m_vinculo.Marca(m_confirmarAbertura, &R::ucCupomFiscalConfirmarAbertura);
    m_vinculo.Marca(m_informarCliente, &R::ucCupomFiscalInformarCliente);
    m_vinculo.Marca(m_informarVendedor, &R::ucCupomFiscalInformarVendedor);
    m_vinculo.Marca(m_solicitarCpfCnpj, &R::ucCupomFiscalSolicitarCpfCnpj);
    m_vinculo.Marca(m_exigirNome, &R::ucCupomFiscalExigirNomeCliente);
    m_vinculo.Marca(m_avisarSaldo, &R::ucCupomFiscalAvisarSaldoNegativo);
    m_vinculo.Marca(m_bloquearEstoque, &R::ucCupomFiscalBloquearEstoqueInsuficiente);
    m_vinculo.Marca(m_venderAoInformar, &R::ucCupomFiscalVenderAoInformarProdServ);
    m_vinculo.Marca(m_descontoUnitario, &R::ucCupomFiscalHabilitarDescontoUnitario);
    m_vinculo.Marca(m_focoQuantidade, &R::ucCupomFiscalHabilitarFocoQuantidade);
    m_vinculo.Marca(m_localLote, &R::ucCupomFiscalHabilitarUsoLocalEstoque);
    m_vinculo.Marca(m_confirmarPagamentos, &R::ucCupomFiscalConfirmarFinalizacaoPagto);
    m_vinculo.Marca(m_vendedorUsuario, &R::ucCupomFiscalSugerirVendedorUsuario);
    // The four buttons stand for a single byte of the record, each for one value of
    // CampoInicialPagamento. A further starting field needs both a button and a pair here.
    m_vinculo.Opcoes<uint8_t>({{&m_focoDesconto, CampoInicialPagamento::DescontoEspecial},
                               {&m_focoCondicao, CampoInicialPagamento::CondicaoPagto},
                               {&m_focoForma, CampoInicialPagamento::FormaPagto},
                               {&m_focoRecebimento, CampoInicialPagamento::Recebimento}},
                              &R::ucCampoInicializacaoTelaPagamentoCupom);

    // Qt emits clicked for the user's action but not for setChecked, so loading a record does not
    // come through here and a stored name requirement survives the load. On a click the
    // requirement is dropped whichever way the box goes, so ticking it again starts with no name
    // demanded.
    QObject::connect(&m_solicitarCpfCnpj, &QCheckBox::clicked, this, [this] {
        m_exigirNome.setChecked(false);
        AplicaRegraCpfCnpj();
    });
    // One handler serves both boxes, as the rule reads the state of the two and need not know
    // which was clicked.
    for (QCheckBox* caixa : {&m_avisarSaldo, &m_bloquearEstoque})
        QObject::connect(caixa, &QCheckBox::clicked, this, [this] { AplicaRegraEstoque(); });
}

bool CCFPropriedadesTabCupomFiscalDlg::OnInitDialog() {
    CCFTabDialog::OnInitDialog();
    // Up to nine digits before the decimal point and two after it, 999999999.99 at most, with no
    // sign.
    m_limiteSangria.SetDecimais(2);
    m_limiteSangria.SetInteiros(9);
    m_limiteSangria.SetPodeNegativo(false);
    m_limiteSangria.SetExcederDecimais(false);
    m_limiteSangria.SetValor(CURRENCY{0});
    // The fields are of different classes, so the list names their common base outright; the
    // braces alone could not settle on one type.
    for (CCFCampoConsulta* campo : std::initializer_list<CCFCampoConsulta*>{
             &m_mensagemRodape, &m_condicaoCancelamento, &m_formaCancelamento, &m_mensagemPromissoria})
        campo->InicializaCom(*this);
    // Agrees with an unticked CPF/CNPJ box until SetDados brings the real state.
    m_exigirNome.setChecked(false);
    m_exigirNome.setEnabled(false);
    return true;
}

void CCFPropriedadesTabCupomFiscalDlg::SetDados(CCFDadosMestre* mestre) {
    m_mestre = mestre;
    m_vinculo.Carrega(mestre->GetDados());
    // Only the enabled state is set here. Going through the click handler instead would clear the
    // requirement that was just loaded.
    m_exigirNome.setEnabled(m_solicitarCpfCnpj.isChecked());
    // A record with both stock flags on is settled here: blocking wins, the warning is cleared,
    // and the next GetDados stores it as off.
    AplicaRegraEstoque();
}

void CCFPropriedadesTabCupomFiscalDlg::GetDados() {
    // The pointer is null until SetDados has run, and then nothing is stored.
    if (m_mestre)
        m_vinculo.Guarda(m_mestre->GetDados());
}

// Leaves the tick alone; the click handler clears it before calling this.
void CCFPropriedadesTabCupomFiscalDlg::AplicaRegraCpfCnpj() {
    m_exigirNome.setEnabled(m_solicitarCpfCnpj.isChecked());
}

// Keeps the two stock boxes exclusive. With blocking ticked, the warning is cleared and disabled;
// with only the warning ticked, blocking is disabled; with neither, both can be clicked. To change
// from one to the other the user first unticks the one that is on.
void CCFPropriedadesTabCupomFiscalDlg::AplicaRegraEstoque() {
    if (m_bloquearEstoque.isChecked())
        m_avisarSaldo.setChecked(false);
    else if (m_avisarSaldo.isChecked())
        m_bloquearEstoque.setChecked(false);
    // Read after the ticks are settled, when at most one is on, so at most one box is disabled.
    // With both disabled the user could untick neither.
    m_avisarSaldo.setEnabled(!m_bloquearEstoque.isChecked());
    m_bloquearEstoque.setEnabled(!m_avisarSaldo.isChecked());
}
