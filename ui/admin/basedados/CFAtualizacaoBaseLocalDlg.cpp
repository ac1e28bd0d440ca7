/*
 * Lets the user tick which records of the local base to update, and turns the ticks into one set
 * of flags when OK is pressed. The table of labels, names and flags and the array of check boxes
 * go by the same index, so entry i describes box i.
 */
#include "ui/admin/basedados/CFAtualizacaoBaseLocalDlg.h"

#include "data/records/mestre/FlagCadastro.h"
#include "ui/framework/util/Espera.h"

using namespace FlagCadastro;

const std::array<CCFAtualizacaoBaseLocalDlg::Caixa, 8> CCFAtualizacaoBaseLocalDlg::kCaixas = {{
    {"Clientes", "clientes", Clientes},
    {"Vendedores", "vendedores", Vendedores},
    {"Formas de Pagamento", "formasPagamento", FormasPagamento},
    {"Condições de Pagamento", "condicoesPagamento", CondicoesPagamento},
    {"Tabelas de Preços", "tabelasPreco", TabelasPreco},
    // The products need their units.
    {"Produtos/Serviços", "produtos", ProdutosServicos | UnidadesMedida},
    {"Emissores ECF", "emissoresECF", EmissoresECF},
    {"Estoque", "estoque", EstoqueProdutos},
}};

CCFAtualizacaoBaseLocalDlg::CCFAtualizacaoBaseLocalDlg(QWidget* pai)
    : CCFDialogEx("Atualização da Base de Dados Local", pai) {
    for (size_t i = 0; i < kCaixas.size(); ++i)
        m_caixas[i].setText(ParaQt(kCaixas[i].texto));
    auto caixa = [this](size_t i) { return Controle(m_caixas[i], kCaixas[i].nome); };
    // The boxes are placed by index, so a new entry in the table also needs its place here.
    Monta(Coluna({
        Grupo("", Coluna({caixa(0), caixa(1), caixa(2), caixa(3), caixa(4), caixa(5), caixa(6), caixa(7)})),
        Linha({Botao("Marcar Todos", "todos", [this] { OnClickedBtnTodos(); }), Espaco(), BotaoOk(), BotaoCancelar()}),
    }));
    // Only its buttons and Escape end it.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void CCFAtualizacaoBaseLocalDlg::OnClickedBtnTodos() {
    for (QCheckBox& caixa : m_caixas)
        caixa.setChecked(true);
}

void CCFAtualizacaoBaseLocalDlg::OnOK() {
    const CCFCursorEspera espera;
    for (size_t i = 0; i < kCaixas.size(); ++i) {
        if (m_caixas[i].isChecked())
            m_flagAtualizacao |= kCaixas[i].flags;
    }
    // These go along with any choice: Estoque alone gives its own flag plus these three. With
    // nothing ticked no flag is added.
    if (m_flagAtualizacao != 0)
        m_flagAtualizacao |= Filiais | Usuarios | Mensagens;
    CCFDialogEx::OnOK();
}
