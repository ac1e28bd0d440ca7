#pragma once

#include <QCheckBox>
#include <string>

#include "printer/CFConexaoImpressora.h"
#include "ui/devices/serial/CFCombosSerial.h"
#include "ui/framework/controles/CFComboBox.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// Chooses the fiscal printer's maker, writes the settings that the maker's library reads, then opens the printer once
// and stores its serial number. The maker stays stored even when the printer then fails; the user may retry, or press
// "Limpar", which forgets the maker.
class CCFConfiguraImpressoraDlg : public CCFDialogEx {
public:
    using Fabricante = CCFConexaoImpressora::CFFabricanteImpressora;

    explicit CCFConfiguraImpressoraDlg(QWidget* pai = nullptr);

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    void CarregaMarcas();
    void OnSelchangeFabricanteECF();
    void OnClickedChkUtilizaUSB();
    void OnClickedBtnLimpar();
    void CarregarDados(Fabricante fabricante);
    // Each on/off control is enabled or not, and shows its value when enabled.
    void MostraLigadoDesligado(CCFComboLigadoDesligado& combo, bool habilitado, uint8_t valor, bool desligadoAntes);
    bool ValidarConfiguracao();
    // 0, or the message that tells why the settings were not written.
    NumeroMensagem GravaConfiguracaoFabricante();
    bool GravaBematech();
    bool GravaSweda();
    bool GravaElgin();
    NumeroMensagem GravaDriver(bool vazia);
    bool Falhou(NumeroMensagem mensagem);
    void CarregarAreaTransferencia(const std::string& texto);

    CCFComboBox m_fabricanteCombo;
    QCheckBox m_mfbCheck, m_usbCheck;
    CCFComboPortaCOM m_portaCombo;
    CCFComboLigadoDesligado m_gavetaCombo, m_logCombo, m_logDiarioCombo;

    Fabricante m_fabricante = Fabricante::Configurado;
    bool m_mfb = false;
    bool m_usb = false;
    std::string m_porta;
    uint8_t m_modoGaveta = 0, m_log = 0, m_logDiario = 0;
    CCFConexaoImpressora m_impressora;
};
