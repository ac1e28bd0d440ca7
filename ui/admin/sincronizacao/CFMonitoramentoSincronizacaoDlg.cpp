#include "ui/admin/sincronizacao/CFMonitoramentoSincronizacaoDlg.h"

#include <QHeaderView>

#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosMonitoramentoSincronizacao.h"
#include "ui/framework/dialogo/CFDlgAnchors.h"

namespace {

constexpr int32_t kLocalFalha = 384950;
constexpr int kLarguraCodigo = 8;
constexpr int kLarguraTexto = 26;
constexpr int kLarguraUF = 4;
constexpr int kLarguraArvore = 34;
constexpr int kLinhasGrade = 11;
constexpr int kColunas = 120;
constexpr int kLinhas = 30;

}  // namespace

CCFMonitoramentoSincronizacaoDlg::CCFMonitoramentoSincronizacaoDlg()
    : CCFDialogEx("Monitoramento de Sincronização dos Caixas") {
    for (CCFEdit* edit : std::initializer_list<CCFEdit*>{&m_filial, &m_municipio, &m_uf, &m_ecf, &m_caixa, &m_serial})
        edit->setReadOnly(true);
    m_filial.SetCriaBotao(false);
    m_ecf.SetCriaBotao(false);
    m_tree.setHeaderHidden(true);
    // The branch's trade name fits.
    m_tree.setMinimumWidth(m_tree.fontMetrics().horizontalAdvance(u'0') * kLarguraArvore);
    // Every group of registers shows without scrolling.
    m_grid.setMinimumHeight(m_grid.verticalHeader()->defaultSectionSize() * kLinhasGrade);
    m_caixa.SetPodeNegativo(false);
    m_caixa.SetExcederDecimais(false);
    Monta(Linha({
        Controle(m_tree, "caixas"),
        Estica(Coluna({
            Grupo("Filial",
                  Formulario(
                      {{"Código:", m_filial.ComDescricao("filial")},
                       {"Município:", Linha({Largura(Controle(m_municipio, "municipio"), kLarguraTexto),
                                             Rotulado("UF:", Largura(Controle(m_uf, "uf"), kLarguraUF)), Espaco()})}})),
            Grupo("ECF", Formulario({{"Código:", m_ecf.ComDescricao("ecf")},
                                     {"Caixa:", Fixo(Largura(Controle(m_caixa, "caixa"), kLarguraCodigo))},
                                     {"Serial:", Fixo(Largura(Controle(m_serial, "serial"), kLarguraTexto))}})),
            Estica(Grupo("Versão da Base", Controle(m_grid, "grade"))),
            Linha({Coluna({Linha({Rotulo("Última Sincronização com a Base Central:"),
                                  Controle(m_dataSincronizacao, "dataSincronizacao"),
                                  Controle(m_horaSincronizacao, "horaSincronizacao")}),
                           Linha({Rotulo("Último Mapa Resumo Sincronizado:"),
                                  Controle(m_dataMapaResumo, "dataMapaResumo")})}),
                   Espaco(), BotaoCancelar("Fechar (ESC)")}),
        })),
    }));
    SetTamanhoInicial(kColunas, kLinhas);
    QObject::connect(&m_tree, &QTreeWidget::currentItemChanged, [this] { OnSelChanged(); });
}

bool CCFMonitoramentoSincronizacaoDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_filial.InicializaCom(*this);
    m_filial.SetPosicao(0);
    m_ecf.InicializaCom(*this);
    m_ecf.SetText("");
    m_ecf.SetStaticText();
    m_caixa.SetValor(CURRENCY{0});
    SetDataHoraUltimaSincronizacao(0, 0);
    SetDataUltimoMapaResumo(0);
    m_grid.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_grid.SetConexoes(GetConexoes());
    m_grid.OnInitialUpdate();
    m_grid.SetDados(nullptr);
    m_tree.SetConexoes(GetConexoes());
    m_tree.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    SetAnchors();
    return true;
}

void CCFMonitoramentoSincronizacaoDlg::OnSelChanged() {
    Limpar();
    const QTreeWidgetItem* const item = m_tree.currentItem();
    // The root and the branches show nothing.
    const uint32_t ecf = CCFTreeCaixas::GetPosicao(item);
    if (!item || item->childCount() > 0 || ecf == 0)
        return;
    CCFBufferDados& conexao = *GetConexoes();
    CCFArray<CCFDadosMonitoramentoSincronizacao> lista;
    if (const HRESULT hr = conexao.BuscaMonitoramentoSincronizacao({.ulPonteiroECF = ecf}, &lista); Failed(hr))
        ErroFatal(hr, kLocalFalha, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()),
                  "CFMonitoramentoSincronizacaoDlg", std::source_location::current());
    if (!lista.IsEmpty())
        SetDados(&lista.GetAt(0));
}

void CCFMonitoramentoSincronizacaoDlg::SetDados(const CCFDadosMonitoramentoSincronizacao* dados) {
    Limpar();
    if (!dados)
        return;
    m_ecf.SetPosicao(dados->GetPonteiroECF());
    CCFDadosEmissorECF emissor;
    m_ecf.GetPosicao(&emissor);
    m_filial.SetPosicao(emissor.GetPonteiroFilial());
    CCFDadosFilial filial;
    m_filial.GetPosicao(&filial);
    m_caixa.SetValor(CURRENCY{emissor.GetNroCaixa()} * kEscalaCurrency);
    m_municipio.SetText(filial.GetCidade());
    m_serial.SetText(emissor.GetNumeroSerial());
    m_uf.SetText(filial.GetEstado());
    SetDataHoraUltimaSincronizacao(dados->GetDataAtualizacaoBaseCentral(), dados->GetHoraAtualizacaoBaseCentral());
    SetDataUltimoMapaResumo(dados->GetDataUltimoMovimento());
    m_grid.SetDados(dados);
}

void CCFMonitoramentoSincronizacaoDlg::Limpar() {
    m_ecf.SetPosicao(0);
    m_filial.SetPosicao(0);
    m_caixa.SetValor(CURRENCY{0});
    m_municipio.SetText("");
    m_serial.SetText("");
    m_uf.SetText("");
    SetDataHoraUltimaSincronizacao(0, 0);
    SetDataUltimoMapaResumo(0);
    m_grid.SetDados(nullptr);
}

void CCFMonitoramentoSincronizacaoDlg::SetDataHoraUltimaSincronizacao(uint32_t data, uint32_t hora) {
    const bool ambas = data != 0 && hora != 0;
    const CCFDataEx quando(data, hora);
    m_dataSincronizacao.setText(ambas ? ParaQt(quando.GetData("/")) : QString());
    m_horaSincronizacao.setText(ambas ? ParaQt(quando.GetHora(":")) : QString());
    m_dataSincronizacao.show();
    m_horaSincronizacao.show();
}

void CCFMonitoramentoSincronizacaoDlg::SetDataUltimoMapaResumo(uint32_t data) {
    m_dataMapaResumo.setText(data != 0 ? ParaQt(CCFDataEx(data).GetData("/")) : QString());
    m_dataMapaResumo.show();
}

// The tree grows downwards, the groups sideways, and the grid both ways; the rest keeps its place.
void CCFMonitoramentoSincronizacaoDlg::SetAnchors() {
    const CCFDlgAnchors ancoras(this);
    ancoras.SetAnchor(m_tree, Ancora::Topo | Ancora::Base);
    ancoras.SetAnchor(m_grid, Ancora::Todas);
}
