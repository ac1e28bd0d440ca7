/*
 * Gathers a branch, a period and an optional list of products, and has a generator write the
 * registers file from them. The grid shows m_produtos through a pointer, so each change of the
 * list is followed by a reload of the grid. Adding and removing share AtualizaLista for this,
 * while Total empties the list. OK looks at the list and not at the radio buttons: an empty one
 * asks for the stock of every product.
 */
#include "ui/fiscal/menu/CFMenuFiscalRegistrosPAFDlg.h"

#include "base/Codigos.h"
#include "base/text/Mensagens.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "rules/MsgVenda.h"
#include "ui/fiscal/menu/AcessoMenuFiscal.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/dialogo/CFTrabalhoLongo.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"
#include "ui/framework/util/MsgTela.h"

namespace {

constexpr int32_t kLocalGeradorNaoIniciado = 403822;
constexpr int32_t kComponenteMenuFiscal = 1151;

}  // namespace

CCFMenuFiscalRegistrosPAFDlg::CCFMenuFiscalRegistrosPAFDlg()
    : CCFDialogEx("Registros PAF-ECF"), m_total(u"&Total"_qs), m_parcial(u"Pa&rcial"_qs) {
    m_produto.SetTipoProdutoServico(TipoProdutoServico::Produto);
    // The clicked signal comes from the user's action and not from setChecked, so the default set
    // in OnInitDialog does not run OnTotal.
    QObject::connect(&m_total, &QRadioButton::clicked, this, [this] { OnTotal(); });
    // The product's controls follow the choice at once, not at the next idle moment.
    QObject::connect(&m_parcial, &QRadioButton::toggled, this, [this] { OnIdleUpdateCmdUI(); });
    const auto parcial = [this] { return m_parcial.isChecked(); };
    // A row can be removed only in a partial file and with a row selected; a negative position
    // means that there is none.
    const auto comLinha = [this] { return m_parcial.isChecked() && m_grade.GetPosicaoRegistroSelecionado() >= 0; };
    Monta(Coluna(
        {Formulario({{"&Filial:", m_filial.ComDescricao("filial")},
                     {"Data &Inicial:", Fixo(Controle(m_dataInicial, "dataInicial"))},
                     {"Data Fin&al:", Fixo(Controle(m_dataFinal, "dataFinal"))}}),
         Grupo(
             "Estoque",
             Coluna({Linha({Controle(m_total, "total"), Controle(m_parcial, "parcial"), Espaco()}),
                     Formulario({{"&Produto:", m_produto.ComDescricao("produto")}}),
                     Linha({HabilitaQuando(Botao("A&dicionar", "adicionar", [this] { OnAdicionar(); }), parcial),
                            HabilitaQuando(Botao("R&emover", "remover", [this] { OnRemover(); }), comLinha), Espaco()}),
                     Estica(Controle(m_grade, "grade"))})),
         BotoesOkCancelar()}));
    HabilitaQuando(m_produto, parcial);
    SetTamanhoInicial(80, 24);
}

bool CCFMenuFiscalRegistrosPAFDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_filial.InicializaCom(*this);
    m_produto.InicializaCom(*this);
    m_filial.SetPosicao(0);
    m_dataInicial.SetHoje();
    m_dataFinal.SetHoje();
    m_total.setChecked(true);
    m_grade.SetConexoes(GetConexoes());
    // The grid receives the address of the list, not a copy. Connections, list and start data are
    // all given before the first load below.
    m_grade.SetListaRegistros(&m_produtos);
    m_grade.Inicializa(GetDadosInicializa());
    m_grade.OnInitialUpdate();
    m_grade.OnCarregarArray();
    return true;
}

void CCFMenuFiscalRegistrosPAFDlg::AtualizaLista() {
    m_grade.OnCarregarArray();
    // A reload can change the selected row, on which the remove button depends, so the controls
    // are brought up to date here.
    OnIdleUpdateCmdUI();
    m_produto.SetPosicao(0);
    m_produto.SetStaticText();
    m_produto.setFocus(Qt::OtherFocusReason);
}

