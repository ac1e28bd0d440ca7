#pragma once

#include <QListWidget>

#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// The registered payment forms that the fiscal printer lacks, beside the forms that it holds, and their programming.
// The printer is opened once, when the dialog starts; without it, or once its forms could not be read, nothing can be
// programmed. After every programming both lists are read again, so that a form never goes in twice.
class CCFProgramacaoFormaPagtoDlg : public CCFDialogEx {
public:
    explicit CCFProgramacaoFormaPagtoDlg(QWidget* pai = nullptr);
    ~CCFProgramacaoFormaPagtoDlg() override;

protected:
    HRESULT OnInicializa() override;
    HRESULT OnFinaliza() override;
    bool OnInitDialog() override;

private:
    void CarregarListaFormaPagtoECF();
    void CarregarListaFormaPagtoBase();
    bool ExisteFormaPagto(const std::string& nomeCortado, const std::string& nomeCompleto) const;
    bool ProgramaFormaPagto(const CCFDadosFormaPagto& forma);
    void OnClickedBtnPgrmUm();
    void OnClickedPrgmTodos();

    CCFAcessoECF m_ecf;
    bool m_impressoraAberta = false;
    uint32_t m_tamanhoNome = 0;
    CCFArray<CCFDadosFormaPagto> m_formasBase;
    std::vector<std::string> m_nomesECF;
    QListWidget m_listaBase, m_listaECF;
};
