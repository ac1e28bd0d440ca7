/*
 * Gives the bookkeeping dialogs their branch and period fields, the checks on them and the boxes
 * that tell how a generation ended. A derived dialog validates, calls PreparaGeracao before it
 * generates, and calls ExibeFalhaGeracao if nothing was written. The connection's last error
 * carries the reason from one to the other, so nothing in between may empty it.
 */
#include "ui/fiscal/livros/CFDialogoLivroFiscal.h"

#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFArqBase.h"
#include "rules/MsgVenda.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/util/CFMensagemErro.h"

bool CCFDialogoLivroFiscal::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_filial.InicializaCom(*this);
    // Position 0 stands for no branch, which ValidaFilial refuses until one is chosen.
    m_filial.SetPosicao(0);
    m_dataInicial.SetHoje();
    m_dataFinal.SetHoje();
    return true;
}

ItemLayout CCFDialogoLivroFiscal::CamposFilialPeriodo() {
    return Formulario({{"&Filial:", m_filial.ComDescricao("filial")},
                       {"Data &Inicial:", Fixo(Controle(m_dataInicial, "dataInicial"))},
                       {"Data Fin&al:", Fixo(Controle(m_dataFinal, "dataFinal"))}});
}

bool CCFDialogoLivroFiscal::ValidaFilial() {
    if (m_filial.GetPosicao() != 0)
        return true;
    ExibeMensagem(Msg::VendaSemFilial, kCaixaAviso);
    m_filial.setFocus(Qt::OtherFocusReason);
    return false;
}

bool CCFDialogoLivroFiscal::ValidaPeriodo() {
    return CriticaPeriodo(m_dataInicial, m_dataFinal);
}

std::string CCFDialogoLivroFiscal::TextoArquivoGerado(std::string_view arquivo) {
    return Formata("Arquivo gerado com sucesso.\n(%s)", arquivo);
}

void CCFDialogoLivroFiscal::ExibeArquivoGerado(std::string_view arquivo) {
    ExibeMensagemTexto(kCaixaInformacao, TextoArquivoGerado(arquivo));
}

void CCFDialogoLivroFiscal::PreparaGeracao() {
    GetConexoes()->GetUltimoErro()->Limpar();
}

// The cases run from the most telling to the least. An error with a code, text or file name of its
// own comes first, then a bare system failure, then any other failure, and last semMotivo alone,
// when the connection holds no failure at all.
void CCFDialogoLivroFiscal::ExibeFalhaGeracao(NumeroMensagem semMotivo) {
    const CCFDadosErro& erro = *GetConexoes()->GetUltimoErro();
    // The unsigned form lets the upper half be compared. Results of the form 0x8007xxxx wrap a
    // Windows error: 0x80070005, access denied, masks to 0x80070000 and takes the file branch.
    const auto hr = static_cast<uint32_t>(erro.GetHr());
    if (erro.GetCodigoErro() != 0 || !erro.GetMensagemErro().empty() || !erro.GetArquivoErro().empty())
        ExibeMensagemErroComoAviso(erro);
    else if ((hr & 0xFFFF0000u) == 0x80070000u)
        // A file that the ERP could not write comes back as the system's failure alone.
        ExibeMensagemTexto(kCaixaAviso, LeTextoMensagem(semMotivo) + "\n" + TextoDaFalhaDeArquivo(erro.GetHr()));
    else if (Failed(erro.GetHr()))
        ExibeMensagemErroComoAviso(erro);
    else
        ExibeMensagem(semMotivo, kCaixaAviso);
}
