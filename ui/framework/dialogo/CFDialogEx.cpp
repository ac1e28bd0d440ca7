#include "ui/framework/dialogo/CFDialogEx.h"

#include "base/text/Mensagens.h"

namespace {

constexpr std::string_view kDicaMenuFiscal = " - (Menu Fiscal - Ctrl+M)";
constexpr int32_t kLocalInicializacao = 349097;
constexpr int32_t kComponenteInicializacao = 1151;

CCFDialogEx::AbridorMenuFiscal g_abridorMenuFiscal;

}  // namespace

void CCFDialogEx::InicializaDlgSemDoModal(std::string_view empresa, uint32_t usuario, int32_t sessao,
                                          bool redimensionavel) {
    m_redimensionavel = redimensionavel;
    if (const HRESULT hr = Inicializa(empresa, usuario, sessao); Failed(hr))
        ErroFatal(hr, kLocalInicializacao, kComponenteInicializacao);
}

int CCFDialogEx::InicializaDlg(std::string_view empresa, uint32_t usuario, int32_t sessao, bool redimensionavel) {
    InicializaDlgSemDoModal(empresa, usuario, sessao, redimensionavel);
    return DoModal();
}

int CCFDialogEx::InicializaDlg() {
    return EstaInicializado() ? DoModal() : IDCANCEL;
}

void CCFDialogEx::InicializaDlgCom(CCFBaseParaRotinas& origem, bool redimensionavel) {
    SetConexoes(origem.GetConexoes());
    InicializaDlgSemDoModal(origem.GetEmpresa(), origem.GetUsuario(), origem.GetNumeroSessao(), redimensionavel);
}

void CCFDialogEx::SetTitulo(std::string_view titulo) {
    m_titulo = titulo;
    m_alterouTitulo = true;
}

void CCFDialogEx::AtualizarTitulo() {
    setWindowTitle(ParaQt(m_titulo));
}

std::string CCFDialogEx::GetTitulo() {
    return m_titulo = DeQt(windowTitle());
}

CCFDialogEx::AbridorMenuFiscal CCFDialogEx::SetAbridorMenuFiscal(AbridorMenuFiscal abridor) {
    return std::exchange(g_abridorMenuFiscal, std::move(abridor));
}

bool CCFDialogEx::OfereceMenuFiscal() const {
    return m_podeAcessarMenuFiscal && g_abridorMenuFiscal;
}

void CCFDialogEx::showEvent(QShowEvent* evento) {
    CCFDialog::showEvent(evento);
    std::string titulo = GetTitulo();
    titulo = titulo.substr(0, titulo.find(kDicaMenuFiscal));
    if (OfereceMenuFiscal())
        titulo += kDicaMenuFiscal;
    setWindowTitle(ParaQt(titulo));
}

bool CCFDialogEx::PreTrataTecla(const MensagemTecla& mensagem) {
    if (OfereceMenuFiscal() && mensagem.Ctrl() && (mensagem.tecla == 'M' || mensagem.tecla == Tecla::Menos)) {
        if (!GetEmpresa().empty() && GetUsuario() != 0) {
            g_abridorMenuFiscal(*this);
            return true;
        }
        ExibeMensagemTexto(kCaixaAviso, "Empresa não inicializada!");
    }
    return CCFDialog::PreTrataTecla(mensagem);
}
