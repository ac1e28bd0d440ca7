#pragma once

#include "ui/framework/controles/arvores/CFTreeHelper.h"

// A tree whose items can be found again by their text, once SetUtilizaMecanismoBusca is on.
class CCFTreeView : public QTreeWidget {
public:
    CCFTreeView();

    // See CCFTreeHelper.
    QTreeWidgetItem* InsertItem(std::string_view texto, QTreeWidgetItem* pai = nullptr, const QIcon& icone = {},
                                QTreeWidgetItem* anterior = nullptr) {
        return CCFTreeHelper::InsertItem(*this, GetMapa(), texto, pai, icone, anterior);
    }
    QTreeWidgetItem* IncluiDatas(std::string_view raiz, bool comDias, uint32_t inicio, uint32_t fim, bool comAnos) {
        return CCFTreeHelper::IncluiDatas(*this, GetMapa(), raiz, comDias, inicio, fim, comAnos);
    }

    void SetUtilizaMecanismoBusca(bool utiliza) { m_utilizaBusca = utiliza; }
    // Null for an unknown text.
    QTreeWidgetItem* GetItem(std::string_view texto) const;
    // Also brings it into view. False changes nothing.
    bool SelectItem(std::string_view texto);

protected:
    void reset() override;
    void rowsAboutToBeRemoved(const QModelIndex& pai, int primeira, int ultima) override;

private:
    MapaItensArvore* GetMapa() { return m_utilizaBusca ? &m_itens : nullptr; }
    void Esquece(const QTreeWidgetItem& item);

    MapaItensArvore m_itens;
    bool m_utilizaBusca = false;
};
