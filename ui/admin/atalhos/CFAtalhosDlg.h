#pragma once

#include <QCheckBox>

#include "rules/atalhos/CFTrataDadosAtalho.h"
#include "ui/framework/controles/CFComboBox.h"
#include "ui/framework/controles/edicao/CFEditAtalho.h"
#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/grades/CFGridsCadastro.h"

// The shortcuts of each screen that has them. The changes stay in the rules object's lists until Aplicar or OK
// stores the whole table; a table that could not be loaded is never stored, nor one that gives a screen's key to two of
// its commands, and a store that fails keeps the changes. A command without a key shows its default only while that
// default is free on its screen.
class CCFAtalhosDlg : public CCFDialogEx {
public:
    CCFAtalhosDlg();

    void OnSelchangeTela();
    void OnClickedBtnAlterar();
    void OnClickedBtnRemover();
    void OnClickedBtnRestaurar();
    // False, after telling why, when the table was not stored.
    bool Gravar();
    void OnOK() override;

    void OnLinhaSelecionadaGrid(uint32_t grade, int32_t linha) override;

protected:
    bool OnInitDialog() override;

private:
    // The list shown, which the rules object owns; null before a screen is chosen.
    CCFArray<CCFDadosAtalho>* GetLista() const { return m_lista; }
    CCFDadosAtalho* GetAtalhoSelecionado() const;
    void AlterarAtalho(const CCFDadosAtalho& novo);
    void RemoverAtalho();
    void MostraLista(CCFArray<CCFDadosAtalho>* lista);
    void LimpaCampos();

    CCFComboBox m_telas;
    CCFGridAtalhos m_grid;
    CCFEditAtalho m_tecla;
    QCheckBox m_mostraAtalho;
    CCFTrataDadosAtalho m_regras;
    CCFArray<CCFDadosAtalho>* m_lista = nullptr;
    bool m_carregado = false;
};
