/*
 * Edits a list of discount limits per user in the settings object that the dialog lends to the
 * page. Selecting a grid row copies that limit into the editor; the buttons build a new limit from
 * the editor, have the rules verify it, check that the user is not repeated and change the list. A
 * successful change ends in LimpaEdicao, which resets the editor and reloads the grid. The grid's
 * row number serves directly as the index into the list.
 */
#include "ui/admin/filial/CFPropriedadesFilialTabExcecoesDlg.h"

#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "rules/configuracao/CFTrataDadosMestreFilial.h"
#include "ui/admin/filial/MsgFilial.h"
#include "ui/framework/dialogo/Layout.h"

namespace {

// Given to the grid in the constructor and compared in OnLinhaSelecionadaGrid; if the two
// differed, selecting a row would no longer fill the editor.
constexpr uint32_t kIdGrade = 13944;

}  // namespace

CCFPropriedadesFilialTabExcecoesDlg::CCFPropriedadesFilialTabExcecoesDlg() {
    // Alterar and Remover are tied to a selected row. Their handlers check the row again,
    // including its upper bound, which these conditions do not cover.
    Monta(Grupo("Limites de Desconto",
                Coluna({Estica(Controle(m_grade, "grade_excecoes")),
                        Formulario({{"Usuário:", m_usuario.ComDescricao("usuario")},
                                    {"Limite de Desconto:", Linha({Largura(Controle(m_limite, "limite"), 12),
                                                                   Controle(m_percentual, "percentualExcecao"),
                                                                   Controle(m_valor, "valorExcecao"), Espaco()})}}),
                        Linha({Espaco(), Botao("Adicionar", "adicionar", [this] { OnClickedBtnAdicionar(); }),
                               HabilitaQuando(Botao("Alterar", "alterar", [this] { OnClickedBtnAlterar(); }),
                                              [this] { return m_grade.GetPosicaoRegistroSelecionado() >= 0; }),
                               HabilitaQuando(Botao("Remover", "remover", [this] { OnClickedBtnRemover(); }),
                                              [this] { return m_grade.GetPosicaoRegistroSelecionado() >= 0; })})})));
    m_grade.SetIdentificador(kIdGrade);
    m_grade.SetPodeMoverColunas(true);
    m_grade.SetPodeMudarTamanhoColunas(true);
}

bool CCFPropriedadesFilialTabExcecoesDlg::OnInitDialog() {
    CCFTabDialog::OnInitDialog();
    m_usuario.InicializaCom(*this);
    m_limite.SetPodeNegativo(false);
    m_limite.SetExcederDecimais(false);
    m_limite.setAlignment(Qt::AlignRight);
    m_grade.SetConexoes(GetConexoes());
    m_grade.Inicializa(GetDadosInicializa());
    // Without this the grid would tell its selections to the dialog that holds the page.
    m_grade.SetFormParaGrid(this);
    // The list is handed to the grid here once, by pointer. Later changes are shown by the
    // OnCarregarArray call in LimpaEdicao, without passing the list again, so the settings object
    // has to outlive the grid's use of it.
    if (m_configuracao)
        m_grade.SetListaRegistros(m_configuracao->GetPtrListaLimiteDesconto());
    m_grade.OnInitialUpdate();
    LimpaEdicao();
    return true;
}

void CCFPropriedadesFilialTabExcecoesDlg::LimpaEdicao() {
    m_usuario.SetPosicao(0);
    m_limite.SetValor(0);
    // Checking this button is what unchecks its partner, so it comes first.
    m_percentual.setChecked(true);
    m_valor.setChecked(false);
    // Makes the grid read the list again, which is why the handlers call this method after a
    // change and not before it.
    m_grade.OnCarregarArray();
}

void CCFPropriedadesFilialTabExcecoesDlg::OnLinhaSelecionadaGrid(uint32_t grade, int32_t linha) {
    if (grade != kIdGrade || !m_configuracao)
        return;
    // Valid rows run from 0 to the count minus one. With three limits, 0 to 2 load a limit, while
    // -1 or 3 empties the editor so that it does not keep showing a limit that is no longer
    // selected.
    if (linha < 0 || linha >= m_configuracao->GetQuantidadeLimiteDesconto()) {
        LimpaEdicao();
        return;
    }
    const CCFDadosLimiteDesconto& limite = m_configuracao->GetRefLimiteDesconto(linha);
    m_usuario.SetPosicao(limite.GetPonteiroUsuario());
    m_limite.SetValor(limite.GetLimiteDesconto());
    // Checking one of the pair unchecks the other; a checked radio button refuses to be unchecked directly.
    (limite.GetTipoLimiteDesconto() == TipoLimiteDesconto::Percentual ? m_percentual : m_valor).setChecked(true);
}

