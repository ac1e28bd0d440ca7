#pragma once

#include <QCheckBox>
#include <QLabel>
#include <array>
#include <cstdint>
#include <string_view>

#include "ui/framework/dialogo/CFDialogEx.h"

class CCFDadosMestre;

// Which registers to bring from the ERP, each beside its last import. The import runs on OK; the dialog closes only
// when it succeeded, and then records the new import dates of the registers chosen.
class CCFImportarRegistrosDlg : public CCFDialogEx {
public:
    CCFImportarRegistrosDlg();

    void OnClickedMarcarTodos();
    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    struct Cadastro {
        std::string_view texto;
        std::string_view nome;
        uint32_t flag;  // FlagCadastro
        uint32_t (CCFDadosMestre::*data)() const;
        uint32_t (CCFDadosMestre::*hora)() const;
    };
    static const std::array<Cadastro, 13> kCadastros;

    uint32_t GetMascara() const;
    void MostraErroImportacao();

    std::array<QCheckBox, 13> m_caixas;
    std::array<QLabel, 13> m_ultimaImportacao;
};
