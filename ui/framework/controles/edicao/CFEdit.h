#pragma once

#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>

#include "ui/framework/dialogo/Teclado.h"

// Every text box. Read and write it through GetText and SetText, which descendants refine. Whatever the user puts in
// arrives through Digita or OnColar, so a descendant's rules can't be got round.
class CCFEdit : public QLineEdit, public CCFPreTratadorTeclas {
public:
    // What becomes of the text that is typed or pasted.
    enum class Estilo { Livre, SomenteDigitos, Maiusculas, Minusculas };

    CCFEdit();
    explicit CCFEdit(int limite, Estilo estilo = Estilo::Livre);

    virtual std::string GetText() const;
    virtual void SetText(std::string_view texto);
    CCFEdit& operator=(std::string_view texto);

    // How much the user can enter, 0 for no limit; SetText is not cut. It also gives the box its width.
    void LimitText(int limite);
    void SetEstilo(Estilo estilo) { m_estilo = estilo; }

    // Runs when the text may have changed, whoever changed it.
    void AoMudar(std::function<void()> acao) { m_aoMudar = std::move(acao); }
    // Runs when the focus has gone to another control of the window and the box has accepted that.
    void AoSair(std::function<void()> acao) { m_aoSair = std::move(acao); }

    // Goes on to the control as the Tab key would, even before the window is active again after a dialog.
    void PassaFoco(QWidget& destino);
    // Asks the box, without leaving it, whether it may be left for `destino`, as a button pressed by its mnemonic
    // needs. A refusal tells the user as leaving would, and the box keeps the focus.
    bool ConfirmaSaida(QWidget& destino);

    bool PreTrataTecla(const MensagemTecla& mensagem) override;
    QSize sizeHint() const override;

protected:
    // [inicio, fim); without a selection both are the caret.
    struct Selecao {
        int inicio;
        int fim;
    };
    Selecao GetSelecao() const;
    void Seleciona(Selecao selecao);
    std::string GetTextoSemSelecao() const;
    // These bypass a descendant's SetText.
    void Mostra(std::string_view texto);
    void Mostra(std::string_view texto, int cursor);

    // A short box keeps this width; a long one, or 0, takes the room that there is.
    void SetLargura(int digitos);
    void NotificaMudanca() const;

    virtual void Digita(char caractere);
    virtual void OnColar(std::string_view texto);
    virtual void OnCut();

    // False refuses to be left: the box gets the focus back, the click that took it is dropped, and OnSaidaRecusada
    // tells the user. Not asked when another window or a menu takes the focus.
    virtual bool OnKillFocus(QWidget& /*destino*/, Qt::FocusReason /*motivo*/) { return true; }
    // `oculto`: the box was left because its page was turned.
    virtual void OnSaidaRecusada(bool /*oculto*/) {}

    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

    // Empty for a key that writes nothing.
    static std::string GetCaracteres(const QKeyEvent& evento);

private:
    void DoPaste();
    void ChangeSelectionCasing(bool maiusculas);
    void Insere(std::string_view texto);
    bool Sai(QWidget& destino, Qt::FocusReason motivo);
    void RetomaFoco(bool oculto);

    std::function<void()> m_aoMudar;
    std::function<void()> m_aoSair;
    Estilo m_estilo = Estilo::Livre;
    int m_limite = 0;
    int m_largura = 0;
    bool m_retomandoFoco = false;
};
