#pragma once

#include <QMainWindow>
#include <span>

#include "programs/zqecf/Menus.h"
#include "ui/framework/barras/CFZQStatusBar.h"
#include "ui/framework/barras/CFZQToolBar.h"

class CSessaoZQECF;

// The program's main window: the menus of the table with their submenus, each item enabled by the user's rights, the
// tool bar with the items that have an icon, and the status bar with the user and the company. Closing it ends the
// session.
class CCFJanelaPrincipal : public QMainWindow {
public:
    explicit CCFJanelaPrincipal(CSessaoZQECF& sessao, std::span<const ItemMenu> itens = GetItensMenu());
    ~CCFJanelaPrincipal() override;

private:
    void MontaMenus(std::span<const ItemMenu> itens);
    QMenu& GetMenu(std::string_view nome);
    QMenu& GetMenu(const LugarMenu& lugar);

    CSessaoZQECF& m_sessao;
    CCFZQStatusBar m_status;
    CCFZQToolBar m_ferramentas;
};
