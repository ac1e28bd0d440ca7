#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/framework/dialogo/CFFormParaGrid.h"
#include "ui/framework/dialogo/Layout.h"
#include "ui/framework/dialogo/Teclado.h"
#include "ui/framework/dialogo/TextoQt.h"

class CCFControleComandosBase;
class QAbstractButton;
class QGridLayout;

// How a dialog ended.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Base of every dialog, page and panel: Enter and the page keys move the focus, Enter on a button presses it, Escape
// cancels, F1 asks for help and the screen's shortcuts run its commands. The constructor of a derived class lays out
// its controls with Monta; its OnInitDialog fills them. For the user-interface thread only.
class CCFDialog : public QDialog, public CCFFormParaGrid, public CCFPreTratadorTeclas {
public:
    explicit CCFDialog(std::string_view titulo = {}, QWidget* pai = nullptr);
    ~CCFDialog() override;

    // Runs OnInitDialog and then the dialog, unless that ended it. Returns what EndDialog was given.
    int DoModal();
    // Runs OnInitDialog, once, for a dialog that is embedded in another or shown without DoModal.
    void Cria();
    void EndDialog(int resultado);

    // Those of an embedded dialog go to the dialog that holds it.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnLButtonDblClkGrid() {}

    bool PreTrataTecla(const MensagemTecla& mensagem) override;
    virtual void TrocarFoco(bool anterior);

    // Enables and disables the controls given to HabilitaQuando. Runs by itself before each key and whenever the
    // program is idle, so an override must be cheap.
    virtual void OnIdleUpdateCmdUI();

    CCFControleComandosBase* GetControleComandos() const { return m_controleComandos.get(); }
    void SetParentDlg(CCFDialog* pai) { m_parentDlg = pai; }
    CCFDialog* GetParentDlg() const { return m_parentDlg; }

protected:
    // An override calls this first. False says that the dialog has placed the focus itself.
    virtual bool OnInitDialog();
    virtual HRESULT AssociaComandos(CCFControleComandosBase* /*controle*/) { return S_OK; }
    virtual void AcionaBotao(QAbstractButton& botao);
    virtual bool AcionaComando(const MensagemTecla& mensagem);
    virtual bool EhRedimensionavel() const { return false; }

    void Monta(ItemLayout conteudo);
    // Named "ok" and "cancelar".
    ItemLayout BotaoOk(std::string_view legenda = "&OK");
    ItemLayout BotaoCancelar(std::string_view legenda = "&Cancelar");
    ItemLayout BotoesOkCancelar() { return Linha({Espaco(), BotaoOk(), BotaoCancelar()}); }
    // In characters, for a dialog that should open larger than its controls need. It never gets smaller than it opened.
    void SetTamanhoInicial(int colunas, int linhas);

    // Returns the item, so that it can stand in a layout.
    ItemLayout HabilitaQuando(ItemLayout item, std::function<bool()> condicao);
    void HabilitaQuando(QWidget& controle, std::function<bool()> condicao);

    void ConfirmarCancelamento(bool confirmar) { m_confirmarCancelamento = confirmar; }
    bool GetConfirmarCancelamento() const { return m_confirmarCancelamento; }

    // Makes this a child of the widget that it is placed in, instead of a window.
    void TornaEmbutido();
    // Offers the key to the dialog that holds this embedded one.
    bool RepassaAoDono(const MensagemTecla& mensagem);

    void keyPressEvent(QKeyEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

    // Made by the constructor of a dialog that has shortcuts.
    std::unique_ptr<CCFControleComandosBase> m_controleComandos;

private:
    struct Habilitacao {
        QPointer<QWidget> controle;
        std::function<bool()> condicao;
    };

    void accept() final { ConfirmaOK(); }
    void reject() final { OnCancel(); }

    // OK, once the box that has the focus and every date of the window have been checked as if they had been left.
    void ConfirmaOK();
    void Prepara();
    void FixaTamanho();

    QGridLayout* m_raiz;
    QSize m_tamanhoInicial{0, 0};
    std::vector<Habilitacao> m_habilitacoes;
    QMetaObject::Connection m_ocioso;
    CCFDialog* m_parentDlg = nullptr;
    std::optional<int> m_resultado;
    bool m_criado = false;
    bool m_embutido = false;
    bool m_confirmarCancelamento = false;
};
