#include "ui/fiscal/menu/CFEnvioFiscoReducaoZDlg.h"

#include "base/text/Campos.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/maparesumo/ContagemCRZ.h"
#include "fiscal/paf/MsgPAF.h"
#include "rules/MsgVenda.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/fiscal/menu/AcessoMenuFiscal.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/dialogo/CFTrabalhoLongo.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"
#include "xml/CFGeradorXMLEstoqueFisco.h"
#include "xml/CFGeradorXMLReducaoZFisco.h"

namespace {

// A refusal of the connection, which leaves its reason and S_OK, is no success.
HRESULT Resultado(CCFBufferDados& dados, HRESULT hr) {
    return Succeeded(hr) && dados.GetUltimoErro()->GetCodigoErro() != 0 ? E_FAIL : hr;
}

// A failure of the data, or a file that can't be built or signed, as on a full disk, is told by its reason, and the
// dialog stays for another try; so is a connection that refused without one.
void ExibeFalha(CCFBaseParaRotinas& rotina, CCFBufferDados& dados, HRESULT hr) {
    CCFDadosErro& erro = *dados.GetUltimoErro();
    if (Failed(hr) && Succeeded(erro.GetHr()) && erro.GetCodigoErro() == 0)
        erro.SetHr(hr);
    ExibeUltimoErro(rotina);
}

}  // namespace

CCFEnvioFiscoReducaoZDlg::CCFEnvioFiscoReducaoZDlg() : CCFDialogEx("Envio FISCO-REDUÇÃO Z") {
    Monta(Coluna({Formulario({{"&Filial:", m_filial.ComDescricao("filial")},
                              {"&ECF:", m_ecf.ComDescricao("ecf")},
                              {"&Data:", Fixo(Controle(m_data, "data"))}}),
                  BotoesOkCancelar()}));
    QObject::connect(&m_filial, &QLineEdit::editingFinished, this, [this] { OnSaidaFilial(); });
    SetTamanhoInicial(64, 0);
}

bool CCFEnvioFiscoReducaoZDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_filial.InicializaCom(*this);
    m_ecf.InicializaCom(*this);
    m_filial.SetPosicao(0);
    m_ecf.SetPosicao(0);
    m_data.SetHoje();
    return true;
}

void CCFEnvioFiscoReducaoZDlg::OnSaidaFilial() {
    const uint32_t filial = m_filial.GetPosicao();
    if (filial == m_ultimaFilial)
        return;
    m_ultimaFilial = filial;
    m_ecf.SetPonteiroFilial(filial);
    m_ecf.SetPosicao(0);
}

void CCFEnvioFiscoReducaoZDlg::OnOK() {
    const auto recusa = [](QWidget& campo, NumeroMensagem mensagem) {
        ExibeMensagem(mensagem, kCaixaAviso);
        campo.setFocus(Qt::OtherFocusReason);
    };
    const uint32_t filial = m_filial.GetPosicao();
    const uint32_t ecf = m_ecf.GetPosicao();
    const uint32_t data = m_data.GetDataComoNumero();
    if (filial == 0)
        return recusa(m_filial, Msg::VendaSemFilial);
    if (ecf == 0)
        return recusa(m_ecf, Msg::CupomSemEmissorECF);
    if (data == 0)
        return recusa(m_data, Msg::MapaSemDataMovimentacao);

    const CCFCursorEspera espera;
    CCFBufferDados& dados = *GetConexoes();
    const _REG_CF_FILTRO_MAPA_RESUMOPS filtro{
        .ulPonteiroFilial = filial, .ulPonteiroECF = ecf, .ulDataInicial = data, .ulDataFinal = data};
    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> chaves;
    if (const HRESULT hr = dados.BuscaPonteirosMapaResumo(filtro, &chaves); Failed(hr))
        return ExibeFalha(*this, dados, hr);
    if (chaves.ulQuantidade == 0)
        return recusa(m_data, Msg::MapaResumoNaoEncontrado);
    if (const HRESULT hr = dados.GerarArquivoXMLReducaoZ(chaves.pLista[0]); Failed(Resultado(dados, hr)))
        return ExibeFalha(*this, dados, hr);
    ExibeReducaoGerada(dados, chaves.pLista[0], ecf, data);
    EndDialog(IDOK);
}

