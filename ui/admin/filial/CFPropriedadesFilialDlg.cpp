#include "ui/admin/filial/CFPropriedadesFilialDlg.h"

#include <QHeaderView>

#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/dialogo/Layout.h"
#include "ui/framework/util/CFMensagemErro.h"

namespace {

constexpr uint32_t kIdGrade = 13080;
constexpr uint16_t kLeituraCompleta = 0xFFFF;
constexpr int kLinhasVisiveisGrade = 4;

}  // namespace

CCFPropriedadesFilialDlg::CCFPropriedadesFilialDlg() : CCFDialogEx("Propriedades por Filial") {
    Monta(Coluna({
        Estica(Controle(m_grade, "grade"), 1),
        Formulario({{"Filial:", m_filial.ComDescricao("filial")}}),
        Estica(Controle(m_pastas, "pastas"), 4),
        Linha({Espaco(), BotaoOk("OK"), BotaoCancelar("Cancelar"),
               Botao("&Aplicar", "aplicar", [this] { OnClickedBtnAplicar(); })}),
    }));
    m_grade.SetIdentificador(kIdGrade);
    // The grid above already names each branch; the box keeps its description out of sight.
    findChild<QWidget*>(u"filialDescricao"_qs)->hide();
    m_filial.SetStatic(nullptr);
    m_filial.AoSair([this] { OnKillfocusEdtFilial(); });
    m_filiais.RemoveAll();
    m_configuracao.Limpar();
}

HRESULT CCFPropriedadesFilialDlg::OnInicializa() {
    m_regras.Inicializa(GetDadosInicializa());
    m_filiais.RemoveAll();
    return GetConexoes()->BuscaFiliais(_REG_CF_FILTRO_FILIALPS{}, &m_filiais);
}

bool CCFPropriedadesFilialDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_regras.SetConexoes(GetConexoes());

    m_grade.Inicializa(GetDadosInicializa());
    m_grade.SetConexoes(GetConexoes());
    m_grade.SetListaRegistros(&m_filiais);
    m_grade.SetFormParaGrid(this);
    m_grade.OnInitialUpdate();
    m_filial.InicializaCom(*this);
    m_filial.SetPosicao(0);
    m_grade.OnCarregarArray();
    // A few branches show at first, so that the dialog fits a small screen; the grid grows with the dialog.
    m_grade.setSizePolicy(m_grade.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    m_grade.setMinimumHeight(m_grade.horizontalHeader()->sizeHint().height() +
                             m_grade.verticalHeader()->defaultSectionSize() * kLinhasVisiveisGrade +
                             2 * m_grade.frameWidth());

    m_excecoes.SetConfiguracao(&m_configuracao);
    m_excecoes.SetRegras(&m_regras);
    struct Pagina {
        CCFDialog& pagina;
        std::string_view nome;
        bool mostrada;
    };
    const Pagina paginas[] = {{m_geral, "Geral", !m_mostraConfiguracao},
                              {m_cupomFiscal, "Cupom Fiscal", !m_mostraConfiguracao},
                              {m_excecoes, "Exceções", !m_mostraConfiguracao},
                              {m_pafEcf, "Configuração", m_mostraConfiguracao}};
    for (const auto& [pagina, nome, mostrada] : paginas) {
        pagina.Inicializa(GetDadosInicializa());
        pagina.SetConexoes(GetConexoes());
        // A page that is not shown still loads and stores its fields.
        if (mostrada)
            m_pastas.IncluiPasta(pagina, nome);
        else
            pagina.Cria();
    }

    if (!m_filiais.IsEmpty()) {
        m_grade.SelecionaLinha(1, false);
        const uint32_t primeira = m_filiais.GetAt(0).GetPonteiroFilial();
        m_filial.SetPosicao(primeira);
        AtualizaDadosFilial(primeira);
    }
    return true;
}

void CCFPropriedadesFilialDlg::AtualizaDadosFilial(uint32_t filial) {
    m_filialCarregada = filial;
    m_configuracao.Limpar();
    CCFBufferDados& conexao = *GetConexoes();
    // A branch whose settings can't be read, as from a damaged file, is told with the file; its empty fields are never
    // written over what is stored.
    m_leituraFalhou = Failed(conexao.LeMestreFilial(filial, &m_configuracao, kLeituraCompleta));
    if (m_leituraFalhou)
        ExibeMensagemErroComoAviso(*conexao.GetUltimoErro());
    SetDados();
}

void CCFPropriedadesFilialDlg::SetDados() {
    m_geral.SetDados(&m_configuracao);
    m_cupomFiscal.SetDados(&m_configuracao);
    m_excecoes.SetPonteiroFilial(m_filialCarregada);
    m_excecoes.LimpaEdicao();
    m_pafEcf.SetDados(&m_configuracao);
}

