/*
 * Collects a branch and a price table and hands them to GeraExportacao with a product generator
 * that lives only for that press of OK. Position 0 means nothing chosen: both boxes start there in
 * OnInitDialog, and OnOK goes no further while either still holds it.
 */
#include "ui/admin/exportacao/CFGerarExportacaoPerifericosDlg.h"

#include "fiscal/exports/CFGeradorArquivoExportacaoProduto.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "ui/admin/exportacao/GeraExportacao.h"
#include "ui/admin/exportacao/MsgExportacao.h"

namespace {

constexpr int32_t kLocalFalha = 394831;

}  // namespace

CCFGerarExportacaoPerifericosDlg::CCFGerarExportacaoPerifericosDlg()
    : CCFDialogEx("Gerar Exportação para Periféricos") {
    Monta(Coluna({
        Formulario({{"Filial:", m_filial.ComDescricao("filial")},
                    {"Tabela de Preço:", m_tabelaPreco.ComDescricao("tabelaPreco")}}),
        BotoesOkCancelar(),
    }));
}

bool CCFGerarExportacaoPerifericosDlg::OnInitDialog() {
    if (!CCFDialogEx::OnInitDialog())
        return false;
    // A company with a single branch gets it filled in, and the box disabled.
    m_filial.InicializaCom(*this);
    m_filial.SetPosicao(0);
    m_tabelaPreco.InicializaCom(*this);
    m_tabelaPreco.SetPosicao(0);
    return true;
}

void CCFGerarExportacaoPerifericosDlg::OnOK() {
    const CCFGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE parametros{
        .ulPonteiroFilial = m_filial.GetPosicao(),
        .ulPonteiro = m_tabelaPreco.GetPosicao(),
    };
    // The branch goes first: with both at 0 the user is told of the branch and sent to its box,
    // and the price table is reported on the next OK.
    if (parametros.ulPonteiroFilial == 0 || parametros.ulPonteiro == 0) {
        const bool semFilial = parametros.ulPonteiroFilial == 0;
        ExibeMensagem(semFilial ? Msg::FilialNaoInformada : Msg::TabelaPrecoNaoInformada, kCaixaAviso);
        (semFilial ? static_cast<QWidget&>(m_filial) : m_tabelaPreco).setFocus(Qt::OtherFocusReason);
        return;
    }
    CCFGeradorArquivoExportacaoProduto gerador;
    // On false GeraExportacao has already told the user why, so the dialog just stays open with
    // both choices kept.
    if (GeraExportacao(*this, gerador, m_ponteiroExportacao, parametros, kLocalFalha,
                       "CFGerarExportacaoPerifericosDlg"))
        CCFDialogEx::OnOK();
}
