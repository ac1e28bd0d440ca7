#include "ui/admin/sobre/CFSuporteDlg.h"

#include <QStyle>

#include "base/IdentidadePAF.h"
#include "base/text/Formata.h"

namespace {

constexpr int kLadoIcone = 32;

}  // namespace

CCFSuporteDlg::CCFSuporteDlg() : CCFDialogEx("Suporte") {
    m_contato.setTextFormat(Qt::PlainText);
    Monta(Coluna({Linha({Controle(m_imagem, "icone"),
                         Estica(Coluna({Controle(m_contato, "contato", 13734),
                                        Linha({Rotulo("URL:"), Controle(m_site, "site", 13731), Rotulo("- Email:"),
                                               Controle(m_email, "email", 13733), Espaco()})}))}),
                  Linha({Espaco(), BotaoOk(), Espaco()})}));
}

bool CCFSuporteDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_imagem.setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kLadoIcone, kLadoIcone));
    m_contato.setText(
        ParaQt(Formata("%s\n%s - %s - %s - %s\n%s - %s", GetRazaoSocialDesenvolvedora(), GetEnderecoDesenvolvedora(),
                       GetCEPDesenvolvedora(), GetCidadeDesenvolvedora(), GetUFDesenvolvedora(),
                       GetTelefoneDesenvolvedora(), GetTelefone2Desenvolvedora())));
    // The links show the addresses; their targets are those the desktop opens.
    m_email.setText(ParaQt(GetEmailDesenvolvedora()));
    m_email.SetURL("mailto:" + GetEmailDesenvolvedora());
    m_site.setText(ParaQt(GetSiteDesenvolvedora()));
    m_site.SetURL(GetSiteDesenvolvedora());
    findChild<QWidget*>(u"ok"_qs)->setFocus(Qt::OtherFocusReason);
    return false;
}
