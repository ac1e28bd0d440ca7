/*
 * Serves two records from one page: m_vinculo covers the master record and m_vinculoAuxiliar the
 * printer name in the auxiliary one. The kind of discount limit and the search order have no
 * control that matches their field directly, so each is tied by a pair of functions, one that
 * shows and one that stores. The search order lives in m_ordem between load and store: a load
 * builds it from the place bytes, the arrows swap its entries, and a store numbers them by
 * position. OnInitDialog resets fields, so it has to run before SetDados.
 */
#include "ui/admin/propriedades/CFPropriedadesTabGeralDlg.h"

#include "data/records/mestre/CFDadosLimiteDesconto.h"

namespace {

using R = _REG_CF_MESTREPS;

// Pairs the name shown in the list with a pointer to the member that holds the key's place, so
// that loops can read and write what are separate fields of the record.
struct Chave {
    std::string_view nome;
    uint8_t R::*posicao;
};

// In the order in which keys of the same place are listed.
constexpr Chave kChaves[] = {
    {"Código", &R::ucValorPesquisaProdutoCodigo},
    {"Referência", &R::ucValorPesquisaProdutoReferencia},
    {"Código de Barras", &R::ucValorPesquisaProdutoCodigoBarras},
    {"Código GTIN", &R::ucValorPesquisaProdutoCodigoGTIN},
};
// Places run from 0 to 3, one for each entry of kChaves. A key added there needs this raised too,
// or whichever key holds place 4 would not be listed.
constexpr uint8_t kLugares = 4;
constexpr int kTamanhoNomeImpressora = 255;

}  // namespace

