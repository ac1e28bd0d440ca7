#include "ui/fiscal/livros/CFDialogoLivroFiscal.h"

#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "rules/MsgVenda.h"
#include "rules/fiscal/MsgInfoFiscal.h"
#include "ui/fiscal/livros/MsgLivrosFiscais.h"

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
    const auto recusa = [](QWidget& campo, NumeroMensagem mensagem) {
        ExibeMensagem(mensagem, kCaixaAviso);
        campo.setFocus(Qt::OtherFocusReason);
        return false;
    };
    const uint32_t inicio = m_dataInicial.GetDataComoNumero();
    const uint32_t fim = m_dataFinal.GetDataComoNumero();
    if (inicio == 0)
        return recusa(m_dataInicial, Msg::DataInicialNaoInformada);
    if (fim == 0)
        return recusa(m_dataFinal, Msg::DataFinalNaoInformada);
    if (fim < inicio)
        return recusa(m_dataFinal, Msg::PeriodoInvertido);
    return true;
}

std::string CCFDialogoLivroFiscal::TextoArquivoGerado(std::string_view arquivo) {
    return Formata("Arquivo gerado com sucesso.\n(%s)", arquivo);
}

void CCFDialogoLivroFiscal::ExibeArquivoGerado(std::string_view arquivo) {
    ExibeMensagemTexto(kCaixaInformacao, TextoArquivoGerado(arquivo));
}
