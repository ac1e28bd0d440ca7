#pragma once

#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/dialogo/CFDialogEx.h"

class CCFAcessoECF;
class CCFControleEmissaoCupomFiscal;

// What the fiscal printer tells of itself, and its firmware beside what its register holds, which "Atualizar" renews
// from the printer. It works on the caller's opened printer access, which must outlive it. A reading that fails leaves
// its field empty; only "Atualizar" tells of a failure.
class CCFInformacoesImpressoraDlg : public CCFDialogEx {
public:
    explicit CCFInformacoesImpressoraDlg(QWidget* pai = nullptr);
    // Leaves the sale that opened it with nothing pending.
    ~CCFInformacoesImpressoraDlg() override;

    // Before the dialog opens.
    void SetAcessoECF(CCFAcessoECF* acesso) { m_acessoECF = acesso; }
    void SetControleEmissaoCupomFiscal(CCFControleEmissaoCupomFiscal* controle) { m_controle = controle; }
    CCFControleEmissaoCupomFiscal* GetControleEmissaoCupomFiscal() const { return m_controle; }

protected:
    bool OnInitDialog() override;

private:
    void CarregaImpressora();
    void CarregaCadastro();
    void OnAtualizarInfFirmware();

    CCFEdit m_impressora, m_numeroSerie, m_tipo, m_numeroLoja, m_modoOperacao, m_horarioVerao, m_dataHoraAtual,
        m_dataUltimaReducao, m_ultimoCOO, m_descricaoUltimoCOO;
    CCFEdit m_versaoImpressora, m_dataImpressora, m_caixaImpressora;
    CCFEdit m_versaoCadastro, m_dataCadastro, m_caixaCadastro;
    CCFAcessoECF* m_acessoECF = nullptr;
    CCFControleEmissaoCupomFiscal* m_controle = nullptr;
};
