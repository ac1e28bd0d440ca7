/*
 * Offers products and services in two views that take turns on screen: a list panel and a tree of
 * classes. The radio buttons are the only record of which view is active, and EhLista reads them
 * for the display, the OK and the F3 key. OnInitDialog sets up both views before showing the list.
 * OnOK takes the answer from the active view alone.
 */
#include "ui/admin/consulta/CFConsultaProdutoServicoDlg.h"

#include "rules/CFRotinasAuxiliares.h"

namespace {

constexpr int kColunas = 90;
constexpr int kLinhas = 26;

}  // namespace

CCFConsultaProdutoServicoDlg::CCFConsultaProdutoServicoDlg()
    : CCFDialogEx("Consulta de Produtos / Serviços"), m_hierarquia(u"&Hierarquia"_qs), m_lista(u"&Lista"_qs) {
    m_arvore.hide();
    QObject::connect(&m_hierarquia, &QRadioButton::clicked, this, [this] { OnTrocarExibicao(); });
    QObject::connect(&m_lista, &QRadioButton::clicked, this, [this] { OnTrocarExibicao(); });
    QObject::connect(&m_arvore, &QTreeWidget::itemDoubleClicked, this, [this] { OnOK(); });
    Monta(
        Coluna({Linha({Rotulo("Exibir:"), Controle(m_hierarquia, "hierarquia"), Controle(m_lista, "lista"), Espaco()}),
                Estica(Controle(m_arvore, "arvore")), Estica(Controle(m_painel, "painel")), BotoesOkCancelar()}));
    SetTamanhoInicial(kColunas, kLinhas);
}

bool CCFConsultaProdutoServicoDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    // Without a list from the caller, m_proprios stays empty. The panel works on this copy, so the
    // caller's list is not touched.
    if (m_listaPonteiros)
        m_proprios = *m_listaPonteiros;
    m_arvore.SetConexoes(GetConexoes());
    m_arvore.SetAceitaClassificacao(m_aceitaClasse);
    m_arvore.SetTipoProdutoServico(m_tipo);
    m_arvore.Inicializa(GetDadosInicializa());

    // The filters, lists and connection are handed over before Cria, so that the panel has them
    // when it starts.
    m_painel.SetPonteiroFilial(m_filial);
    m_painel.SetPonteiroTabelaPreco(m_tabelaPreco);
    m_painel.SetTipoProdutoServico(m_tipo);
    m_painel.SetListas(&m_proprios, &m_proprios);
    m_painel.SetConexoes(GetConexoes());
    m_painel.InicializaDlgSemDoModal(GetEmpresa(), GetUsuario(), GetNumeroSessao(), false);
    m_painel.Cria();

    m_lista.setChecked(true);
    // setChecked does not emit clicked, so the connected handler would not run; the first display
    // has to be asked for here.
    OnTrocarExibicao();
    return true;
}

void CCFConsultaProdutoServicoDlg::OnTrocarExibicao() {
    const bool lista = EhLista();
    m_painel.setVisible(lista);
    m_arvore.Exibir(!lista);
    (lista ? static_cast<QWidget&>(m_painel.GetGrade()) : m_arvore).setFocus(Qt::OtherFocusReason);
}

void CCFConsultaProdutoServicoDlg::OnOK() {
    if (EhLista()) {
        m_ponteiro = m_painel.GetPonteiroSelecionado();
        m_ehClasse = false;
    } else {
        // With no current item in the tree there is nothing to read, and the dialog stays open.
        if (!m_arvore.currentItem())
            return;
        m_ponteiro = m_arvore.GetPonteiroSelecionado();
        m_ehClasse = m_arvore.EhClassificacaoSelecionada();
    }
    // Position 0 means that nothing was chosen, so OK then leaves the dialog open.
    if (m_ponteiro != 0)
        EndDialog(IDOK);
}

void CCFConsultaProdutoServicoDlg::OnCancel() {
    // Clears what an earlier OnOK may have stored, so a cancelled dialog gives no position.
    m_ponteiro = 0;
    m_ehClasse = false;
    EndDialog(IDCANCEL);
}

bool CCFConsultaProdutoServicoDlg::PreTrataTecla(const MensagemTecla& mensagem) {
    if (EhLista() && mensagem.tecla == TeclaAtalho::F3) {
        m_painel.OnClickedBtnConsultar();
        return true;
    }
    return CCFDialogEx::PreTrataTecla(mensagem);
}