// The reverse of what selecting a row does: it reads the same three values from the editor. It
// checks nothing, so the result is not fit for the list until the rules have accepted it.
void CCFPropriedadesFilialTabExcecoesDlg::MontaLimiteDesconto(CCFDadosLimiteDesconto& limite) {
    limite.SetPonteiroUsuario(m_usuario.GetPosicao());
    limite.SetLimiteDesconto(m_limite.GetValor());
    limite.SetTipoLimiteDesconto(m_percentual.isChecked() ? TipoLimiteDesconto::Percentual : TipoLimiteDesconto::Valor);
}

// Meant to be called straight after a refusal: it dereferences the last error of the connections,
// which another operation could replace.
void CCFPropriedadesFilialTabExcecoesDlg::MostraErroLimiteDesconto() {
    const CCFDadosErro& erro = *GetConexoes()->GetUltimoErro();
    ExibeMensagem(erro.GetCodigoErro(), kCaixaAviso);
    switch (erro.GetCampoErro()) {
        // An error in the type also goes to the limit field, as the two are edited side by side.
        // Fields not named here leave the focus where it is.
        case CampoTelaMestreFilial::TipoLimiteDesconto:
        case CampoTelaMestreFilial::LimiteDesconto: m_limite.setFocus(Qt::OtherFocusReason); break;
        case CampoTelaMestreFilial::Usuario: m_usuario.setFocus(Qt::OtherFocusReason); break;
        default: break;
    }
}

// Fills `limite` even when it returns false, so callers must drop it then. It needs m_regras to
// have been set.
bool CCFPropriedadesFilialTabExcecoesDlg::VerificaLimite(CCFDadosLimiteDesconto& limite) {
    MontaLimiteDesconto(limite);
    if (m_regras->VerificaDadosLimiteDesconto(&limite))
        return true;
    MostraErroLimiteDesconto();
    return false;
}

// Callers check m_configuracao first. Take rows for users 7, 9 and 12. Changing row 1 to user 12
// finds index 2 and is refused; keeping user 9 skips row 1 itself and gives -1, so a change of the
// amount alone goes through.
int64_t CCFPropriedadesFilialTabExcecoesDlg::ProcuraUsuario(uint32_t usuario, int64_t exceto) const {
    for (int64_t i = 0; i < m_configuracao->GetQuantidadeLimiteDesconto(); ++i) {
        if (i != exceto && m_configuracao->GetRefLimiteDesconto(i).GetPonteiroUsuario() == usuario)
            return i;
    }
    return -1;
}

void CCFPropriedadesFilialTabExcecoesDlg::OnClickedBtnAdicionar() {
    CCFDadosLimiteDesconto limite;
    // The null test comes first, so without a settings object nothing is verified and no message
    // appears.
    if (!m_configuracao || !VerificaLimite(limite))
        return;
    // No row has index -1, so here nothing is left out of the search.
    if (ProcuraUsuario(limite.GetPonteiroUsuario(), -1) >= 0) {
        ExibeMensagem(Msg::UsuarioJaTemLimiteDesconto, kCaixaAviso);
        return;
    }
    m_configuracao->AdicionaLimiteDesconto(limite);
    LimpaEdicao();
}

// One user has one limit in a branch, so a change may not give a row the user of another.
void CCFPropriedadesFilialTabExcecoesDlg::OnClickedBtnAlterar() {
    const int32_t linha = m_grade.GetPosicaoRegistroSelecionado();
    if (!m_configuracao || linha < 0 || linha >= m_configuracao->GetQuantidadeLimiteDesconto()) {
        ExibeMensagem(Msg::LimiteDescontoNaoSelecionado, kCaixaAviso);
        return;
    }
    CCFDadosLimiteDesconto limite;
    if (!VerificaLimite(limite))
        return;
    // Passing the row itself as the exception lets it keep its own user.
    if (ProcuraUsuario(limite.GetPonteiroUsuario(), linha) >= 0) {
        ExibeMensagem(Msg::UsuarioJaTemLimiteDesconto, kCaixaAviso);
        return;
    }
    m_configuracao->SetLimiteDesconto(linha, limite);
    LimpaEdicao();
}

void CCFPropriedadesFilialTabExcecoesDlg::OnClickedBtnRemover() {
    const int32_t linha = m_grade.GetPosicaoRegistroSelecionado();
    if (!m_configuracao || linha < 0 || linha >= m_configuracao->GetQuantidadeLimiteDesconto()) {
        ExibeMensagem(Msg::LimiteDescontoNaoSelecionado, kCaixaAviso);
        return;
    }
    // The reload that follows matters here, because rows after the removed one may no longer match
    // their old positions.
    m_configuracao->DeletarLimiteDesconto(linha);
    LimpaEdicao();
}
