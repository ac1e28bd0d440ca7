#pragma once

#include <cstdint>
#include <optional>

#include "ui/devices/ecf/CFControleEnvioArquivosFISCO.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/dialogo/CFDialogEx.h"

class QLabel;

// Sends to the tax office what is pending: the Z-reduction files of a printer, or a branch's stock file. The opener
// sets the mode and the positions before DoModal, and reads the two outcomes after an OK.
class CCFEnvioFiscoDlg : public CCFDialogEx {
public:
    enum class Modo { ReducaoZ = 1, Estoque = 2 };

    CCFEnvioFiscoDlg();

    void SetModo(Modo modo) { m_modo = modo; }
    void SetPonteiroFilial(uint32_t filial) { m_ponteiroFilial = filial; }
    void SetPonteiroECF(uint32_t ecf) { m_ponteiroECF = ecf; }

    // The sending ran and found nothing due, or sent everything.
    bool GetConcluido() const { return m_concluido; }
    // Files were sent.
    bool GetEnviado() const { return m_enviado; }
    // In stock mode, the months sent and where their files lie.
    const std::optional<CCFControleEnvioArquivosFISCO::EstoqueEnviado>& GetEstoqueEnviado() const {
        return m_estoqueEnviado;
    }
    // In Z-reduction mode, the reductions sent and where their files lie.
    const std::optional<CCFControleEnvioArquivosFISCO::ReducoesEnviadas>& GetReducoesEnviadas() const {
        return m_reducoesEnviadas;
    }

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    Modo m_modo = Modo::ReducaoZ;
    uint32_t m_ponteiroFilial = 0;
    uint32_t m_ponteiroECF = 0;
    CCFEditFilial m_filial;
    CCFEditECF m_ecf;
    QLabel* m_descricaoECF = nullptr;
    bool m_concluido = false;
    bool m_enviado = false;
    std::optional<CCFControleEnvioArquivosFISCO::EstoqueEnviado> m_estoqueEnviado;
    std::optional<CCFControleEnvioArquivosFISCO::ReducoesEnviadas> m_reducoesEnviadas;
};
