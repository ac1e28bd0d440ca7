#include "programs/zqecf/Menus.h"

#include "ui/admin/sobre/CFAboutBoxDlg.h"
#include "ui/framework/dialogo/CFAplicacao.h"

namespace {

void Sobre(CCFBaseParaRotinas& sessao) {
    CCFAboutBoxDlg dialogo("ZQECF", QApplication::windowIcon());
    dialogo.InicializaDlgCom(sessao, false);
    dialogo.DoModal();
}

// To add a screen, add its line: menu, caption, right, what opens it, and an icon for the tool bar if it deserves one.
//   {"&Fiscal", "Menu &Fiscal...", &_REG_CF_USUARIO_PERMISSAOPS::cPermissao_..., Tela<CCFMenuFiscalDlg>},
constexpr ItemMenu kItensMenu[] = {
    {"Aj&uda", "&Sobre o ZQ ECF...", kQualquerUsuario, Sobre, "help-about"},
};

}  // namespace

std::span<const ItemMenu> GetItensMenu() {
    return kItensMenu;
}
