/*
 * Fills a read-only form with what the fiscal printer answers and, beside it, what the register
 * holds about its firmware. Opening the dialog queries the printer item by item and then copies
 * the register's data from the same access object. The update button asks that access object to
 * renew its data and refreshes only the register's side. The access object must therefore be set
 * before the dialog opens, while the sale control is optional and is touched only on destruction.
 */
#include "ui/devices/informacoes/CFInformacoesImpressoraDlg.h"

#include "base/dates/CFDataEx.h"
#include "base/text/Descricoes.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/framework/util/Espera.h"
#include "ui/sale/controle/CFControleEmissaoCupomFiscal.h"

namespace {

// The answer is compared with this one value; a successful reading of anything else is shown as
// rounding.
constexpr uint8_t kModoTruncamento = 'T';

// A moment whose date is 0 becomes an empty text, so a printer that has no such date yet shows a
// blank field and not a zero date.
std::string DataHora(const CCFDataEx& momento) {
    return momento.GetData() == 0 ? std::string() : momento.GetDataHora();
}

}  // namespace

CCFInformacoesImpressoraDlg::CCFInformacoesImpressoraDlg(QWidget* pai) : CCFDialogEx("Informações Impressora", pai) {
    // A new field must be added to this list too, or the user could type over what was read.
    for (CCFEdit* campo :
         {&m_impressora, &m_numeroSerie, &m_tipo, &m_numeroLoja, &m_modoOperacao, &m_horarioVerao, &m_dataHoraAtual,
          &m_dataUltimaReducao, &m_ultimoCOO, &m_descricaoUltimoCOO, &m_versaoImpressora, &m_dataImpressora,
          &m_caixaImpressora, &m_versaoCadastro, &m_dataCadastro, &m_caixaCadastro})
        campo->setReadOnly(true);
    Monta(Coluna(
        {Grupo("Informações", Formulario({{"Impressora:", Controle(m_impressora, "impressora")},
                                          {"Nº de Série:", Controle(m_numeroSerie, "numeroSerie")},
                                          {"Tipo:", Controle(m_tipo, "tipo")},
                                          {"Nº Loja:", Controle(m_numeroLoja, "numeroLoja")},
                                          {"Modo Operação Valor:", Controle(m_modoOperacao, "modoOperacao")},
                                          {"Horário de Verão:", Controle(m_horarioVerao, "horarioVerao")},
                                          {"Data/Hora Atual:", Controle(m_dataHoraAtual, "dataHoraAtual")},
                                          {"Data Última Red. Z:", Controle(m_dataUltimaReducao, "dataUltimaReducao")},
                                          {"Data/Nr. Último COO:", Controle(m_ultimoCOO, "ultimoCOO")},
                                          {"Descrição Último COO:", Controle(m_descricaoUltimoCOO, "descricaoCOO")}})),
         Grupo("Firmware",
               Linha({Grupo("Impressora", Formulario({{"Versão:", Controle(m_versaoImpressora, "versaoImpressora")},
                                                      {"Data:", Controle(m_dataImpressora, "dataImpressora")},
                                                      {"Nº Caixa:", Controle(m_caixaImpressora, "caixaImpressora")}})),
                      Grupo("Cadastro", Formulario({{"Versão:", Controle(m_versaoCadastro, "versaoCadastro")},
                                                    {"Data:", Controle(m_dataCadastro, "dataCadastro")},
                                                    {"Nº Caixa:", Controle(m_caixaCadastro, "caixaCadastro")}}))})),
         Linha({Espaco(), Botao("&Atualizar", "atualizar", [this] { OnAtualizarInfFirmware(); }),
                BotaoCancelar("&Fechar")})}));
}

// When a sale control was set it must still exist here, since the dialog uses its pointer one last
// time.
CCFInformacoesImpressoraDlg::~CCFInformacoesImpressoraDlg() {
    if (m_controle != nullptr)
        m_controle->SetProximaAtividade(CFAtividadeEmissaoCupomFiscal::Nenhuma);
}

// The wait cursor lasts until the end of the function and so covers both loads, of which the first
// talks to the printer.
bool CCFInformacoesImpressoraDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    CCFCursorEspera espera;
    CarregaImpressora();
    CarregaCadastro();
    return true;
}

