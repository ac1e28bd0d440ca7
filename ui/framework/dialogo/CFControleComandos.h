#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <map>

#include "rules/CFRotinasAuxiliares.h"
#include "rules/atalhos/CFControleComandosBase.h"
#include "ui/framework/dialogo/TextoQt.h"

// The shortcuts of a dialog of class T. The dialog makes one in its constructor; its AssociaComandos calls
// CarregaAtalhos, and then AssociaComando for each of its commands.
template <class T>
class CCFControleComandos : public CCFControleComandosBase {
public:
    using Comando = void (T::*)();

    CCFControleComandos(T& dialogo, uint32_t tela) : CCFControleComandosBase(tela), m_dialogo(dialogo) {}

    // A ComandoAtalho. Its button, if it has one, shows the key in its caption; while that is disabled, so is the key.
    void AssociaComando(uint32_t comando, Comando funcao, QAbstractButton* botao = nullptr) {
        for (const CCFDadosAtalho& atalho : GetAtalhos()) {
            if (atalho.GetComando() != comando || atalho.GetTecla() == TeclaAtalho::Nenhuma)
                continue;
            m_comandos[{atalho.GetTecla(), atalho.GetModificador()}] = {funcao, botao};
            if (!botao)
                continue;
            // The caption without a key is kept, since the dialog may be run again and a caption may end in brackets.
            std::string legenda = m_legendas.try_emplace(botao, DeQt(botao->text())).first->second;
            SetStringAtalho(&legenda, &atalho);
            botao->setText(ParaQt(legenda));
        }
    }

    bool TrataTecla(uint32_t tecla, uint8_t modificadores) override {
        if (CCFRotinasAuxiliares::EhTeclaNumpad(tecla))
            tecla = '0' + (tecla - TeclaAtalho::Numpad0);
        const auto achado = m_comandos.find({tecla, modificadores});
        if (achado == m_comandos.end() || (achado->second.botao && !achado->second.botao->isEnabled()))
            return false;
        (m_dialogo.*achado->second.funcao)();
        return true;
    }

private:
    struct Associacao {
        Comando funcao;
        QPointer<QAbstractButton> botao;
    };

    T& m_dialogo;
    std::map<std::pair<uint32_t, uint8_t>, Associacao> m_comandos;  // by key and modifiers
    std::map<const QAbstractButton*, std::string> m_legendas;
};
