/*
 * Builds the page and ties its controls to a branch record. The constructor lays the controls out,
 * binds them to fields of R through m_vinculo, connects check boxes to their handlers and
 * registers the conditions that enable dependent controls; OnInitDialog then gives the lookups and
 * amounts their starting state. Enabling and clearing are separate: the HabilitaQuando conditions
 * only read the boxes, while the OnClickedChk handlers reset the dependent values when a box is
 * unticked. A new dependent control therefore needs a binding, a condition and a reset.
 */
#include "ui/admin/filial/CFPropriedadesFilialTabGeralDlg.h"

#include "base/Codigos.h"
#include "ui/framework/dialogo/Layout.h"

namespace {

using R = _REG_CF_MESTRE_FILIALPS;

// Amounts and counts of this page are never negative, nor longer than their digits.
void PreparaValor(CCFEditValor& edit) {
    edit.SetPodeNegativo(false);
    edit.SetExcederDecimais(false);
    edit.SetValor(0);
    edit.setAlignment(Qt::AlignRight);
}

}  // namespace

CCFPropriedadesFilialTabGeralDlg::CCFPropriedadesFilialTabGeralDlg() {
    Monta(Coluna({
        Linha({Controle(m_adereHorarioVerao, "adereHorarioVerao"), Espaco()}),
        Linha({Controle(m_permiteVendaServicos, "permiteVendaServicos"), Espaco()}),
        Linha(
            {Estica(Grupo("Tabela de Preço",
                          Coluna({Controle(m_tabPrecoDiferenciada, "tabPrecoDiferenciada"),
                                  Formulario({{"Produto:", m_tabPrecoProduto.ComDescricao("tabPrecoProduto")},
                                              {"Serviço:", m_tabPrecoServico.ComDescricao("tabPrecoServico")}}),
                                  Controle(m_permiteTrocaTabPreco, "permiteTrocaTabPreco"),
                                  Controle(m_permiteMultiplasTabelas, "permiteMultiplasTabelas")}))),
             Estica(Grupo("Pagamento", Coluna({Controle(m_pagamentoDiferenciado, "pagamentoDiferenciado"),
                                               Formulario({{"Condição:", m_condicaoPagto.ComDescricao("condicaoPagto")},
                                                           {"Forma:", m_formaPagto.ComDescricao("formaPagto")}}),
                                               Espaco()})))}),
        Linha({Estica(Grupo("Descontos",
                            Coluna({Controle(m_descontoDiferenciado, "descontoDiferenciado"),
                                    Linha({Rotulado("Limite Desconto:",
                                                    Largura(Controle(m_limiteDesconto, "limiteDesconto"), 12)),
                                           Controle(m_percentual, "percentual"), Controle(m_valor, "valor"), Espaco()}),
                                    Controle(m_descontoItemServico, "descontoItemServico")}))),
               Estica(Grupo("Relatório Mapa Resumo",
                            Formulario({{"Nr. do Último Impresso:",
                                         Largura(Controle(m_numeroUltimoMapa, "numeroUltimoMapa"), 10)}})))}),
        Grupo("Quantidade", Coluna({Controle(m_quantidadeDiferenciada, "quantidadeDiferenciada"),
                                    Formulario({{"Limite Quant. Informada por Item:",
                                                 Largura(Controle(m_limiteQuantidade, "limiteQuantidade"), 6)}})})),
        Espaco(),
    }));

    // These bindings are the page's link to the record: a control that is laid out above but not
    // bound here would take input that reaches no field. This box has three states, so it can't be
    // bound with Marca like the plain ones.
    m_vinculo.TresEstados(m_adereHorarioVerao, &R::ucAdereHorarioVerao);
    m_vinculo.Marca(m_tabPrecoDiferenciada, &R::ucUtilizaTabPrecoDiferenciada);
    // Lookups are bound by position, and 0 is the position that OnInitDialog and the handlers put
    // them back to.
    m_vinculo.Posicao(m_tabPrecoProduto, &R::ulPonteiroTabPrecoProduto);
    m_vinculo.Posicao(m_tabPrecoServico, &R::ulPonteiroTabPrecoServico);
    m_vinculo.Marca(m_pagamentoDiferenciado, &R::ucUtilizaPagamentoDiferenciado);
    m_vinculo.Posicao(m_condicaoPagto, &R::ulPonteiroCondicaoPagto);
    m_vinculo.Posicao(m_formaPagto, &R::ulPonteiroFormaPagto);
    m_vinculo.Marca(m_descontoDiferenciado, &R::ucUtilizaDescontoDiferenciado);
    m_vinculo.Valor(m_limiteDesconto, &R::vLimiteDesconto);
    m_vinculo.Marca(m_descontoItemServico, &R::ucPermiteDescontoItemServico);
    m_vinculo.Marca(m_quantidadeDiferenciada, &R::ucUtilizaQuantidadeDiferenciada);
    m_vinculo.Valor(m_limiteQuantidade, &R::vLimiteQuantidadeItem);
    m_vinculo.Numero(m_numeroUltimoMapa, &R::ulNumeroUltimoMapImpresso);
    m_vinculo.Marca(m_permiteVendaServicos, &R::ucPermitirVendaServicos);
    m_vinculo.Marca(m_permiteTrocaTabPreco, &R::ucPermiteTrocaTabPreco);
    m_vinculo.Marca(m_permiteMultiplasTabelas, &R::ucPermiteMultiplasTabelasPreco);
    // Anything but a value limit is a percentage, and is stored as one. The button of the kind is checked, which
    // unchecks the other: a checked radio button refuses to be unchecked directly.
    m_vinculo.Liga(
        &m_percentual,
        [this](const R& r) {
            (r.ucTipoLimiteDesconto == TipoLimiteDesconto::Valor ? m_valor : m_percentual).setChecked(true);
        },
        [this](R& r) {
            // Reading m_valor alone is enough, since the two buttons exclude each other. The kind
            // is written even when the branch has no discount of its own; OnClickedChkDesconto has
            // then put it back to a percentage.
            r.ucTipoLimiteDesconto = m_valor.isChecked() ? TipoLimiteDesconto::Valor : TipoLimiteDesconto::Percentual;
            return true;
        });

    // The signal is clicked, which setChecked does not emit, so ticking or unticking a box in code
    // runs no handler. With toggled, a box unticked in code would also reset the values that
    // depend on it.
    QObject::connect(&m_tabPrecoDiferenciada, &QCheckBox::clicked, this, [this] { OnClickedChkTabPreco(); });
    QObject::connect(&m_pagamentoDiferenciado, &QCheckBox::clicked, this, [this] { OnClickedChkPagamento(); });
    QObject::connect(&m_descontoDiferenciado, &QCheckBox::clicked, this, [this] { OnClickedChkDesconto(); });
    QObject::connect(&m_quantidadeDiferenciada, &QCheckBox::clicked, this, [this] { OnClickedChkQuantidade(); });
    QObject::connect(&m_permiteTrocaTabPreco, &QCheckBox::clicked, this, [this] { OnClickedChkTrocaTabPreco(); });

    // Turns a box into a condition that reads its state whenever it is asked. The inner lambda
    // keeps a reference to the box, so pass it members of the page, not a local or a temporary.
    const auto marcada = [](const QCheckBox& caixa) { return [&caixa] { return caixa.isChecked(); }; };
    // The casts give the braced list a single element type; pointers to different control classes
    // would not compile here.
    for (QWidget* controle : {static_cast<QWidget*>(&m_tabPrecoProduto), static_cast<QWidget*>(&m_tabPrecoServico),
                              static_cast<QWidget*>(&m_permiteTrocaTabPreco)})
        HabilitaQuando(*controle, marcada(m_tabPrecoDiferenciada));
    // Depends on the box for changing the table, not directly on the one for the price table
    // group. This holds because OnClickedChkTabPreco also unticks the box for changing the table;
    // otherwise this control could stay enabled while the rest of its group is disabled.
    HabilitaQuando(m_permiteMultiplasTabelas, marcada(m_permiteTrocaTabPreco));
    HabilitaQuando(m_condicaoPagto, marcada(m_pagamentoDiferenciado));
    HabilitaQuando(m_formaPagto, marcada(m_pagamentoDiferenciado));
    for (QWidget* controle : {static_cast<QWidget*>(&m_limiteDesconto), static_cast<QWidget*>(&m_percentual),
                              static_cast<QWidget*>(&m_valor), static_cast<QWidget*>(&m_descontoItemServico)})
        HabilitaQuando(*controle, marcada(m_descontoDiferenciado));
    HabilitaQuando(m_limiteQuantidade, marcada(m_quantidadeDiferenciada));
    // Once a daily summary has been printed, its number is the printer's business.
    HabilitaQuando(m_numeroUltimoMapa,
                   [this] { return m_configuracao && m_configuracao->GetDataUltimoMapImpresso() == 0; });
}

