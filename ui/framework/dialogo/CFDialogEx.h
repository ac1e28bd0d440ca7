#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/framework/dialogo/CFDialog.h"

// The dialog that screens derive from: it is started for a company, may be resized, and opens the fiscal menu on
// Ctrl+M.
class CCFDialogEx : public CCFDialog {
public:
    using CCFDialog::CCFDialog;

    // A failure to start is fatal. An empty company leaves the dialog unstarted, which is no failure.
    virtual void InicializaDlgSemDoModal(std::string_view empresa, uint32_t usuario, int32_t sessao,
                                         bool redimensionavel);
    // The same, followed by DoModal.
    virtual int InicializaDlg(std::string_view empresa, uint32_t usuario, int32_t sessao, bool redimensionavel);
    // DoModal, or IDCANCEL at once for a dialog that has not been started.
    virtual int InicializaDlg();
    // InicializaDlgSemDoModal for the company, user and session of another routine, and on its connection.
    void InicializaDlgCom(CCFBaseParaRotinas& origem, bool redimensionavel);

    // It reaches the caption only through AtualizarTitulo.
    void SetTitulo(std::string_view titulo);
    void SetPodeAcessarMenuFiscal(bool pode) { m_podeAcessarMenuFiscal = pode; }

    // Runs the fiscal menu for the routine's company and on its connection. Set once by the program, since the menu is
    // itself built on this class; until then no dialog offers it.
    using AbridorMenuFiscal = std::function<void(CCFBaseParaRotinas& origem)>;
    static AbridorMenuFiscal SetAbridorMenuFiscal(AbridorMenuFiscal abridor);

    bool PreTrataTecla(const MensagemTecla& mensagem) override;

protected:
    void AtualizarTitulo();
    std::string GetTitulo();
    bool GetAlterouTitulo() const { return m_alterouTitulo; }

    bool EhRedimensionavel() const override { return m_redimensionavel; }
    void showEvent(QShowEvent* evento) override;

private:
    bool OfereceMenuFiscal() const;

    std::string m_titulo;
    bool m_redimensionavel = true;
    bool m_podeAcessarMenuFiscal = true;
    bool m_alterouTitulo = false;
};