// The reduction that was written and where, and whether the fiscal menu will send it: it sends every reduction of
// the printer after the last one sent, or from the printer's first while none was sent.
void CCFEnvioFiscoReducaoZDlg::ExibeReducaoGerada(CCFBufferDados& dados, uint64_t chave, uint32_t ecf, uint32_t data) {
    CCFArray<CCFDadosMapaResumo> mapas;
    CCFDadosEmissorECF emissor;
    uint32_t enviado = 0;
    if (Failed(Resultado(dados, dados.LePonteirosMapaResumo({&chave, 1}, &mapas, LeituraMapaResumo::Cabecalho))) ||
        mapas.IsEmpty() || Failed(Resultado(dados, dados.LeEmissorECF(ecf, &emissor, 1))) ||
        Failed(Resultado(dados, dados.LeCRZEnvioFisco(emissor.GetNumeroSerial(), &enviado)))) {
        ExibeUltimoErro(*this);
        return;
    }
    const CCFDadosMapaResumo& mapa = mapas[0];
    const std::string serial = emissor.GetNumeroSerial();
    const std::string arquivo = CCFGeradorXMLReducaoZFisco::GetPathArquivoServidor(
        GetEmpresa(), serial, mapa.GetCRZ(), CCFGeradorXMLReducaoZFisco::SituacaoXML::Assinado);
    // A reduction up to the last one sent went and goes no more; the menu sends any other, with those before it.
    const NumeroMensagem mensagem =
        !CRZPosterior(mapa.GetCRZ(), enviado) ? Msg::ArquivoReducaoZJaEnviado : Msg::ArquivoReducaoZGerado;
    const auto crz = [](uint32_t numero) { return FormataInteiroCampo(numero, 4, true); };
    ExibeMensagemFormatada(mensagem, kCaixaInformacao, crz(mapa.GetCRZ()), serial, CCFDataEx(data).GetData("/"),
                           arquivo, crz(enviado));
}

CCFEnvioFiscoEstoqueDlg::CCFEnvioFiscoEstoqueDlg() : CCFDialogEx("Envio FISCO-ESTOQUE") {
    Monta(Coluna(
        {Formulario({{"&Filial:", m_filial.ComDescricao("filial")}, {"&Mês/Ano:", Fixo(Controle(m_mes, "mes"))}}),
         BotoesOkCancelar()}));
    SetTamanhoInicial(64, 0);
}

bool CCFEnvioFiscoEstoqueDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_filial.InicializaCom(*this);
    m_filial.SetPosicao(0);
    m_mes.SetHoje();
    return true;
}

void CCFEnvioFiscoEstoqueDlg::OnOK() {
    const uint32_t filial = m_filial.GetPosicao();
    const uint32_t mes = m_mes.GetDataComoNumero();
    if (filial == 0) {
        ExibeMensagem(Msg::VendaSemFilial, kCaixaAviso);
        m_filial.setFocus(Qt::OtherFocusReason);
        return;
    }
    if (mes == 0) {
        ExibeMensagem(Msg::MesEstoqueNaoInformado, kCaixaAviso);
        m_mes.setFocus(Qt::OtherFocusReason);
        return;
    }
    CCFBufferDados& dados = *GetConexoes();
    HRESULT hr = S_OK;
    bool parou = false;
    {
        const CCFCursorEspera espera;
        // Ended before any box, which must take the keys.
        const CCFTrabalhoLongo trabalho(*this, dados);
        hr = Resultado(dados, dados.GerarArquivoXMLEstoque(filial, mes * 100 + 1));
        parou = Failed(hr) && trabalho.Parou();
    }
    // The row under the controls tells it; the month's file is as it was.
    if (parou)
        return;
    if (Failed(hr)) {
        ExibeMensagem(Msg::ArquivoEletronicoNaoGravado, kCaixaAviso);
        return;
    }
    // The month that was written and where, and whether the fiscal menu will send it: it sends every month after the
    // last one sent, once the month is over.
    CCFDadosFilial lida;
    const std::string codigo = Succeeded(Resultado(dados, dados.LeFilial(filial, &lida))) ? lida.GetCodigo() : "";
    const CCFDataEx referencia(mes * 100 + 1);
    const std::string arquivo = CCFGeradorXMLEstoqueFisco::GetPathArquivo(
        GetEmpresa(), codigo, referencia, CCFGeradorXMLEstoqueFisco::SituacaoXML::Assinado);
    // A month up to the last one sent either went or came before the first sending: neither goes now.
    CCFDadosCtrlEstoque controle;
    const bool jaEnviado = Succeeded(Resultado(dados, dados.LeCtrlEstoque(filial, &controle))) &&
                           controle.GetMesAnoEnvioEstoque() / 100 >= mes;
    const auto mesAno = [](uint32_t dia) { return CCFDataEx(dia).GetData("/").substr(3); };
    ExibeMensagemFormatada(jaEnviado ? Msg::ArquivoEstoqueJaEnviado : Msg::ArquivoEstoqueGerado, kCaixaInformacao,
                           mesAno(referencia.GetData()), arquivo,
                           jaEnviado ? mesAno(controle.GetMesAnoEnvioEstoque()) : "");
    EndDialog(IDOK);
}