CCFPropriedadesTabGeralDlg::CCFPropriedadesTabGeralDlg() {
    m_acima.setArrowType(Qt::UpArrow);
    m_abaixo.setArrowType(Qt::DownArrow);
    // Room for about five lines of text, one more than there are keys.
    m_lista.setMaximumHeight(m_lista.fontMetrics().height() * 5);
    Monta(Coluna(
        {Linha(
             {Grupo("Horário de Verão",
                    Coluna({Controle(m_adereVerao, "adereHorarioVerao"),
                            Linha({Rotulado("Data &Inicial:", Controle(m_inicioVerao, "inicioHorarioVerao")),
                                   Rotulado("Data &Final:", Controle(m_terminoVerao, "terminoHorarioVerao")),
                                   Espaco()})})),
              Grupo("Período de Visualização",
                    Linha({Rotulado("Data I&nicial:", Controle(m_visualizacaoInicial, "visualizacaoInicial")),
                           Rotulado("Data Fina&l:", Controle(m_visualizacaoFinal, "visualizacaoFinal")), Espaco()}))}),
         Linha({Estica(Grupo("Tabela de Preço",
                             Coluna({Formulario({{"Produto:", m_tabelaProduto.ComDescricao("tabelaProduto")},
                                                 {"Serviço:", m_tabelaServico.ComDescricao("tabelaServico")}}),
                                     Controle(m_trocaTabela, "trocaTabela"),
                                     Controle(m_multiplasTabelas, "multiplasTabelas")}))),
                Grupo("Priorização de Pesquisa Produtos/Serviços",
                      Linha({Controle(m_lista, "ordemPesquisa"),
                             Coluna({Controle(m_acima, "pesquisaAcima"), Controle(m_abaixo, "pesquisaAbaixo"),
                                     Espaco()})}))}),
         Linha(
             {Estica(Grupo("Descontos",
                           Coluna({Linha({Rotulado("Limite de Desconto:", Controle(m_limiteDesconto, "limiteDesconto")),
                                          Controle(m_percentual, "percentual"), Controle(m_valor, "valor"), Espaco()}),
                                   Controle(m_descontoServico, "descontoServico"),
                                   Controle(m_sugerirPorcentagem, "sugerirPorcentagem")}))),
              Grupo("Impressão de Mapa Resumo/DAV - PDF",
                    Coluna({Rotulado("Impressora:", Controle(m_impressora, "impressora")), Espaco()}))}),
         Formulario({{"Condição de Pagamento:", m_condicao.ComDescricao("condicao")},
                     {"Forma de Pagamento:", m_forma.ComDescricao("forma")},
                     {"Limite Quant. Informada por Item:", Fixo(Controle(m_limiteQuantidade, "limiteQuantidade"))}}),
         Espaco()}));

    // Passed on as a function, so the box is read when the condition is evaluated and not here,
    // where no record is loaded yet.
    const auto adere = [this] { return m_adereVerao.isChecked(); };
    HabilitaQuando(m_inicioVerao, adere);
    HabilitaQuando(m_terminoVerao, adere);
    // The click handler of m_trocaTabela below sets this same state at once and also clears the
    // tick, which a condition alone does not do.
    HabilitaQuando(m_multiplasTabelas, [this] { return m_trocaTabela.isChecked(); });

    m_vinculo.Marca(m_adereVerao, &R::ucAdereHorarioVerao);
    m_vinculo.Data(m_inicioVerao, &R::ulDataInicioHorarioVerao);
    m_vinculo.Data(m_terminoVerao, &R::ulDataTerminoHorarioVerao);
    m_vinculo.Data(m_visualizacaoInicial, &R::ulMesAnoVisualizacaoInicial);
    m_vinculo.Data(m_visualizacaoFinal, &R::ulMesAnoVisualizacaoFinal);
    m_vinculo.Posicao(m_tabelaProduto, &R::ulPonteiroTabPrecoProduto);
    m_vinculo.Posicao(m_tabelaServico, &R::ulPonteiroTabPrecoServico);
    m_vinculo.Valor(m_limiteDesconto, &R::vLimiteDesconto);
    m_vinculo.Valor(m_limiteQuantidade, &R::vLimiteQuantidadeItem);
    m_vinculo.Posicao(m_condicao, &R::ulPonteiroCondicaoPagto);
    m_vinculo.Posicao(m_forma, &R::ulPonteiroFormaPagto);
    m_vinculo.Marca(m_descontoServico, &R::ucPermiteDescontoItemServico);
    m_vinculo.Marca(m_sugerirPorcentagem, &R::ucSugerirDescontoPorcentagem);
    m_vinculo.Marca(m_trocaTabela, &R::ucPermiteTrocaTabPreco);
    m_vinculo.Marca(m_multiplasTabelas, &R::ucPermiteMultiplasTabelasPreco);
    // Anything but a value limit is a percentage.
    m_vinculo.Liga(
        &m_percentual,
        [this](const R& r) {
            // The two tests are opposites, so one of the buttons is on after a load even when the
            // byte holds neither known value.
            m_valor.setChecked(r.ucTipoLimiteDesconto == TipoLimiteDesconto::Valor);
            m_percentual.setChecked(r.ucTipoLimiteDesconto != TipoLimiteDesconto::Valor);
        },
        [this](R& r) {
            // A byte that held neither known value is rewritten as Percentual by the next store.
            r.ucTipoLimiteDesconto = m_valor.isChecked() ? TipoLimiteDesconto::Valor : TipoLimiteDesconto::Percentual;
            return true;
        });
    m_vinculo.Liga(
        &m_lista, [this](const R& r) { MontaOrdemPesquisa(r); },
        [this](R& r) {
            // The order comes from m_ordem, not from the texts in the list. A place always fits
            // its byte, so this store has nothing to refuse.
            GuardaOrdemPesquisa(r);
            return true;
        });
    m_vinculoAuxiliar.Texto(m_impressora, &_REG_CF_MESTRE_AUXILIARPS::szNomeImpressora);

    // A click in either direction sets both dates to 0, so ticking the box starts a new period
    // instead of bringing back the former one. A load does not emit clicked, so the stored dates
    // stay.
    QObject::connect(&m_adereVerao, &QCheckBox::clicked, this, [this] {
        m_inicioVerao.SetData(0);
        m_terminoVerao.SetData(0);
    });
    // Clearing the tick along with disabling the box keeps a choice the user can no longer reach
    // from being stored.
    QObject::connect(&m_trocaTabela, &QCheckBox::clicked, this, [this](bool marcada) {
        if (!marcada)
            m_multiplasTabelas.setChecked(false);
        m_multiplasTabelas.setEnabled(marcada);
    });
    // The arrows change m_ordem and the list only; the record gets the new order in GetDados.
    QObject::connect(&m_acima, &QToolButton::clicked, this, [this] { MoveChave(-1); });
    QObject::connect(&m_abaixo, &QToolButton::clicked, this, [this] { MoveChave(1); });
}

