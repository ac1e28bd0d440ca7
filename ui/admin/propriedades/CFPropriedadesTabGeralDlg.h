#pragma once

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <string>
#include <vector>

#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreAuxiliar.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CFTabDialog.h"
#include "ui/framework/dialogo/CFVinculoPagina.h"
#include "ui/relatorios/dispositivos/CFEditImpressora.h"

// The page "Geral" of the general properties: daylight saving, the months the period screens open with, the default
// price tables, the discount limit, the order in which a typed product key is searched, the printer of the PDF
// documents, the default payment and the largest quantity of an item. It edits the master record and the auxiliary
// one that SetDados gives it, and is started with its dialog's company and connection before its OnInitDialog.
class CCFPropriedadesTabGeralDlg : public CCFTabDialog {
public:
    CCFPropriedadesTabGeralDlg();

    void SetDados(CCFDadosMestre* mestre, CCFDadosMestreAuxiliar* auxiliar);
    void GetDados();

    CCFEditData& GetInicioHorarioVerao() { return m_inicioVerao; }
    CCFEditData& GetTerminoHorarioVerao() { return m_terminoVerao; }
    CCFEditValor& GetLimiteDesconto() { return m_limiteDesconto; }

protected:
    bool OnInitDialog() override;

private:
    // Each key of a product search, with its place (0 first) in the master record.
    struct ChavePesquisa {
        std::string_view nome;
        uint8_t _REG_CF_MESTREPS::*posicao;
    };

    void MontaOrdemPesquisa(const _REG_CF_MESTREPS& mestre);
    void GuardaOrdemPesquisa(_REG_CF_MESTREPS& mestre) const;
    void PreencheLista();
    // Moves the selected key by one place; -1 is up.
    void MoveChave(int delta);

    QCheckBox m_adereVerao{ParaQt("A&dere ao horário de verão")};
    CCFEditData m_terminoVerao;
    CCFEditData m_inicioVerao;
    CCFEditData m_visualizacaoFinal{CCFTipoData::MesAno};
    CCFEditData m_visualizacaoInicial{CCFTipoData::MesAno};
    CCFEditTabelaPreco m_tabelaProduto;
    CCFEditTabelaPreco m_tabelaServico;
    QCheckBox m_trocaTabela{ParaQt("Permitir a troca da tabela de preço padrão")};
    QCheckBox m_multiplasTabelas{ParaQt("Permitir múltiplas tabelas de preço na mesma venda")};
    CCFEditValor m_limiteDesconto;
    CCFEditValor m_limiteQuantidade;
    QRadioButton m_percentual{ParaQt("Percentual")};
    QRadioButton m_valor{ParaQt("Valor")};
    QCheckBox m_descontoServico{ParaQt("Impressoras fiscais permitem desconto nos itens de serviço")};
    QCheckBox m_sugerirPorcentagem{ParaQt("Sugerir desconto como porcentagem")};
    CCFEditImpressora m_impressora;
    CCFEditCondicaoPagto m_condicao;
    CCFEditFormaPagto m_forma;
    QListWidget m_lista;
    QToolButton m_acima;
    QToolButton m_abaixo;
    std::vector<ChavePesquisa> m_ordem;
    CCFVinculoPagina<_REG_CF_MESTREPS> m_vinculo;
    CCFVinculoPagina<_REG_CF_MESTRE_AUXILIARPS> m_vinculoAuxiliar;
    CCFDadosMestre* m_mestre = nullptr;
    CCFDadosMestreAuxiliar* m_auxiliar = nullptr;
};
