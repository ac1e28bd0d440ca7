#pragma once

#include <QCheckBox>

#include "ui/devices/naofiscal/CFAcessoImpNF.h"
#include "ui/devices/serial/CFCombosSerial.h"
#include "ui/framework/controles/CFComboBox.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// Whether a non-fiscal receipt printer is used, its model and port, and whether a document's ticket is printed when the
// document is saved. OK stores them and closes, also when they could not be stored, which it tells.
class CCFConfigurarImpNaoFiscalDlg : public CCFDialogEx {
public:
    explicit CCFConfigurarImpNaoFiscalDlg(QWidget* pai = nullptr);
    ~CCFConfigurarImpNaoFiscalDlg() override;

    CCFAcessoImpNF* GetAcessoImpNF() { return &m_acesso; }
    // The kind of document for which it was opened; it does not change what the dialog does.
    void SetTipoPVDAV(uint8_t tipo) { m_tipoPVDAV = tipo; }

    bool GetDados();
    void SetDados();
    void OnOK() override;

protected:
    HRESULT OnInicializa() override;
    HRESULT OnFinaliza() override;
    bool OnInitDialog() override;

private:
    void ReservaLarguraModelos();
    void OnInicializaCombos();
    void OnClickedUtiliza();
    // -1 for an empty text, or one that no entry is or begins with, ignoring case.
    int IndiceDoModelo(std::string_view modelo) const;

    QCheckBox m_utiliza, m_imprimirAoGravar;
    CCFComboBox m_modelo;
    CCFComboPortaCOM m_porta;
    CCFAcessoImpNF m_acesso;
    uint8_t m_tipoPVDAV = 0;
};