bool CCFPropriedadesTabGeralDlg::OnInitDialog() {
    CCFTabDialog::OnInitDialog();
    for (CCFEditData* data : {&m_inicioVerao, &m_terminoVerao, &m_visualizacaoInicial, &m_visualizacaoFinal})
        data->SetData(0);
    // Both fields are of one class and are told apart by the kind set here.
    m_tabelaProduto.SetTipoProdutoServico(TipoProdutoServico::Produto);
    m_tabelaServico.SetTipoProdutoServico(TipoProdutoServico::Servico);
    for (CCFCampoConsulta* campo :
         std::initializer_list<CCFCampoConsulta*>{&m_tabelaProduto, &m_tabelaServico, &m_forma, &m_condicao}) {
        campo->InicializaCom(*this);
        campo->SetStaticText();
    }
    // One format serves both kinds of limit, as the user can switch between percentage and value
    // at any time.
    m_limiteDesconto.SetDecimais(2);
    m_limiteDesconto.SetInteiros(9);
    // Whole quantities only, 9999 at most.
    m_limiteQuantidade.SetDecimais(0);
    m_limiteQuantidade.SetInteiros(4);
    for (CCFEditValor* valor : {&m_limiteDesconto, &m_limiteQuantidade}) {
        valor->SetPodeNegativo(false);
        valor->SetExcederDecimais(false);
        valor->SetValor(CURRENCY{0});
    }
    // The printers offered are those of the server.
    m_impressora.InicializaCom(*this);
    m_impressora.SetBuscaImpressorasServidor(true);
    m_impressora.LimitText(kTamanhoNomeImpressora);
    return true;
}

// Both pointers must be valid, as they are read at once. They are kept for GetDados and not owned,
// so the records have to live until the last store.
void CCFPropriedadesTabGeralDlg::SetDados(CCFDadosMestre* mestre, CCFDadosMestreAuxiliar* auxiliar) {
    m_mestre = mestre;
    m_auxiliar = auxiliar;
    m_vinculo.Carrega(mestre->GetDados());
    m_vinculoAuxiliar.Carrega(auxiliar->GetDados());
}

// Each record is tested on its own; before SetDados both pointers are null and nothing is written.
void CCFPropriedadesTabGeralDlg::GetDados() {
    if (m_mestre)
        m_vinculo.Guarda(m_mestre->GetDados());
    if (m_auxiliar)
        m_vinculoAuxiliar.Guarda(m_auxiliar->GetDados());
}

// Keys of one place are listed in kChaves's order; a key placed beyond the last place is not listed, and keeps its
// place when stored.
void CCFPropriedadesTabGeralDlg::MontaOrdemPesquisa(const _REG_CF_MESTREPS& mestre) {
    // The page can be loaded more than once, so the keys of the former load have to go first.
    m_ordem.clear();
    // Going place by place sorts the keys and keeps ties in table order. With Código at 2,
    // Referência and Código de Barras both at 0 and Código GTIN at 1, the list reads Referência,
    // Código de Barras, Código GTIN, Código.
    for (uint8_t lugar = 0; lugar < kLugares; ++lugar) {
        for (const Chave& chave : kChaves) {
            if (mestre.*chave.posicao == lugar)
                m_ordem.push_back({chave.nome, chave.posicao});
        }
    }
    PreencheLista();
}

// Numbers the keys by their position, which removes ties and gaps: places 0, 0, 1 and 2 in the
// record come back as 0, 1, 2 and 3.
void CCFPropriedadesTabGeralDlg::GuardaOrdemPesquisa(_REG_CF_MESTREPS& mestre) const {
    for (size_t i = 0; i < m_ordem.size(); ++i)
        mestre.*m_ordem[i].posicao = static_cast<uint8_t>(i);
}

// Rebuilds the list so that row n is entry n of m_ordem, which MoveChave relies on. Clearing it
// also drops the selection.
void CCFPropriedadesTabGeralDlg::PreencheLista() {
    m_lista.clear();
    for (const ChavePesquisa& chave : m_ordem)
        m_lista.addItem(ParaQt(chave.nome));
}

void CCFPropriedadesTabGeralDlg::MoveChave(int delta) {
    const int atual = m_lista.currentRow();
    const int destino = atual + delta;
    // The test for a negative row comes first, because currentRow is -1 when no row is current and
    // item would then return null. A row can also be current without being selected. The last two
    // tests stop the top key from going up (0 - 1 = -1) and the bottom one of four from going down
    // (3 + 1 = 4).
    if (atual < 0 || !m_lista.item(atual)->isSelected() || destino < 0 || destino >= static_cast<int>(m_ordem.size()))
        return;
    std::swap(m_ordem[static_cast<size_t>(atual)], m_ordem[static_cast<size_t>(destino)]);
    PreencheLista();
    // Selects the moved key again after the rebuild, so that repeated presses of an arrow carry
    // the same key further.
    m_lista.setCurrentRow(destino);
}
