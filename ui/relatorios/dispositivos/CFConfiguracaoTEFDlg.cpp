/*
 * Loads the two folder paths through CCFAcessoRegistry when the dialog opens and writes them back
 * on OK. Between the two, the edits hold the only working copy, so nothing is stored before OK.
 * Enter and the button both end in OnClickedBtnOk, which closes the dialog only after both writes
 * succeed.
 */
#include "ui/relatorios/dispositivos/CFConfiguracaoTEFDlg.h"

#include "base/settings/CFAcessoRegistry.h"
#include "base/text/Mensagens.h"
#include "base/text/MsgBase.h"

CCFConfiguracaoTEFDlg::CCFConfiguracaoTEFDlg(QWidget* pai) : CCFDialogEx("Configurações para TEF", pai) {
    Monta(Coluna({Grupo("Diretórios CIELO/REDECARD", Formulario({{"Requisição:", Controle(m_requisicao, "requisicao")},
                                                                 {"Resposta:", Controle(m_resposta, "resposta")}})),
                  BotoesOkCancelar()}));
    SetTamanhoInicial(60, 0);
}

bool CCFConfiguracaoTEFDlg::OnInitDialog() {
    if (!CCFDialogEx::OnInitDialog())
        return false;
    // Both edits pick a folder, not a file, and its existence is not checked, so a path that is
    // not there yet can be stored.
    for (CCFEditArquivo* pasta : {&m_requisicao, &m_resposta}) {
        pasta->SetTipo(TipoEditArquivo::Abrir);
        pasta->SetSelecionarDiretorio(true);
        pasta->SetAutoCompletarDiretorio(false);
        pasta->SetConsistirSeExiste(false);
    }
    GetDadosRegistry();
    return true;
}

void CCFConfiguracaoTEFDlg::GetDadosRegistry() {
    m_requisicao.SetText(CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao());
    m_resposta.SetText(CCFAcessoRegistry::GetDiretorioTEFPayGoResposta());
}

bool CCFConfiguracaoTEFDlg::SetDadosRegistry() {
    // Both writes run before their results are joined: with the calls inside the &&, a failed
    // first write would skip the second. After a partial failure one folder may already be the new
    // one.
    const bool requisicao = CCFAcessoRegistry::SetDiretorioTEFPayGoRequisicao(m_requisicao.GetText());
    const bool resposta = CCFAcessoRegistry::SetDiretorioTEFPayGoResposta(m_resposta.GetText());
    return requisicao && resposta;
}

void CCFConfiguracaoTEFDlg::OnOK() {
    OnClickedBtnOk();
}

// The card payments would go on through folders that were never stored, so a failed store is not taken for success.
void CCFConfiguracaoTEFDlg::OnClickedBtnOk() {
    if (!SetDadosRegistry()) {
        ExibeMensagem(Msg::FalhaAoGravarConfiguracao, kCaixaAviso);
        return;
    }
    EndDialog(IDOK);
}