// Each reading stands alone: its field is written only if the call succeeded, and a failure does
// not stop the ones that follow. The connection is taken from the access object without a null
// check, so the printer must be open by now.
void CCFInformacoesImpressoraDlg::CarregaImpressora() {
    CCFConexaoImpressora& impressora = *m_acessoECF->GetConexaoImpressora();
    std::string marca, modelo, tipo, texto;
    if (impressora.MarcaModeloTipoImpressora(marca, modelo, tipo)) {
        m_impressora.SetText(Formata("%s %s", marca, modelo));
        m_tipo.SetText(tipo);
    }
    if (impressora.NumeroSerie(texto))
        m_numeroSerie.SetText(texto);
    // One string serves several readings. It is cleared before each reuse so that the text of an
    // earlier answer, such as the serial number, cannot turn up in a later field.
    if (texto.clear(); impressora.NumeroLoja(texto))
        m_numeroLoja.SetText(texto);
    // A printer that did not answer is not said to round, nor to be off summer time.
    if (uint8_t modo = 0; impressora.VerificaModoOperacao(&modo))
        m_modoOperacao.SetText(modo == kModoTruncamento ? "Truncamento" : "Arredondamento");
    // The status is zeroed before the call, and its flag counts as summer time for any value other
    // than 0.
    if (REG_PXPRINT_STATUS_IMPRESSORA estado{}; impressora.FlagsFiscais(estado))
        m_horarioVerao.SetText(estado.cHorarioVerao != 0 ? "Sim" : "Não");
    if (CCFDataEx momento; impressora.DataHoraAtualImpressora(momento))
        m_dataHoraAtual.SetText(DataHora(momento));
    if (CCFDataEx momento; impressora.DataHoraUltimaReducaoZ(momento))
        m_dataUltimaReducao.SetText(DataHora(momento));
    if (CCFDadosControleEmissorECF ultimo; m_acessoECF->GetDadosUltimoControle(&ultimo)) {
        // A control record with neither date nor COO has nothing to show in the first field, which
        // stays blank instead of reading as number 0. Either one being set is enough to write
        // both. The description below is written in both cases.
        if (ultimo.GetDataRegistro() != 0 || ultimo.GetNumeroCOO() != 0)
            m_ultimoCOO.SetText(
                Formata("%s - %d", CCFDataEx(ultimo.GetDataRegistro()).GetData("/"), ultimo.GetNumeroCOO()));
        m_descricaoUltimoCOO.SetText(GetDescricaoTipoOperacao(ultimo.GetTipoOperacao()));
    }
    if (texto.clear(); impressora.VersaoFirmware(texto))
        m_versaoImpressora.SetText(texto);
    CCFDataEx softwareBasico;
    impressora.DataHoraSoftwareBasico(&softwareBasico);
    m_dataImpressora.SetText(softwareBasico.GetData("/"));
    if (texto.clear(); impressora.NumeroCaixa(texto))
        m_caixaImpressora.SetText(texto);
}

// Copies from the record held by the access object without asking the printer, so it is cheap to
// repeat after an update.
void CCFInformacoesImpressoraDlg::CarregaCadastro() {
    const CCFDadosEmissorECF& emissor = *m_acessoECF->GetDadosEmissorECF();
    m_versaoCadastro.SetText(emissor.GetVersaoSB());
    m_dataCadastro.SetText(CCFDataEx(emissor.GetDataSB()).GetData("/"));
    // The till number is padded to three digits: 7 is shown as 007.
    m_caixaCadastro.SetText(Formata("%03d", emissor.GetNroCaixa()));
}

// The fields read from the printer are left as they were when the dialog opened; only the
// register's side can change here.
void CCFInformacoesImpressoraDlg::OnAtualizarInfFirmware() {
    CCFCursorEspera espera;
    if (!m_acessoECF->AtualizaInformacoesEmissorECF()) {
        const NumeroMensagem mensagem = m_acessoECF->GetConexoes()->GetUltimoErro()->GetCodigoErro();
        // The specific error left by the connection is preferred. A code of 0 carries no message,
        // so the general one is shown in its place.
        ExibeMensagem(mensagem != 0 ? mensagem : Msg::InformacoesECFNaoAtualizadas, kCaixaAviso);
    }
    // Runs after a failure as well, so that the fields show what the record holds at that point
    // and not what it held before the attempt.
    CarregaCadastro();
}
