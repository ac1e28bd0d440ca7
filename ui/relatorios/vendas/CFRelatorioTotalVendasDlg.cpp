#include "ui/relatorios/vendas/CFRelatorioTotalVendasDlg.h"

#include <QApplication>

#include "data/access/CFBufferDados.h"

namespace {

constexpr int32_t kLocalEmissao = 389285;

}  // namespace

CCFRelatorioTotalVendasDlg::CCFRelatorioTotalVendasDlg() : CCFRelatorioPorECFDlg("Relatórios - Total de Vendas") {
    m_vendedor.SetForcarInicializacao(true);
    MontaFiltro(Coluna({Formulario({{"&Vendedor:", m_vendedor.ComDescricao("vendedor")},
                                    {"&Produto:", m_itens.Produto().ComDescricao("produto")},
                                    {"&Serviço:", m_itens.Servico().ComDescricao("servico")}}),
                        Controle(m_itens.Desconsiderar(), "desconsiderar")}));
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* /*agora*/) {
        if (antes == &m_itens.Produto() || antes == &m_itens.Servico())
            m_itens.AtualizaDesconsiderar();
    });
}

bool CCFRelatorioTotalVendasDlg::OnInitDialog() {
    if (!CCFRelatorioPorECFDlg::OnInitDialog())
        return false;
    m_vendedor.InicializaCom(*this);
    m_vendedor.SetText("");
    m_vendedor.SetStaticText();
    m_itens.Inicializa(*this);
    return true;
}

void CCFRelatorioTotalVendasDlg::PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial,
                                                uint32_t ecf) {
    PreencheFiltroPorECF(m_filtro, dataInicial, dataFinal, filial, ecf);
    m_filtro.SetPonteiroVendedor(m_vendedor.GetPosicao());
    m_itens.Preenche(m_filtro);
}

void CCFRelatorioTotalVendasDlg::EmiteRelatorio() {
    ExecutaRelatorio(
        [this](const std::string& arquivo, const std::string& razaoSocial) {
            return GetConexoes()->EmiteRelatorioTotalVendas(arquivo, razaoSocial, GetRelatorio(), &m_filtro);
        },
        kLocalEmissao, "CFRelatorioTotalVendasDlg");
}