bool CCFPropriedadesFilialTabGeralDlg::OnInitDialog() {
    CCFPaginaFilial::OnInitDialog();
    m_tabPrecoProduto.InicializaCom(*this);
    // Both price table lookups are of the same class, and the kind set here is what tells the
    // product one from the service one.
    m_tabPrecoProduto.SetTipoProdutoServico(TipoProdutoServico::Produto);
    m_tabPrecoProduto.SetPosicao(0);
    m_tabPrecoServico.InicializaCom(*this);
    m_tabPrecoServico.SetTipoProdutoServico(TipoProdutoServico::Servico);
    m_tabPrecoServico.SetPosicao(0);
    for (CCFEditValor* edit : {&m_limiteDesconto, &m_limiteQuantidade, &m_numeroUltimoMapa})
        PreparaValor(*edit);
    m_formaPagto.InicializaCom(*this);
    m_formaPagto.SetPosicao(0);
    m_condicaoPagto.InicializaCom(*this);
    m_condicaoPagto.SetPosicao(0);
    // The box starts in its third state, neither yes nor no, until a record or the user settles
    // it.
    m_adereHorarioVerao.setTristate(true);
    m_adereHorarioVerao.setCheckState(Qt::PartiallyChecked);
    // Starts with the same kind that the binding falls back to when a record holds anything but a
    // value limit.
    m_percentual.setChecked(true);
    m_valor.setChecked(false);
    return true;
}

