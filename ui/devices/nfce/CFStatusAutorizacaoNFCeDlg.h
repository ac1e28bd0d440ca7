#pragma once

#include <QLabel>
#include <string>

#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/dialogo/CFTemporizador.h"

class CCFDadosCupom;
class CCFDadosNotaFiscal;

// Watches the NFC-e of one coupon while the tax office decides on it. It asks the ERP for the invoice's state every
// 1.6 s, telling meanwhile that it is checking and how many times it has asked; once the state is final it shows it
// for 2.5 s and ends by itself with IDOK (Escape ends it at once with IDCANCEL). Look-ups that fail are not shown and
// count as an open state. What the tax office said of the invoice is left in the connection's last error, as
// information for the caller to show.
//
// Construct it, SetDadosCupom, start it for the company on the caller's connection (InicializaDlgCom, or
// InicializaDlg), then read GetStatusAutorizada. The coupon must outlive the dialog.
class CCFStatusAutorizacaoNFCeDlg : public CCFDialogEx {
public:
    explicit CCFStatusAutorizacaoNFCeDlg(QWidget* pai = nullptr);
    ~CCFStatusAutorizacaoNFCeDlg() override;

    void SetDadosCupom(const CCFDadosCupom* cupom) { m_cupom = cupom; }
    // Authorised, or issued in off-line contingency. For after the dialog has ended.
    bool GetStatusAutorizada() const { return m_autorizada; }

    enum Temporizador : int { Consulta = 1, Animacao = 2, Fechamento = 3 };
    void OnTimer(int temporizador);

protected:
    bool OnInitDialog() override;
    // The timers end with the window.
    void hideEvent(QHideEvent* evento) override;

private:
    void GeraComentarioTentativa();
    void SetResultado(std::string_view texto);
    // 0 with the text of a final state; 1 while the state is open; a failure of the look-up otherwise.
    int32_t BuscaAutorizacao(std::string& texto);
    // The first invoice that the ERP finds for the coupon's first linked one, or an empty one when the coupon has
    // none or the ERP finds none.
    HRESULT BuscaNotaFiscal(CCFDadosNotaFiscal* nota);

    const CCFDadosCupom* m_cupom = nullptr;
    bool m_autorizada = false;
    int32_t m_tentativas = 0;  // polls that found no final state
    int32_t m_aguardando = 0;  // the result of the last poll; not 0 while no final state is known
    QLabel m_resultado;
    CCFTemporizador m_consulta{[this] { OnTimer(Consulta); }};
    CCFTemporizador m_animacao{[this] { OnTimer(Animacao); }};
    CCFTemporizador m_fechamento{[this] { OnTimer(Fechamento); }};
};
