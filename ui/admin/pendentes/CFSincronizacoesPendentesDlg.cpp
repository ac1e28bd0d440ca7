#include "ui/admin/pendentes/CFSincronizacoesPendentesDlg.h"

#include "data/access/CFBufferDados.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "ui/framework/util/CFMensagemErro.h"

namespace {

// Each coupon whole.
constexpr uint32_t kLeituraCompleta = 0xFFFFFFFF;
constexpr int kColunas = 100;
constexpr int kLinhas = 18;

}  // namespace

CCFSincronizacoesPendentesDlg::CCFSincronizacoesPendentesDlg() : CCFDialogEx("Sincronizações Pendentes") {
    Monta(Coluna({Estica(Controle(m_pastas, "pastas")), Linha({Espaco(), BotaoCancelar("Fechar (ESC)")})}));
    SetTamanhoInicial(kColunas, kLinhas);
}

template <class Pagina, class Consulta>
void CCFSincronizacoesPendentesDlg::IncluiPagina(Pagina& pagina, std::string_view titulo, Consulta consulta) {
    // An empty page would otherwise say that nothing is pending.
    if (Failed((this->*consulta)(&pagina.GetLista())) && !m_falhaExibida) {
        m_falhaExibida = true;
        ExibeMensagemErroComoAviso(*GetConexoes()->GetUltimoErro());
    }
    pagina.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    pagina.SetConexoes(GetConexoes());
    m_pastas.IncluiPasta(pagina, titulo);
}

bool CCFSincronizacoesPendentesDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    IncluiPagina(m_cupons, "Cupons Fiscais", &CCFSincronizacoesPendentesDlg::GetListaCuponsFiscais);
    IncluiPagina(m_movimentos, "Movimentos Caixa", &CCFSincronizacoesPendentesDlg::GetListaMovimentoCaixa);
    IncluiPagina(m_cheques, "Cheques Retirados", &CCFSincronizacoesPendentesDlg::GetListaChequeRetirado);
    IncluiPagina(m_logCOO, "Log COO", &CCFSincronizacoesPendentesDlg::GetListaLogCOO);
    IncluiPagina(m_trocas, "Troca Operador", &CCFSincronizacoesPendentesDlg::GetListaTrocaOperador);
    IncluiPagina(m_mapas, "Mapa Resumo", &CCFSincronizacoesPendentesDlg::GetListaMapaResumo);
    return true;
}

HRESULT CCFSincronizacoesPendentesDlg::GetListaCuponsFiscais(CCFArray<CCFDadosCupom>* lista) {
    lista->RemoveAll();
    _REG_CF_FILTRO_CUPOMPS filtro{};
    filtro.cApenasBaseLocal = 1;
    return GetConexoes()->BuscaCupomFiscal(filtro, lista, kLeituraCompleta);
}

HRESULT CCFSincronizacoesPendentesDlg::GetListaMovimentoCaixa(CCFArray<CCFDadosCupomMovimentoCaixa>* lista) {
    lista->RemoveAll();
    _REG_CF_FILTRO_CUPOM_MOVIMENTO_CAIXAPS filtro{};
    filtro.cApenasBaseLocal = 1;
    return GetConexoes()->BuscaListaMovimentoCaixa(filtro, lista);
}

HRESULT CCFSincronizacoesPendentesDlg::GetListaChequeRetirado(CCFArray<CCFDadosChequeRecebido>* lista) {
    lista->RemoveAll();
    _REG_CF_FILTRO_CHEQUE_RECEBIDOPS filtro{};
    filtro.cRetirado = 1;
    filtro.cApenasBaseLocal = 1;
    return GetConexoes()->BuscaListaChequeRecebido(filtro, lista);
}

HRESULT CCFSincronizacoesPendentesDlg::GetListaLogCOO(CCFArray<CCFDadosControleEmissorECF>* lista) {
    lista->RemoveAll();
    _REG_CF_FILTRO_LOG_COOPS filtro{};
    filtro.cApenasBaseLocal = 1;
    filtro.cOrdemGravacao = 1;
    return GetConexoes()->BuscaLogCOO(filtro, lista);
}

HRESULT CCFSincronizacoesPendentesDlg::GetListaTrocaOperador(CCFArray<CCFDadosTrocaOperador>* lista) {
    lista->RemoveAll();
    _REG_CF_FILTRO_TROCA_OPERADORPS filtro{};
    filtro.cApenasBaseLocal = 1;
    return GetConexoes()->BuscaTrocaOperador(filtro, lista);
}

HRESULT CCFSincronizacoesPendentesDlg::GetListaMapaResumo(CCFArray<CCFDadosMapaResumo>* lista) {
    lista->RemoveAll();
    _REG_CF_FILTRO_MAPA_RESUMOPS filtro{};
    filtro.ulIntegracaoPendente = IntegracaoPendenteMapaResumo::BaseCentral;
    return GetConexoes()->BuscaMapaResumo(filtro, lista);
}