void CCFPropriedadesFilialTabGeralDlg::OnClickedChkTabPreco() {
    // Ticking the box changes no value, it only lets the dependent controls be enabled. Unticking
    // it is what clears them.
    if (m_tabPrecoDiferenciada.isChecked())
        return;
    m_tabPrecoProduto.SetPosicao(0);
    m_tabPrecoServico.SetPosicao(0);
    // Unticking this box in code does not run OnClickedChkTrocaTabPreco, so the box for multiple
    // tables has to be unticked here as well.
    m_permiteTrocaTabPreco.setChecked(false);
    m_permiteMultiplasTabelas.setChecked(false);
}

void CCFPropriedadesFilialTabGeralDlg::OnClickedChkPagamento() {
    if (m_pagamentoDiferenciado.isChecked())
        return;
    // Both lookups go back to 0, so that positions chosen earlier are not left in disabled fields
    // and stored with the record.
    m_formaPagto.SetPosicao(0);
    m_condicaoPagto.SetPosicao(0);
}

void CCFPropriedadesFilialTabGeralDlg::OnClickedChkDesconto() {
    if (m_descontoDiferenciado.isChecked())
        return;
    m_limiteDesconto.SetValor(0);
    // Checking this button is what moves the choice. Unchecking m_valor alone would not, as a
    // checked radio button in an exclusive pair stays checked.
    m_percentual.setChecked(true);
    m_valor.setChecked(false);
    m_descontoItemServico.setChecked(false);
}

// The limit goes back to 0 with the box: a limit of 50 typed before unticking is stored as 0, not
// left behind in a disabled field.
void CCFPropriedadesFilialTabGeralDlg::OnClickedChkQuantidade() {
    if (!m_quantidadeDiferenciada.isChecked())
        m_limiteQuantidade.SetValor(0);
}

void CCFPropriedadesFilialTabGeralDlg::OnClickedChkTrocaTabPreco() {
    // The same rule one level down: only the box that depends on this one is cleared, and the
    // price tables chosen above it stay.
    if (!m_permiteTrocaTabPreco.isChecked())
        m_permiteMultiplasTabelas.setChecked(false);
}
