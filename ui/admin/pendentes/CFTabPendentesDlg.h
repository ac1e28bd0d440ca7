#pragma once

#include "data/records/CFArray.h"
#include "ui/framework/dialogo/CFTabDialog.h"

// A page of the pending synchronisations: one list, which its owner fills before the page is shown, and the grid that
// shows it.
template <class T, class Grade>
class CCFTabPendentesDlg : public CCFTabDialog {
public:
    CCFTabPendentesDlg() { Monta(Estica(Controle(m_grid, m_grid.GetGridID()))); }

    CCFArray<T>& GetLista() { return m_lista; }

protected:
    bool OnInitDialog() override {
        CCFTabDialog::OnInitDialog();
        m_grid.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_grid.SetConexoes(GetConexoes());
        m_grid.SetListaRegistros(&m_lista);
        m_grid.OnInitialUpdate();
        m_grid.OnCarregarArray();
        return true;
    }

private:
    CCFArray<T> m_lista;
    Grade m_grid;
};
