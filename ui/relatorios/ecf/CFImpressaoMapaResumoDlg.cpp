#include "ui/relatorios/ecf/CFImpressaoMapaResumoDlg.h"

#include "base/Trace.h"
#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/records/CFDadosErro.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "rules/MsgVenda.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/sistema/Modulos.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"
#include "ui/relatorios/MsgRelatorios.h"

namespace {

constexpr uint16_t kLeituraSimples = 1;
constexpr uint16_t kLeituraCompleta = 0xFFFF;
constexpr int32_t kLocalMestreNaValidacao = 382370;
constexpr int32_t kLocalDiaPulado = 382388;
constexpr int32_t kLocalDiaEscolhido = 382396;
constexpr int32_t kLocalNumeroAnterior = 382400;
constexpr int32_t kLocalImpressao = 382337;
constexpr int32_t kLocalMestreAposImpressao = 382345;
constexpr int32_t kLocalGravacaoMestre = 382353;
constexpr int32_t kLocalGravacaoImpressao = 382361;

}  // namespace

CCFImpressaoMapaResumoDlg::CCFImpressaoMapaResumoDlg()
    : CCFRelatorioBaseDlg("Mapa Resumo"), m_listarPorMovimento(u"&Listar por movimento"_qs) {
    m_filial.SetForcarInicializacao(true);
    Monta(Coluna({Formulario({{"&Filial:", m_filial.ComDescricao("filial")}, {"&Data:", Fixo(Controle(m_dia, "dia"))}}),
                  Controle(m_listarPorMovimento, "listarPorMovimento"), BotoesOkCancelar()}));
}

bool CCFImpressaoMapaResumoDlg::OnInitDialog() {
    if (!CCFRelatorioBaseDlg::OnInitDialog())
        return false;
    m_filial.InicializaCom(*this);
    m_filial.AceitarFilialZero(true);
    m_filial.SetPosicao(0);
    m_dia.SetHoje();
    return true;
}

void CCFImpressaoMapaResumoDlg::OnOK() {
    bool valido = false;
    {
        CCFCursorEspera espera;
        m_controle = {};
        m_controle.ulPonteiroFilial = m_filial.GetPosicao();
        m_controle.ulData = m_dia.GetDataComoNumero();
        m_controle.cListarECFsNaoAutorizados = m_listarPorMovimento.isChecked() ? 1 : 0;
        valido = ValidaFiltro();
    }
    if (valido && Emite())
        EndDialog(IDOK);
}

// A failure of the data, such as a host that went away, is no reason to end the program: it is told with its reason,
// the call's place goes to the trace, and the dialog stays for another try. A numbering that was not stored leaves the
// day to be printed again under the number that it was to have.
bool CCFImpressaoMapaResumoDlg::Falha(HRESULT hr, int32_t local) {
    CCFDadosErro erro = *GetConexoes()->GetUltimoErro();
    if (!Failed(erro.GetHr()))
        erro.SetHr(hr);
    GravaTrace("CFImpressaoMapaResumoDlg %i: 0x%08X", local, static_cast<uint32_t>(hr));
    ExibeMensagemErroComoAviso(erro);
    return false;
}

bool CCFImpressaoMapaResumoDlg::LeMestre(CCFDadosMestreFilial* mestre, uint16_t leitura, int32_t local) {
    const HRESULT hr = GetConexoes()->LeMestreFilial(m_controle.ulPonteiroFilial, mestre, leitura);
    return Succeeded(hr) || Falha(hr, local);
}

bool CCFImpressaoMapaResumoDlg::TemMapaResumo(uint32_t dia, int32_t local, bool* tem) {
    const _REG_CF_FILTRO_MAPA_RESUMOPS filtro{
        .ulPonteiroFilial = m_controle.ulPonteiroFilial, .ulDataInicial = dia, .ulDataFinal = dia};
    CCFArray<CCFDadosMapaResumo> mapas;
    if (const HRESULT hr = GetConexoes()->BuscaMapaResumo(filtro, &mapas); Failed(hr))
        return Falha(hr, local);
    *tem = !mapas.IsEmpty();
    return true;
}

