#include "ui/fiscal/livros/CFDialogoLivroFiscal.h"

#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "rules/MsgVenda.h"
#include "ui/framework/dialogo/CriticaCampos.h"

bool CCFDialogoLivroFiscal::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_filial.InicializaCom(*this);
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
