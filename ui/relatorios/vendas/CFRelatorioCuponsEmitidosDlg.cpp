/*
 * Collects the filter of the issued coupons report and runs it. The constructor lays out the
 * controls, OnInitDialog prepares them, PreencheFiltro copies them to m_filtro, ValidaFiltro
 * checks that copy and EmiteRelatorio sends it to the data connection. The product and service
 * edits belong to m_itens, which is initialized apart and writes its own part of the filter.
 */
#include "ui/relatorios/vendas/CFRelatorioCuponsEmitidosDlg.h"

#include <QApplication>

#include "data/access/CFBufferDados.h"
#include "rules/configuracao/MsgConfiguracao.h"

namespace {

// Six digits allow numbers from 0 to 999999.
constexpr int kDigitosCOO = 6;

}  // namespace

CCFRelatorioCuponsEmitidosDlg::CCFRelatorioCuponsEmitidosDlg() : CCFRelatorioPorECFDlg("Relatórios - Cupons Emitidos") {
    for (CCFCampoConsulta* consulta :
         std::initializer_list<CCFCampoConsulta*>{&m_vendedor, &m_cliente, &m_tabelaProduto, &m_tabelaServico})
        consulta->SetForcarInicializacao(true);
    MontaFiltro(Coluna({
                    // Every letter of "Inicial" and "Final" is taken by another label, so the range has no mnemonics.
                    Grupo("Contador de Ordem de Operação",
                          Linha({Rotulado("Inicial:", Fixo(Controle(m_cooInicial, "cooInicial"))),
                                 Rotulado("Final:", Fixo(Controle(m_cooFinal, "cooFinal"))), Espaco()})),
                    Formulario({{"&Vendedor:", m_vendedor.ComDescricao("vendedor")},
                                {"Clie&nte:", m_cliente.ComDescricao("cliente")},
                                {"&Produto:", m_itens.Produto().ComDescricao("produto")},
                                {"&Serviço:", m_itens.Servico().ComDescricao("servico")},
                                {"&Tabela de produtos:", m_tabelaProduto.ComDescricao("tabelaProduto")},
                                {"Tabela de servi&ços:", m_tabelaServico.ComDescricao("tabelaServico")}}),
                    Controle(m_itens.Desconsiderar(), "desconsiderar"),
                }),
                "Período de Emissão");
    // qApp signals each focus change of the program, so only a focus that leaves the product or
    // the service edit updates the Desconsiderar control. With this as context, Qt drops the
    // connection when the dialog is destroyed; qApp lives on.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* /*agora*/) {
        if (antes == &m_itens.Produto() || antes == &m_itens.Servico())
            m_itens.AtualizaDesconsiderar();
    });
}

bool CCFRelatorioCuponsEmitidosDlg::OnInitDialog() {
    if (!CCFRelatorioPorECFDlg::OnInitDialog())
        return false;
    for (CCFEditValor* coo : {&m_cooInicial, &m_cooFinal}) {
        coo->SetPodeNegativo(false);
        coo->SetExcederDecimais(false);
        coo->SetInteiros(kDigitosCOO);
        coo->SetDecimais(0);
        coo->SetValor(CURRENCY{0});
    }
    for (CCFCampoConsulta* consulta : std::initializer_list<CCFCampoConsulta*>{&m_vendedor, &m_cliente})
        consulta->InicializaCom(*this);
    m_itens.Inicializa(*this);
    m_tabelaProduto.InicializaCom(*this);
    // The type is what sets the two price table look-ups apart, so swapping it would offer service
    // tables for products.
    m_tabelaProduto.SetTipoProdutoServico(TipoProdutoServico::Produto);
    m_tabelaServico.InicializaCom(*this);
    m_tabelaServico.SetTipoProdutoServico(TipoProdutoServico::Servico);
    for (CCFEditConsulta* edit :
         std::initializer_list<CCFEditConsulta*>{&m_vendedor, &m_cliente, &m_tabelaProduto, &m_tabelaServico}) {
        // The text is emptied before the description is refreshed, so that the two agree when the
        // dialog opens.
        edit->SetText("");
        edit->SetStaticText();
    }
    return true;
}

void CCFRelatorioCuponsEmitidosDlg::PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial,
                                                   uint32_t ecf) {
    // Clears the record first, since it is a member and would otherwise carry values over from an
    // earlier run.
    m_filtro.Limpar();
    m_filtro.SetDataMovimentacaoInicial(dataInicial);
    m_filtro.SetDataMovimentacaoFinal(dataFinal);
    m_filtro.SetNumeroCOOInicial(static_cast<uint32_t>(m_cooInicial.GetValorComoNumero()));
    m_filtro.SetNumeroCOOFinal(static_cast<uint32_t>(m_cooFinal.GetValorComoNumero()));
    m_filtro.SetPonteiroFilial(filial);
    m_filtro.SetPonteiroEmissorECF(ecf);
    m_filtro.SetPonteiroVendedor(m_vendedor.GetPosicao());
    m_filtro.SetPonteiroCliente(m_cliente.GetPosicao());
    m_itens.Preenche(m_filtro);
    m_filtro.SetPonteiroTabPrecoProduto(m_tabelaProduto.GetPosicao());
    m_filtro.SetPonteiroTabPrecoServico(m_tabelaServico.GetPosicao());
}

bool CCFRelatorioCuponsEmitidosDlg::ValidaFiltro() {
    if (!CCFRelatorioPorECFDlg::ValidaFiltro())
        return false;
    // The numbers come from m_filtro, as PreencheFiltro stored them. Equal ones pass, so 0 to 0,
    // as the dialog opens, is accepted; 120 to 0 is refused, as a final 0 is not taken as an open
    // end.
    if (m_filtro.GetNumeroCOOFinal() < m_filtro.GetNumeroCOOInicial())
        return Recusa(Msg::COOInicialAposFinal, m_dataInicial);
    return true;
}

void CCFRelatorioCuponsEmitidosDlg::EmiteRelatorio() {
    // The lambda reads m_filtro when it is called, not a copy made here. As in
    // CCFRelatorioTotalizadoresDlg, no place number or dialog name goes with it.
    ExecutaRelatorio([this](const std::string& arquivo, const std::string& razaoSocial) {
        return GetConexoes()->EmiteRelatorioCuponsEmitidos(arquivo, razaoSocial, GetRelatorio(), &m_filtro);
    });
}
