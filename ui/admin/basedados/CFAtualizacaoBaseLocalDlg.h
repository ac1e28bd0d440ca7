#pragma once

#include <QCheckBox>
#include <array>
#include <cstdint>

#include "ui/framework/dialogo/CFDialogEx.h"

// Which groups of registers the terminal's local base takes again from the server: the flag word of the files to
// fetch (FlagCadastro). Any choice brings the branches, the users and the messages too.
class CCFAtualizacaoBaseLocalDlg : public CCFDialogEx {
public:
    explicit CCFAtualizacaoBaseLocalDlg(QWidget* pai = nullptr);

    // 0 until OK.
    uint32_t GetFlagAtualizacao() const { return m_flagAtualizacao; }

    void OnClickedBtnTodos();
    void OnOK() override;

private:
    struct Caixa {
        std::string_view texto;
        std::string_view nome;
        uint32_t flags;
    };
    static const std::array<Caixa, 8> kCaixas;

    std::array<QCheckBox, 8> m_caixas;
    uint32_t m_flagAtualizacao = 0;
};