bool CCFImpressaoMapaResumoDlg::ValidaFiltro() {
    if (m_controle.ulPonteiroFilial == 0) {
        ExibeMensagem(Msg::VendaSemFilial, kCaixaAviso);
        m_filial.setFocus();
        return false;
    }
    CCFDadosMestreFilial mestre;
    if (!LeMestre(&mestre, kLeituraSimples, kLocalMestreNaValidacao))
        return false;
    const uint32_t ultimo = mestre.GetDataUltimoMapImpresso();
    m_controle.ulNrMapa = mestre.GetNumeroUltimoMapImpresso() + (ultimo != m_controle.ulData ? 1 : 0);

    // The maps are printed in date order: the first skipped day that has a summary goes first.
    bool tem = false;
    if (ultimo != 0 && ultimo < m_controle.ulData) {
        CCFDataEx dia(ultimo);
        for (dia.SomaDias(1); dia.GetData() < m_controle.ulData; dia.SomaDias(1)) {
            if (!TemMapaResumo(dia.GetData(), kLocalDiaPulado, &tem))
                return false;
            if (!tem)
                continue;
            m_controle.ulData = dia.GetData();
            return ExibeMensagem(Msg::MapaResumoPulado, kCaixaPergunta) == Resposta::Sim;
        }
    }
    if (!TemMapaResumo(m_controle.ulData, kLocalDiaEscolhido, &tem))
        return false;
    if (!tem) {
        ExibeMensagem(Msg::MapaResumoNaoEncontrado, kCaixaAviso);
        return false;
    }
    if (ultimo > m_controle.ulData) {
        m_controle.ulNrMapa = 0;
        if (const HRESULT hr = GetConexoes()->BuscaNumeroRelatorioMap(&m_controle); Failed(hr))
            return Falha(hr, kLocalNumeroAnterior);
        if (m_controle.ulNrMapa == 0) {
            ExibeMensagem(Msg::MapaResumoNuncaImpresso, kCaixaAviso);
            return false;
        }
    }
    return true;
}

bool CCFImpressaoMapaResumoDlg::Emite() {
    std::string pdf;
    if (const HRESULT hr = GetConexoes()->ImprimeMapaResumo(m_controle, &pdf); Failed(hr))
        return Falha(hr, kLocalImpressao);
    // A map that nobody could see counts as not printed: the day keeps its number and is offered again.
    const bool aberto = AbreModulo(pdf);
    CCFDadosMestreFilial mestre;
    if (!LeMestre(&mestre, kLeituraCompleta, kLocalMestreAposImpressao))
        return false;
    // A reprint of an earlier day, or of the same day, changes no numbering.
    if (aberto && mestre.GetDataUltimoMapImpresso() < m_controle.ulData) {
        mestre.SetNumeroUltimoMapImpresso(m_controle.ulNrMapa);
        mestre.SetDataUltimoMapImpresso(m_controle.ulData);
        mestre.SetPonteiroFilial(m_controle.ulPonteiroFilial);
        if (const HRESULT hr = GetConexoes()->GravaMestreFilial(m_controle.ulPonteiroFilial, &mestre); Failed(hr))
            return Falha(hr, kLocalGravacaoMestre);
        if (const HRESULT hr = GetConexoes()->GravaImpressaoMapaResumo(&m_controle); Failed(hr))
            return Falha(hr, kLocalGravacaoImpressao);
    }
    // The file lies in a temporary folder, and a desktop without a viewer of PDF files shows nothing of it.
    ExibeMensagemFormatada(Msg::MapaResumoGravadoEm, kCaixaInformacao, m_controle.ulNrMapa,
                           CCFDataEx(m_controle.ulData).GetData("/"), pdf);
    return true;
}
