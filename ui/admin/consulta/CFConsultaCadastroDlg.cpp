/*
 * Holds the behaviour that the look-up dialogs share whatever their record type: the layout, the
 * first filling, the outcome of a search and the keys. The constructor builds one layout from
 * flags. The derived dialog loads the grid, then calls PreparaGrade, and a search by name ends in
 * MostraResultadoBusca. The grid belongs to the derived dialog; this part only keeps a reference
 * to it.
 */
#include "ui/admin/consulta/CFConsultaCadastroDlg.h"

#include "base/money/Moeda.h"
#include "rules/CFRotinasAuxiliares.h"

namespace {

constexpr int kColunas = 90;
constexpr int kLinhas = 20;

}  // namespace

CCFConsultaCadastroBase::CCFConsultaCadastroBase(std::string_view titulo, bool porNome, int tamanhoNome,
                                                 bool mostraQuantidade, bool enterEscolhe, CCFGridConsulta& grade)
    : CCFDialogEx(titulo),
      m_nome(tamanhoNome),
      m_grade(grade),
      m_porNome(porNome),
      m_mostraQuantidade(mostraQuantidade),
      m_enterEscolhe(enterEscolhe) {
    grade.PermitirDblClk();
    // Stays hidden until PreparaGrade has a number to put in it, and for good when the dialog
    // shows no count.
    m_quantidade.hide();
    // An empty ItemLayout stands in for a piece this dialog lacks, so one Monta call serves every
    // combination of flags.
    const ItemLayout busca =
        porNome ? Botao("Consultar (F3)", "consultar", [this] { OnClickedBtnConsultar(); }) : ItemLayout{};
    const ItemLayout nome = porNome ? Rotulado("&Nome:", Estica(Controle(m_nome, "nome"))) : ItemLayout{};
    const ItemLayout quantidade =
        mostraQuantidade ? Linha({Rotulo("Nr. Registros:"), Controle(m_quantidade, "quantidade")}) : ItemLayout{};
    Monta(Coluna(
        {nome, Estica(Controle(grade, "grade")), Linha({quantidade, Espaco(), busca, BotaoOk(), BotaoCancelar()})}));
    SetTamanhoInicial(kColunas, kLinhas);
}

void CCFConsultaCadastroBase::PreparaGrade(int32_t registros) {
    m_grade.OnInitialUpdate();
    m_grade.SetQuantidadeLinhas(registros);
    // An empty grid has no row to select.
    if (registros > 0)
        m_grade.SelecionaLinha(1, false);
    if (m_mostraQuantidade) {
        // CURRENCY counts ten-thousandths, so the count is scaled first: 37 records become 370000,
        // which is 37.0000 and shows as 37 without decimals.
        m_quantidade.setText(ParaQt(FormataValorDecimais(CURRENCY{registros} * 10'000, 0)));
        m_quantidade.show();
    }
    (m_porNome ? static_cast<QWidget&>(m_nome) : m_grade).setFocus(Qt::OtherFocusReason);
}

void CCFConsultaCadastroBase::MostraResultadoBusca(int32_t registros) {
    m_grade.SetQuantidadeLinhas(registros);
    // With nothing found, the focus returns to the name so that the user can type another at once.
    if (registros == 0) {
        m_nome.setFocus(Qt::OtherFocusReason);
        return;
    }
    m_grade.setFocus(Qt::OtherFocusReason);
    m_grade.SelecionaLinha(1, false);
}

bool CCFConsultaCadastroBase::PreTrataTecla(const MensagemTecla& mensagem) {
    // Without a name search, or with a modifier held, F3 goes on to the base dialog.
    if (m_porNome && mensagem.tecla == TeclaAtalho::F3 && mensagem.modificadores == 0) {
        OnClickedBtnConsultar();
        return true;
    }
    // A row is chosen with Enter, as with a double click.
    if (m_enterEscolhe && mensagem.tecla == Tecla::Enter && mensagem.modificadores == 0 &&
        mensagem.controle == &m_grade) {
        OnOK();
        return true;
    }
    return CCFDialogEx::PreTrataTecla(mensagem);
}
