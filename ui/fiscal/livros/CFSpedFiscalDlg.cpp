/*
 * Generates the file by one of three routes, picked from the record-1600 mode and the KR layout
 * box: two generators that run in this program, or the data services of the connection. Valida
 * checks the fields that the chosen route needs, OnOK packs them into one parameter record, and
 * Gera returns the file name or nothing. On nothing, the reason is read from the connection. The
 * mode must be set before the dialog opens, since OnInitDialog decides by it whether the box is
 * shown.
 */
#include "ui/fiscal/livros/CFSpedFiscalDlg.h"

#include "base/IdentidadePAF.h"
#include "base/text/CampoTexto.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSped1600.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSpedKRFiscal.h"
#include "fiscal/paf/MsgPAF.h"
#include "ui/fiscal/menu/AcessoMenuFiscal.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/dialogo/CFTrabalhoLongo.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int32_t kLocalSpedKRFiscal = 405043;
constexpr int32_t kLocalSped1600 = 420557;

// Only a generator that can't be started is fatal; a file that is refused or can't be written is told by its reason.
template <class Gerador>
std::optional<std::string> GeraNestePrograma(CCFBaseParaRotinas& tela,
                                             const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros, int32_t local) {
    // Works for any generator with the same four calls: connection, start, generation and file
    // name. The generator ends with this function, so the name is returned as a string of its own.
    // The number in local tells which generator could not start.
    Gerador gerador;
    gerador.SetConexoes(tela.GetConexoes());
    if (const HRESULT hr = gerador.Inicializa(tela.GetEmpresa(), tela.GetUsuario(), tela.GetNumeroSessao()); Failed(hr))
        ErroFatal(hr, local, static_cast<int32_t>(tela.GetConexoes()->GetUltimoErro()->GetCodigoServidor()));
    if (!gerador.GerarArquivo(parametros))
        return std::nullopt;
    return gerador.GetNomeArquivo();
}

}  // namespace

CCFSpedFiscalDlg::CCFSpedFiscalDlg()
    : CCFDialogoLivroFiscal("Sped Fiscal"),
      m_perfil({{"A", PerfilCotepe0908::A}, {"B", PerfilCotepe0908::B}}),
      m_finalidade({{"0 - Remessa do arquivo original", FinalidadeCotepe0908::Original},
                    {"1 - Remessa do arquivo substituto", FinalidadeCotepe0908::Substituto}}),
      m_leiauteKR(u"Gerar no leiaute &KRFiscal"_qs) {
    // The KR layout asks for neither profile nor purpose, so both lists are enabled only while the
    // box is not ticked.
    const auto combos = [this] { return !m_leiauteKR.isChecked(); };
    Monta(Coluna({CamposFilialPeriodo(),
                  Formulario({{"&Perfil:", Fixo(HabilitaQuando(Controle(m_perfil, "perfil"), combos))},
                              {"Finalida&de:", Fixo(HabilitaQuando(Controle(m_finalidade, "finalidade"), combos))}}),
                  Fixo(Controle(m_leiauteKR, "leiauteKR")), BotoesOkCancelar()}));
    // The condition on the lists depends on the box, so a change of the box asks for a fresh
    // update of the controls.
    QObject::connect(&m_leiauteKR, &QCheckBox::toggled, this, [this] { OnIdleUpdateCmdUI(); });
    SetTamanhoInicial(64, 0);
}

bool CCFSpedFiscalDlg::OnInitDialog() {
    CCFDialogoLivroFiscal::OnInitDialog();
    // Index -1 means no choice. Neither list gets a default, so the user has to pick, and Valida
    // refuses an index below 0.
    m_perfil.setCurrentIndex(-1);
    m_finalidade.setCurrentIndex(-1);
    m_leiauteKR.setVisible(m_sped1600);
    return true;
}

// The order is branch, profile, purpose, period, and the first refusal ends the check, so one
// warning is shown per press of OK.
bool CCFSpedFiscalDlg::Valida() {
    if (!ValidaFilial())
        return false;
    // The mode is tested along with the box, as in Gera, so that the lists are skipped for just
    // the route that does without them.
    if (!(m_sped1600 && m_leiauteKR.isChecked())) {
        if (m_perfil.currentIndex() < 0) {
            ExibeMensagem(Msg::PerfilNaoEscolhido, kCaixaAviso);
            m_perfil.setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (m_finalidade.currentIndex() < 0) {
            ExibeMensagem(Msg::FinalidadeNaoEscolhida, kCaixaAviso);
            m_finalidade.setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return ValidaPeriodo();
}

// The KR case is tested first because it is the narrower one; the second test then covers the rest
// of the mode. Outside the mode the box has no effect.
std::optional<std::string> CCFSpedFiscalDlg::Gera(const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros) {
    if (m_sped1600 && m_leiauteKR.isChecked())
        return GeraNestePrograma<CCFGeradorArquivoSpedKRFiscal>(*this, parametros, kLocalSpedKRFiscal);
    if (m_sped1600)
        return GeraNestePrograma<CCFGeradorArquivoSped1600>(*this, parametros, kLocalSped1600);
    CCFBufferDados& dados = *GetConexoes();
    std::string arquivo;
    const HRESULT hr = dados.GerarArquivoCotepe0908(&parametros, &arquivo, true);
    // A connection that can't build it refuses with a reason and no failure.
    if (Failed(hr) || dados.GetUltimoErro()->GetCodigoErro() != 0)
        return std::nullopt;
    return arquivo;
}

void CCFSpedFiscalDlg::OnOK() {
    if (!Valida())
        return;
    _REG_CF_PARAMETROS_COTEPE_0908PS parametros{
        .ulDataInicial = m_dataInicial.GetDataComoNumero(),
        .ulDataFinal = m_dataFinal.GetDataComoNumero(),
        .ulPonteiroFilial = m_filial.GetPosicao(),
        .ucPerfil = static_cast<uint8_t>(m_perfil.GetDadoSelecionado()),
        .ucFinalidadeArquivo = static_cast<uint8_t>(m_finalidade.GetDadoSelecionado())};
    GravaCampo(parametros.szLaudo, GetNumeroLaudoPAF());
    std::optional<std::string> arquivo;
    {
        const CCFCursorEspera espera;
        // The error is emptied before Gera, which both starts the generator and runs it, so a
        // reason from either step is still there for the failure box.
        PreparaGeracao();
        const CCFTrabalhoLongo trabalho(*this, *GetConexoes());
        arquivo = Gera(parametros);
        // Leaving the block ends trabalho first and the wait cursor after it, in reverse order of
        // their creation, before any box opens.
        if (trabalho.Parou())
            return;
    }
    // This asks whether a name was returned at all; an empty name would still count as a generated
    // file.
    if (!arquivo) {
        ExibeFalhaGeracao(Msg::ArquivoEletronicoNaoGravado);
        return;
    }
    // The two generators of the mode get the plain success box. A file made through the connection
    // gets the longer text, with a second paragraph.
    if (m_sped1600)
        ExibeArquivoGerado(*arquivo);
    else
        ExibeArquivoGravadoPeloTalvo(TextoArquivoGerado(*arquivo));
    EndDialog(IDOK);
}
