#include "ui/relatorios/vendas/CFRelatorioDAVsEmitidosDlg.h"

#include "data/access/CFBufferDados.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "fiscal/paf/CFGeradorArquivoDAVsEmitidos.h"
#include "fiscal/paf/CFGeradorRelGerDAVsEmitidos.h"
#include "fiscal/paf/MsgPAF.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"
#include "ui/relatorios/MsgRelatorios.h"

namespace {

// Both kinds of DAV; pre-sales are not DAVs.
constexpr uint8_t kTodosDAVs = TipoPVDAV::DAV | TipoPVDAV::DAVOS;
constexpr uint16_t kLeituraCompleta = 0xFFFF;

}  // namespace

CCFRelatorioDAVsEmitidosDlg::CCFRelatorioDAVsEmitidosDlg(QWidget* pai)
    : CCFDialogEx("Relatórios - DAVs Emitidos", pai),
      m_relatorioGerencial(u"Relatório &Gerencial"_qs),
      m_arquivoEletronico(u"Arquivo &Eletrônico"_qs) {
    Monta(Coluna({Grupo("Período", Formulario({{"Data &inicial:", Fixo(Controle(m_dataInicial, "dataInicial"))},
                                               {"Data &final:", Fixo(Controle(m_dataFinal, "dataFinal"))}})),
                  Grupo("Emitir como", Linha({Controle(m_relatorioGerencial, "relatorioGerencial"),
                                              Controle(m_arquivoEletronico, "arquivoEletronico")})),
                  BotoesOkCancelar()}));
}

bool CCFRelatorioDAVsEmitidosDlg::OnInitDialog() {
    if (!CCFDialogEx::OnInitDialog())
        return false;
    m_dataInicial.SetHoje();
    m_dataFinal.SetHoje();
    m_relatorioGerencial.setChecked(true);
    m_arquivoEletronico.setChecked(false);
    return true;
}

void CCFRelatorioDAVsEmitidosDlg::OnOK() {
    if (m_acessoECF == nullptr || !CriticaPeriodo(m_dataInicial, m_dataFinal))
        return;
    CCFCursorEspera espera;
    CCFArray<CCFDadosPVDAV> davs;
    if (!BuscaDAVs(&davs))
        return;
    if (!m_relatorioGerencial.isChecked())
        GerarArquivo(&davs);
    else if (m_acessoECF->PodeEmitirRelatorioGerencial())
        ImprimirRelatorioGerencial(&davs);
    else
        ExibeMensagemErroComoAviso(*m_acessoECF->GetConexoes()->GetUltimoErro());
}

bool CCFRelatorioDAVsEmitidosDlg::BuscaDAVs(CCFArray<CCFDadosPVDAV>* davs) {
    const _REG_CF_FILTRO_PVDAVPS filtro{.ulDataInicialGravacao = m_dataInicial.GetDataComoNumero(),
                                        .ulDataFinalGravacao = m_dataFinal.GetDataComoNumero(),
                                        .ulPonteiroFilial = m_acessoECF->GetDadosEmissorECF()->GetPonteiroFilial(),
                                        .cTipoPVDAV = kTodosDAVs};
    if (Failed(GetConexoes()->BuscaPVDAV(filtro, davs, kLeituraCompleta))) {
        ExibeMensagem(Msg::DAVsNaoLidos, kCaixaAviso);
        return false;
    }
    return true;
}

bool CCFRelatorioDAVsEmitidosDlg::GerarArquivo(CCFArray<CCFDadosPVDAV>* davs) {
    CCFGeradorArquivoDAVsEmitidos gerador;
    gerador.SetConexoes(GetConexoes());
    gerador.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    if (!gerador.GerarArquivo(m_acessoECF->GetDadosEmissorECF(), davs, m_dataInicial.GetDataComoNumero(),
                              m_dataFinal.GetDataComoNumero())) {
        ExibeMensagem(Msg::ArquivoEletronicoNaoGravado, kCaixaAviso);
        return false;
    }
    ExibeMensagemFormatada(Msg::ArquivoGeradoEm, kCaixaInformacao, gerador.GetNomeArquivo());
    return true;
}

bool CCFRelatorioDAVsEmitidosDlg::ImprimirRelatorioGerencial(CCFArray<CCFDadosPVDAV>* davs) {
    CCFGeradorRelGer::Trechos linhas;
    CCFGeradorRelGerDAVsEmitidos gerador;
    // A report that could not be built is not printed in part.
    if (!gerador.GerarRelatorio(davs, m_dataInicial.GetDataComoNumero(), m_dataFinal.GetDataComoNumero(), &linhas)) {
        ExibeMensagem(Msg::ArquivoEletronicoNaoGravado, kCaixaAviso);
        return false;
    }
    if (!m_acessoECF->ImprimirRelatorioGerencial(linhas, TipoOperacao::RelatorioDAVsEmitidos,
                                                 CFTipoRelatorioGerencial::DAVsEmitidos)) {
        ExibeMensagemErroComoAviso(*m_acessoECF->GetConexoes()->GetUltimoErro());
        return false;
    }
    ExibeMensagem(Msg::RelatorioGerencialImpresso, kCaixaInformacao);
    return true;
}
