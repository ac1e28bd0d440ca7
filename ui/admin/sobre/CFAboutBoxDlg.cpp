#include "ui/admin/sobre/CFAboutBoxDlg.h"

#include "base/IdentidadePAF.h"
#include "base/text/Formata.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "ui/admin/sobre/CFSuporteDlg.h"

namespace {

constexpr int kLadoIcone = 32;

}  // namespace

CCFAboutBoxDlg::CCFAboutBoxDlg(std::string_view programa, const QIcon& icone)
    : CCFDialogEx("Sobre [Nome Aplicação]"), m_programa(programa), m_icone(icone) {
    m_direitos.setTextFormat(Qt::PlainText);
    m_versao.setTextFormat(Qt::PlainText);
    Monta(
        Coluna({Linha({Controle(m_imagem, "icone", 13736),
                       Estica(Coluna({Controle(m_versao, "versao", 13728), Controle(m_direitos, "direitos", 13729)}))}),
                Linha({Espaco(), BotaoOk(), Botao("&Suporte...", "suporte", [this] { OnBnClickedSuporte(); })})}));
}

bool CCFAboutBoxDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_versao.setText(ParaQt(Formata("%s - Versão %s (%s)", m_programa, GetVersaoPAF(), GetDataExecutavel())));
    m_direitos.setText(
        ParaQt(Formata("Copyright © %s. Todos os direitos reservados.", GetRazaoSocialDesenvolvedora())));
    SetTitulo(Formata("Sobre %s V%s - %s", GetNomeComercialPAF(), GetVersaoPAF(), m_programa));
    AtualizarTitulo();
    m_imagem.setPixmap(m_icone.pixmap(kLadoIcone, kLadoIcone));
    findChild<QWidget*>(u"ok"_qs)->setFocus(Qt::OtherFocusReason);
    return false;
}

std::string CCFAboutBoxDlg::GetDataExecutavel() {
    const std::optional<platform::FileInfo> arquivo = platform::GetFileInfo(platform::ExecutablePath());
    if (!arquivo)
        return {};
    const platform::LocalTime dia = platform::ToLocalTime(arquivo->modified);
    return Formata("%02d/%02d/%04d", dia.day, dia.month, dia.year);
}

void CCFAboutBoxDlg::OnBnClickedSuporte() {
    CCFSuporteDlg suporte;
    suporte.InicializaDlgCom(*this, false);
    suporte.DoModal();
}
