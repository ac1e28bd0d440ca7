#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <string>

#include "base/Progresso.h"

class CCFBufferDados;
class CCFDialog;
class QLabel;
class QProgressBar;
class QWidget;

// A dialog's long work over a connection, for as long as this lives. It is lent to the connection and to the calling
// thread, where the work's loops report to it (CCFBufferDados::GetProgresso), also those of a work that runs in the
// host as one call. Under the dialog's controls it shows the step under way and how
// far it is; the screen repaints as the work advances, and the wait cursor stays. No input reaches the program but
// what stops the work: Escape, a click on the dialog's "cancelar" button and closing the window ask the work to stop
// instead of ending the dialog. Once the work has ended, Cancelado says whether the user stopped it, and a stopped
// work leaves its message under the controls. Parou, rather than Cancelado, says whether the work was stopped: a stop
// asked for once the work had no more to ask ended nothing. For the user-interface thread only; one at a time per
// dialog.
class CCFTrabalhoLongo : public CCFProgresso, private QObject {
public:
    CCFTrabalhoLongo(CCFDialog& dialogo, CCFBufferDados& conexao);
    ~CCFTrabalhoLongo() override;

protected:
    void OnAvanca(std::string_view etapa, uint64_t feitos, uint64_t total) override;
    void OnAguarda() override;

private:
    bool eventFilter(QObject* destino, QEvent* evento) override;
    bool EhDoDialogo(QObject* destino) const;
    void Atende();

    CCFDialog& m_dialogo;
    CCFBufferDados& m_conexao;
    CCFProgresso* m_anterior;
    QPointer<QWidget> m_linha;
    QLabel* m_etapa;
    QProgressBar* m_barra;
    std::string m_etapaMostrada;
    int m_valorMostrado = -1;
    std::chrono::steady_clock::time_point m_atendido;
    const CCFEsperaDaThread m_espera{*this};
};