void CCFMenuFiscalRegistrosPAFDlg::OnAdicionar() {
    // The box may hold a class of products or a single one, and each has its own position. Both
    // kinds go into the same list, and 0 means that nothing was chosen.
    const uint32_t produto = m_produto.EhClasse() ? m_produto.GetPosicaoClasse() : m_produto.GetPosicaoAnalitico();
    if (produto == 0) {
        ExibeMensagem(Msg::ProdutoNaoEscolhido, kCaixaAviso);
        m_produto.setFocus(Qt::OtherFocusReason);
        return;
    }
    m_produtos.Add(produto);
    AtualizaLista();
}

void CCFMenuFiscalRegistrosPAFDlg::OnRemover() {
    const int32_t linha = m_grade.GetPosicaoRegistroSelecionado();
    // The grid's row is used directly as the index in m_produtos, so both must keep the same
    // order. With three products, rows 0 to 2 are accepted, while -1 and 3 bring the message.
    if (linha < 0 || linha >= m_produtos.GetSize()) {
        ExibeMensagem(Msg::LinhaNaoEscolhida, kCaixaAviso);
        return;
    }
    m_produtos.RemoveAt(linha);
    AtualizaLista();
}

void CCFMenuFiscalRegistrosPAFDlg::OnTotal() {
    // Emptying the list is what makes the choice of Total take effect in OnOK. The products chosen
    // before are lost, and going back to Parcial starts from an empty list.
    m_produtos.RemoveAll();
    m_grade.OnCarregarArray();
    m_produto.SetPosicao(0);
}

void CCFMenuFiscalRegistrosPAFDlg::OnOK() {
    const uint32_t filial = m_filial.GetPosicao();
    if (filial == 0) {
        ExibeMensagem(Msg::VendaSemFilial, kCaixaAviso);
        m_filial.setFocus(Qt::OtherFocusReason);
        return;
    }
    // Read before the check below, but used only once the period has passed it.
    const uint32_t inicio = m_dataInicial.GetDataComoNumero();
    const uint32_t fim = m_dataFinal.GetDataComoNumero();
    // Told by the field and its cause: a day that no calendar has, a date not given or a reversed period.
    if (!CriticaPeriodo(m_dataInicial, m_dataFinal))
        return;
    // Every printer of the branch, the first with movement naming the file: the file is the establishment's, and a
    // printer without movement in the period would give one of no documents.
    REG_CF_PARAMETROS_REGISTROS_PAF parametros{.ulPonteiroFilial = filial,
                                               .ulPonteiroECF = 0,
                                               .ulPonteiroECFNomeArquivo = 0,
                                               .ulDataInicial = inicio,
                                               .ulDataFinal = fim,
                                               .cGerarProdutosEstoque = 1};
    // Declared outside the working block because its file name is needed for the message after the
    // work has ended. The connections are given before Inicializa.
    CCFGeradorArquivoRegistrosPAF gerador;
    gerador.SetConexoes(GetConexoes());
    if (const HRESULT hr = gerador.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); Failed(hr))
        ErroFatal(hr, kLocalGeradorNaoIniciado, kComponenteMenuFiscal);
    bool gerado = false;
    {
        const CCFCursorEspera espera;
        // Declared after the cursor and so ended before it; both are gone before any message box
        // below opens.
        const CCFTrabalhoLongo trabalho(*this, *GetConexoes());
        // A null list stands for every product. Parcial with nothing added therefore gives the
        // same file as Total, while a list of two products passes the address of those two.
        gerado = gerador.GerarArquivo(&parametros, m_produtos.IsEmpty() ? nullptr : &m_produtos);
        // The row under the controls says so, and the dialog stays for another try.
        if (trabalho.Parou())
            return;
    }
    // A failure leaves the dialog open with its fields and list intact, so the user can correct
    // them and press OK again.
    if (!gerado) {
        ExibeUltimoErro(*this);
        return;
    }
    ExibeMensagemFormatada(Msg::ArquivoGeradoEm, kCaixaInformacao, gerador.GetNomeArquivo());
    EndDialog(IDOK);
}