// Stored under the branch that was loaded, whatever the field holds by now.
QWidget* CCFPropriedadesFilialDlg::GetDados() {
    m_configuracao.SetPonteiroFilial(m_filialCarregada);
    for (CCFPaginaFilial* pagina :
         {static_cast<CCFPaginaFilial*>(&m_geral), static_cast<CCFPaginaFilial*>(&m_cupomFiscal),
          static_cast<CCFPaginaFilial*>(&m_pafEcf)}) {
        if (QWidget* recusado = pagina->GetDados())
            return recusado;
    }
    return nullptr;
}

// A code typed and not yet left is the branch meant: it is loaded first, as leaving the field would, so that one
// branch's settings are never written over another's.
void CCFPropriedadesFilialDlg::OnClickedBtnAplicar() {
    OnKillfocusEdtFilial();
    m_erro = false;
    if (m_leituraFalhou) {
        m_erro = true;
        ExibeMensagemErroComoAviso(*GetConexoes()->GetUltimoErro());
        return;
    }
    // Aplicar pressed by its mnemonic leaves no box: the one being typed in is checked as OK checks it, so that a
    // code that names nothing is never written as none.
    if (!CriticaCampoEmFoco(*this, *findChild<QWidget*>(u"aplicar"_qs))) {
        m_erro = true;
        return;
    }
    if (QWidget* recusado = GetDados()) {
        m_erro = true;
        ExibeMensagem(Msg::OpcaoComValorInvalido, kCaixaAviso);
        recusado->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!m_regras.VerificaDadosMestreFilial(&m_configuracao)) {
        MostraErro();
        m_erro = true;
        return;
    }
    const uint32_t filial = m_configuracao.GetPonteiroFilial();
    CCFBufferDados& conexao = *GetConexoes();
    // A save that is refused or fails, as on a full disk or a record held by another user, is told by its cause, and
    // the settings stay on the screen for another try.
    if (Failed(conexao.GravaMestreFilial(filial, &m_configuracao))) {
        m_erro = true;
        ExibeMensagemErroComoAviso(*conexao.GetUltimoErro());
        return;
    }
    AtualizaDadosFilial(filial);
}

// The rules' message, and the page and control of the field that they refused.
void CCFPropriedadesFilialDlg::MostraErro() {
    const CCFDadosErro& erro = *GetConexoes()->GetUltimoErro();
    ExibeMensagem(erro.GetCodigoErro(), kCaixaAviso);
    struct Destino {
        uint16_t campo;
        CCFDialog* pagina;
        int indice;
        const char* controle;
    };
    namespace Campo = CampoTelaMestreFilial;
    const Destino destinos[] = {
        {Campo::Filial, nullptr, -1, "filial"},
        {Campo::TabPrecoProduto, &m_geral, 0, "tabPrecoProduto"},
        {Campo::TabPrecoServico, &m_geral, 0, "tabPrecoServico"},
        {Campo::CondicaoPagto, &m_geral, 0, "condicaoPagto"},
        {Campo::FormaPagto, &m_geral, 0, "formaPagto"},
        {Campo::TipoLimiteDesconto, &m_geral, 0, "limiteDesconto"},
        {Campo::LimiteDesconto, &m_geral, 0, "limiteDesconto"},
        {Campo::HabilitarAtualizacao, &m_cupomFiscal, 1, "habilitarAtualizacao"},
        {Campo::MinutosAtualizacao, &m_cupomFiscal, 1, "minutosAtualizacao"},
    };
    for (const Destino& destino : destinos) {
        if (destino.campo != erro.GetCampoErro())
            continue;
        if (destino.indice >= 0)
            m_pastas.SelecionaPasta(destino.indice);
        QWidget& dono = destino.pagina ? static_cast<QWidget&>(*destino.pagina) : static_cast<QWidget&>(*this);
        if (auto* controle = dono.findChild<QWidget*>(ParaQt(destino.controle)))
            controle->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void CCFPropriedadesFilialDlg::OnOK() {
    OnClickedBtnAplicar();
    if (!m_erro)
        EndDialog(IDOK);
}

void CCFPropriedadesFilialDlg::OnLinhaSelecionadaGrid(uint32_t grade, int32_t linha) {
    if (grade != kIdGrade || linha < 0 || linha >= m_filiais.GetSize())
        return;
    const uint32_t filial = m_filiais.GetAt(linha).GetPonteiroFilial();
    m_filial.SetPosicao(filial);
    AtualizaDadosFilial(filial);
}

void CCFPropriedadesFilialDlg::OnKillfocusEdtFilial() {
    if (const uint32_t filial = m_filial.GetPosicao(); filial != m_filialCarregada)
        AtualizaDadosFilial(filial);
}
