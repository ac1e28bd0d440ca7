#pragma once

#include <QApplication>
#include <QIcon>
#include <QTranslator>
#include <string_view>

#include "base/text/Mensagens.h"
#include "ui/framework/util/Espera.h"

// The application object of every program with screens. While it lives, Qt speaks Portuguese, keys pass through
// CCFPreTratadorTeclas, and the messages and waits of the code below the screens are shown in windows.
class CCFAplicacao : public QApplication {
public:
    CCFAplicacao(int& argc, char** argv);
    ~CCFAplicacao() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Resposta Exibe(const CaixaMensagem& caixa);

    QTranslator m_tradutor;
    ExibidorMensagens m_exibidorAnterior;
    GanchosEspera m_ganchosAnteriores;
    bool m_entradaBloqueada = false;
};

// By its freedesktop.org name, such as "document-print".
QIcon GetIcone(std::string_view nome);
