#include "ui/framework/dialogo/CFAplicacao.h"

#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QThread>
#include <clocale>

#include "ui/framework/dialogo/CFDialog.h"

namespace {

constexpr std::pair<Resposta, QMessageBox::StandardButton> kBotoes[] = {
    {Resposta::Ok, QMessageBox::Ok},         {Resposta::Cancelar, QMessageBox::Cancel},
    {Resposta::Repetir, QMessageBox::Retry}, {Resposta::Sim, QMessageBox::Yes},
    {Resposta::Nao, QMessageBox::No},
};

QMessageBox::StandardButton GetBotao(Resposta resposta) {
    return std::ranges::find(kBotoes, resposta, [](const auto& par) { return par.first; })->second;
}

std::vector<Resposta> GetRespostas(BotoesCaixa botoes) {
    switch (botoes) {
        case BotoesCaixa::OkCancelar: return {Resposta::Ok, Resposta::Cancelar};
        case BotoesCaixa::SimNao: return {Resposta::Sim, Resposta::Nao};
        case BotoesCaixa::SimNaoCancelar: return {Resposta::Sim, Resposta::Nao, Resposta::Cancelar};
        case BotoesCaixa::RepetirCancelar: return {Resposta::Repetir, Resposta::Cancelar};
        default: return {Resposta::Ok};
    }
}

QMessageBox::Icon GetIconeCaixa(IconeCaixa icone) {
    switch (icone) {
        case IconeCaixa::Erro: return QMessageBox::Critical;
        case IconeCaixa::Pergunta: return QMessageBox::Question;
        case IconeCaixa::Aviso: return QMessageBox::Warning;
        case IconeCaixa::Informacao: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

Resposta ExecutaCaixa(const CaixaMensagem& caixa) {
    QMessageBox janela(GetIconeCaixa(caixa.estilo.icone), ParaQt(caixa.titulo), ParaQt(caixa.texto),
                       QMessageBox::NoButton, QApplication::activeWindow());
    // The text may quote what a user or a peer wrote.
    janela.setTextFormat(Qt::PlainText);
    const std::vector<Resposta> respostas = GetRespostas(caixa.estilo.botoes);
    for (const Resposta resposta : respostas)
        janela.addButton(GetBotao(resposta));
    janela.setDefaultButton(GetBotao(caixa.estilo.padrao == Resposta::Nenhuma ? respostas[0] : caixa.estilo.padrao));
    const int apertado = janela.exec();
    for (const Resposta resposta : respostas)
        if (GetBotao(resposta) == apertado)
            return resposta;
    return RespostaDeRecusa(caixa.estilo.botoes);
}

bool EhEntradaDoUsuario(QEvent::Type tipo) {
    constexpr QEvent::Type kTipos[] = {QEvent::KeyPress,
                                       QEvent::KeyRelease,
                                       QEvent::Shortcut,
                                       QEvent::MouseButtonPress,
                                       QEvent::MouseButtonDblClick,
                                       QEvent::MouseButtonRelease,
                                       QEvent::Wheel,
                                       QEvent::ContextMenu};
    return std::ranges::count(kTipos, tipo) != 0;
}

bool PreTrata(QWidget& destino, const QKeyEvent& evento) {
    // A key that a control ignores is delivered again to each of its parents.
    QWidget* const janela = destino.window();
    if (&destino != (janela->focusWidget() ? janela->focusWidget() : janela))
        return false;
    const auto paiDe = [](QWidget* controle) { return controle->isWindow() ? nullptr : controle->parentWidget(); };
    for (QWidget* controle = &destino; controle; controle = paiDe(controle))
        if (auto* dialogo = dynamic_cast<CCFDialog*>(controle))
            dialogo->OnIdleUpdateCmdUI();

    const MensagemTecla mensagem(destino, evento);
    for (QWidget* controle = &destino; controle; controle = paiDe(controle)) {
        auto* tratador = dynamic_cast<CCFPreTratadorTeclas*>(controle);
        if (tratador && tratador->PreTrataTecla(mensagem))
            return true;
        if (dynamic_cast<CCFDialog*>(controle))
            break;
    }
    return false;
}

void MostraCursorEspera(bool mostrar) {
    if (mostrar)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace

CCFAplicacao::CCFAplicacao(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt has just taken the C locale from the environment, where a decimal comma would change what printf writes.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    if (m_tradutor.load(u"qtbase_pt_BR"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_tradutor);
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << u"/usr/share/icons"_qs);
    if (!QIcon::hasThemeIcon(u"document-open"_qs))
        QIcon::setThemeName(u"Adwaita"_qs);

    installEventFilter(this);
    m_exibidorAnterior = SetExibidorMensagens([this](const CaixaMensagem& caixa) { return Exibe(caixa); });
    m_ganchosAnteriores = SetGanchosEspera({MostraCursorEspera, [this](bool bloquear) {
                                                // What was typed during the wait is dropped with it.
                                                if (m_entradaBloqueada && !bloquear)
                                                    processEvents();
                                                m_entradaBloqueada = bloquear;
                                            }});
}

CCFAplicacao::~CCFAplicacao() {
    SetGanchosEspera(std::move(m_ganchosAnteriores));
    SetExibidorMensagens(std::move(m_exibidorAnterior));
}

Resposta CCFAplicacao::Exibe(const CaixaMensagem& caixa) {
    Resposta resposta = RespostaDeRecusa(caixa.estilo.botoes);
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [&] { resposta = Exibe(caixa); }, Qt::BlockingQueuedConnection);
        return resposta;
    }
    // A box that appears during a wait must still be answered.
    const bool bloqueada = std::exchange(m_entradaBloqueada, false);
    setOverrideCursor(Qt::ArrowCursor);
    resposta = ExecutaCaixa(caixa);
    restoreOverrideCursor();
    m_entradaBloqueada = bloqueada;
    return resposta;
}

bool CCFAplicacao::eventFilter(QObject* objeto, QEvent* evento) {
    if (m_entradaBloqueada && EhEntradaDoUsuario(evento->type()))
        return true;
    return evento->type() == QEvent::KeyPress && objeto->isWidgetType() &&
           PreTrata(static_cast<QWidget&>(*objeto), static_cast<QKeyEvent&>(*evento));
}

QIcon GetIcone(std::string_view nome) {
    return QIcon::fromTheme(ParaQt(nome));
}
